/*
 * Checks, across several control classes and styles, that a window's client area never reaches
 * outside its window rectangle, even when the window is smaller than its scroll bars or frame. It
 * also checks that a list box too narrow for its scroll bar leaves the parent's face colour beside
 * it. ScreenClient moves the client rectangle into screen coordinates so that Within can compare
 * it with GetWindowRect. Within counts an empty rectangle as contained wherever it lies.
 */
#include "ControlFixture.h"

namespace controltest {
namespace {

class ClientAreaTest : public ControlTest {};

// An empty client area covers no pixel, wherever its corner lies.
bool Within(const RECT& inner, const RECT& outer) {
    // A zero width or height returns true before any bound is checked. For example, (25,25,25,40)
    // passes even when x 25 lies outside the window.
    if (inner.left == inner.right || inner.top == inner.bottom)
        return true;
    // The last two terms reject an inverted rectangle. For example, left 30 with right 25 fails
    // even when each edge lies inside the window.
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom && inner.left < inner.right && inner.top < inner.bottom;
}

// The client area, in screen coordinates.
RECT ScreenClient(HWND hwnd) {
    RECT client;
    // GetClientRect always reports an origin of (0,0), so the window's screen position comes from
    // mapping that origin. For example, client (0,0,80,60) with the origin mapped to (21,41)
    // becomes (21,41,101,101).
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&client, origin.x, origin.y);
    return client;
}

// Every class with scroll bars or other non-client parts, made smaller than those parts and
// then sized through them: the client area never reaches outside the window.
TEST_F(ClientAreaTest, NeverExceedsTheWindowAtAnySize) {
    const HWND parent = MakeParent(0, 0, 400, 300);
    const struct {
        const char* className;
        DWORD style;
        DWORD exStyle;
    } kinds[] = {
        {"ListBox", WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT, 0},
        {"ListBox", WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE},
        {"ListBox", WS_VSCROLL, 0},
        {"ComboBox", WS_VSCROLL | CBS_DROPDOWN, 0},
        {"ComboBox", WS_VSCROLL | CBS_DROPDOWNLIST, 0},
        {"Edit", WS_BORDER, WS_EX_CLIENTEDGE},
        {"ScrollBar", SBS_VERT, 0},
        {"ScrollBar", SBS_HORZ, WS_EX_STATICEDGE},
        {"CtlParent", WS_CAPTION | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE},
    };
    // The sizes run from zero to 30, and include a long side paired with a short one in each
    // direction.
    const SIZE sizes[] = {{0, 0}, {1, 1}, {10, 10}, {10, 80}, {80, 10}, {17, 17}, {30, 30}};
    for (const auto& kind : kinds) {
        for (const SIZE size : sizes) {
            const HWND hwnd = CreateWindowExA(kind.exStyle, kind.className, "",
                                              WS_CHILD | WS_VISIBLE | kind.style, 20, 20, size.cx,
                                              size.cy, parent, {}, {}, nullptr);
            ASSERT_TRUE(hwnd) << kind.className;
            // Each window is checked at its created size, then 3 pixels wider, then at a width of
            // 3 and 2 pixels taller. The last case squeezes even the larger sizes.
            for (const SIZE resized : {size, SIZE{size.cx + 3, size.cy}, SIZE{3, size.cy + 2}}) {
                SetWindowPos(hwnd, {}, 0, 0, resized.cx, resized.cy,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                RECT window;
                GetWindowRect(hwnd, &window);
                EXPECT_TRUE(Within(ScreenClient(hwnd), window))
                    << kind.className << " " << std::hex << kind.style << std::dec << " at "
                    << resized.cx << "x" << resized.cy;
            }
            // Each window is destroyed before the next size is made, so only one child sits at
            // (20,20) at a time.
            DestroyWindow(hwnd);
        }
    }
    // The same for a top-level frame.
    const HWND frame = CreateWindowExA(0, "CtlParent", "frame",
                                       WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
                                       10, 10, 12, 12, {}, {}, {}, nullptr);
    RECT window;
    GetWindowRect(frame, &window);
    EXPECT_TRUE(Within(ScreenClient(frame), window));
}

// The list box spans x 20 to 29 of the parent, so x 30, 33 and 36 are just past its right edge.
// Any scroll bar painted wider than the list would show there instead of the button face.
TEST_F(ClientAreaTest, AListBoxNarrowerThanItsScrollBarPaintsNothingBesideItself) {
    const HWND parent = MakeParent(0, 0, 200, 100);
    const HWND list =
        MakeChild(parent, "ListBox", WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT, 20, 20, 10, 60);
    for (const char* item : {"one", "two", "three", "four", "five", "six", "seven"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    // Erasing the whole parent and pumping makes the parent and the list paint before the pixels
    // are read.
    InvalidateRect(parent, nullptr, TRUE);
    test::pump();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const int x : {30, 33, 36})
        EXPECT_EQ(ClientPixel(parent, x, 50), face) << x;
}

} // namespace
} // namespace controltest
