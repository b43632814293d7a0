#include "platform/forms/control/ContainerMessages.h"

#include "platform/forms/control/Control.h"
#include "platform/forms/control/ControlContainer.h"
#include "platform/forms/control/InputEvents.h"
#include "platform/forms/control/MousePointer.h"
#include "platform/win/Win.h"

#include <utility>

namespace forms {

namespace {

win::HWND ChildOfNotification(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    switch (msg) {
    case win::WM_COMMAND:
    case win::WM_VSCROLL:
    case win::WM_HSCROLL:
    case win::WM_CTLCOLORMSGBOX:
    case win::WM_CTLCOLOREDIT:
    case win::WM_CTLCOLORLISTBOX:
    case win::WM_CTLCOLORBTN:
    case win::WM_CTLCOLORDLG:
    case win::WM_CTLCOLORSCROLLBAR:
    case win::WM_CTLCOLORSTATIC:
        return win::HwndFromParam(lParam);
    case win::WM_NOTIFY:
        if (const auto* header = reinterpret_cast<const win::NMHDR*>(lParam))
            return header->hwndFrom;
        return {};
    default:
        (void)wParam;
        return {};
    }
}

void FillWithColor(win::HDC hdc, const win::RECT& rect, OLE_COLOR color) {
    const win::HBRUSH brush = win::CreateSolidBrush(TranslateColor(color));
    win::FillRect(hdc, &rect, brush);
    win::DeleteObject(brush);
}

win::BOOL ForwardSysColorChange(win::HWND hwnd, win::LPARAM) {
    win::SendMessageA(hwnd, win::WM_SYSCOLORCHANGE, 0, 0);
    return win::TRUE;
}

constexpr win::WPARAM kButtonsHeld = win::MK_LBUTTON | win::MK_RBUTTON | win::MK_MBUTTON;

// The capture moved away: the press is over without its release.
void AbandonPress(ControlContainer& container) {
    ContainerPress& press = container.Press();
    const ole::Ptr<Control> child = press.child.Lock();
    press = {};
    if (child)
        child->AbandonPress();
}

// A windowless child's press holds the container's capture, which goes with the press.
void EndPress(ContainerPress& press, win::HWND hwnd) {
    const bool onChild = press.child.Id() != 0;
    press = {};
    if (onChild && win::GetCapture() == hwnd)
        win::ReleaseCapture();
}

// A press belongs to what it went to until its last button is released:
//   button down, no press   the topmost windowless child under the point (which captures the
//                           container's window) or, over none, the container itself
//   during a press          everything to the pressed child (nothing once it is gone), or to the
//                           container's own handling
//   no press                to the child under the point, else the container's own handling
// A move with no button held ends a press whose release never came here (a hook took it).
std::optional<win::LRESULT> RouteMouse(ControlContainer& container, win::HWND hwnd, win::UINT msg,
                                       win::WPARAM wParam, win::LPARAM lParam) {
    const win::POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
    ContainerPress& press = container.Press();
    const bool held = (wParam & kButtonsHeld) != 0;
    const bool down = MouseEvents::IsButtonDown(msg) || MouseEvents::IsDoubleClick(msg);
    // A press of a window the container had before (a form unloaded from its MouseDown) is over.
    if (press.active && press.window != hwnd)
        press = {};
    if (press.active && msg == win::WM_MOUSEMOVE && !held)
        EndPress(press, hwnd);
    if (!press.active && down)
        press = {true, ole::WeakRef<Control>(container.WindowlessChildAt(pt)), hwnd};
    const bool onChild = press.active && press.child.Id() != 0;
    const ole::Ptr<Control> target =
        press.active ? press.child.Lock() : container.WindowlessChildAt(pt);
    const bool lastUp = MouseEvents::IsButtonUp(msg) && !held;
    // Over before the child hears its release: what its handlers do (a message box taking the
    // capture) meets no press.
    ContainerPress ended;
    if (lastUp)
        std::swap(ended, press);
    if (target) {
        if (down && win::GetCapture() != hwnd)
            win::SetCapture(hwnd);
        target->WindowlessMouse(msg, wParam, pt);
    }
    if (lastUp)
        EndPress(ended, hwnd);
    if (!target && !onChild)
        return std::nullopt;
    return 0;
}

} // namespace

std::optional<win::LRESULT> HandleContainerMessage(ControlContainer& container, win::HWND hwnd,
                                                   win::UINT msg, win::WPARAM wParam,
                                                   win::LPARAM lParam, OLE_COLOR backColor) {
    if (msg == win::WM_SIZE) {
        for (const auto& child : container.ChildControls())
            child->OnContainerResized();
        return std::nullopt;
    }
    if (const win::HWND child = ChildOfNotification(msg, wParam, lParam)) {
        if (const auto control = Control::FromWindow(child)) {
            if (control->ContainerSite() == &container || win::IsChild(hwnd, child))
                return control->OnReflected(msg, wParam, lParam);
        }
        return std::nullopt;
    }
    if (MouseEvents::IsMouseMessage(msg))
        return RouteMouse(container, hwnd, msg, wParam, lParam);
    switch (msg) {
    case win::WM_CAPTURECHANGED:
        // The window's own handling (a control's press) follows.
        AbandonPress(container);
        return std::nullopt;
    case win::WM_SETCURSOR: {
        if (win::HwndFromParam(static_cast<win::LPARAM>(wParam)) != hwnd ||
            win::LOWORD(static_cast<uint64_t>(lParam)) != win::HTCLIENT)
            return std::nullopt;
        win::POINT pt;
        win::GetCursorPos(&pt);
        win::ScreenToClient(hwnd, &pt);
        if (const auto child = container.WindowlessChildAt(pt)) {
            if (const win::HCURSOR cursor =
                    CursorForMousePointer(child->MousePointer(), child->MouseIcon().Get())) {
                win::SetCursor(cursor);
                return win::TRUE;
            }
        }
        return std::nullopt;
    }
    case win::WM_ERASEBKGND: {
        win::RECT client;
        win::GetClientRect(hwnd, &client);
        FillWithColor(win::HdcFromParam(static_cast<win::LPARAM>(wParam)), client, backColor);
        return 1;
    }
    case win::WM_SYSCOLORCHANGE:
        // Only the top-level form forwards: every descendant gets exactly one.
        if ((win::GetWindowLongA(hwnd, win::GWL_STYLE) & win::WS_CHILD) != 0)
            return std::nullopt;
        win::EnumChildWindows(hwnd, &ForwardSysColorChange, 0);
        return 0;
    default:
        return std::nullopt;
    }
}

void PaintContainerSurface(ControlContainer& container, win::HWND hwnd, OLE_COLOR backColor,
                           const std::function<void(win::HDC)>& raisePaint) {
    win::RECT update;
    const bool hadUpdate = win::GetUpdateRect(hwnd, &update, win::FALSE) != 0;
    const win::PaintDc paint(hwnd);
    if (const win::HDC hdc = paint.Get()) {
        FillWithColor(hdc, paint.Area(), backColor);
        if (hadUpdate && raisePaint)
            raisePaint(hdc);
        container.PaintWindowlessChildren(hdc);
    }
}

} // namespace forms
