// The drop-down's subclassing, through this library's own registry. The window's own
// WM_ACTIVATE closes a modeless drop-down that lost activation; the container's
// WM_CTLCOLORSCROLLBAR gives the scroll bar the system's colours. Each WM_DESTROY undoes its own
// window's hooks.

#include "colorpicker/dropdown/frmColorPicker.h"

#include "shared/subclass/SubclassModule.h"
#include "shared/util/LoWord.h"

#include "platform/win/Win.h"

#include <initializer_list>

namespace huechooser {

namespace {

// Names this library's subclassing registry.
struct HuechooserLibrary;

// Connects the drop-down to a subclassing registry kept for this library and routes the messages
// it hooks. HookForm and HookContainer subclass a window and then hook each message in its list.
// Both lists carry WM_DESTROY, so teardown needs no separate call. WindowMsgListener hands each
// message to FormMessage or ContainerMessage by comparing its window with m_hwnd and
// m_containerHwnd.
void Hook(win::HWND hwnd, shared::cSubclassListener& listener,
          std::initializer_list<win::UINT> messages) {
    frmColorPicker::Subclassing().SubclassWindow(hwnd, listener);
    for (const win::UINT msg : messages)
        frmColorPicker::Subclassing().HookMessage(hwnd, msg, listener);
}

void Unhook(win::HWND hwnd, shared::cSubclassListener& listener,
            std::initializer_list<win::UINT> messages) {
    for (const win::UINT msg : messages)
        frmColorPicker::Subclassing().UnhookMessage(hwnd, msg, listener);
    // Messages are unhooked first, and the subclass is removed only while the window still exists.
    if (win::IsWindow(hwnd))
        frmColorPicker::Subclassing().UnsubclassWindow(hwnd, listener);
}

constexpr std::initializer_list<win::UINT> kFormMessages{win::WM_ACTIVATE, win::WM_DESTROY};
constexpr std::initializer_list<win::UINT> kContainerMessages{win::WM_CTLCOLORSCROLLBAR,
                                                              win::WM_DESTROY};

} // namespace

shared::SubclassWnd& frmColorPicker::Subclassing() {
    return shared::SubclassModule<HuechooserLibrary>();
}

void frmColorPicker::HookForm() {
    Hook(m_hwnd, *this, kFormMessages);
}

void frmColorPicker::UnhookForm() {
    Unhook(m_hwnd, *this, kFormMessages);
}

void frmColorPicker::HookContainer() {
    // The handle is kept so that later unhooking and message matching use this same window.
    // m_Container must be set before this call.
    m_containerHwnd = m_Container->Window();
    Hook(m_containerHwnd, *this, kContainerMessages);
}

void frmColorPicker::UnhookContainer() {
    Unhook(m_containerHwnd, *this, kContainerMessages);
}

win::LRESULT frmColorPicker::WindowMsgListener(win::HWND hwnd, win::UINT Msg, win::WPARAM wParam,
                                               win::LPARAM lParam, bool& bRouteToOriginal) {
    // Holds a reference to the picker for the whole dispatch, so a handler such as CloseForm
    // cannot free it while it is still running.
    ole::Ptr<frmColorPicker> self(this);
    if (hwnd == m_hwnd)
        return FormMessage(Msg, wParam, bRouteToOriginal);
    if (hwnd == m_containerHwnd)
        return ContainerMessage(Msg, wParam, lParam, bRouteToOriginal);
    return 0;
}

win::LRESULT frmColorPicker::FormMessage(win::UINT msg, win::WPARAM wParam, bool& route) {
    if (msg == win::WM_DESTROY) {
        UnhookForm();
    } else if (msg == win::WM_ACTIVATE && !m_modal && !m_colorDialogOpen &&
               shared::LoWord(static_cast<int64_t>(wParam)) == win::WA_INACTIVE && m_shown) {
        CloseForm();
        route = false;
    }
    return 0;
}

win::LRESULT frmColorPicker::ContainerMessage(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam,
                                              bool& route) {
    if (msg == win::WM_DESTROY) {
        UnhookContainer();
        return 0;
    }
    if (msg == win::WM_CTLCOLORSCROLLBAR && m_VScrollBar &&
        win::HwndFromParam(lParam) == m_VScrollBar->Window()) {
        route = false;
        // Only the picker's own scroll bar gets the default procedure's answer; colour messages
        // for other scroll bars go on to the original.
        return win::DefWindowProcA(m_containerHwnd, msg, wParam, lParam);
    }
    return 0;
}

} // namespace huechooser
