/*
 * Paints the classic frame controls (caption buttons, scroll arrows, push buttons, check boxes and
 * radio buttons) onto a DeviceContext. FrameControl::Draw splits state into a part (the low byte)
 * and flag bits. DrawFace then paints the bevelled face through ClassicPainter, and the part's
 * glyph is drawn inside that face by small pixel-filling helpers. A pushed part gets a sunken face
 * and a glyph moved one pixel right and down. Check boxes and radio buttons draw their own centred
 * square instead of a face.
 */
#include "platform/win/gdi/painter/FrameControl.h"

#include "platform/win/WinConstants.h"
#include "platform/win/gdi/DecorationConstants.h"
#include "platform/win/gdi/detail/DeviceContext.h"
#include "platform/win/gdi/painter/ClassicPainter.h"
#include "platform/win/system/SysColors.h"

#include <algorithm>

namespace win::gdi {

namespace {

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

void Dot(DeviceContext& dc, int x, int y, COLORREF color) {
    dc.FillSolid({x, y, x + 1, y + 1}, color);
}

// Inactive parts draw in the grey-text colour; all others use the button-text colour.
COLORREF GlyphColor(UINT state) {
    return GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
}

// The button face of a part; returns the inside the glyph is centred in.
RECT DrawFace(DeviceContext& dc, RECT rect, UINT state) {
    // A flat face is a one-pixel shadow outline, which shrinks rect by one on each side, filled
    // with the face colour; the shrunk rect is returned.
    if (state & DFCS_FLAT) {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        ClassicPainter::DrawOutline(dc, rect, shadow);
        dc.FillSolid(rect, GetSysColor(COLOR_BTNFACE));
        return rect;
    }
    // Otherwise BF_ADJUST shrinks rect to the inside of the edge rings and BF_MIDDLE fills that
    // inside, so the returned rect is the clear area left for the glyph.
    const UINT edge = (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED;
    const UINT mono = (state & DFCS_MONO) ? BF_MONO : 0;
    ClassicPainter::DrawEdge(dc, rect, edge, BF_RECT | BF_MIDDLE | BF_ADJUST | mono);
    return rect;
}

// A pushed button's glyph moves one pixel right and down so the press reads as depth.
RECT Shifted(RECT r, UINT state) {
    if (state & DFCS_PUSHED) {
        r = {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    }
    return r;
}

void ScrollArrow(DeviceContext& dc, const RECT& inside, UINT part, COLORREF color) {
    const int w = Width(inside);
    const int h = Height(inside);
    // n is the arrow's height in rows: a quarter of the smaller side, but at least one. A 12 by 12
    // inside gives n = 3.
    const int n = std::max(1, std::min(w, h) / 4);
    const bool vertical =
        part == DFCS_SCROLLUP || part == DFCS_SCROLLDOWN || part == DFCS_SCROLLCOMBOBOX;
    if (vertical) {
        // Up, down and the combo-box arrow point vertically. With n = 3 in a 12 by 12 inside, the
        // apex column is left + 5 and the rows start at top + 4, so the rows are 1, 3 and 5 pixels
        // wide. The widest row is at the bottom for up and at the top for down.
        const int apexX = inside.left + (w - 1) / 2;
        const int top = inside.top + (h - n) / 2;
        for (int i = 0; i < n; ++i) {
            // Row i from the apex spans i pixels either side of it.
            const int y = part == DFCS_SCROLLUP ? top + i : top + n - 1 - i;
            dc.FillSolid({apexX - i, y, apexX + i + 1, y + 1}, color);
        }
        return;
    }
    const int apexY = inside.top + (h - 1) / 2;
    const int left = inside.left + (w - n) / 2;
    // Left and right arrows use the same rows turned into columns; for left, the apex column is
    // the leftmost one.
    for (int i = 0; i < n; ++i) {
        const int x = part == DFCS_SCROLLLEFT ? left + i : left + n - 1 - i;
        dc.FillSolid({x, apexY - i, x + 1, apexY + i + 1}, color);
    }
}

void CloseCross(DeviceContext& dc, const RECT& inside, COLORREF color) {
    // g is half the smaller side, at least 2. Each row i sets columns i, i+1, g-1-i and g-i,
    // making two diagonals two pixels thick that span g+1 columns. A 12 by 12 inside gives g = 6,
    // with the cross starting at left + 3, top + 3.
    const int g = std::max(2, std::min(Width(inside), Height(inside)) / 2);
    const int x0 = inside.left + (Width(inside) - g) / 2;
    const int y0 = inside.top + (Height(inside) - g) / 2;
    for (int i = 0; i < g; ++i) {
        for (int column : {i, i + 1, g - i, g - 1 - i}) {
            Dot(dc, x0 + column, y0 + i, color);
        }
    }
}

// A window of the glyph's size with a two-pixel title bar.
void WindowGlyph(DeviceContext& dc, const RECT& box, COLORREF color) {
    // The two title-bar rows come first, then the left, right and bottom one-pixel sides, all
    // inside box.
    dc.FillSolid({box.left, box.top, box.right, box.top + 2}, color);
    dc.FillSolid({box.left, box.top, box.left + 1, box.bottom}, color);
    dc.FillSolid({box.right - 1, box.top, box.right, box.bottom}, color);
    dc.FillSolid({box.left, box.bottom - 1, box.right, box.bottom}, color);
}

// Minimise: a bar along the bottom; maximise: a window; restore: two overlapping windows.
void SizeGlyph(DeviceContext& dc, const RECT& inside, UINT part, COLORREF color) {
    // g is the side of the glyph's square: three less than the inside's smaller side, but at least
    // 4. A 12 by 12 inside gives g = 9, placed at left + 1, top + 1.
    const int g = std::max(4, std::min(Width(inside), Height(inside)) - 3);
    const int x0 = inside.left + (Width(inside) - g) / 2;
    const int y0 = inside.top + (Height(inside) - g) / 2;
    if (part == DFCS_CAPTIONMIN) {
        // The minimise bar is two rows high at the glyph's bottom and runs from x0+1 up to x0+g-3:
        // columns 1 to 5 for g = 9.
        dc.FillSolid({x0 + 1, y0 + g - 2, x0 + g - 3, y0 + g}, color);
    } else if (part == DFCS_CAPTIONMAX) {
        WindowGlyph(dc, {x0, y0, x0 + g, y0 + g}, color);
    } else {
        // Restore draws two windows of side s = g - 3, one offset 3 right and the other 3 down,
        // which together fill the g square. The front one is filled with the face colour first so
        // the back window's lines do not show through it.
        const int s = g - 3;
        WindowGlyph(dc, {x0 + 3, y0, x0 + 3 + s, y0 + s}, color);
        const RECT front{x0, y0 + 3, x0 + s, y0 + 3 + s};
        dc.FillSolid(front, GetSysColor(COLOR_BTNFACE));
        WindowGlyph(dc, front, color);
    }
}

// Returns the largest square centred in rect; a 13 by 20 rect gives a 13-pixel square starting 3
// rows down.
RECT CenteredSquare(const RECT& rect) {
    const int s = std::min(Width(rect), Height(rect));
    const int left = rect.left + (Width(rect) - s) / 2;
    const int top = rect.top + (Height(rect) - s) / 2;
    return {left, top, left + s, top + s};
}

void CheckBox(DeviceContext& dc, const RECT& rect, UINT state) {
    RECT box = CenteredSquare(rect);
    // The sunken edge shrinks box to its inside, which is then filled as the check area.
    ClassicPainter::DrawEdge(dc, box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    // A checked three-state box shows the mixed state: a face-coloured background and a
    // shadow-coloured tick.
    const bool mixed = (state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED);
    const bool dim = mixed || (state & (DFCS_INACTIVE | DFCS_PUSHED)) != 0;
    dc.FillSolid(box, GetSysColor(dim ? COLOR_BTNFACE : COLOR_WINDOW));
    if (!(state & DFCS_CHECKED)) {
        return;
    }
    const COLORREF color = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT
                                       : mixed                 ? COLOR_BTNSHADOW
                                                               : COLOR_WINDOWTEXT);
    // The tick is a 7 by 7 pattern centred in the box. Each column c is three pixels tall and ends
    // at row bottom, which runs 4, 5, 6, 5, 4, 3, 2, so the stroke falls until column 2 and then
    // rises to the right.
    const int left = box.left + (Width(box) - 7) / 2;
    const int top = box.top + (Height(box) - 7) / 2;
    for (int c = 0; c < 7; ++c) {
        const int bottom = c <= 2 ? 4 + c : 8 - c;
        dc.FillSolid({left + c, top + bottom - 2, left + c + 1, top + bottom + 1}, color);
    }
}

void RadioButton(DeviceContext& dc, const RECT& rect, UINT state) {
    const RECT box = CenteredSquare(rect);
    // d is the square's side; each pixel is tested against concentric circles of diameter d, d-2,
    // d-4 and the dot's diameter.
    const int d = Width(box);
    // Distances are compared doubled, from pixel centres: (2x + 1 - d)^2 + ... <= (d - 2k)^2.
    const auto within = [&](int x, int y, int radius2) {
        // Doubled coordinates keep pixel centres integral. For d = 12, pixel (0, 5) gives dx = -11
        // and dy = -1, so 122 <= 144 puts it inside the outer circle, but 122 > 100 puts it
        // outside d-2, so it is on the outer ring. A negative diameter, from a box under 4 pixels,
        // contains nothing.
        const int dx = 2 * x + 1 - d;
        const int dy = 2 * y + 1 - d;
        return radius2 >= 0 && dx * dx + dy * dy <= radius2 * radius2;
    };
    const bool dim = (state & (DFCS_INACTIVE | DFCS_PUSHED)) != 0;
    const COLORREF inside = GetSysColor(dim ? COLOR_BTNFACE : COLOR_WINDOW);
    const COLORREF dot = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    for (int y = 0; y < d; ++y) {
        for (int x = 0; x < d; ++x) {
            if (!within(x, y, d)) {
                continue;
            }
            // Pixels above the anti-diagonal take the shadow colours of the sunken look; pixels on
            // or below it take the highlight colours.
            const bool upperLeft = x + y < d - 1;
            COLORREF color = inside;
            if (!within(x, y, d - 2)) {
                color = GetSysColor(upperLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
            } else if (!within(x, y, d - 4)) {
                color = GetSysColor(upperLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT);
            } else if ((state & DFCS_CHECKED) && within(x, y, 2 * d / 5)) {
                color = dot;
            }
            // Pixels outside the outer circle are skipped, so the square's corners keep whatever
            // was already there.
            Dot(dc, box.left + x, box.top + y, color);
        }
    }
}

} // namespace

bool FrameControl::Draw(DeviceContext& dc, RECT& rect, UINT type, UINT state) {
    // The low byte of state names the part; the higher bits are flags such as pushed, checked,
    // inactive, flat and adjust-rect.
    const UINT part = state & 0xFF;
    switch (type) {
    case DFC_CAPTION: {
        const RECT inside = DrawFace(dc, rect, state);
        // DFCS_CAPTIONCLOSE is 0, so this test must come before the <= test, which then covers
        // minimise, maximise and restore. A help button gets a face with no glyph.
        if (part == DFCS_CAPTIONCLOSE) {
            CloseCross(dc, Shifted(inside, state), GlyphColor(state));
        } else if (part <= DFCS_CAPTIONRESTORE) {
            SizeGlyph(dc, Shifted(inside, state), part, GlyphColor(state));
        }
        return true;
    }
    case DFC_SCROLL: {
        const RECT inside = DrawFace(dc, rect, state);
        // Up, down, left and right are parts 0 to 3, and the combo-box arrow is drawn pointing
        // down. Other scroll parts, such as the size grip, get only the face.
        if (part <= DFCS_SCROLLRIGHT || part == DFCS_SCROLLCOMBOBOX) {
            ScrollArrow(dc, Shifted(inside, state), part, GlyphColor(state));
        }
        return true;
    }
    case DFC_BUTTON:
        // Only push buttons change the caller's rect, and only when DFCS_ADJUSTRECT asks for the
        // face's inside.
        if (part & DFCS_BUTTONPUSH) {
            const RECT inside = DrawFace(dc, rect, state);
            if (state & DFCS_ADJUSTRECT) {
                rect = inside;
            }
        } else if (part & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)) {
            RadioButton(dc, rect, state);
        } else {
            CheckBox(dc, rect, state);
        }
        return true;
    // Menu parts draw nothing but still return true; unknown types return false.
    case DFC_MENU:
        return true;
    default:
        return false;
    }
}

} // namespace win::gdi
