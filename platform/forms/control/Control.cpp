/*
 * Implements the shared base of the runtime's controls, windowed or windowless: siting into a
 * container, the window and its procedure, common properties, persistence and event raising. A
 * static table maps each control window to the control's weak id. It is filled when the window is
 * made and emptied at WM_NCDESTROY or in the destructor. RuntimeProc finds the control through
 * this table and goes through Dispatch to the virtual WindowProc, which raises mouse, key, focus
 * and resize events; CallDefault then hands the message to the class's own procedure or
 * DefWindowProcA. Unsite and WM_NCDESTROY mark a control dead, and after that Invoke raises for
 * every late-bound member. Windowless controls keep their bounds and z-position in fields and
 * repaint by invalidating their container's window.
 */
#include "platform/forms/control/Control.h"

#include "platform/forms/control/ControlContainer.h"
#include "platform/forms/control/InputEvents.h"
#include "platform/forms/control/LayoutVersion.h"
#include "platform/forms/control/MousePointer.h"
#include "platform/forms/errors/EventErrorBoundary.h"
#include "platform/forms/form/FocusOrder.h"
#include "platform/forms/form/Form.h"
#include "platform/forms/host/Extender.h"
#include "platform/forms/host/FocusTracker.h"
#include "platform/forms/host/UserControl.h"
#include "platform/forms/scale/ScaleSpace.h"
#include "platform/ole/bag/BagWriter.h"
#include "platform/ole/bag/PersistedProperties.h"
#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/dispatch/ArgConvert.h"
#include "platform/ole/dispatch/ClassInfo.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"
#include "platform/win/text/AccessKey.h"

#include <unordered_map>

namespace forms {

namespace {

// Runtime windows to their control's weak id; an entry goes with the window's WM_NCDESTROY.
std::unordered_map<win::HWND, uint32_t>& WindowControls() {
    // Holds weak ids, so a listed window does not keep its control alive. FromWindow turns an id
    // back into a control.
    static std::unordered_map<win::HWND, uint32_t> table;
    return table;
}

// One counter shared by every windowless control. With the counter at 5, ZOrder 1 gives -5, and a
// later ZOrder 0 gives 6. Each call therefore stacks above or below all earlier ones.
int g_nextZPosition = 1;
// Read through LiveControlCount and DeadControlCount. A control counts as dead at most once,
// because of the m_dead guard in MarkDead, and the destructor takes it out of both counts.
size_t g_liveControls = 0;
size_t g_deadControls = 0;

// The object a control is: behind an extender, the user control's own object, which a host may
// hand out in its place.
const ole::Object* Underlying(const ole::Object* object) {
    // An extender whose Object is null stands for itself.
    if (const auto* extender = dynamic_cast<const Extender*>(object)) {
        if (const ole::Ptr<ole::Object> inner = extender->Object())
            return inner.Get();
    }
    return object;
}

// What holds `object`: a control's Container, or that of a user control's extender.
ole::Ptr<ole::Object> HolderOf(const ole::Object* object) {
    // A user control's holder is its extender's Container. With no extender there is no holder,
    // which ends the walk in SetContainer.
    if (const auto* user = dynamic_cast<const UserControl*>(object)) {
        const ole::Ptr<Extender> extender = user->GetExtender();
        return extender ? extender->Container() : nullptr;
    }
    const auto* control = dynamic_cast<const Control*>(object);
    return control ? control->Container() : nullptr;
}

void InvalidateIn(win::HWND container, const win::RECT& rect) {
    // With no container window there is nothing to repaint. TRUE also erases the background.
    if (container)
        win::InvalidateRect(container, &rect, win::TRUE);
}

} // namespace

Control::Control() {
    ++g_liveControls;
}

Control::~Control() {
    // The object can go before its window's WM_NCDESTROY. This removes the entry in that case.
    if (m_hwnd)
        WindowControls().erase(m_hwnd);
    --g_liveControls;
    // Keeps DeadControlCount in step with the MarkDead that counted this control.
    if (m_dead)
        --g_deadControls;
}

size_t Control::LiveControlCount() {
    return g_liveControls;
}

size_t Control::DeadControlCount() {
    return g_deadControls;
}

void Control::MarkDead() {
    // Unsite calls DestroyWindow, which reaches MarkDead through WM_NCDESTROY, and then calls
    // MarkDead itself. The guard counts such a control only once.
    NoteLayoutChange();
    if (!m_dead)
        ++g_deadControls;
    m_dead = true;
}

ole::ConnectionPoint& Control::Events() {
    // The connection point is built on first use, from the class's event list.
    if (!m_events)
        m_events.emplace(GetClassInfo(), this);
    return *m_events;
}

void Control::RequireLive() const {
    if (m_dead)
        ole::RaiseError(ole::ERR_OBJECT_NOT_SET,
                        "The control '" + m_name + "' was removed or its form unloaded");
}

ole::Variant Control::Invoke(ole::DISPID id, uint16_t kinds, std::span<ole::Variant> args) {
    // Every late-bound call on a removed control fails with ERR_OBJECT_NOT_SET before any member
    // runs.
    RequireLive();
    return ole::Object::Invoke(id, kinds, args);
}

// ---- Common members ----

void Control::LetName(const std::string& name) {
    // The name can only be set before siting.
    if (m_sited)
        ole::RaiseError(ole::ERR_READ_ONLY);
    m_name = name;
}

int16_t Control::Index() const {
    // A negative m_index means the control is not in a control array.
    if (m_index < 0)
        ole::RaiseError(ole::ERR_NOT_AN_ARRAY);
    return m_index;
}

ole::Ptr<ole::Object> Control::Container() const {
    return m_container.Lock();
}

ControlContainer* Control::ContainerSite() const {
    return ContainerOf(m_container.Lock().Get());
}

Form* Control::HostForm() const {
    ControlContainer* container = ContainerSite();
    return container ? container->HostForm() : nullptr;
}

ole::Ptr<ole::Object> Control::Parent() const {
    return ole::Ptr<ole::Object>(HostForm());
}

ScaleSpace Control::ContainerScale() const {
    ControlContainer* container = ContainerSite();
    return container ? container->ChildScale() : ScaleSpace();
}

void Control::SetContainer(ole::Ptr<ole::Object> container) {
    ControlContainer& target = RequireContainerOn(container.Get(), HostForm());
    // Into itself or into a control it contains would make the containers a cycle, whether the
    // container is given as a control's extender or as its own object.
    const ole::Object* self = Underlying(this);
    // Climbs from the proposed container from holder to holder. If A holds B and A.Container is
    // set to B, the walk visits B, then A, which is this control, and the call raises before
    // anything changes.
    for (ole::Ptr<ole::Object> at = container; at; at = HolderOf(at.Get())) {
        if (Underlying(at.Get()) == self)
            ole::RaiseError(ole::ERR_INVALID_CALL, "A control cannot contain itself");
    }
    NoteLayoutChange();
    // Before siting, or after removal, only the reference changes and no window moves.
    if (!m_sited || m_dead) {
        m_container = ole::WeakRef<ole::Object>(container);
        return;
    }
    // Position and size are read before the switch and given back to Move after it, so the control
    // keeps its Left, Top, Width and Height values in the new container.
    const float left = Left();
    const float top = Top();
    const float width = Width();
    const float height = Height();
    if (IsWindowless()) {
        // The old container is invalidated before the reference changes, because ContainerSite
        // names the new one afterwards.
        if (ControlContainer* old = ContainerSite())
            InvalidateIn(old->ContainerWindow(), m_windowlessBounds);
        m_container = ole::WeakRef<ole::Object>(container);
    } else {
        m_container = ole::WeakRef<ole::Object>(container);
        win::SetParent(m_hwnd, target.ContainerWindow());
    }
    Move(left, ole::Variant(top), ole::Variant(width), ole::Variant(height));
}

void Control::SetVisible(bool visible) {
    // Returns when the value is unchanged, so OnVisibilityChanged runs only on a real change.
    if (m_visible == visible)
        return;
    m_visible = visible;
    if (IsAlive()) {
        if (IsWindowless()) {
            if (ControlContainer* container = ContainerSite())
                InvalidateIn(container->ContainerWindow(), m_windowlessBounds);
        } else {
            // SW_SHOWNA shows the window without activating it.
            win::ShowWindow(m_hwnd, visible ? win::SW_SHOWNA : win::SW_HIDE);
        }
    }
    OnVisibilityChanged();
}

void Control::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // A windowless control has no window to enable, so it repaints to show its state.
    if (IsAlive() && !IsWindowless())
        win::EnableWindow(m_hwnd, enabled ? win::TRUE : win::FALSE);
    else if (IsAlive())
        Refresh();
}

void Control::SetTabIndex(int16_t index) {
    if (index < 0)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    // A constituent is numbered among its user control's constituents, apart from the form.
    const UserControl* owner = ConstituentOwner(*this);
    // Constituents sorted by tab index. If this control is one of its owner's constituents, erase
    // removes it, and the control is placed among the rest. Otherwise the form reorders it, and
    // with neither, only the field is stored.
    std::vector<Control*> others =
        owner ? FocusOrder::ByTabIndex(owner->Constituents()) : std::vector<Control*>{};
    if (std::erase(others, this) != 0) {
        Form::PlaceInTabOrder(std::move(others), *this, index);
    } else if (Form* form = HostForm()) {
        form->ReorderTabIndex(*this, index);
    } else {
        m_tabIndex = index;
    }
}

void Control::SetTabStop(bool tabStop) {
    m_tabStop = tabStop;
    if (IsAlive() && !IsWindowless()) {
        const auto style = static_cast<win::DWORD>(win::GetWindowLongA(m_hwnd, win::GWL_STYLE));
        const win::DWORD updated = tabStop ? (style | win::WS_TABSTOP) : (style & ~win::WS_TABSTOP);
        if (updated != style)
            win::SetWindowLongA(m_hwnd, win::GWL_STYLE, static_cast<win::LONG_PTR>(updated));
    }
}

win::RECT Control::PixelBounds() const {
    // With no live window, the stored bounds are the answer.
    if (IsWindowless() || !IsAlive())
        return m_windowlessBounds;
    win::RECT rect;
    win::GetWindowRect(m_hwnd, &rect);
    win::POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    // The screen rectangle is mapped into the parent's client coordinates, the same space
    // SetPixelBounds takes.
    win::MapWindowPoints({}, win::GetParent(m_hwnd), corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void Control::SetPixelBounds(const win::RECT& bounds) {
    NoteLayoutChange();
    // Without a window, both the old and the new rectangle are invalidated, so the old spot is
    // cleared and the new one painted.
    if (IsWindowless() || !IsAlive()) {
        const win::RECT old = m_windowlessBounds;
        m_windowlessBounds = bounds;
        if (IsAlive() && m_visible) {
            if (ControlContainer* container = ContainerSite()) {
                InvalidateIn(container->ContainerWindow(), old);
                InvalidateIn(container->ContainerWindow(), bounds);
            }
        }
        return;
    }
    win::SetWindowPos(m_hwnd, {}, bounds.left, bounds.top, bounds.right - bounds.left,
                      bounds.bottom - bounds.top, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

ScaleSpace Control::PlacementScale() const {
    return ContainerScale();
}

void Control::ZOrder(const ole::Variant& position) {
    // Only a position of 1 sends the control to the back. A missing or empty value, or any other
    // number, brings it to the front.
    const bool toBack =
        !position.IsMissing() && !position.IsEmpty() && ole::FromVariant<int32_t>(position) == 1;
    // A removed control is not restacked.
    if (!IsAlive())
        return;
    NoteLayoutChange();
    if (IsWindowless()) {
        m_zPosition = toBack ? -(g_nextZPosition++) : g_nextZPosition++;
        if (ControlContainer* container = ContainerSite())
            InvalidateIn(container->ContainerWindow(), m_windowlessBounds);
        return;
    }
    win::SetWindowPos(m_hwnd, toBack ? win::HWND_BOTTOM : win::HWND_TOP, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

bool Control::CanTakeFocus() const {
    // Windowless, hidden or removed controls cannot hold the keyboard focus.
    if (!IsAlive() || IsWindowless() || !win::IsWindowVisible(m_hwnd))
        return false;
    // A disabled container (a Frame) disables everything inside it.
    for (win::HWND h = m_hwnd; h && (win::GetWindowLongA(h, win::GWL_STYLE) & win::WS_CHILD);
         h = win::GetParent(h)) {
        if (!win::IsWindowEnabled(h))
            return false;
    }
    return true;
}

void Control::SetFocus() {
    if (!CanTakeFocus())
        ole::RaiseError(ole::ERR_INVALID_CALL);
    win::SetFocus(m_hwnd);
}

int32_t Control::hWnd() const {
    if (IsWindowless())
        ole::RaiseError(ole::ERR_NO_MEMBER);
    // A windowed control that was removed reports 0. A windowless one raises instead.
    return static_cast<int32_t>(IsAlive() ? m_hwnd.Value() : 0);
}

void Control::Refresh() {
    if (!IsAlive())
        return;
    if (IsWindowless()) {
        if (ControlContainer* container = ContainerSite()) {
            InvalidateIn(container->ContainerWindow(), m_windowlessBounds);
            win::UpdateWindow(container->ContainerWindow());
        }
        return;
    }
    // Repaints at once, children included, instead of waiting for the next paint.
    win::RedrawWindow(m_hwnd, nullptr, {},
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW |
                          win::RDW_ALLCHILDREN);
}

void Control::SetMousePointer(int16_t pointer) {
    m_mousePointer = CheckedMousePointer(pointer);
    // The cursor is applied at once only while this window holds the capture. Otherwise
    // WindowProc's WM_SETCURSOR picks it up.
    if (IsAlive() && !IsWindowless() && win::GetCapture() == m_hwnd)
        ApplyCursor();
}

void Control::SetMouseIcon(ole::Ptr<ole::Picture> icon) {
    m_mouseIcon = std::move(icon);
    if (IsAlive() && !IsWindowless() && win::GetCapture() == m_hwnd)
        ApplyCursor();
}

void Control::ApplyCursor() {
    // A null cursor leaves the current one in place.
    if (const win::HCURSOR cursor = CursorForMousePointer(m_mousePointer, m_mouseIcon.Get()))
        win::SetCursor(cursor);
}

// ---- Persistence ----

void Control::WriteProperties(ole::PropertyBag& bag) {
    ole::BagWriter writer(bag);
    ole::WritePersistedProperties(*this, writer);
    // Classes without a Font member persist only their listed properties.
    if (!GetClassInfo().HasMember(dispid::Font))
        return;
    // The default is the font a new control would take: its container's, or a fresh one unsited.
    ControlContainer* container = ContainerSite();
    // The font passed as the default to BagWriter::Write.
    const ole::Ptr<ole::Font> usual = container ? container->AmbientFont() : ole::Font::Create();
    writer.Write("Font", Invoke(dispid::Font, ole::DISPATCH_PROPERTYGET, {}),
                 ole::Variant(ole::Ptr<ole::Object>(usual)));
}

void Control::ReadProperties(ole::PropertyBag& bag) {
    ole::ReadPersistedProperties(*this, bag);
    // Only a stored font is assigned, so a control without one still takes its container's.
    if (GetClassInfo().HasMember(dispid::Font) && bag.Entries().Find("Font")) {
        // A stored font of the wrong type, or Nothing, is skipped, and the control keeps its
        // current font.
        ole::ResumeNext(ole::Skips{ole::ERR_TYPE_MISMATCH, ole::ERR_OBJECT_NOT_SET}, [&] {
            ole::Variant font[] = {bag.ReadProperty("Font", ole::Variant())};
            Invoke(dispid::Font, ole::DISPATCH_PROPERTYPUTREF, font);
        });
    }
}

// ---- Events ----

bool Control::DeclaresEvent(ole::DISPID eventId) const {
    return GetClassInfo().FindEvent(eventId) != nullptr;
}

void Control::RaiseEvent(ole::DISPID eventId, std::span<ole::Variant> args) {
    // Events the class does not declare are dropped without error.
    if (!DeclaresEvent(eventId))
        return;
    // A handler may drop the last other reference to this control.
    ole::Ptr<Control> keepAlive(this);
    DeliverEvent(eventId, args);
}

void Control::DeliverEvent(ole::DISPID eventId, std::span<ole::Variant> args) {
    CallEventHandler([&] { Events().Raise(eventId, args); });
}

// ---- Siting and the window ----

const char* Control::RegisterRuntimeClass(const char* className, win::UINT classStyle) {
    win::WNDCLASSEXA existing;
    existing.cbSize = sizeof existing;
    // Each class is registered once per process, and later calls find it.
    if (win::GetClassInfoExA({}, className, &existing))
        return className;
    win::WNDCLASSEXA wc;
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    // Windows of a runtime class start in RuntimeProc, so CreateControlWindow finds no system
    // procedure to keep.
    wc.lpfnWndProc = &Control::RuntimeProc;
    wc.hCursor = win::LoadCursorA({}, win::IDC_ARROW);
    wc.lpszClassName = className;
    win::RegisterClassExA(&wc);
    return className;
}

void Control::Site(ControlContainer& container, std::string name, const win::RECT& bounds,
                   bool visible) {
    NoteLayoutChange();
    // These fields are set before the window is made, because CreateControlWindow reads the
    // container and m_visible.
    m_container = ole::WeakRef<ole::Object>(container.ContainerObject());
    m_name = std::move(name);
    m_visible = visible;
    m_unsited = false;
    m_sited = true;
    if (IsWindowless()) {
        m_windowlessBounds = bounds;
        // A newly sited windowless control goes above every earlier one.
        m_zPosition = g_nextZPosition++;
        if (visible)
            InvalidateIn(container.ContainerWindow(), bounds);
        OnSited();
        return;
    }
    CreateControlWindow(bounds);
}

void Control::CreateControlWindow(const win::RECT& bounds) {
    ControlContainer* container = ContainerSite();
    win::DWORD style = win::WS_CHILD | WindowStyle();
    if (m_tabStop)
        style |= win::WS_TABSTOP;
    if (!m_enabled)
        style |= win::WS_DISABLED;
    const std::string className(WindowClassName());
    const std::string text = InitialWindowText();
    m_hwnd = win::CreateWindowExA(
        WindowExStyle(), className.c_str(), text.c_str(), style, bounds.left, bounds.top,
        bounds.right - bounds.left, bounds.bottom - bounds.top,
        container ? container->ContainerWindow() : win::HWND{}, {}, {}, nullptr);
    // If the window cannot be made, siting is undone, so Unsite later does nothing.
    if (!m_hwnd) {
        NoteLayoutChange();
        m_sited = false;
        ole::RaiseError(ole::ERR_INVALID_CALL, "Can't create the control's window");
    }
    // Messages sent during CreateWindowExA come before this entry. RuntimeProc finds no control
    // for them and passes them to DefWindowProcA.
    WindowControls()[m_hwnd] = ole::PtrOfObject(this);
    const auto proc = reinterpret_cast<win::WNDPROC>(win::GetWindowLongA(m_hwnd, win::GWL_WNDPROC));
    // A system class keeps its own procedure as m_systemProc, and the window is subclassed to
    // RuntimeProc. A null m_systemProc is how WindowProc recognizes a runtime class.
    if (proc != &Control::RuntimeProc) {
        m_systemProc = proc;
        win::SetWindowLongA(m_hwnd, win::GWL_WNDPROC,
                            reinterpret_cast<win::LONG_PTR>(&Control::RuntimeProc));
    }
    OnWindowCreated();
    if (m_visible)
        win::ShowWindow(m_hwnd, win::SW_SHOWNA);
}

void Control::Unsite() {
    // Runs once, and only for a control that was sited.
    if (!m_sited || m_unsited)
        return;
    m_unsited = true;
    NoteLayoutChange();
    // Destroying the window or handlers in OnUnsited may release the last reference.
    ole::Ptr<Control> keepAlive(this);
    if (IsWindowless()) {
        if (ControlContainer* container = ContainerSite())
            InvalidateIn(container->ContainerWindow(), m_windowlessBounds);
    } else if (m_hwnd && !m_dead) {
        OnWindowDestroying();
        win::DestroyWindow(m_hwnd);
    }
    MarkDead();
    OnUnsited();
}

ole::Ptr<Control> Control::FromWindow(win::HWND hwnd) {
    const auto& table = WindowControls();
    const auto found = table.find(hwnd);
    if (found == table.end())
        return nullptr;
    // Null when the weak id no longer resolves to a live Control.
    return ole::PtrCast<Control>(ole::ObjectFromPtr(found->second));
}

win::LRESULT Control::RuntimeProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam,
                                  win::LPARAM lParam) {
    const ole::Ptr<Control> control = FromWindow(hwnd);
    if (!control) {
        // A window whose control is gone still has its entry removed when it ends.
        if (msg == win::WM_NCDESTROY)
            WindowControls().erase(hwnd);
        return win::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    return control->Dispatch(msg, wParam, lParam);
}

win::LRESULT Control::Dispatch(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    // The window moved, was sized or restacked from outside the control's own members.
    if (msg == win::WM_WINDOWPOSCHANGED)
        NoteLayoutChange();
    win::LRESULT result = WindowProc(msg, wParam, lParam);
    // Runs after WindowProc, so the last handling still finds the control alive.
    if (msg == win::WM_NCDESTROY) {
        WindowControls().erase(m_hwnd);
        MarkDead();
    }
    return result;
}

win::LRESULT Control::CallDefault(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    // Subclassed system windows get their class's own behaviour. Runtime classes get
    // DefWindowProcA.
    if (m_systemProc)
        return win::CallWindowProcA(m_systemProc, m_hwnd, msg, wParam, lParam);
    return win::DefWindowProcA(m_hwnd, msg, wParam, lParam);
}

bool Control::WantsTab() const {
    return false;
}

void Control::MouseUnits(win::POINT clientPt, float& x, float& y) const {
    // A control with its own scale uses it. Otherwise the point is converted in its container's
    // scale.
    if (const ScaleSpace* own = OwnScale()) {
        const MousePoint point = MousePointIn(*own, clientPt);
        x = point.x;
        y = point.y;
        return;
    }
    const ScaleSpace scale = ContainerScale();
    x = static_cast<float>(scale.LengthFromPixels(clientPt.x, Axis::X));
    y = static_cast<float>(scale.LengthFromPixels(clientPt.y, Axis::Y));
}

void Control::RaiseMouseEvent(win::UINT msg, win::WPARAM wParam, win::POINT clientPt) {
    MousePoint point;
    MouseUnits(clientPt, point.x, point.y);
    // A windowless control's client area is its stored size. A windowed one reads its real client
    // rectangle. over limits the click on release to a release inside that area.
    win::RECT client{0, 0, m_windowlessBounds.right - m_windowlessBounds.left,
                     m_windowlessBounds.bottom - m_windowlessBounds.top};
    if (!IsWindowless())
        win::GetClientRect(m_hwnd, &client);
    const bool over = win::PtInRect(&client, clientPt) != win::FALSE;
    m_mouse.Raise(msg, wParam, point, Raiser(), RaisesClickOnMouseUp() && over);
}

EventRaise Control::Raiser() {
    return [this](ole::DISPID id, std::span<ole::Variant> args) { RaiseEvent(id, args); };
}

void Control::WindowlessMouse(win::UINT msg, win::WPARAM wParam, win::POINT containerPt) {
    // Turns container coordinates into the control's own. With bounds at left 10, top 20, the
    // point (15, 30) becomes (5, 10).
    RaiseMouseEvent(
        msg, wParam,
        {containerPt.x - m_windowlessBounds.left, containerPt.y - m_windowlessBounds.top});
}

bool Control::HandleKeyMessage(win::UINT msg, win::WPARAM& wParam, win::LRESULT& result) {
    // m_takenChar keeps the Tab already used to move focus, so TypeCharacter drops the WM_CHAR
    // that follows it.
    if (msg == win::WM_KEYDOWN && wParam == static_cast<win::WPARAM>(win::VK_TAB) && !WantsTab()) {
        if (Form* form = HostForm()) {
            m_takenChar = '\t';
            form->TabToNext(m_hwnd, win::GetKeyState(win::VK_SHIFT) < 0);
            result = 0;
            return true;
        }
    }
    // Any other key press clears it, so a later character is not dropped by mistake.
    if (msg == win::WM_KEYDOWN)
        m_takenChar = 0;
    // The form's menu shortcuts come before the form and the control see the key.
    if (Form* form = HostForm();
        form && msg == win::WM_KEYDOWN && form->TranslateMenuShortcut(wParam)) {
        result = 0;
        return true;
    }
    const win::HWND hwnd = m_hwnd;
    if (Form* form = HostForm(); form && form->PreviewKey(msg, wParam)) {
        result = 0;
        return true;
    }
    // The form's handler may have unloaded the form, and this control with it.
    if (m_hwnd != hwnd || !win::IsWindow(hwnd)) {
        result = 0;
        return true;
    }
    const bool enter = wParam == static_cast<win::WPARAM>(win::VK_RETURN);
    if (msg == win::WM_KEYDOWN && (enter || wParam == static_cast<win::WPARAM>(win::VK_ESCAPE))) {
        // WM_GETDLGCODE tells whether the control is a push button or takes all keys itself.
        const win::LRESULT code = win::SendMessageA(m_hwnd, win::WM_GETDLGCODE, wParam, 0);
        // A focused command button is the one Enter presses, whichever is the Default.
        if (enter && (code & (win::DLGC_DEFPUSHBUTTON | win::DLGC_UNDEFPUSHBUTTON)) != 0) {
            m_takenChar = '\r';
            PressFromKeyboard();
            result = 0;
            return true;
        }
        Form* form = HostForm();
        if ((code & win::DLGC_WANTALLKEYS) == 0 && form) {
            m_takenChar = enter ? '\r' : '\x1b';
            if (form->PressDefaultOrCancel(enter)) {
                result = 0;
                return true;
            }
            // Neither Default nor Cancel acted, so the coming character is not held back.
            m_takenChar = 0;
        }
    }
    const int32_t keyCode = RaiseKeyEvent(msg, wParam, Raiser());
    // A key code of 0 from RaiseKeyEvent ends the message. A nonzero one replaces wParam for the
    // default handling.
    if (keyCode == 0) {
        result = 0;
        return true;
    }
    wParam = static_cast<win::WPARAM>(keyCode);
    return false;
}

// Each unit of the character goes through the form's preview, then KeyPress; what they leave
// enters. A handler that destroys the window, the form's included, ends the character there.
void Control::TypeCharacter(win::WPARAM typed, win::LPARAM lParam) {
    // Drops once the WM_CHAR of a key that Tab, Enter or Escape already used.
    const bool taken = m_takenChar != 0 && typed == m_takenChar;
    m_takenChar = 0;
    if (taken)
        return;
    const win::HWND hwnd = m_hwnd;
    const auto alive = [&] { return m_hwnd == hwnd && win::IsWindow(hwnd); };
    std::vector<int32_t> left;
    for (win::WPARAM unit : KeyAsciiUnits(typed)) {
        if (!alive())
            return;
        Form* form = HostForm();
        const bool cancelled = form && form->PreviewKey(win::WM_CHAR, unit);
        // The form's handler may have unloaded the form, and this control with it.
        if (!alive())
            return;
        // A unit cancelled by the form's preview is kept as 0 and never reaches KeyPress.
        left.push_back(cancelled ? 0 : RaiseKeyEvent(win::WM_CHAR, unit, Raiser()));
    }
    for (const char32_t entered : EnteredCharacters(left)) {
        if (!alive())
            return;
        CallDefault(win::WM_CHAR, static_cast<win::WPARAM>(entered), lParam);
    }
}

win::LRESULT Control::WindowProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    switch (msg) {
    case win::WM_SETCURSOR:
        if (win::HwndFromParam(static_cast<win::LPARAM>(wParam)) == m_hwnd &&
            win::LOWORD(static_cast<uint64_t>(lParam)) == win::HTCLIENT && m_mousePointer != 0) {
            if (const win::HCURSOR cursor =
                    CursorForMousePointer(m_mousePointer, m_mouseIcon.Get())) {
                win::SetCursor(cursor);
                return win::TRUE;
            }
        }
        break;
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
    case win::WM_MBUTTONUP:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDBLCLK: {
        // Only runtime classes take the capture on a press. System classes keep their own capture
        // handling.
        const bool runtimeClass = m_systemProc == nullptr;
        if (runtimeClass && (MouseEvents::IsButtonDown(msg) || MouseEvents::IsDoubleClick(msg)) &&
            win::GetCapture() != m_hwnd) {
            win::SetCapture(m_hwnd);
            m_captureByPress = true;
        }
        RaiseMouseEvent(msg, wParam, {win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)});
        const win::LRESULT result = CallDefault(msg, wParam, lParam);
        // Releases only a capture that this press took, and only once no button is still held.
        if (runtimeClass && MouseEvents::IsButtonUp(msg) && m_captureByPress &&
            (wParam & (win::MK_LBUTTON | win::MK_RBUTTON | win::MK_MBUTTON)) == 0 &&
            win::GetCapture() == m_hwnd) {
            m_captureByPress = false;
            win::ReleaseCapture();
        }
        return result;
    }
    case win::WM_CAPTURECHANGED:
        // Losing the capture ends the press without its release.
        m_captureByPress = false;
        m_mouse.AbandonPress();
        break;
    case win::WM_SYSKEYDOWN:
        if (Form* form = HostForm(); form && form->FocusAccessKey(static_cast<int>(wParam)))
            return 0;
        break;
    case win::WM_KEYDOWN:
    case win::WM_KEYUP: {
        win::LRESULT result = 0;
        if (HandleKeyMessage(msg, wParam, result))
            return result;
        break;
    }
    case win::WM_CHAR:
        TypeCharacter(wParam, lParam);
        return 0;
    case win::WM_SETFOCUS: {
        // Default handling runs first, so GotFocus handlers see the focus already moved.
        const win::LRESULT result = CallDefault(msg, wParam, lParam);
        NotifyFocusMoved(win::HwndFromParam(static_cast<win::LPARAM>(wParam)), m_hwnd);
        RaiseEvent(eventid::GotFocus);
        return result;
    }
    case win::WM_KILLFOCUS: {
        const win::LRESULT result = CallDefault(msg, wParam, lParam);
        RaiseEvent(eventid::LostFocus);
        // ExitFocus here, since the new focus may be a window the runtime does not see.
        NotifyFocusMoved(m_hwnd, win::HwndFromParam(static_cast<win::LPARAM>(wParam)));
        return result;
    }
    case win::WM_SIZE: {
        // Resize is raised after the default handling has applied the new size.
        const win::LRESULT result = CallDefault(msg, wParam, lParam);
        RaiseEvent(eventid::Resize);
        return result;
    }
    default:
        break;
    }
    return CallDefault(msg, wParam, lParam);
}

// The base answers no reflected message, so the container's caller uses the default handling.
std::optional<win::LRESULT> Control::OnReflected(win::UINT, win::WPARAM, win::LPARAM) {
    return std::nullopt;
}

void Control::PaintWindowless(win::HDC, const win::RECT&) {}

} // namespace forms
