/*
 * Handles the MDI client's messages and keeps track of which child is active. Only Activate makes
 * a child active: it raises the child, stores it in m_active, and sends WM_NCACTIVATE and
 * WM_MDIACTIVATE to the child losing activation and the child gaining it. ChildStopsShowing,
 * ChildDestroyed and ChildShows are reached through free functions that look the state up by
 * client handle, and they hand activation on as children hide, go or show. m_leaving holds the
 * children whose hide is still under way, so nested handlers skip them.
 */
#include "platform/win/controls/mdi/MdiClient.h"

#include "platform/win/Win.h"
#include "platform/win/controls/common/ControlStates.h"
#include "platform/win/controls/mdi/MdiArrange.h"
#include "platform/win/controls/mdi/MdiScroll.h"

#include <algorithm>
#include <vector>

namespace win::mdi {

namespace {

using ClientStates = controls::ControlStates<MdiClient>;

// The showing child after `from` in z-order, wrapping, none of `leaving`; null when there is no
// other.
HWND NextChild(HWND client, HWND from, const std::vector<HWND>& leaving = {}) {
    // Each match overwrites the previous one, so the result is the bottommost showing child.
    // Because Activate raises each child to the top, repeated WM_MDINEXT brings every child up in
    // turn.
    HWND last{};
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child != from && IsShowing(child) &&
            std::find(leaving.begin(), leaving.end(), child) == leaving.end())
            last = child;
    }
    return last;
}

// Counts a child among those being hidden while the activation it hands on runs, on every way out.
class Leaving {
public:
    // Construction pushes and destruction pops the last entry, so nested Leaving objects must end
    // in reverse order, as scopes do.
    Leaving(std::vector<HWND>& leaving, HWND child) : m_leaving(leaving) {
        m_leaving.push_back(child);
    }
    ~Leaving() { m_leaving.pop_back(); }
    Leaving(const Leaving&) = delete;
    Leaving& operator=(const Leaving&) = delete;

private:
    std::vector<HWND>& m_leaving;
};

} // namespace

HWND MdiClient::ActiveChild() const {
    // A child that was destroyed or moved to another parent no longer counts, even before m_active
    // is cleared.
    return m_active && IsChild(m_hwnd, m_active) ? m_active : HWND{};
}

void MdiClient::Activate(HWND child) {
    if (!child || !IsChild(m_hwnd, child))
        return;
    const HWND previous = ActiveChild();
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (previous == child)
        return;
    m_active = child;
    // Both children get the same pair: wParam is the one losing and lParam the one gaining, with
    // null when there was no previous child.
    const auto losing = static_cast<WPARAM>(HandleToParam(previous));
    const LPARAM gaining = HandleToParam(child);
    if (previous) {
        SendMessageA(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(previous, WM_MDIACTIVATE, losing, gaining);
    }
    SendMessageA(child, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(child, WM_MDIACTIVATE, losing, gaining);
    // Its handler may have handed activation on already (hiding or destroying it).
    if (ActiveChild() == child && GetActiveWindow() == GetAncestor(m_hwnd, GA_ROOT))
        SetFocus(child);
}

void MdiClient::ChildStopsShowing(HWND child) {
    if (!child || ActiveChild() != child)
        return;
    // A child about to be hidden still shows while the next one's handlers run: were that one to
    // hide itself again, activation must not come back here.
    const Leaving leaving(m_leaving, child);
    // While A hides, B takes over. If B's handler hides B and so reaches this method, m_leaving
    // holds both A and B and both are skipped, so activation goes to a third child or to none.
    if (const HWND next = NextChild(m_hwnd, child, m_leaving)) {
        Activate(next);
        return;
    }
    // Cleared before the messages so the child's handlers already see no active child; lParam 0
    // tells it that no child gains.
    m_active = {};
    SendMessageA(child, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(child, WM_MDIACTIVATE, static_cast<WPARAM>(HandleToParam(child)), 0);
    FocusFrameInsteadOf(child);
}

void MdiClient::ChildDestroyed(HWND child) {
    if (!child || ActiveChild() != child)
        return;
    // The child going hears nothing more, as through WM_MDIDESTROY.
    m_active = {};
    if (const HWND next = NextChild(m_hwnd, child, m_leaving))
        Activate(next);
    else
        FocusFrameInsteadOf(child);
}

// Keys go to the frame rather than to a child nobody sees, this one or one still being hidden.
void MdiClient::FocusFrameInsteadOf(HWND child) {
    const HWND root = GetAncestor(m_hwnd, GA_ROOT);
    const HWND focus = GetFocus();
    const auto holds = [&](HWND going) { return focus == going || IsChild(going, focus); };
    // Acts only while the frame's top-level window is active, so focus is never pulled from
    // another top-level window. Focus moves when it is nowhere, or when it is inside a child that
    // is going.
    if (GetActiveWindow() == root &&
        (!focus || holds(child) || std::any_of(m_leaving.begin(), m_leaving.end(), holds)))
        SetFocus(root);
}

void MdiClient::ChildShows(HWND child) {
    // The first child to show after none was active takes activation.
    if (!ActiveChild() && IsShowing(child))
        Activate(child);
}

HWND MdiClient::Create(const MDICREATESTRUCTA& create) {
    RECT area;
    GetClientRect(m_hwnd, &area);
    // Counts every MDI child, hidden or minimised ones too, so the default slot follows the number
    // of children: with three, slot 3 starts 60 pixels in.
    int count = 0;
    for (HWND child = GetWindow(m_hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        count += IsMdiChild(child) ? 1 : 0;
    const RECT slot = CascadeSlot(area, count);
    const int x = create.x == CW_USEDEFAULT ? slot.left : create.x;
    const int y = create.y == CW_USEDEFAULT ? slot.top : create.y;
    const int cx = create.cx == CW_USEDEFAULT ? slot.right - slot.left : create.cx;
    const int cy = create.cy == CW_USEDEFAULT ? slot.bottom - slot.top : create.cy;
    // WS_VISIBLE is held back so the child is created hidden, then shown without activation and
    // activated through Activate; WS_POPUP is dropped in favour of WS_CHILD.
    const DWORD style = (create.style & ~(WS_POPUP | WS_VISIBLE)) | WS_CHILD | WS_CLIPSIBLINGS |
                        WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const HWND child =
        CreateWindowExA(WS_EX_MDICHILD, create.szClass, create.szTitle, style, x, y, cx, cy, m_hwnd,
                        {}, create.hOwner, const_cast<MDICREATESTRUCTA*>(&create));
    if (child && (create.style & WS_VISIBLE) != 0) {
        ShowWindow(child, SW_SHOWNA);
        Activate(child);
    }
    // A new child can reach past the client, so the bars are worked out again.
    UpdateScrollBars(m_hwnd);
    return child;
}

void MdiClient::Destroy(HWND child) {
    if (!child || !IsChild(m_hwnd, child))
        return;
    const bool wasActive = ActiveChild() == child;
    // Chosen before DestroyWindow, while the child is still there to be skipped.
    const HWND next = NextChild(m_hwnd, child);
    DestroyWindow(child);
    UpdateScrollBars(m_hwnd);
    // Its WM_DESTROY handed activation on, unless its procedure kept that from DefMDIChildProcA.
    if (!wasActive || ActiveChild())
        return;
    // The gone handle is dropped even when no child remains to take over.
    m_active = {};
    if (next)
        Activate(next);
}

LRESULT MdiClient::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Every message reads wParam as a child handle, but only the messages that name a child use
    // it.
    const HWND target = HandleFromParam<HWND>(static_cast<intptr_t>(wParam));
    switch (msg) {
    case WM_MDICREATE:
        // Without a MDICREATESTRUCTA no child is made and null comes back.
        if (lParam == 0)
            return 0;
        return static_cast<LRESULT>(
            HandleToParam(Create(*reinterpret_cast<const MDICREATESTRUCTA*>(lParam))));
    case WM_MDIDESTROY:
        Destroy(target);
        return 0;
    case WM_MDIACTIVATE:
        Activate(target);
        return 0;
    case WM_MDINEXT:
        if (const HWND next = NextChild(m_hwnd, ActiveChild()))
            Activate(next);
        return 0;
    case WM_MDIGETACTIVE: {
        const HWND active = ActiveChild();
        // lParam, when given, points to a BOOL that receives whether the active child is
        // maximised.
        if (lParam != 0)
            *reinterpret_cast<BOOL*>(lParam) = active && IsZoomed(active) ? TRUE : FALSE;
        return static_cast<LRESULT>(HandleToParam(active));
    }
    case WM_MDIRESTORE:
        if (IsChild(m_hwnd, target))
            ShowWindow(target, SW_RESTORE);
        return 0;
    case WM_MDIMAXIMIZE:
        if (IsChild(m_hwnd, target))
            ShowWindow(target, SW_MAXIMIZE);
        return 0;
    case WM_MDITILE:
        return TileChildren(m_hwnd, static_cast<UINT>(wParam)) ? TRUE : FALSE;
    case WM_MDICASCADE:
        return CascadeChildren(m_hwnd) ? TRUE : FALSE;
    case WM_SIZE:
        // Maximised children keep filling the client.
        for (HWND child = GetWindow(m_hwnd, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            // WM_SIZE carries the new client width and height in the low and high words of lParam.
            if (IsMdiChild(child) && IsZoomed(child))
                SetWindowPos(child, {}, 0, 0, LOWORD(static_cast<DWORD>(lParam)),
                             HIWORD(static_cast<DWORD>(lParam)), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UpdateScrollBars(m_hwnd);
        return 0;
    case WM_NCPAINT:
        DefWindowProcA(m_hwnd, msg, wParam, lParam);
        PaintScrollBars(m_hwnd);
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (wParam == static_cast<WPARAM>(HTHSCROLL) || wParam == static_cast<WPARAM>(HTVSCROLL)) {
            ScrollBarPress(m_hwnd, wParam == static_cast<WPARAM>(HTVSCROLL));
            return 0;
        }
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_MDICALCCHILDSCROLL:
        UpdateScrollBars(m_hwnd);
        return 0;
    case WM_SETCURSOR:
        // The hit code is read as signed 16 bits, so negative codes such as HTERROR keep their
        // sign.
        PointerOver(m_hwnd, HandleFromParam<HWND>(static_cast<intptr_t>(wParam)),
                    static_cast<int16_t>(LOWORD(static_cast<uint64_t>(lParam))));
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
        ScrollBarsGone(m_hwnd);
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The thumb position in the high word is read as signed 16 bits.
        OnScroll(m_hwnd, msg == WM_VSCROLL, LOWORD(static_cast<DWORD>(wParam)),
                 static_cast<int16_t>(HIWORD(static_cast<DWORD>(wParam))));
        return 0;
    default:
        return DefWindowProcA(m_hwnd, msg, wParam, lParam);
    }
}

HWND ActiveChildOf(HWND client) {
    const auto state = ClientStates::Find(client);
    return state ? state->ActiveChild() : HWND{};
}

void ChildStopsShowing(HWND client, HWND child) {
    if (const auto state = ClientStates::Find(client))
        state->ChildStopsShowing(child);
}

void ChildDestroyed(HWND client, HWND child) {
    if (const auto state = ClientStates::Find(client))
        state->ChildDestroyed(child);
}

void ChildShows(HWND client, HWND child) {
    if (const auto state = ClientStates::Find(client))
        state->ChildShows(child);
}

} // namespace win::mdi

namespace win::controls {

LRESULT MdiClientWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return StateWndProc<mdi::MdiClient>(hwnd, msg, wParam, lParam);
}

} // namespace win::controls
