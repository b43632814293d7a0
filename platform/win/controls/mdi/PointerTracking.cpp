/*
 * Runs a pressed-mouse gesture inside the modal loop with the capture held on one window, and
 * confines the pointer for the lifetime of a CursorConfinement. TrackWithCapture hands every mouse
 * message to onPointer through the loop's preview and holds back the keyboard. The loop ends when
 * onPointer reports the end, when Escape cancels, when the window is destroyed, or when the
 * capture moves elsewhere.
 */
#include "platform/win/controls/mdi/PointerTracking.h"

#include "platform/win/Win.h"
#include "platform/win/loop/ModalLoop.h"

namespace win::mdi {

namespace {

bool IsPointerMessage(UINT msg) {
    return (msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONDBLCLK) ||
           (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK);
}

} // namespace

CursorConfinement::CursorConfinement(const RECT& screen) {
    // Unconfined reads as the whole screen.
    RECT previous;
    GetClipCursor(&previous);
    if (previous != RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)})
        m_previous = previous;
    ClipCursor(&screen);
}

CursorConfinement::~CursorConfinement() {
    ClipCursor(m_previous ? &*m_previous : nullptr);
}

void TrackWithCapture(HWND window, const std::function<bool(const MSG&)>& onPointer,
                      const std::function<void()>& onCancel) {
    bool done = false;
    SetCapture(window);
    ModalLoopOptions options;
    options.disableOwner = false;
    options.preview = [&](MSG& msg) {
        if (IsPointerMessage(msg.message)) {
            // `|| done` keeps a gesture ended once onPointer has said so, even if a later message
            // before the loop checks again answers false.
            done = onPointer(msg) || done;
            return true;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == static_cast<WPARAM>(VK_ESCAPE)) {
            onCancel();
            done = true;
            return true;
        }
        // Keyboard messages other than Escape are claimed as well, so the gesture gets no typing;
        // every other message goes on to the loop's normal handling.
        return msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR;
    };
    RunModalLoop(
        {}, [&] { return done || !IsWindow(window) || GetCapture() != window; }, options);
    // The capture is released only if it is still held here: when it has moved to another window,
    // releasing would take it from that window.
    if (GetCapture() == window) {
        ReleaseCapture();
    }
}

} // namespace win::mdi
