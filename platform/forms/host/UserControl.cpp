/*
 * Implements the base user control: the members its code calls, its list of constituents, and the
 * entry points its extender drives. Extent, Enabled, MousePointer and MouseIcon go through the
 * weakly held extender and fall back to defaults once it is gone. The extender's window procedure
 * calls SurfaceCreated, DeliverFromSurface, PaintSurface, UpdateShown and SurfaceDestroying, and
 * the On* handlers called here run through Handle. m_propertiesDone holds back OnResize and Show
 * until InitProperties or ReadProperties has run, and m_terminated silences PropertyChanged and
 * RaiseEvent after Terminate.
 */
#include "platform/forms/host/UserControl.h"
#include "platform/forms/library/ControlLibraries.h"

#include "platform/base/TextCase.h"
#include "platform/forms/control/ContainerMessages.h"
#include "platform/forms/control/Control.h"
#include "platform/forms/errors/EventErrorBoundary.h"
#include "platform/forms/form/ControlCollection.h"
#include "platform/forms/form/Form.h"
#include "platform/forms/host/Ambient.h"
#include "platform/forms/host/Extender.h"
#include "platform/ole/dispatch/ArgConvert.h"
#include "platform/ole/dispatch/ClassInfo.h"
#include "platform/ole/error/Error.h"
#include "platform/win/Win.h"

#include <stdexcept>

namespace forms {

namespace {

// An omitted optional argument and an empty Variant both count as not given, so ScaleX and ScaleY
// fall back to their defaults for either.
bool Given(const ole::Variant& v) {
    return !v.IsMissing() && !v.IsEmpty();
}

} // namespace

// Each control starts with its own font; SetFont copies attributes into this object rather than
// replacing it, so AmbientFont keeps handing out the same object.
UserControl::UserControl() : m_font(ole::Font::Create()) {}

UserControl::~UserControl() = default;

// Built on first use from GetClassInfo, which is virtual and so gives the derived class's table
// only after construction has finished.
ole::ConnectionPoint& UserControl::Events() {
    if (!m_events)
        m_events.emplace(GetClassInfo(), this);
    return *m_events;
}

void UserControl::Handle(const std::function<void()>& handler) {
    // The local reference keeps the control alive if a handler drops the last outside reference,
    // for example by unloading it, so the caller still works on a live object afterwards.
    ole::Ptr<UserControl> keepAlive(this);
    CallEventHandler(handler);
}

// ---- Members ----

win::HWND UserControl::hWnd() const {
    return m_hwnd;
}

// During Paint the paint DC is returned; otherwise one window DC is fetched on the first call and
// reused until SurfaceDestroying releases it. Without a window this returns null.
win::HDC UserControl::hDC() {
    if (m_paintDc)
        return m_paintDc;
    if (!m_keptDc && m_hwnd)
        m_keptDc = win::GetDC(m_hwnd);
    return m_keptDc;
}

void UserControl::SetScaleMode(int16_t mode) {
    // Goes through ChangeScale so that a real mode change notifies the controls sited on this one.
    ChangeScale([&] { m_scale.SetMode(static_cast<int>(mode)); });
}

void UserControl::ChangeScale(const std::function<void()>& change) {
    const auto before = m_scale.Mode();
    change();
    // Only a mode change counts: Left, Top, Width or Height changes keep the mode and notify
    // nobody. Switching ScaleMode from 1 to 3 raises AmbientChanged("ScaleUnits") once; setting 3
    // again raises nothing.
    if (before != m_scale.Mode())
        NotifyAmbientChanged("ScaleUnits");
}

// m_scale converts along the X axis. An omitted `from` means HIMETRIC (8) and an omitted `to`
// means the current ScaleMode, so ScaleX(v) alone turns a HIMETRIC extent into the control's own
// units.
float UserControl::ScaleX(float value, const ole::Variant& from, const ole::Variant& to) const {
    return static_cast<float>(
        m_scale.Convert(value, Given(from) ? ole::FromVariant<int32_t>(from) : 8,
                        Given(to) ? ole::FromVariant<int32_t>(to) : ScaleMode(), Axis::X));
}

float UserControl::ScaleY(float value, const ole::Variant& from, const ole::Variant& to) const {
    return static_cast<float>(
        m_scale.Convert(value, Given(from) ? ole::FromVariant<int32_t>(from) : 8,
                        Given(to) ? ole::FromVariant<int32_t>(to) : ScaleMode(), Axis::Y));
}

// Read from the extender, in the container's units; 0 once the extender has been released.
float UserControl::Width() const {
    const auto extender = GetExtender();
    return extender ? extender->Width() : 0.0f;
}

float UserControl::Height() const {
    const auto extender = GetExtender();
    return extender ? extender->Height() : 0.0f;
}

void UserControl::SetAppearance(int16_t appearance) {
    // Only 0 and 1 pass; anything else raises invalid property value before the stored value or
    // the window changes.
    if (appearance < 0 || appearance > 1)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_appearance = appearance;
    ApplyBorder();
}

void UserControl::SetBorderStyle(int16_t style) {
    if (style < 0 || style > 1)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_borderStyle = style;
    ApplyBorder();
}

// BorderStyle 1 with Appearance 0 gives a plain WS_BORDER, and with Appearance 1 a sunken client
// edge; BorderStyle 0 gives neither. Without a window it returns, and SurfaceCreated applies the
// stored pair later.
void UserControl::ApplyBorder() {
    if (!m_hwnd)
        return;
    auto style = static_cast<win::DWORD>(win::GetWindowLongA(m_hwnd, win::GWL_STYLE));
    auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(m_hwnd, win::GWL_EXSTYLE));
    // Both bits are cleared first, so switching between flat and 3D never leaves both set.
    style &= ~win::WS_BORDER;
    exStyle &= ~win::WS_EX_CLIENTEDGE;
    if (m_borderStyle == 1) {
        if (m_appearance == 0)
            style |= win::WS_BORDER;
        else
            exStyle |= win::WS_EX_CLIENTEDGE;
    }
    win::SetWindowLongA(m_hwnd, win::GWL_STYLE, static_cast<win::LONG_PTR>(style));
    win::SetWindowLongA(m_hwnd, win::GWL_EXSTYLE, static_cast<win::LONG_PTR>(exStyle));
    // The frame change resizes the client area, which raises Resize.
    win::SetWindowPos(m_hwnd, {}, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE |
                          win::SWP_FRAMECHANGED);
    // Repaints the whole window with its background erased, so the new frame and fill are drawn.
    win::InvalidateRect(m_hwnd, nullptr, win::TRUE);
}

void UserControl::SetBackColor(OLE_COLOR color) {
    // Ambient notice only on a real change, yet the window is repainted even when the color is
    // unchanged.
    if (m_backColor != color) {
        m_backColor = color;
        NotifyAmbientChanged("BackColor");
    }
    if (m_hwnd)
        win::InvalidateRect(m_hwnd, nullptr, win::TRUE);
}

void UserControl::SetForeColor(OLE_COLOR color) {
    if (m_foreColor != color) {
        m_foreColor = color;
        NotifyAmbientChanged("ForeColor");
    }
}

void UserControl::SetFont(ole::Ptr<ole::Font> font) {
    AssignFont(*m_font, font);
}

// Without an extender the control reports itself enabled.
bool UserControl::Enabled() const {
    const auto extender = GetExtender();
    return extender ? extender->Enabled() : true;
}

void UserControl::SetEnabled(bool enabled) {
    if (const auto extender = GetExtender())
        extender->SetEnabled(enabled);
}

int16_t UserControl::MousePointer() const {
    const auto extender = GetExtender();
    return extender ? extender->MousePointer() : int16_t{0};
}

void UserControl::SetMousePointer(int16_t pointer) {
    if (const auto extender = GetExtender())
        extender->SetMousePointer(pointer);
}

ole::Ptr<ole::Picture> UserControl::MouseIcon() const {
    const auto extender = GetExtender();
    return extender ? extender->MouseIcon() : nullptr;
}

void UserControl::SetMouseIcon(ole::Ptr<ole::Picture> icon) {
    if (const auto extender = GetExtender())
        extender->SetMouseIcon(std::move(icon));
}

void UserControl::Refresh() {
    if (m_hwnd)
        win::RedrawWindow(m_hwnd, nullptr, {},
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
}

void UserControl::SetFocus() {
    const auto extender = GetExtender();
    // With no extender there is nothing to focus, so this raises invalid call (5).
    if (!extender)
        ole::RaiseError(ole::ERR_INVALID_CALL);
    extender->SetFocus();
}

void UserControl::PropertyChanged(const std::string& propertyName) {
    // After the teardown there is no site to tell and no host listening.
    if (m_terminated)
        return;
    // Every call is logged, repeated names included.
    m_propertyChangedLog.push_back(propertyName);
    if (const auto extender = GetExtender())
        extender->MarkDirty();
}

void UserControl::PropertyChanged(ole::DISPID id) {
    const ole::ClassInfo& info = GetClassInfo();
    // The persisted key wins, so a member saved under a key that differs from its name is logged
    // by that key; otherwise the member's name is used.
    if (const ole::PersistedProperty* persisted = info.FindPersisted(id)) {
        PropertyChanged(persisted->key);
        return;
    }
    const std::string_view name = info.NameOf(id);
    // An id missing from the table is a programming error, thrown as std::logic_error rather than
    // raised as an automation error.
    if (name.empty())
        throw std::logic_error("PropertyChanged: " + info.Name() + " has no member " +
                               std::to_string(id));
    PropertyChanged(std::string(name));
}

ole::Ptr<Ambient> UserControl::GetAmbient() {
    if (!m_ambient)
        m_ambient = Ambient::Create(*this);
    return m_ambient;
}

ole::Ptr<Extender> UserControl::GetExtender() const {
    // Lock returns null once the extender is gone, which is what each forwarding member checks.
    return m_extender.Lock();
}

std::vector<ole::Ptr<Control>> UserControl::ContainedControls() const {
    return ControlContainer::ChildControls();
}

ole::Ptr<ole::Object> UserControl::ContainedControlsObject() const {
    // The collection holds only a weak reference, so it does not keep the control alive and lists
    // nothing once the control is gone.
    const ole::WeakRef<UserControl> self(this);
    return ControlCollection::Create([self] {
        const auto control = self.Lock();
        return control ? control->ContainedControls() : std::vector<ole::Ptr<Control>>{};
    });
}

ole::Ptr<ole::Object> UserControl::ControlsObject() const {
    const ole::WeakRef<UserControl> self(this);
    return ControlCollection::Create([self] {
        const auto control = self.Lock();
        return control ? control->Constituents() : std::vector<ole::Ptr<Control>>{};
    });
}

std::vector<ole::Ptr<Control>> UserControl::ChildControls() const {
    // Live constituents first, in the order they were added, then the controls contained by the
    // container base.
    std::vector<ole::Ptr<Control>> children;
    for (const auto& constituent : m_constituents) {
        if (constituent->IsAlive())
            children.push_back(constituent);
    }
    for (auto& contained : ControlContainer::ChildControls())
        children.push_back(std::move(contained));
    return children;
}

ole::Ptr<Control> UserControl::AddConstituent(ole::Ptr<Control> control, std::string name,
                                              const win::RECT& bounds, bool visible) {
    // Checked in order: null control, a name already used (compared without case), no window yet.
    if (!control)
        ole::RaiseError(ole::ERR_OBJECT_NOT_SET);
    if (FindConstituent(name))
        ole::RaiseError(ole::ERR_DUPLICATE_CONTROL_NAME);
    if (!m_hwnd)
        ole::RaiseError(ole::ERR_INVALID_CALL);
    // Listed before Site runs and taken off again if Site throws, so a failed siting leaves the
    // list as it was.
    m_constituents.push_back(control);
    try {
        control->Site(*this, std::move(name), bounds, visible);
    } catch (...) {
        m_constituents.pop_back();
        throw;
    }
    return control;
}

ole::Ptr<Control> UserControl::AddConstituent(std::string_view progId, std::string name,
                                              const win::RECT& bounds, bool visible) {
    ole::Ptr<ole::Object> created = ControlLibraries::CreateObject(progId);
    // An object that already is a Control is sited directly; a user control gets its own extender
    // through Extender::Host, whose site callback adds that extender through the overload above.
    if (auto control = ole::PtrCast<Control>(created))
        return AddConstituent(control, std::move(name), bounds, visible);
    auto inner = ole::PtrCast<UserControl>(created);
    // Anything else raises type mismatch naming the ProgID.
    if (!inner)
        ole::RaiseError(ole::ERR_TYPE_MISMATCH, ole::RuntimeErrorText(ole::ERR_TYPE_MISMATCH) +
                                                    ": \"" + std::string(progId) +
                                                    "\" is not a control");
    return Extender::Host(
        inner, [&](const ole::Ptr<Extender>& site) { AddConstituent(site, name, bounds, visible); },
        nullptr);
}

ole::Ptr<Control> UserControl::FindConstituent(std::string_view name) const {
    for (const auto& constituent : m_constituents) {
        if (base::EqualsNoCase(constituent->Name(), name))
            return constituent;
    }
    return nullptr;
}

void UserControl::RaiseEvent(ole::DISPID eventId, std::span<ole::Variant> args) {
    if (m_terminated)
        return;
    ole::Ptr<UserControl> keepAlive(this);
    CallEventHandler([&] { Events().Raise(eventId, args); });
}

// ---- ControlContainer ----

ole::Ptr<ole::Object> UserControl::ContainerObject() const {
    return GetExtender();
}

Form* UserControl::HostForm() const {
    const auto extender = GetExtender();
    return extender ? extender->HostForm() : nullptr;
}

bool UserControl::AmbientUserMode() const {
    if (m_ambient)
        return m_ambient->UserMode();
    const auto extender = GetExtender();
    const ControlContainer* site = extender ? extender->ContainerSite() : nullptr;
    return site ? site->AmbientUserMode() : true;
}

// ---- Events from the site ----

void UserControl::RaiseInitialize() {
    // Initialize runs once; later calls are ignored.
    if (m_initialized)
        return;
    m_initialized = true;
    Handle([&] { OnInitialize(); });
}

void UserControl::RaiseInitProperties() {
    Handle([&] { OnInitProperties(); });
    // Set after the handler, so a Resize arriving while InitProperties runs reaches no OnResize.
    m_propertiesDone = true;
}

void UserControl::RaiseReadProperties(ole::PropertyBag& bag) {
    Handle([&] { OnReadProperties(bag); });
    m_propertiesDone = true;
}

void UserControl::RaiseWriteProperties(ole::PropertyBag& bag) {
    Handle([&] { OnWriteProperties(bag); });
}

void UserControl::RaiseAmbientChanged(std::string_view name) {
    const std::string text(name);
    Handle([&] { OnAmbientChanged(text); });
}

void UserControl::RaiseTerminate() {
    if (m_terminated)
        return;
    // Set before OnTerminate, so PropertyChanged and RaiseEvent calls made from the handler are
    // ignored.
    m_terminated = true;
    Handle([&] { OnTerminate(); });
}

void UserControl::DeliverFromSurface(ole::DISPID eventId, std::span<ole::Variant> args) {
    switch (eventId) {
    case eventid::Resize:
        // The scale takes the new client size every time; only OnResize waits for the properties.
        SurfaceSized();
        if (m_propertiesDone)
            Handle([&] { OnResize(); });
        break;
    case eventid::GotFocus:
        Handle([&] { OnGotFocus(); });
        break;
    case eventid::LostFocus:
        Handle([&] { OnLostFocus(); });
        break;
    case eventid::Click:
        Handle([&] { OnClick(); });
        break;
    case eventid::DblClick:
        Handle([&] { OnDblClick(); });
        break;
    case eventid::KeyDown:
    case eventid::KeyUp: {
        // The handlers take keyCode by reference; it is written back into args[0] so the caller
        // sees a change, for example 0 set in OnKeyDown comes back as 0. Shift is never written
        // back.
        int16_t keyCode = ole::FromVariant<int16_t>(args[0]);
        const int16_t shift = ole::FromVariant<int16_t>(args[1]);
        Handle([&] {
            if (eventId == eventid::KeyDown)
                OnKeyDown(keyCode, shift);
            else
                OnKeyUp(keyCode, shift);
        });
        args[0] = ole::Variant(keyCode);
        break;
    }
    case eventid::KeyPress: {
        // keyAscii is written back the same way, so a handler can replace or clear the key.
        int16_t keyAscii = ole::FromVariant<int16_t>(args[0]);
        Handle([&] { OnKeyPress(keyAscii); });
        args[0] = ole::Variant(keyAscii);
        break;
    }
    case eventid::MouseDown:
    case eventid::MouseMove:
    case eventid::MouseUp: {
        // Mouse arguments are only read and go to the handlers by value; args stay untouched.
        const int16_t button = ole::FromVariant<int16_t>(args[0]);
        const int16_t shift = ole::FromVariant<int16_t>(args[1]);
        const float x = ole::FromVariant<float>(args[2]);
        const float y = ole::FromVariant<float>(args[3]);
        Handle([&] {
            if (eventId == eventid::MouseDown)
                OnMouseDown(button, shift, x, y);
            else if (eventId == eventid::MouseMove)
                OnMouseMove(button, shift, x, y);
            else
                OnMouseUp(button, shift, x, y);
        });
        break;
    }
    // Other event ids reach no handler.
    default:
        break;
    }
}

void UserControl::SurfaceCreated(win::HWND hwnd) {
    // Stored first because SurfaceSized and ApplyBorder both return early without a window.
    m_hwnd = hwnd;
    SurfaceSized();
    ApplyBorder();
}

void UserControl::SurfaceSized() {
    if (!m_hwnd)
        return;
    win::RECT client;
    win::GetClientRect(m_hwnd, &client);
    m_scale.SetClientPixels({client.right, client.bottom});
}

void UserControl::SurfaceDestroying() {
    if (!m_hwnd)
        return;
    // The list is moved out and cleared first so it is empty while the constituents are unsited,
    // last added first.
    auto constituents = std::move(m_constituents);
    m_constituents.clear();
    for (auto it = constituents.rbegin(); it != constituents.rend(); ++it)
        (*it)->Unsite();
    if (m_keptDc) {
        win::ReleaseDC(m_hwnd, m_keptDc);
        m_keptDc = {};
    }
    // OnHide runs before m_hwnd is cleared, so the handler still sees the window.
    if (m_shown) {
        m_shown = false;
        Handle([&] { OnHide(); });
    }
    m_hwnd = {};
}

void UserControl::PaintSurface() {
    // m_paintDc is set only while OnPaint runs, which is what lets hDC hand out the paint DC.
    const win::HWND hwnd = m_hwnd;
    PaintContainerSurface(*this, hwnd, m_backColor, [&](win::HDC hdc) {
        m_paintDc = hdc;
        Handle([&] { OnPaint(); });
        m_paintDc = {};
    });
}

void UserControl::UpdateShown() {
    // Shown needs finished properties, a window and IsWindowVisible; only a change raises
    // anything, so going from hidden to shown calls OnShow once.
    const bool shown = m_propertiesDone && m_hwnd && win::IsWindowVisible(m_hwnd);
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown)
        Handle([&] { OnShow(); });
    else
        Handle([&] { OnHide(); });
}

} // namespace forms
