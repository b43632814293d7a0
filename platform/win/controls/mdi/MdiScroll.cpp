#include "platform/win/controls/mdi/MdiScroll.h"

#include "platform/win/Win.h"
#include "platform/win/controls/mdi/MdiArrange.h"
#include "platform/win/controls/mdi/PointerTracking.h"
#include "platform/win/controls/scrollbar/ScrollBarLayout.h"
#include "platform/win/gdi/DcGuards.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace win::mdi {

namespace {

using controls::ScrollBarLayout;
using controls::ScrollPart;
using controls::ScrollRange;

constexpr DWORD kBars = WS_HSCROLL | WS_VSCROLL;

DWORD Style(HWND client) {
    return static_cast<DWORD>(GetWindowLongA(client, GWL_STYLE));
}

// The children that count for the bars and move with them: those that show.
template <class Visit>
void ForEachChild(HWND client, Visit visit) {
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsShowing(child)) {
            visit(child);
        }
    }
}

bool AnyMaximised(HWND client) {
    bool found = false;
    ForEachChild(client, [&](HWND child) { found = found || IsZoomed(child); });
    return found;
}

// The children's union with the client area of the given size, in client coordinates.
RECT Extent(HWND client, int width, int height) {
    RECT all{0, 0, width, height};
    ForEachChild(client, [&](HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints({}, client, reinterpret_cast<POINT*>(&r), 2);
        UnionRect(&all, &all, &r);
    });
    return all;
}

ScrollRange Range(HWND client, bool vertical) {
    RECT area;
    GetClientRect(client, &area);
    const RECT all = Extent(client, area.right, area.bottom);
    ScrollRange range;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = vertical ? all.top : all.left;
    info.nMax = (vertical ? all.bottom : all.right) - 1;
    info.nPage = static_cast<UINT>(vertical ? area.bottom : area.right);
    info.nPos = 0;
    range.SetInfo(info);
    return range;
}

// The bar's strip in window coordinates; empty without the bar.
RECT BarRect(HWND client, bool vertical) {
    if (!(Style(client) & (vertical ? WS_VSCROLL : WS_HSCROLL))) {
        return {};
    }
    RECT window;
    RECT inner;
    GetWindowRect(client, &window);
    GetClientRect(client, &inner);
    MapWindowPoints(client, {}, reinterpret_cast<POINT*>(&inner), 2);
    OffsetRect(&inner, -window.left, -window.top);
    if (vertical) {
        return {inner.right, inner.top, inner.right + GetSystemMetrics(SM_CXVSCROLL), inner.bottom};
    }
    return {inner.left, inner.bottom, inner.right, inner.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

// The bars the children call for, with the bars in `keep` kept whatever they call for.
DWORD WantedBars(HWND client, DWORD keep) {
    if (AnyMaximised(client)) {
        return 0;
    }
    const DWORD style = Style(client);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The client area the window would have without bars.
    RECT inner;
    GetClientRect(client, &inner);
    const int width = inner.right + ((style & WS_VSCROLL) ? barWidth : 0);
    const int height = inner.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
    bool horizontal = (keep & WS_HSCROLL) != 0;
    bool vertical = (keep & WS_VSCROLL) != 0;
    // A bar takes room from the other axis, which may then need its own bar too.
    for (int pass = 0; pass < 2; ++pass) {
        const int right = width - (vertical ? barWidth : 0);
        const int bottom = height - (horizontal ? barHeight : 0);
        const RECT all = Extent(client, right, bottom);
        horizontal = (keep & WS_HSCROLL) || all.left < 0 || all.right > right;
        vertical = (keep & WS_VSCROLL) || all.top < 0 || all.bottom > bottom;
    }
    return (horizontal ? WS_HSCROLL : 0) | (vertical ? WS_VSCROLL : 0);
}

// The style bit of the client's bar under the pointer; 0 when the pointer is on neither.
DWORD BarUnderPointer(HWND client) {
    POINT cursor;
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) != client) {
        return 0;
    }
    RECT window;
    GetWindowRect(client, &window);
    const POINT at{cursor.x - window.left, cursor.y - window.top};
    for (const bool vertical : {false, true}) {
        const RECT bar = BarRect(client, vertical);
        if (PtInRect(&bar, at)) {
            return vertical ? WS_VSCROLL : WS_HSCROLL;
        }
    }
    return 0;
}

void RedrawFrame(HWND client) {
    SetWindowPos(client, {}, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Moves every child so that position `to` of the axis becomes the client's origin.
void ScrollTo(HWND client, bool vertical, int to) {
    const ScrollRange range = Range(client, vertical);
    const int delta = range.Clamp(to);
    if (delta == 0) {
        return;
    }
    ForEachChild(client, [&](HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints({}, client, reinterpret_cast<POINT*>(&r), 2);
        SetWindowPos(child, {}, r.left - (vertical ? 0 : delta), r.top - (vertical ? delta : 0), 0,
                     0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    UpdateScrollBars(client);
}

void PaintBar(HDC hdc, HWND client, bool vertical) {
    const RECT bar = BarRect(client, vertical);
    if (IsRectEmpty(&bar)) {
        return;
    }
    const ScrollRange range = Range(client, vertical);
    const ScrollBarLayout layout(bar, vertical, range, range.Pos());
    // A bar kept under the pointer with nothing left to scroll shows inactive arrows.
    const UINT inactive = range.Reach() > 0 ? 0 : DFCS_INACTIVE;
    RECT up = layout.LineUpRect();
    RECT down = layout.LineDownRect();
    DrawFrameControl(hdc, &up, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
    DrawFrameControl(hdc, &down, DFC_SCROLL,
                     (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
    RECT track = layout.TrackRect();
    FillRect(hdc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
    if (auto thumb = layout.ThumbRect()) {
        DrawFrameControl(hdc, &*thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
}

// The clients with a bar kept for the pointer. WM_SETCURSOR tells a client when the pointer
// leaves, except when the window the pointer moved onto answers that message itself (a control
// with its own pointer), so while a bar is kept a mouse hook watches the pointer as well.
struct KeptBarWatch {
    std::vector<HWND> clients;
    HHOOK hook;
};

KeptBarWatch& Watch() {
    thread_local KeptBarWatch watch;
    return watch;
}

void StopWatching(HWND client) {
    KeptBarWatch& watch = Watch();
    if (std::erase(watch.clients, client) == 0 || !watch.clients.empty()) {
        return;
    }
    UnhookWindowsHookEx(watch.hook);
    watch.hook = {};
}

LRESULT WatchPointer(int code, WPARAM wParam, LPARAM lParam) {
    // A capture gets every move and no WM_SETCURSOR either: the next move after it tells.
    if (code == HC_ACTION && (wParam == WM_MOUSEMOVE || wParam == WM_NCMOUSEMOVE) &&
        !GetCapture()) {
        const auto& info = *reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        // A copy: a client whose bar goes stops being watched.
        for (const HWND client : std::vector<HWND>(Watch().clients)) {
            if (IsWindow(client)) {
                PointerOver(client, info.hwnd, static_cast<int>(info.wHitTestCode));
            } else {
                StopWatching(client);
            }
        }
    }
    return CallNextHookEx({}, code, wParam, lParam);
}

void WatchKeptBar(HWND client, bool kept) {
    KeptBarWatch& watch = Watch();
    if (!kept) {
        StopWatching(client);
        return;
    }
    if (std::ranges::find(watch.clients, client) == watch.clients.end()) {
        watch.clients.push_back(client);
    }
    if (!watch.hook) {
        watch.hook = SetWindowsHookExA(WH_MOUSE, &WatchPointer, {}, GetCurrentThreadId());
    }
}

} // namespace

void UpdateScrollBars(HWND client) {
    const DWORD style = Style(client);
    // A press on a bar holds the capture: nothing moves under the pointer until SB_ENDSCROLL,
    // only the thumb is drawn again.
    if (GetCapture() == client) {
        if (style & kBars) {
            RedrawFrame(client);
        }
        return;
    }
    const DWORD under = style & kBars & BarUnderPointer(client);
    const DWORD wanted = (style & ~kBars) | WantedBars(client, under);
    if (wanted != style) {
        SetWindowLongA(client, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    }
    WatchKeptBar(client, under != 0 && (wanted & kBars & ~WantedBars(client, 0)) != 0);
    // The frame is drawn again for a bar that came or went, or a thumb that moved.
    if (wanted != style || (wanted & kBars)) {
        RedrawFrame(client);
    }
}

void OnScroll(HWND client, bool vertical, WORD code, int thumbPos) {
    if (code == SB_ENDSCROLL) {
        UpdateScrollBars(client);
        return;
    }
    // A maximised child fills the view: there is nothing to scroll to.
    if (AnyMaximised(client)) {
        return;
    }
    const ScrollRange range = Range(client, vertical);
    const int line = GetSystemMetrics(SM_CYCAPTION);
    const int page = static_cast<int>(range.Page());
    switch (code) {
    case SB_LINEUP:
        ScrollTo(client, vertical, -line);
        break;
    case SB_LINEDOWN:
        ScrollTo(client, vertical, line);
        break;
    case SB_PAGEUP:
        ScrollTo(client, vertical, -page);
        break;
    case SB_PAGEDOWN:
        ScrollTo(client, vertical, page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollTo(client, vertical, thumbPos);
        break;
    case SB_TOP:
        ScrollTo(client, vertical, range.Min());
        break;
    case SB_BOTTOM:
        ScrollTo(client, vertical, range.Max());
        break;
    default:
        break;
    }
}

void PointerOver(HWND client, HWND over, int hit) {
    if (over == client && (hit == HTHSCROLL || hit == HTVSCROLL)) {
        return;
    }
    // Cheap while no bar shows: this runs for every move of the pointer over the client.
    const DWORD shown = Style(client) & kBars;
    if (shown && (shown & ~WantedBars(client, 0))) {
        UpdateScrollBars(client);
    }
}

void ScrollBarsGone(HWND client) {
    StopWatching(client);
}

void PaintScrollBars(HWND client) {
    const WindowDc dc(client, GetWindowDC(client));
    if (!dc.Get()) {
        return;
    }
    PaintBar(dc.Get(), client, false);
    PaintBar(dc.Get(), client, true);
}

void ScrollBarPress(HWND client, bool vertical) {
    const UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    RECT window;
    GetWindowRect(client, &window);
    const auto local = [&](POINT screen) {
        return POINT{screen.x - window.left, screen.y - window.top};
    };
    POINT cursor;
    GetCursorPos(&cursor);
    const ScrollRange range = Range(client, vertical);
    const ScrollBarLayout layout(BarRect(client, vertical), vertical, range, range.Pos());
    const POINT start = local(cursor);
    const ScrollPart part = layout.HitTest(start);
    const auto send = [&](WORD code, int pos) {
        SendMessageA(client, msg, MAKEWPARAM(code, static_cast<uint16_t>(pos)), 0);
    };
    // Arrows and page areas act at the press; the gesture lasts until the release.
    std::function<bool(const MSG&)> onPointer = [](const MSG& m) {
        return m.message == WM_LBUTTONUP;
    };
    switch (part) {
    case ScrollPart::LineUp:
        send(SB_LINEUP, 0);
        break;
    case ScrollPart::LineDown:
        send(SB_LINEDOWN, 0);
        break;
    case ScrollPart::PageUp:
        send(SB_PAGEUP, 0);
        break;
    case ScrollPart::PageDown:
        send(SB_PAGEDOWN, 0);
        break;
    case ScrollPart::Thumb: {
        // Positions are relative to where the drag started, as the range moves with it.
        const int offset = vertical ? BarRect(client, true).top : BarRect(client, false).left;
        const int grip = layout.Along(start) - offset - layout.ThumbStart();
        onPointer = [&, offset, grip](const MSG& m) {
            if (m.message != WM_MOUSEMOVE && m.message != WM_LBUTTONUP) {
                return false;
            }
            const ScrollRange now = Range(client, vertical);
            const ScrollBarLayout track(BarRect(client, vertical), vertical, now, now.Pos());
            const int pos = track.PosForThumbStart(track.Along(local(m.pt)) - offset - grip);
            const bool done = m.message == WM_LBUTTONUP;
            send(done ? SB_THUMBPOSITION : SB_THUMBTRACK, pos);
            return done;
        };
        break;
    }
    default:
        return;
    }
    if (IsWindow(client)) {
        TrackWithCapture(client, onPointer, [] {});
    }
    if (IsWindow(client)) {
        send(SB_ENDSCROLL, 0);
    }
}

} // namespace win::mdi
