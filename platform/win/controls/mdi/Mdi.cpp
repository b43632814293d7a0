/*
 * Supplies the default procedures of MDI frames and children and the keyboard accelerators of the
 * active child. The frame procedure sizes the client to the frame and passes caption activation
 * and focus on to the client's active child. The child procedure turns clicks and closing into
 * WM_MDIACTIVATE and WM_MDIDESTROY sent to the client. It reports visibility, size and destruction
 * to the mdi helpers that track the active child and the client's scroll bars. System move and
 * size commands go to mdi::TrackMoveSize.
 */
#include "platform/win/controls/mdi/Mdi.h"

#include "platform/win/Win.h"
#include "platform/win/controls/mdi/MdiChildFrame.h"
#include "platform/win/controls/mdi/MdiClient.h"
#include "platform/win/controls/mdi/MdiScroll.h"

namespace win {

LRESULT DefFrameProcA(HWND hwnd, HWND hwndMDIClient, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwndMDIClient) {
        switch (msg) {
        case WM_SIZE:
            // The client fills the frame's new client size from lParam.
            MoveWindow(hwndMDIClient, 0, 0, LOWORD(static_cast<DWORD>(lParam)),
                       HIWORD(static_cast<DWORD>(lParam)), TRUE);
            return 0;
        case WM_NCACTIVATE:
            // The active child's caption follows its frame's.
            if (const HWND active = mdi::ActiveChildOf(hwndMDIClient)) {
                // The default procedure still runs afterwards for the frame's own caption.
                SendMessageA(active, WM_NCACTIVATE, wParam, 0);
            }
            break;
        case WM_SETFOCUS:
            if (const HWND active = mdi::ActiveChildOf(hwndMDIClient)) {
                // The focus goes straight to the active child; the frame keeps it only when no
                // child is active.
                SetFocus(active);
                return 0;
            }
            break;
        default:
            break;
        }
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT DefMDIChildProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND client = GetParent(hwnd);
    switch (msg) {
    case WM_MOUSEACTIVATE:
        // The default procedure still runs afterwards to answer the click.
        SendMessageA(client, WM_MDIACTIVATE, static_cast<WPARAM>(HandleToParam(hwnd)), 0);
        break;
    case WM_CLOSE:
        SendMessageA(client, WM_MDIDESTROY, static_cast<WPARAM>(HandleToParam(hwnd)), 0);
        // The client destroys the child; returning here keeps the default procedure from handling
        // the close itself.
        return 0;
    case WM_NCHITTEST:
        return mdi::ChildFrameHitTest(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        // The frame is drawn active only for the client's active child while the client's
        // top-level window is the active window.
        mdi::PaintChildFrame(hwnd, mdi::ActiveChildOf(client) == hwnd &&
                                       GetActiveWindow() == GetAncestor(client, GA_ROOT));
        return 0;
    case WM_NCACTIVATE:
        mdi::PaintChildFrame(hwnd, wParam != 0);
        return TRUE;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // Presses the helper does not take fall through to the default procedure.
        if (mdi::ChildFrameButtonDown(hwnd, static_cast<int>(wParam), msg == WM_NCLBUTTONDBLCLK)) {
            return 0;
        }
        break;
    case WM_WINDOWPOSCHANGED:
        mdi::UpdateScrollBars(client);
        break;
    case WM_SHOWWINDOW:
        // Sent before the change is made: the bars hear of it once it is.
        if (wParam == FALSE)
            mdi::ChildStopsShowing(client, hwnd);
        // Posted rather than sent, so the bars are recomputed after the visibility has changed.
        PostMessageA(client, WM_MDICALCCHILDSCROLL, 0, 0);
        break;
    case WM_DESTROY:
        // Destroyed without WM_MDIDESTROY too: the next child takes over, and the bars hear of it
        // once the child is gone.
        mdi::ChildDestroyed(client, hwnd);
        PostMessageA(client, WM_MDICALCCHILDSCROLL, 0, 0);
        break;
    case WM_SIZE:
        // A minimised child counts as not showing; any other size shows it.
        if (wParam == SIZE_MINIMIZED)
            mdi::ChildStopsShowing(client, hwnd);
        else
            mdi::ChildShows(client, hwnd);
        mdi::UpdateScrollBars(client);
        break;
    case WM_SYSCOMMAND:
        // The low four bits of a WM_SYSCOMMAND code are masked off before comparing.
        if ((wParam & 0xFFF0) == SC_MOVE || (wParam & 0xFFF0) == SC_SIZE) {
            mdi::TrackMoveSize(hwnd, wParam);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

BOOL TranslateMDISysAccel(HWND hwndClient, MSG* msg) {
    // Only key presses with Ctrl down and Alt up are candidates.
    if (msg == nullptr || !hwndClient ||
        (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) ||
        GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return FALSE;
    const HWND active = mdi::ActiveChildOf(hwndClient);
    if (!active)
        return FALSE;
    if (msg->wParam == static_cast<WPARAM>(VK_F4)) {
        SendMessageA(active, WM_SYSCOMMAND, SC_CLOSE, 0);
        return TRUE;
    }
    if (msg->wParam == static_cast<WPARAM>(VK_F6)) {
        // wParam names the child currently active; the client picks the next one from it.
        SendMessageA(hwndClient, WM_MDINEXT, static_cast<WPARAM>(HandleToParam(active)), 0);
        return TRUE;
    }
    return FALSE;
}

} // namespace win
