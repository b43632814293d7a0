/*
 * Paints the frame of an MDI child and answers mouse presses on it. CaptionButtons works out the
 * button rectangles from the child's style and size, and the hit test, the painter and button
 * tracking all read that same geometry, so what is drawn is what is hit. ChildFrameButtonDown
 * turns a press either into WM_SYSCOMMAND or into TrackButton's loop. TrackMoveSize is the loop
 * for SC_MOVE and SC_SIZE. It recomputes the rectangle from the starting position on every pointer
 * message, and its second callback puts that starting rectangle back.
 */
#include "platform/win/controls/mdi/MdiChildFrame.h"

#include "platform/win/Win.h"
#include "platform/win/controls/mdi/PointerTracking.h"
#include "platform/win/gdi/DcGuards.h"
#include "platform/win/text/CaptionText.h"

#include <algorithm>
#include <string>

namespace win::mdi {

namespace {

// WMSZ_LEFT, so hit - HTLEFT + kWmszLeft maps HTLEFT..HTBOTTOMRIGHT onto the WMSZ_ codes 1..8 in
// the same order: HTTOPRIGHT (14) gives 14 - 10 + 1 = 5, which is WMSZ_TOPRIGHT.
constexpr WPARAM kWmszLeft = 1;
// Between the end of the title and the leftmost caption button.
constexpr int kTitleGap = 2;

RECT WindowBox(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    return r;
}

bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

POINT InWindow(HWND child, POINT screen) {
    const RECT box = WindowBox(child);
    return {screen.x - box.left, screen.y - box.top};
}

int FrameThickness(DWORD style) {
    return (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : 0;
}

DWORD Style(HWND child) {
    return static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
}

// The sizing code of a point on a thick frame: a side, or a corner within a button's size of it.
int SizingHit(HWND child, POINT p) {
    // p is in window coordinates. A side band is the frame's width deep, and a corner zone runs
    // SM_CXSIZE along each edge. In a 300 by 200 window with frame 4 and corner 18, (2, 10) gives
    // HTTOPLEFT and (150, 1) gives HTTOP.
    const RECT box = WindowBox(child);
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const int frame = FrameThickness(Style(child));
    const int corner = GetSystemMetrics(SM_CXSIZE);
    const bool left = p.x < frame;
    const bool right = p.x >= w - frame;
    const bool top = p.y < frame;
    const bool bottom = p.y >= h - frame;
    if (left || right) {
        const int base = left ? HTLEFT : HTRIGHT;
        if (p.y < corner) {
            return left ? HTTOPLEFT : HTTOPRIGHT;
        }
        if (p.y >= h - corner) {
            return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        }
        return base;
    }
    if (top || bottom) {
        if (p.x < corner) {
            return top ? HTTOPLEFT : HTBOTTOMLEFT;
        }
        if (p.x >= w - corner) {
            return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
        }
        return top ? HTTOP : HTBOTTOM;
    }
    return HTBORDER;
}

WPARAM ButtonCommand(HWND child, int hit) {
    // The command follows the state at release, so maximise on a maximised child restores it; the
    // default case serves HTMINBUTTON.
    switch (hit) {
    case HTCLOSE:
        return SC_CLOSE;
    case HTMAXBUTTON:
        return IsZoomed(child) ? SC_RESTORE : SC_MAXIMIZE;
    default:
        return IsIconic(child) ? SC_RESTORE : SC_MINIMIZE;
    }
}

bool IsRelease(UINT msg) {
    return msg == WM_LBUTTONUP || msg == WM_NCLBUTTONUP;
}

void TrackButton(HWND child, int hit) {
    const auto over = [&](POINT screen) {
        const POINT p = InWindow(child, screen);
        for (const CaptionButton& button : CaptionButtons(child)) {
            if (button.hit == hit && button.enabled && Inside(button.rect, p)) {
                return true;
            }
        }
        return false;
    };
    POINT cursor;
    GetCursorPos(&cursor);
    // A disabled button, or a press already off the button, starts no loop.
    if (!over(cursor)) {
        return;
    }
    // Asked again on every paint so the caption keeps the colour of the current activation.
    const auto active = [&] { return SendMessageA(GetParent(child), WM_MDIGETACTIVE, 0, 0); };
    const auto paint = [&](bool pushed) {
        PaintChildFrame(child, active() == HandleToParam(child), pushed ? hit : 0);
    };
    bool pushed = true;
    bool chosen = false;
    paint(true);
    TrackWithCapture(
        child,
        [&](const MSG& msg) {
            const bool now = over(msg.pt);
            if (IsRelease(msg.message)) {
                chosen = now;
                return true;
            }
            // Repaints only when the pointer crosses the button's edge, not on every move.
            if (now != pushed) {
                pushed = now;
                paint(pushed);
            }
            return false;
        },
        [] {});
    // The loop's messages can destroy the child, and then nothing more is drawn or sent.
    if (!IsWindow(child)) {
        return;
    }
    // Drawn released before the command, which may maximise, minimise or close the child.
    paint(false);
    if (chosen) {
        SendMessageA(child, WM_SYSCOMMAND, ButtonCommand(child, hit), 0);
    }
}

// The rectangle a move or a size gives, in the parent's client coordinates.
RECT Tracked(const RECT& start, WPARAM command, POINT delta) {
    // The low four bits hold a hit or edge code, so SC_MOVE | HTCAPTION still counts as a move.
    if ((command & 0xFFF0) == SC_MOVE) {
        return {start.left + delta.x, start.top + delta.y, start.right + delta.x,
                start.bottom + delta.y};
    }
    // edge is a WMSZ_ code: 4 (top left) moves the left and top edges, 8 (bottom right) the right
    // and bottom ones.
    const WPARAM edge = command & 0x0F;
    const bool left = edge == 1 || edge == 4 || edge == 7;
    const bool right = edge == 2 || edge == 5 || edge == 8;
    const bool top = edge == 3 || edge == 4 || edge == 5;
    const bool bottom = edge == 6 || edge == 7 || edge == 8;
    const int minWidth = GetSystemMetrics(SM_CXMINTRACK);
    const int minHeight = GetSystemMetrics(SM_CYMINTRACK);
    RECT r = start;
    if (left) {
        // A moving edge stops one minimum track size from the opposite edge: left 100, right 300,
        // minWidth 112 and delta.x 150 give min(250, 188) = 188.
        r.left = std::min(start.left + delta.x, start.right - minWidth);
    }
    if (right) {
        r.right = std::max(start.right + delta.x, start.left + minWidth);
    }
    if (top) {
        r.top = std::min(start.top + delta.y, start.bottom - minHeight);
    }
    if (bottom) {
        r.bottom = std::max(start.bottom + delta.y, start.top + minHeight);
    }
    return r;
}

} // namespace

std::vector<CaptionButton> CaptionButtons(HWND child) {
    const DWORD style = Style(child);
    // WS_CAPTION is two bits and both must be set; with no buttons, PaintChildFrame leaves the
    // default painting as it is.
    if ((style & WS_CAPTION) != WS_CAPTION || !(style & WS_SYSMENU)) {
        return {};
    }
    const RECT box = WindowBox(child);
    const int frame = FrameThickness(style);
    const int width = GetSystemMetrics(SM_CXSIZE) - 2;
    const int height = GetSystemMetrics(SM_CYSIZE) - 4;
    const int top = frame + 2;
    int right = box.right - box.left - frame - 2;
    // Each call places a button at the current right edge and moves that edge left by the button's
    // width, so the vector runs right to left.
    const auto next = [&](int hit, UINT part, bool enabled) {
        const CaptionButton button{hit, part, {right - width, top, right, top + height}, enabled};
        right -= width;
        return button;
    };
    std::vector<CaptionButton> buttons{next(HTCLOSE, DFCS_CAPTIONCLOSE, true)};
    if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
        right -= 2;
        // Both buttons come whenever either box style is set; the one whose style is missing is
        // drawn inactive and is never tracked.
        buttons.push_back(next(HTMAXBUTTON, IsZoomed(child) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX,
                               (style & WS_MAXIMIZEBOX) != 0));
        buttons.push_back(next(HTMINBUTTON, IsIconic(child) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN,
                               (style & WS_MINIMIZEBOX) != 0));
    }
    return buttons;
}

int ChildFrameHitTest(HWND child, POINT screen) {
    const int hit = static_cast<int>(DefWindowProcA(
        child, WM_NCHITTEST, 0,
        MAKELPARAM(static_cast<uint16_t>(screen.x), static_cast<uint16_t>(screen.y))));
    const POINT p = InWindow(child, screen);
    // The buttons lie inside the caption band, so the default answers HTCAPTION over them.
    if (hit == HTCAPTION) {
        for (const CaptionButton& button : CaptionButtons(child)) {
            if (Inside(button.rect, p)) {
                return button.hit;
            }
        }
        return hit;
    }
    // Only HTBORDER is refined, and only for a child that can be sized now, neither maximised nor
    // minimised.
    if (hit == HTBORDER && (Style(child) & WS_THICKFRAME) && !IsZoomed(child) && !IsIconic(child)) {
        return SizingHit(child, p);
    }
    return hit;
}

void PaintChildFrame(HWND child, bool active, int pushedHit) {
    // The default painter draws the frame and caption first, and the title band and buttons are
    // drawn over it.
    DefWindowProcA(child, WM_NCACTIVATE, active ? TRUE : FALSE, 0);
    const WindowDc dc(child, GetWindowDC(child));
    const std::vector<CaptionButton> buttons = CaptionButtons(child);
    if (!dc.Get() || buttons.empty()) {
        return;
    }
    // The default painter runs the title across the whole band; it ends before the buttons.
    const int frame = FrameThickness(Style(child));
    const RECT box = WindowBox(child);
    RECT band{frame, frame, box.right - box.left - frame,
              frame + GetSystemMetrics(SM_CYCAPTION) - 1};
    FillRect(dc.Get(), &band,
             GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    // buttons.back() is the leftmost button, since CaptionButtons lists them right to left.
    band.right = buttons.back().rect.left - kTitleGap;
    // One extra char for the terminator that GetWindowTextA writes; the string is then cut to the
    // count it copied.
    std::string title(static_cast<size_t>(GetWindowTextLengthA(child)) + 1, '\0');
    title.resize(
        static_cast<size_t>(GetWindowTextA(child, title.data(), static_cast<int>(title.size()))));
    text::DrawCaptionText(dc.Get(), band, title, active);
    for (CaptionButton button : buttons) {
        const UINT state = button.part | (button.hit == pushedHit ? DFCS_PUSHED : 0) |
                           (button.enabled ? 0 : DFCS_INACTIVE);
        DrawFrameControl(dc.Get(), &button.rect, DFC_CAPTION, state);
    }
}

bool ChildFrameButtonDown(HWND child, int hit, bool doubleClick) {
    // A double click elsewhere is a second press: quick clicks on maximise then restore work.
    if (doubleClick && hit == HTCAPTION) {
        SendMessageA(child, WM_SYSCOMMAND, IsZoomed(child) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return true;
    }
    POINT cursor;
    GetCursorPos(&cursor);
    const LPARAM at = MAKELPARAM(static_cast<uint16_t>(cursor.x), static_cast<uint16_t>(cursor.y));
    if (hit == HTCAPTION) {
        SendMessageA(child, WM_SYSCOMMAND, SC_MOVE | static_cast<WPARAM>(HTCAPTION), at);
        return true;
    }
    // HTLEFT..HTBOTTOMRIGHT are consecutive codes, so one range test covers every side and corner.
    if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) {
        SendMessageA(child, WM_SYSCOMMAND, SC_SIZE + kWmszLeft + static_cast<WPARAM>(hit - HTLEFT),
                     at);
        return true;
    }
    if (hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON) {
        TrackButton(child, hit);
        return true;
    }
    return false;
}

void TrackMoveSize(HWND child, WPARAM command) {
    if (IsZoomed(child) || IsIconic(child)) {
        return;
    }
    const HWND client = GetParent(child);
    RECT start = WindowBox(child);
    // SetWindowPos places a child in its parent's client coordinates, so start is mapped there,
    // both corners of the RECT at once.
    MapWindowPoints({}, client, reinterpret_cast<POINT*>(&start), 2);
    POINT origin;
    GetCursorPos(&origin);
    // The pointer stays inside the client, so the frame it holds stays within reach; points
    // queued before the confinement are held to it too.
    RECT area;
    GetClientRect(client, &area);
    MapWindowPoints(client, {}, reinterpret_cast<POINT*>(&area), 2);
    const CursorConfinement confined(area);
    const auto place = [&](const RECT& r) {
        SetWindowPos(child, {}, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    TrackWithCapture(
        child,
        [&](const MSG& msg) {
            // The point is held within the area's half-open range; std::max keeps std::clamp's
            // upper bound no lower than its lower one when the client is empty.
            const POINT at{std::clamp(msg.pt.x, area.left, std::max(area.left, area.right - 1)),
                           std::clamp(msg.pt.y, area.top, std::max(area.top, area.bottom - 1))};
            // Measured from the first press and applied to the starting rectangle, so merged or
            // dropped moves do not change where the frame ends up.
            place(Tracked(start, command, {at.x - origin.x, at.y - origin.y}));
            return IsRelease(msg.message);
        },
        [&] { place(start); });
}

} // namespace win::mdi
