/*
 * Implements a top-level or MDI-child form: it creates the window on demand, runs the Initialize,
 * Load, QueryUnload, Unload and Terminate sequence, and hosts the controls sited on it. A
 * process-wide table maps each window handle back to its form, so the shared window procedure
 * reaches the right object. The table also keeps every loaded form alive until it unloads.
 * Properties set before the window exists are kept in members such as m_frame, m_caption and
 * m_borderStyle, and are applied when LoadForm creates the window. Controls are kept in m_controls
 * and indexed by name (m_names) and by tab order (m_focusOrder); every add or remove updates all
 * three and resets the cached next tab index. Event handlers may unload the form at almost any
 * point, so most paths hold a keep-alive reference and check m_hwnd again after raising an event.
 */
#include "platform/forms/form/Form.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/forms/library/ControlLibraries.h"

#include "platform/base/ScopedMark.h"
#include "platform/forms/control/ContainerMessages.h"
#include "platform/forms/errors/EventErrorBoundary.h"
#include "platform/forms/form/ControlCollection.h"
#include "platform/forms/form/FocusOrder.h"
#include "platform/forms/form/FormSettings.h"
#include "platform/forms/host/Extender.h"
#include "platform/forms/host/FocusTracker.h"
#include "platform/forms/menu/FormPopupMenu.h"
#include "platform/forms/menu/Menu.h"
#include "platform/ole/dispatch/ArgConvert.h"
#include "platform/ole/error/Error.h"
#include "platform/win/Win.h"
#include "platform/win/menu/MenuTracker.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

namespace forms {

namespace {

// Window class shared by every form window and registered on the first load; MDI children use it
// too.
constexpr const char* kFormClass = "FormWindow";

// Process-wide bookkeeping shared by all forms, reached only through Tables().
struct FormTables {
    // Window handle to the value PtrOfObject gave for the form; FormProc turns it back into the
    // form with ObjectFromPtr. Entries exist only from the end of LoadForm until unload or
    // WM_NCDESTROY.
    std::unordered_map<win::HWND, uint32_t> byWindow;
    // Loaded forms stay alive while loaded, as a running program's Forms do.
    std::vector<ole::Ptr<Form>> loaded;
    // Count of Form objects constructed and not yet destroyed, loaded or not; LiveFormCount
    // reports it.
    size_t live = 0;
    // Number of modal loops now running in Show; while it is above zero, Show refuses modeless
    // forms.
    int modalDepth = 0;

    // At process exit the window manager may already be gone: forms still loaded then are left
    // to the process's end instead of being torn down against it.
    ~FormTables() {
        // Detach releases each reference without destroying the form, so no form destructor runs
        // against the window manager at exit.
        for (auto& form : loaded)
            form.Detach();
    }
};

// A function-local static, so the table is built on first use by any form.
FormTables& Tables() {
    static FormTables tables;
    return tables;
}

struct FrameStyle {
    win::DWORD style;
    win::DWORD exStyle;
};

// Maps BorderStyle to window styles: 0 is a bare popup, 1 a fixed caption with min and max boxes,
// 3 a fixed dialog frame, 4 a fixed tool window and 5 a sizable tool window. Any other value, 2
// included, gives the standard sizable overlapped window. WS_CLIPCHILDREN is always set, so
// painting the form does not draw over child windows.
FrameStyle StyleOf(int16_t borderStyle, bool showInTaskbar) {
    using namespace win;
    FrameStyle frame{WS_CLIPCHILDREN, 0};
    switch (borderStyle) {
    case 0:
        frame.style |= WS_POPUP;
        break;
    case 1:
        frame.style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        break;
    case 3:
        frame.style |= WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
        frame.exStyle |= WS_EX_DLGMODALFRAME;
        break;
    case 4:
        frame.style |= WS_CAPTION | WS_SYSMENU;
        frame.exStyle |= WS_EX_TOOLWINDOW;
        break;
    case 5:
        frame.style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        frame.exStyle |= WS_EX_TOOLWINDOW;
        break;
    default:
        frame.style |= WS_OVERLAPPEDWINDOW;
        break;
    }
    // WS_EX_APPWINDOW puts the window on the taskbar even when it is a tool window or has an
    // owner.
    if (showInTaskbar)
        frame.exStyle |= WS_EX_APPWINDOW;
    return frame;
}

// An optional argument counts as given only when it was passed and is not Empty; both cases fall
// back to the caller's default.
bool Given(const ole::Variant& v) {
    return !v.IsMissing() && !v.IsEmpty();
}

} // namespace

// Construction only counts the form; the window is not created until the first LoadForm.
Form::Form(std::string name) : m_name(std::move(name)), m_font(ole::Font::Create()) {
    ++Tables().live;
}

// Terminate is raised before the window is torn down. A form still holding a window here has its
// table entry removed first, so FormProc no longer routes messages to the dying object.
Form::~Form() {
    m_events.Raise(Terminate);
    if (m_hwnd) {
        Tables().byWindow.erase(m_hwnd);
        win::DestroyWindow(m_hwnd);
    }
    --Tables().live;
}

// Initialize is raised as soon as the object exists; RaiseInitialize ensures a later load does not
// raise it again.
ole::Ptr<Form> Form::Create(std::string name) {
    auto form = ole::MakeObject<Form>(std::move(name));
    form->RaiseInitialize();
    return form;
}

const ole::ClassInfo& Form::Info() {
    using ole::Arg;
    using ole::Opt;
    using ole::Params;
    using ole::Typed;
    // Built once on first call and shared by every Form. Events whose arguments are marked true in
    // the descriptors (Cancel, KeyCode, KeyAscii) can be changed by handlers, which the callers
    // read back from the same Variant array.
    static const ole::ClassInfo info =
        ole::ClassBuilder<Form>("Form")
            .Library("VB")
            .Get("Name", dispid::Name, &Form::Name)
            .Property("Caption", dispid::Caption, &Form::Caption, &Form::SetCaption)
            .Property("Left", dispid::Left, &Form::Left, &Form::SetLeft)
            .Property("Top", dispid::Top, &Form::Top, &Form::SetTop)
            .Property("Width", dispid::Width, &Form::Width, &Form::SetWidth)
            .Property("Height", dispid::Height, &Form::Height, &Form::SetHeight)
            .Method("Move", dispid::Move, &Form::Move,
                    Params({Arg("Left"), Opt("Top"), Opt("Width"), Opt("Height")}))
            .Property("ScaleMode", IdScaleMode, &Form::ScaleMode, &Form::SetScaleMode)
            .Property("ScaleLeft", IdScaleLeft, &Form::ScaleLeft, &Form::SetScaleLeft)
            .Property("ScaleTop", IdScaleTop, &Form::ScaleTop, &Form::SetScaleTop)
            .Property("ScaleWidth", IdScaleWidth, &Form::ScaleWidth, &Form::SetScaleWidth)
            .Property("ScaleHeight", IdScaleHeight, &Form::ScaleHeight, &Form::SetScaleHeight)
            .Method("ScaleX", IdScaleX, &Form::ScaleX,
                    Params({Arg("Width"), Opt("FromScale"), Opt("ToScale")}))
            .Method("ScaleY", IdScaleY, &Form::ScaleY,
                    Params({Arg("Height"), Opt("FromScale"), Opt("ToScale")}))
            .Property("WindowState", IdWindowState, &Form::WindowState, &Form::SetWindowState)
            .Property("Visible", dispid::Visible, &Form::Visible, &Form::SetVisible)
            .Get("hWnd", dispid::HWnd, &Form::hWnd)
            .Property("BackColor", dispid::BackColor, &Form::BackColor, &Form::SetBackColor,
                      Typed("OLE_COLOR"))
            .Property("ForeColor", dispid::ForeColor, &Form::ForeColor, &Form::SetForeColor,
                      Typed("OLE_COLOR"))
            .Property("Font", dispid::Font, &Form::Font, &Form::SetFont, Typed("Font"))
            .Property("KeyPreview", IdKeyPreview, &Form::KeyPreview, &Form::SetKeyPreview)
            .Property("BorderStyle", dispid::BorderStyle, &Form::BorderStyle, &Form::SetBorderStyle)
            .Property("ShowInTaskbar", IdShowInTaskbar, &Form::ShowInTaskbar,
                      &Form::SetShowInTaskbar)
            .Get("Controls", IdControls, &Form::Controls)
            .Get("ActiveControl", IdActiveControl, &Form::ActiveControl)
            .Method("Show", IdShow, &Form::Show, Params({Opt("Modal"), Opt("OwnerForm")}))
            .Method("Hide", IdHide, &Form::Hide)
            .Method("PopupMenu", IdPopupMenu, &Form::PopupMenu,
                    Params({Arg("Menu"), Opt("Flags"), Opt("X"), Opt("Y")}))
            .Method("Refresh", dispid::Refresh, &Form::Refresh)
            .Method("SetFocus", dispid::SetFocus, &Form::SetFocus)
            .Property("Tag", dispid::Tag, &Form::Tag, &Form::SetTag)
            .Event("Initialize", Initialize)
            .Event("Load", Load)
            .Event("Activate", Activate)
            .Event("Deactivate", Deactivate)
            .Event("Resize", Resize)
            .Event("QueryUnload", QueryUnload,
                   {{"Cancel", ole::VT_I2, true}, {"UnloadMode", ole::VT_I2}})
            .Event("Unload", Unload, {{"Cancel", ole::VT_I2, true}})
            .Event("Terminate", Terminate)
            .Event("Paint", Paint)
            .Event("Click", Click)
            .Event("DblClick", DblClick)
            .Event("KeyDown", KeyDown, {{"KeyCode", ole::VT_I2, true}, {"Shift", ole::VT_I2}})
            .Event("KeyPress", KeyPress, {{"KeyAscii", ole::VT_I2, true}})
            .Event("KeyUp", KeyUp, {{"KeyCode", ole::VT_I2, true}, {"Shift", ole::VT_I2}})
            .Event("MouseDown", MouseDown,
                   {{"Button", ole::VT_I2},
                    {"Shift", ole::VT_I2},
                    {"X", ole::VT_R4},
                    {"Y", ole::VT_R4}})
            .Event("MouseMove", MouseMove,
                   {{"Button", ole::VT_I2},
                    {"Shift", ole::VT_I2},
                    {"X", ole::VT_R4},
                    {"Y", ole::VT_R4}})
            .Event("MouseUp", MouseUp,
                   {{"Button", ole::VT_I2},
                    {"Shift", ole::VT_I2},
                    {"X", ole::VT_R4},
                    {"Y", ole::VT_R4}})
            .Build();
    return info;
}

// Hook run before external subscribers for every form event; the base form does nothing with it.
void Form::OnEvent(ole::DISPID, std::span<ole::Variant>) {}

void Form::RaiseFormEvent(ole::DISPID id, std::span<ole::Variant> args) {
    // A handler may unload the form and drop the loaded list's reference, so this keeps the object
    // alive until both calls return.
    ole::Ptr<Form> keepAlive(this);
    // The hook and the subscribers each run in their own CallEventHandler call, in that order.
    CallEventHandler([&] { OnEvent(id, args); });
    CallEventHandler([&] { m_events.Raise(id, args); });
}

void Form::RaiseInitialize() {
    // Initialize fires at most once per object, whether from Create or from the first LoadForm.
    if (m_initialized)
        return;
    m_initialized = true;
    RaiseFormEvent(Initialize);
}

// ---- Life cycle ----

void Form::EnsureLoaded() {
    if (!m_hwnd)
        LoadForm();
}

// Loads at most once: a loaded form returns at once. Before window creation it raises Initialize.
// After creation it records the form, attaches the menu bar, sizes the scale and runs the control
// builder, and it raises Load last, when the controls already exist.
void Form::LoadForm() {
    if (m_hwnd)
        return;
    RaiseInitialize();
    win::WNDCLASSEXA existing;
    existing.cbSize = sizeof existing;
    // Registers the shared class only when the process does not have it yet, so later loads reuse
    // it.
    if (!win::GetClassInfoExA({}, kFormClass, &existing)) {
        win::WNDCLASSEXA wc;
        wc.cbSize = sizeof wc;
        wc.style = win::CS_DBLCLKS;
        wc.lpfnWndProc = &Form::FormProc;
        wc.hCursor = win::LoadCursorA({}, win::IDC_ARROW);
        wc.lpszClassName = kFormClass;
        win::RegisterClassExA(&wc);
    }
    // An MDI child needs the frame form: raises an error when there is none, and loads the frame
    // first so its client window exists.
    if (m_mdiChild) {
        const auto frame = MdiForm::Instance();
        if (!frame)
            ole::RaiseError(ole::ERR_NO_MDI_FORM);
        frame->LoadForm();
        win::MDICREATESTRUCTA create;
        create.szClass = kFormClass;
        create.szTitle = m_caption.c_str();
        create.x = m_frame.left;
        create.y = m_frame.top;
        create.cx = m_frame.right - m_frame.left;
        create.cy = m_frame.bottom - m_frame.top;
        create.style = win::WS_CLIPCHILDREN;
        // WM_MDICREATE returns the new child's handle as the message result; zero means failure
        // and is caught below.
        m_hwnd = win::HandleFromParam<win::HWND>(static_cast<intptr_t>(win::SendMessageA(
            frame->ClientWindow(), win::WM_MDICREATE, 0, reinterpret_cast<win::LPARAM>(&create))));
    } else {
        // A top-level form's styles come from BorderStyle and ShowInTaskbar; an MDI child only
        // gets WS_CLIPCHILDREN.
        const FrameStyle frame = StyleOf(m_borderStyle, m_showInTaskbar);
        m_hwnd = win::CreateWindowExA(frame.exStyle, kFormClass, m_caption.c_str(), frame.style,
                                      m_frame.left, m_frame.top, m_frame.right - m_frame.left,
                                      m_frame.bottom - m_frame.top, {}, {}, {}, nullptr);
    }
    if (!m_hwnd)
        ole::RaiseError(ole::ERR_INVALID_CALL, "Can't create the form's window");
    // Until this entry exists, FormProc sends the window's messages to DefWindowProcA, and that
    // includes those sent during creation.
    Tables().byWindow[m_hwnd] = ole::PtrOfObject(this);
    Tables().loaded.push_back(ole::Ptr<Form>(this));
    m_menuBar.Attach(m_hwnd);
    // Called for its side effect of giving the scale the new client size.
    Scale();
    OnWindowCreated();
    if (m_controlBuilder) {
        // Called through a copy, so the builder stays valid even if it replaces m_controlBuilder
        // while it runs.
        const auto build = m_controlBuilder;
        build(*this);
    }
    RaiseFormEvent(Load);
}

// Sizes the window so that its client area is the given pixels, keeping the frame's current
// thickness. Example: an outer width of 420 around a client width of 400 adds 20, so a request of
// 300 gives right = left + 320.
void Form::SetClientSize(win::SIZE pixels) {
    if (!m_hwnd)
        return;
    // In the coordinates SetPixelBounds takes: an MDI child's are its client area's.
    const win::RECT outer = PixelBounds();
    win::RECT inner;
    win::GetClientRect(m_hwnd, &inner);
    SetPixelBounds(win::RECT{outer.left, outer.top,
                             outer.left + pixels.cx + (outer.right - outer.left) - inner.right,
                             outer.top + pixels.cy + (outer.bottom - outer.top) - inner.bottom});
}

// Only Modal = 1 makes the form modal; anything else, or no argument, shows it modeless. A modal
// call returns only after the form is hidden or unloaded.
void Form::Show(const ole::Variant& modal, const ole::Variant& owner) {
    const bool isModal = Given(modal) && ole::FromVariant<int32_t>(modal) == 1;
    if (!isModal) {
        if (!FormSettings::ModelessFormsAllowed())
            ole::RaiseError(ole::ERR_MODELESS_NOT_ALLOWED);
        // A modeless show is refused while any modal form is up, unless this form is itself the
        // one being shown modally (m_modal).
        if (Tables().modalDepth > 0 && !m_modal)
            ole::RaiseError(ole::ERR_MODELESS_UNDER_MODAL);
    }
    EnsureLoaded();
    // Loading raised Load, and its handler may already have unloaded the form.
    if (!m_hwnd)
        return;
    if (Given(owner)) {
        // Only a loaded Form is taken as owner; any other object, or an unloaded form, is ignored
        // without an error.
        if (const auto ownerForm = ole::PtrCast<Form>(owner.AsObject());
            ownerForm && ownerForm->m_hwnd)
            SetOwnerWindow(ownerForm->m_hwnd);
    }
    // A modal form shown without an owner is owned by the active top-level window while it is
    // shown: it stays above that window, which the modal loop disables and activates again.
    // Only for that while, so the form does not go when that window is destroyed later.
    win::HWND lentOwner;
    // Only when the form has no owner yet, so an explicit OwnerForm is never replaced.
    if (isModal && !win::GetWindow(m_hwnd, win::GW_OWNER)) {
        const win::HWND active = win::GetAncestor(win::GetActiveWindow(), win::GA_ROOT);
        if (active && active != m_hwnd) {
            lentOwner = active;
            SetOwnerWindow(lentOwner);
        }
    }
    const bool firstShow = !m_shownOnce;
    // Resize is raised once before the first show, and WindowProc raises it on WM_SIZE only after
    // that.
    m_shownOnce = true;
    if (firstShow)
        RaiseFormEvent(Resize);
    // The Resize handler may have unloaded the form.
    if (!m_hwnd)
        return;
    // Shown first, so the controls get Show before activation hands the focus to one of them.
    win::ShowWindow(m_hwnd, win::SW_SHOWNA);
    // Tells hosted user-control extenders that the container's visibility changed.
    UpdateShownState();
    if (m_hwnd)
        BringForward();
    if (!isModal)
        return;
    // The modal loop runs handlers that may unload the form; this reference keeps the object valid
    // until Show returns.
    ole::Ptr<Form> keepAlive(this);
    {
        // Both marks are undone when the block exits, even by an exception, so the modal depth and
        // m_modal cannot stay raised.
        const base::ScopedMark modalShow(m_modal, true);
        const base::ScopedMark modalForms(Tables().modalDepth, Tables().modalDepth + 1);
        const win::HWND dialog = m_hwnd;
        // Runs until the window is gone (m_hwnd cleared by unload) or hidden by Hide.
        win::RunModalLoop(dialog, [&] { return !m_hwnd || !win::IsWindowVisible(m_hwnd); });
    }
    // The lent owner is taken back only if it is still the owner, so an owner set during the modal
    // loop is kept.
    if (lentOwner && m_hwnd && win::GetWindow(m_hwnd, win::GW_OWNER) == lentOwner)
        SetOwnerWindow({});
}

void Form::SetOwnerWindow(win::HWND owner) {
    // GWL_HWNDPARENT sets the owner of a top-level window; an empty handle clears it.
    win::SetWindowLongA(m_hwnd, win::GWL_HWNDPARENT, static_cast<win::LONG_PTR>(owner.Value()));
}

// Hiding loads an unloaded form first; an already hidden form is left as it is, and no extender is
// notified.
void Form::Hide() {
    EnsureLoaded();
    if (m_hwnd && win::IsWindowVisible(m_hwnd)) {
        win::ShowWindow(m_hwnd, win::SW_HIDE);
        UpdateShownState();
    }
}

// Raises a type mismatch unless Menu is a Menu object. Flags default to 0, and an omitted X or Y
// is passed on as absent, leaving ShowPopupMenu to choose the position.
void Form::PopupMenu(const ole::Variant& menu, const ole::Variant& flags, const ole::Variant& x,
                     const ole::Variant& y) {
    const auto given = [](const ole::Variant& v) { return !v.IsMissing() && !v.IsEmpty(); };
    auto* item = dynamic_cast<Menu*>(menu.AsObject().Get());
    if (!item) {
        ole::RaiseError(ole::ERR_TYPE_MISMATCH);
    }
    const auto coordinate = [&](const ole::Variant& v) {
        return given(v) ? std::optional<double>(ole::FromVariant<double>(v)) : std::nullopt;
    };
    ShowPopupMenu(*this, *item,
                  given(flags) ? static_cast<unsigned>(ole::FromVariant<int32_t>(flags)) : 0u,
                  coordinate(x), coordinate(y));
}

// QueryUnload may unload the form itself (a close box that asks first and cancels this request),
// and that unload is the form's; it asks once more, but an unload from that nested QueryUnload
// asks no further, so a handler that always unloads ends. From Unload on the teardown is
// underway: a second unload started then is this one.
bool Form::UnloadForm(int16_t unloadMode) {
    // An unloaded form, or one already past QueryUnload in its own teardown, counts as unloaded.
    // Returns false only when a handler cancelled or a dependent form refused.
    if (!m_hwnd || m_unloading)
        return true;
    ole::Ptr<Form> keepAlive(this);
    // m_unloadCount rises by one on each finished unload; comparing it with this snapshot tells
    // whether a handler unloaded the form meanwhile.
    const uint32_t unloads = m_unloadCount;
    const auto unloadedMeanwhile = [&] { return m_unloadCount != unloads; };
    // m_queryDepth is 0 for a plain unload and 1 for an unload started inside QueryUnload; both
    // raise QueryUnload, while depth 2 skips straight to the teardown.
    if (m_queryDepth < 2) {
        // Cancel starts at 0 and is read back after the event; UnloadMode tells handlers why the
        // form is closing.
        ole::Variant query[] = {ole::Variant(int16_t{0}), ole::Variant(unloadMode)};
        {
            const base::ScopedMark asking(m_queryDepth, m_queryDepth + 1);
            RaiseFormEvent(QueryUnload, query);
        }
        if (unloadedMeanwhile())
            return true;
        if (ole::FromVariant<int32_t>(query[0]) != 0)
            return false;
    }
    // Dependent forms are unloaded before this one's Unload event; if one refuses, this form stays
    // loaded unless a handler unloaded it anyway.
    if (!UnloadDependents())
        return unloadedMeanwhile();
    {
        // Reset however this ends: a Cancel that cannot be read back leaves the form loaded and
        // free to unload later.
        const base::ScopedMark unloading(m_unloading, true);
        ole::Variant unload[] = {ole::Variant(int16_t{0})};
        RaiseFormEvent(Unload, unload);
        // A cancelled Unload leaves the form loaded and returns false; if a nested unload already
        // finished, it returns true.
        if (unloadedMeanwhile() || ole::FromVariant<int32_t>(unload[0]) != 0)
            return unloadedMeanwhile();
        if (win::IsWindowVisible(m_hwnd)) {
            win::ShowWindow(m_hwnd, win::SW_HIDE);
            UpdateShownState();
        }
        // The last window bounds are saved so that PixelBounds and a later reload use them.
        m_frame = PixelBounds();
        DestroyControls();
        m_menuBar.Detach();
        // m_hwnd is cleared before the window is destroyed, so the WM_NCDESTROY handler sees a
        // different handle and skips its own teardown.
        const win::HWND hwnd = m_hwnd;
        Tables().byWindow.erase(hwnd);
        m_hwnd = {};
        if (m_mdiChild)
            // Through the client, which activates the next child.
            win::SendMessageA(win::GetParent(hwnd), win::WM_MDIDESTROY,
                              static_cast<win::WPARAM>(win::HandleToParam(hwnd)), 0);
        else
            win::DestroyWindow(hwnd);
        // The next Show raises the first-show Resize again.
        m_shownOnce = false;
    }
    ++m_unloadCount;
    auto& loaded = Tables().loaded;
    const auto it =
        std::find_if(loaded.begin(), loaded.end(), [&](const auto& f) { return f.Get() == this; });
    // The loaded list's reference is moved out so the form survives until
    // FormSettings::FormUnloaded has run.
    ole::Ptr<Form> self;
    if (it != loaded.end()) {
        self = std::move(*it);
        loaded.erase(it);
    }
    FormSettings::FormUnloaded(*this);
    return true;
}

// Empties every index before any control is unsited, so ControlOfWindow and the name lookups no
// longer find controls that are being torn down. Controls are unsited in the reverse order of
// addition.
void Form::DestroyControls() {
    // Windowed children die with the form's window too; unsiting first gives user controls their
    // Terminate after their own window is gone.
    auto controls = std::move(m_controls);
    m_controls.clear();
    m_focusOrder.Invalidate();
    for (const auto& control : controls)
        control->m_listed = false;
    m_names.Clear();
    // Marks the cached next tab index for recomputation from the now empty list.
    m_nextTabIndex = kTabIndexUnknown;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        (*it)->Unsite();
    controls.clear();
}

void Form::UpdateShownState() {
    // Iterates over a copy because an extender's callback may add or remove controls.
    for (const auto& control : std::vector<ole::Ptr<Control>>(m_controls)) {
        if (auto* extender = dynamic_cast<Extender*>(control.Get()))
            extender->ContainerVisibilityChanged();
    }
}

// ---- Members ----

std::string Form::Caption() const {
    return m_caption;
}

// Stored even when unloaded, so LoadForm uses it as the window title.
void Form::SetCaption(const std::string& caption) {
    m_caption = caption;
    if (m_hwnd)
        win::SetWindowTextA(m_hwnd, caption.c_str());
}

// While unloaded this is the saved m_frame. A loaded top-level form gives screen coordinates; an
// MDI child gives coordinates in its client window.
win::RECT Form::PixelBounds() const {
    win::RECT r = m_frame;
    if (m_hwnd) {
        win::GetWindowRect(m_hwnd, &r);
        // An MDI child's position is relative to the client area it lives in.
        if (m_mdiChild)
            win::MapWindowPoints({}, win::GetParent(m_hwnd), reinterpret_cast<win::POINT*>(&r), 2);
    }
    return r;
}

// Always recorded in m_frame, so bounds set before loading become the window's first position.
void Form::SetPixelBounds(const win::RECT& bounds) {
    m_frame = bounds;
    if (m_hwnd)
        win::SetWindowPos(m_hwnd, {}, bounds.left, bounds.top, bounds.right - bounds.left,
                          bounds.bottom - bounds.top, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

// Placement of the form itself is always measured in twips, whatever its own ScaleMode is.
ScaleSpace Form::PlacementScale() const {
    return ScaleSpace(ScaleMode::Twips);
}

// Refreshes the cached scale with the current client size before every use, so scale reads always
// match the window. While unloaded, the last known size stays.
ScaleSpace& Form::MutableScale() const {
    if (m_hwnd) {
        win::RECT client;
        win::GetClientRect(m_hwnd, &client);
        m_scale.SetClientPixels({client.right, client.bottom});
    }
    return m_scale;
}

const ScaleSpace& Form::Scale() const {
    return MutableScale();
}

// Controls are told of the ambient ScaleUnits change only when the mode really changed.
void Form::SetScaleMode(int16_t mode) {
    const auto before = MutableScale().Mode();
    MutableScale().SetMode(static_cast<int>(mode));
    if (before != m_scale.Mode())
        NotifyAmbientChanged("ScaleUnits");
}

float Form::ScaleLeft() const {
    return static_cast<float>(Scale().Left());
}
float Form::ScaleTop() const {
    return static_cast<float>(Scale().Top());
}
float Form::ScaleWidth() const {
    return static_cast<float>(Scale().Width());
}
float Form::ScaleHeight() const {
    return static_cast<float>(Scale().Height());
}

// Setting a custom coordinate may change the scale's mode; listeners are told only when it did.
// The same holds for the next three setters.
void Form::SetScaleLeft(float value) {
    const auto before = MutableScale().Mode();
    m_scale.SetLeft(value);
    if (before != m_scale.Mode())
        NotifyAmbientChanged("ScaleUnits");
}
void Form::SetScaleTop(float value) {
    const auto before = MutableScale().Mode();
    m_scale.SetTop(value);
    if (before != m_scale.Mode())
        NotifyAmbientChanged("ScaleUnits");
}
void Form::SetScaleWidth(float value) {
    const auto before = MutableScale().Mode();
    m_scale.SetWidth(value);
    if (before != m_scale.Mode())
        NotifyAmbientChanged("ScaleUnits");
}
void Form::SetScaleHeight(float value) {
    const auto before = MutableScale().Mode();
    m_scale.SetHeight(value);
    if (before != m_scale.Mode())
        NotifyAmbientChanged("ScaleUnits");
}

// An omitted FromScale means HiMetric and an omitted ToScale means the form's current ScaleMode.
float Form::ScaleX(float value, const ole::Variant& fromScale, const ole::Variant& toScale) const {
    const int from = Given(fromScale) ? ole::FromVariant<int32_t>(fromScale)
                                      : static_cast<int>(ScaleMode::Himetric);
    const int to =
        Given(toScale) ? ole::FromVariant<int32_t>(toScale) : static_cast<int>(Scale().Mode());
    return static_cast<float>(Scale().Convert(value, from, to, Axis::X));
}

float Form::ScaleY(float value, const ole::Variant& fromScale, const ole::Variant& toScale) const {
    const int from = Given(fromScale) ? ole::FromVariant<int32_t>(fromScale)
                                      : static_cast<int>(ScaleMode::Himetric);
    const int to =
        Given(toScale) ? ole::FromVariant<int32_t>(toScale) : static_cast<int>(Scale().Mode());
    return static_cast<float>(Scale().Convert(value, from, to, Axis::Y));
}

// 0 normal, 1 minimised, 2 maximised; an unloaded form reads as 0.
int16_t Form::WindowState() const {
    if (!m_hwnd)
        return 0;
    if (win::IsIconic(m_hwnd))
        return 1;
    if (win::IsZoomed(m_hwnd))
        return 2;
    return 0;
}

// Accepts only 0 to 2 and loads the form first. On a hidden form a minimise uses
// SW_SHOWMINNOACTIVE and the other states use the same command as a visible form.
void Form::SetWindowState(int16_t state) {
    if (state < 0 || state > 2)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    EnsureLoaded();
    const int cmd = state == 1 ? win::SW_MINIMIZE : state == 2 ? win::SW_MAXIMIZE : win::SW_RESTORE;
    if (win::IsWindowVisible(m_hwnd))
        win::ShowWindow(m_hwnd, cmd);
    else
        win::ShowWindow(m_hwnd, state == 1 ? win::SW_SHOWMINNOACTIVE : cmd);
}

// False while unloaded; reading it never loads the form.
bool Form::Visible() const {
    return m_hwnd && win::IsWindowVisible(m_hwnd);
}

// Setting Visible true goes through Show with no arguments, so it is a modeless show and follows
// its rules.
void Form::SetVisible(bool visible) {
    if (visible)
        Show(ole::Variant::Missing(), ole::Variant::Missing());
    else
        Hide();
}

// Reading hWnd loads the form.
int32_t Form::hWnd() {
    EnsureLoaded();
    return static_cast<int32_t>(m_hwnd.Value());
}

// The whole client area is repainted, and controls that take BackColor as an ambient property are
// told of the change.
void Form::SetBackColor(OLE_COLOR color) {
    m_backColor = color;
    if (m_hwnd)
        win::InvalidateRect(m_hwnd, nullptr, win::TRUE);
    NotifyAmbientChanged("BackColor");
}

// No repaint here; only ambient listeners are told.
void Form::SetForeColor(OLE_COLOR color) {
    m_foreColor = color;
    NotifyAmbientChanged("ForeColor");
}

void Form::SetFont(ole::Ptr<ole::Font> font) {
    AssignFont(*m_font, font);
}

// Accepts 0 to 5; the new style takes effect at once on a loaded form, and otherwise at the next
// load.
void Form::SetBorderStyle(int16_t style) {
    if (style < 0 || style > 5)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_borderStyle = style;
    ApplyBorderStyle();
}

void Form::ApplyBorderStyle() {
    if (!m_hwnd)
        return;
    const FrameStyle frame = StyleOf(m_borderStyle, m_showInTaskbar);
    // Keeps the current WS_VISIBLE bit, so changing the style does not hide or show the window.
    const auto visible =
        static_cast<win::DWORD>(win::GetWindowLongA(m_hwnd, win::GWL_STYLE)) & win::WS_VISIBLE;
    win::SetWindowLongA(m_hwnd, win::GWL_STYLE, static_cast<win::LONG_PTR>(frame.style | visible));
    win::SetWindowLongA(m_hwnd, win::GWL_EXSTYLE, static_cast<win::LONG_PTR>(frame.exStyle));
    // SWP_FRAMECHANGED makes the window recompute its frame from the new styles without moving or
    // resizing it.
    win::SetWindowPos(m_hwnd, {}, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                          win::SWP_FRAMECHANGED);
}

// The collection is created on first use and then reused. It holds only a weak reference, so it
// never keeps the form alive: after the form is gone it lists nothing, Add raises an error and
// Remove does nothing.
ole::Ptr<ole::Object> Form::Controls() {
    if (!m_controlsCollection) {
        const ole::WeakRef<Form> self(this);
        const auto collection = ControlCollection::CreateLive(
            [self]() -> const std::vector<ole::Ptr<Control>>& {
                // A static empty list, so the returned reference stays valid after the form is
                // gone.
                static const std::vector<ole::Ptr<Control>> none;
                const auto form = self.Lock();
                return form ? form->m_controls : none;
            },
            [self](const std::string& progId, const std::string& name,
                   ole::Ptr<ole::Object> container) {
                const auto form = self.Lock();
                if (!form)
                    ole::RaiseError(ole::ERR_OBJECT_NOT_SET);
                return form->Add(progId, name, std::move(container));
            },
            [self](const ole::Ptr<Control>& control) {
                if (const auto form = self.Lock())
                    form->RemoveAdded(control);
            });
        collection->SetMenus([self] {
            const auto form = self.Lock();
            return form ? form->m_menuBar.AllItems() : std::vector<ole::Ptr<Menu>>{};
        });
        m_controlsCollection = collection;
    }
    return m_controlsCollection;
}

// Nothing when the focus is outside this form's window or the form is unloaded; otherwise the
// listed control that owns the focused window.
ole::Ptr<ole::Object> Form::ActiveControl() const {
    const win::HWND focus = win::GetFocus();
    if (!focus || !m_hwnd || !win::IsChild(m_hwnd, focus))
        return nullptr;
    return ControlOfWindow(focus);
}

void Form::Refresh() {
    if (m_hwnd)
        win::RedrawWindow(m_hwnd, nullptr, {},
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW |
                              win::RDW_ALLCHILDREN);
}

// Loads the form, then raises an error unless the window is both visible and enabled.
void Form::SetFocus() {
    EnsureLoaded();
    if (!win::IsWindowVisible(m_hwnd) || !win::IsWindowEnabled(m_hwnd))
        ole::RaiseError(ole::ERR_INVALID_CALL);
    BringForward();
    win::SetFocus(m_hwnd);
}

// A top-level form is just activated. An MDI child first shows and activates its frame when the
// frame is loaded, then asks the MDI client to activate the child.
void Form::BringForward() {
    if (!m_hwnd)
        return;
    if (!m_mdiChild) {
        win::SetActiveWindow(m_hwnd);
        return;
    }
    // The frame comes forward with its child.
    if (const auto frame = MdiForm::Instance(); frame && frame->IsLoaded()) {
        if (!frame->Visible())
            frame->Show(ole::Variant::Missing(), ole::Variant::Missing());
        win::SetActiveWindow(frame->Window());
    }
    win::SendMessageA(win::GetParent(m_hwnd), win::WM_MDIACTIVATE,
                      static_cast<win::WPARAM>(win::HandleToParam(m_hwnd)), 0);
}

// Order matters: the MDI system keys come first, but only for an MDI child or the frame itself.
// Then this form's own menu bar is tried, and last, for an MDI child only, the frame's menu.
bool Form::TranslateMenuShortcut(win::WPARAM key) {
    // The MDI system keys come first, as in the platform's message loop.
    const auto frame = MdiForm::Instance();
    if (frame && (m_mdiChild || frame.Get() == this) && frame->TranslateSystemKey(key))
        return true;
    if (m_menuBar.TranslateShortcut(key))
        return true;
    if (!m_mdiChild)
        return false;
    return frame && frame.Get() != this && frame->TranslateMenuShortcut(key);
}

ole::Ptr<ole::Object> Form::ContainerObject() const {
    return ole::Ptr<ole::Object>(const_cast<Form*>(this));
}

// ---- Controls ----

ole::Ptr<Control> Form::AddControl(ole::Ptr<Control> control, std::string name,
                                   ole::Ptr<ole::Object> container, const win::RECT& bounds,
                                   bool visible) {
    // Index -1 marks a control that is not part of a control array.
    return SiteControl(std::move(control), std::move(name), -1, std::move(container), bounds,
                       visible);
}

ole::Ptr<Control> Form::AddArrayElement(ole::Ptr<Control> control, std::string name, int16_t index,
                                        ole::Ptr<ole::Object> container, const win::RECT& bounds,
                                        bool visible) {
    // Array elements need a non-negative index.
    if (index < 0)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    return SiteControl(std::move(control), std::move(name), index, std::move(container), bounds,
                       visible);
}

// Raises an error for a null control or a name and index already taken. It computes the tab index
// before loading, so an overflow refuses the control without loading the form. The control is
// listed in all indexes before Site runs, and a failure in Site undoes each of them.
ole::Ptr<Control> Form::SiteControl(ole::Ptr<Control> control, std::string name, int16_t index,
                                    ole::Ptr<ole::Object> container, const win::RECT& bounds,
                                    bool visible) {
    if (!control)
        ole::RaiseError(ole::ERR_OBJECT_NOT_SET);
    if (m_names.Clashes(name, index))
        ole::RaiseError(ole::ERR_DUPLICATE_CONTROL_NAME);
    const int16_t tabIndex = NextTabIndex();
    EnsureLoaded();
    // A given container must be a control container on this form; otherwise the form itself is the
    // site.
    ControlContainer& site = container ? RequireContainerOn(container.Get(), this)
                                       : static_cast<ControlContainer&>(*this);
    m_controls.push_back(control);
    m_names.Add(*control, name, index);
    m_nextTabIndex = tabIndex + 1;
    control->m_tabIndex = tabIndex;
    control->m_index = index;
    control->m_listed = true;
    m_focusOrder.Added(*control);
    const std::string key = name;
    try {
        control->Site(site, std::move(name), bounds, visible);
    } catch (...) {
        m_names.Remove(*control, key, index);
        control->m_listed = false;
        std::erase(m_controls, control);
        m_focusOrder.Invalidate();
        m_nextTabIndex = kTabIndexUnknown;
        throw;
    }
    return control;
}

// The cached value is recomputed after any removal or reorder as one past the highest TabIndex.
// Example: controls at 0 and 3 give 4, and an empty form gives 0.
int16_t Form::NextTabIndex() {
    if (m_nextTabIndex == kTabIndexUnknown) {
        m_nextTabIndex = 0;
        for (const auto& control : m_controls)
            m_nextTabIndex = std::max(m_nextTabIndex, control->TabIndex() + 1);
    }
    // TabIndex is a 16-bit number: a control past the last value is refused rather than
    // numbered below the others.
    if (m_nextTabIndex > std::numeric_limits<int16_t>::max())
        ole::RaiseError(ole::ERR_OVERFLOW);
    return static_cast<int16_t>(m_nextTabIndex);
}

namespace {

// A control's name: a letter, then letters, digits and underscores; at most 40 characters.
bool IsControlName(std::string_view name) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || name.size() > 40 || !letter(name.front()))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

} // namespace

// Every check that can fail runs before the control object is created: the name, a clash with any
// control of that name, tab index overflow and the container. Default bounds are 100 by 30.
ole::Ptr<Control> Form::Add(std::string_view progId, std::string name,
                            ole::Ptr<ole::Object> container) {
    if (!IsControlName(name))
        ole::RaiseError(ole::ERR_INVALID_CALL, "'" + name + "' is not a valid control name");
    if (m_names.Find(name))
        ole::RaiseError(ole::ERR_DUPLICATE_CONTROL_NAME);
    NextTabIndex(); // refused before the control is created
    if (container)
        RequireContainerOn(container.Get(), this);
    ole::Ptr<ole::Object> created = ControlLibraries::CreateObject(progId);
    constexpr win::RECT kDefaultBounds{0, 0, 100, 30};
    ole::Ptr<Control> added;
    if (auto control = ole::PtrCast<Control>(created)) {
        added = AddControl(control, std::move(name), container, kDefaultBounds, false);
    } else {
        // An object that is not a Control must be a UserControl; an Extender hosts it, and the
        // callback sites that extender on the form.
        auto inner = ole::PtrCast<UserControl>(created);
        if (!inner)
            ole::RaiseError(ole::ERR_INVALID_CLASS_STRING,
                            "'" + std::string(progId) + "' is not a control");
        added = Extender::Host(
            inner,
            [&](const ole::Ptr<Extender>& site) {
                AddControl(site, name, container, kDefaultBounds, false);
            },
            nullptr);
    }
    // Only controls marked here can later be removed with RemoveAdded.
    added->m_runtimeAdded = true;
    added->ZOrder(ole::Variant(int16_t{0}));
    return added;
}

// Refuses a control placed at design time, a null control and a control not listed on this form.
void Form::RemoveAdded(const ole::Ptr<Control>& control) {
    if (control && !control->IsRuntimeAdded())
        ole::RaiseError(ole::ERR_INVALID_CALL, "Only controls added at run time can be removed");
    if (!control || std::find(m_controls.begin(), m_controls.end(), control) == m_controls.end())
        ole::RaiseError(ole::ERR_INVALID_CALL, "The control is not on this form");
    RemoveWithContents(control);
}

void Form::Remove(std::string_view name) {
    const auto control = FindControl(name);
    if (!control)
        ole::RaiseError(ole::ERR_INVALID_CALL, "The control is not on this form");
    RemoveWithContents(control);
}

// Removes a container's own children first, depth first, then the control itself. Each control
// leaves all three indexes before Unsite runs.
void Form::RemoveWithContents(const ole::Ptr<Control>& control) {
    if (ControlContainer* inner = control->AsControlContainer()) {
        // Iterates over a copy because each recursive removal changes m_controls.
        for (const auto& child : std::vector<ole::Ptr<Control>>(m_controls)) {
            if (child->IsAlive() && child->ContainerSite() == inner)
                RemoveWithContents(child);
        }
    }
    std::erase(m_controls, control);
    control->m_listed = false;
    m_focusOrder.Invalidate();
    m_names.Remove(*control, control->Name(), control->m_index);
    m_nextTabIndex = kTabIndexUnknown;
    control->Unsite();
}

ole::Ptr<Control> Form::FindControl(std::string_view name) const {
    return ole::Ptr<Control>(m_names.Find(name));
}

// Answers only for a listed, alive, windowed control of this form whose own window is the one
// reached.
ole::Ptr<Control> Form::ControlOfWindow(win::HWND hwnd) const {
    // Each window up from hwnd names its control at once; only this form's own list counts, not
    // a user control's constituents nor an MDI child form's controls inside this window.
    for (win::HWND h = hwnd; h && h != m_hwnd; h = win::GetAncestor(h, win::GA_PARENT)) {
        const auto control = Control::FromWindow(h);
        if (control && control->m_listed && control->HostForm() == this && control->IsAlive() &&
            !control->IsWindowless() && control->Window() == h)
            return control;
    }
    return nullptr;
}

// The moved control is taken out of the current tab order and placed again at the index. If it is
// no longer listed, it is dropped after the numbering, so the others keep the gap. Example: A, B,
// C with M moved to 1 and not listed gives A 0, B 2, C 3.
void Form::ReorderTabIndex(Control& moved, int16_t index) {
    std::vector<Control*> others = m_focusOrder.Controls(*this);
    std::erase(others, &moved);
    const bool listed = moved.m_listed;
    auto order = PlaceInTabOrder(std::move(others), moved, index);
    if (!listed)
        std::erase(order, &moved);
    m_focusOrder.Assign(std::move(order));
    m_nextTabIndex = kTabIndexUnknown;
}

std::vector<Control*> Form::PlaceInTabOrder(std::vector<Control*> order, Control& moved,
                                            int16_t index) {
    // The index is clamped to the end; a negative index turns into a huge size_t and so also puts
    // the control last.
    const size_t position = std::min<size_t>(static_cast<size_t>(index), order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(position), &moved);
    // Renumbers the whole order from 0, so tab indexes stay dense and distinct.
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->m_tabIndex = static_cast<int16_t>(i);
    return order;
}

bool Form::TabToNext(win::HWND from, bool previous) {
    return m_focusOrder.Tab(*this, from, previous);
}

// Enter presses the first default button and Escape the first cancel button in list order,
// skipping dead, hidden or disabled controls. Returns false when none qualifies, so the key goes
// on as a key event.
bool Form::PressDefaultOrCancel(bool enter) {
    for (const auto& control : std::vector<ole::Ptr<Control>>(m_controls)) {
        if (!control->IsAlive() || !control->Visible() || !control->Enabled())
            continue;
        if (enter ? control->IsDefaultButton() : control->IsCancelButton()) {
            control->PressFromKeyboard();
            return true;
        }
    }
    return false;
}

bool Form::FocusAccessKey(int virtualKey) {
    // A mnemonic of the window's menu bar wins over a control's access key: the focus stays, and
    // the WM_SYSCHAR that follows opens the bar's item. Doing both would move the focus under an
    // open menu.
    const bool letterOrDigit =
        (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z');
    if (letterOrDigit && win::detail::MenuTracker::BarHasAccessKey(
                             win::GetAncestor(m_hwnd, win::GA_ROOT), static_cast<char>(virtualKey)))
        return false;
    return m_focusOrder.FocusAccessKey(*this, virtualKey, win::GetFocus());
}

// Only with KeyPreview on. The form's key event sees the key first, and a handler may change or
// zero it; a zero tells the caller the key was consumed.
bool Form::PreviewKey(win::UINT msg, win::WPARAM& wParam) {
    if (!m_keyPreview)
        return false;
    wParam = static_cast<win::WPARAM>(RaiseKeyEvent(msg, wParam, Raiser()));
    return wParam == 0;
}

// The returned callable holds this without a reference, so it must not outlive the form.
EventRaise Form::Raiser() {
    return [this](ole::DISPID id, std::span<ole::Variant> args) { RaiseFormEvent(id, args); };
}

// ---- Window procedure ----

win::LRESULT Form::FormProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    const auto& table = Tables().byWindow;
    const auto found = table.find(hwnd);
    const auto form =
        found == table.end() ? nullptr : ole::PtrCast<Form>(ole::ObjectFromPtr(found->second));
    if (!form)
        return win::DefWindowProcA(hwnd, msg, wParam, lParam);
    return form->WindowProc(msg, wParam, lParam);
}

win::LRESULT Form::WindowProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    // Copied because event handlers below may unload the form and clear m_hwnd.
    const win::HWND hwnd = m_hwnd;
    // Messages common to all control containers are handled first; only those it leaves reach the
    // form's own cases.
    if (const auto handled = HandleContainerMessage(*this, hwnd, msg, wParam, lParam, m_backColor))
        return *handled;
    switch (msg) {
    case win::WM_PAINT:
        PaintContainerSurface(*this, hwnd, m_backColor, [&](win::HDC) { RaiseFormEvent(Paint); });
        return 0;
    case win::WM_SIZE:
        // Refreshes the scale's client size before any Resize handler reads it.
        MutableScale();
        if (m_shownOnce)
            RaiseFormEvent(Resize);
        // An MDI child's default procedure hears of it: minimised or restored, the child hands on
        // or takes activation, and the client's scroll bars follow.
        return m_mdiChild && m_hwnd == hwnd ? DefaultProc(msg, wParam, lParam) : 0;
    case win::WM_MDIACTIVATE:
        if (m_mdiChild) {
            // For WM_MDIACTIVATE, wParam is the child losing activation and lParam the one gaining
            // it; a child compares both with its own handle.
            const win::LPARAM self = win::HandleToParam(hwnd);
            if (static_cast<win::LPARAM>(wParam) == self)
                RaiseFormEvent(Deactivate);
            if (lParam == self)
                RaiseFormEvent(Activate);
        }
        return 0;
    case win::WM_ACTIVATE:
        RaiseFormEvent(win::LOWORD(wParam) == win::WA_INACTIVE ? Deactivate : Activate);
        return DefaultProc(msg, wParam, lParam);
    // Closing from the system menu or close box goes through the full unload with its events, and
    // returns 0 so the default procedure does not destroy the window as well.
    case win::WM_CLOSE:
        UnloadForm(kUnloadFormControlMenu);
        return 0;
    case win::WM_COMMAND:
        if (m_menuBar.OnCommand(wParam, lParam))
            return 0;
        return DefaultProc(msg, wParam, lParam);
    case win::WM_INITMENUPOPUP:
        m_menuBar.OnInitMenuPopup(win::HandleFromParam<win::HMENU>(static_cast<intptr_t>(wParam)));
        return 0;
    case win::WM_SYSKEYDOWN:
        if (FocusAccessKey(static_cast<int>(wParam)))
            return 0;
        return DefaultProc(msg, wParam, lParam);
    case win::WM_KEYDOWN:
    case win::WM_KEYUP: {
        // The form itself has the focus (no control could take it).
        if (msg == win::WM_KEYDOWN && TranslateMenuShortcut(wParam))
            return 0;
        if (msg == win::WM_KEYDOWN && wParam == static_cast<win::WPARAM>(win::VK_TAB)) {
            TabToNext({}, win::GetKeyState(win::VK_SHIFT) < 0);
            return 0;
        }
        if (msg == win::WM_KEYDOWN &&
            (wParam == static_cast<win::WPARAM>(win::VK_RETURN) ||
             wParam == static_cast<win::WPARAM>(win::VK_ESCAPE)) &&
            PressDefaultOrCancel(wParam == static_cast<win::WPARAM>(win::VK_RETURN)))
            return 0;
        RaiseKeyEvent(msg, wParam, Raiser());
        return 0;
    }
    case win::WM_CHAR:
        // One character message may yield several KeyAscii units; it stops as soon as a handler
        // unloads the form.
        for (const win::WPARAM unit : KeyAsciiUnits(wParam)) {
            if (!m_hwnd)
                break;
            RaiseKeyEvent(msg, unit, Raiser());
        }
        return 0;
    case win::WM_SETFOCUS:
        // The form passes the focus on to its first control, like a dialog.
        TabToNext({}, false);
        return 0;
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDBLCLK:
        // Coordinates are converted into the form's scale units before the mouse events are
        // raised.
        m_mouse.Raise(msg, wParam,
                      MousePointIn(Scale(), {win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)}),
                      Raiser());
        return 0;
    case win::WM_NCDESTROY: {
        // Destroyed from outside (a platform reset, a parent going): unloaded without events.
        Tables().byWindow.erase(hwnd);
        m_menuBar.Detach();
        // The default procedure runs while m_hwnd still names the window, because DefaultProc
        // passes m_hwnd.
        const win::LRESULT result = DefaultProc(msg, wParam, lParam);
        // Only a window destroyed from outside gets this event-free cleanup; UnloadForm clears
        // m_hwnd before destroying its window.
        if (m_hwnd == hwnd) {
            ole::Ptr<Form> keepAlive(this);
            m_hwnd = {};
            DestroyControls();
            m_shownOnce = false;
            // Counts as an unload, so an UnloadForm in progress sees the form as unloaded
            // meanwhile.
            ++m_unloadCount;
            std::erase_if(Tables().loaded, [&](const auto& f) { return f.Get() == this; });
        }
        return result;
    }
    default:
        return DefaultProc(msg, wParam, lParam);
    }
}

// An MDI child needs DefMDIChildProcA so the MDI client can handle its sizing, activation and
// system menu.
win::LRESULT Form::DefaultProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    if (m_mdiChild)
        return win::DefMDIChildProcA(m_hwnd, msg, wParam, lParam);
    return win::DefWindowProcA(m_hwnd, msg, wParam, lParam);
}

size_t Form::LiveFormCount() {
    return Tables().live;
}

// Returns a copy of the list, so callers may load or unload forms while iterating over it.
std::vector<ole::Ptr<Form>> Form::LoadedForms() {
    return Tables().loaded;
}

} // namespace forms
