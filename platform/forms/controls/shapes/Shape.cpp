/*
 * Implements the Shape control's properties and its painting. The setters validate, store and call
 * Changed so the container repaints. PaintWindowless turns the stored values into GDI calls on the
 * container's DC: it squares the rectangle for the square kinds, fills the background and the fill
 * pattern without a pen, then outlines the figure with the border pen and a hollow brush. Info
 * builds the type description once, on first use.
 */
#include "platform/forms/controls/shapes/Shape.h"

#include "platform/forms/control/ControlMembers.h"
#include "platform/forms/controls/common/ColorValue.h"
#include "platform/forms/controls/common/FillStyle.h"
#include "platform/ole/error/Error.h"
#include "platform/win/Win.h"
#include "platform/win/gdi/DcGuards.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/OwnedObject.h"

#include <algorithm>
#include <tuple>

namespace forms {

ole::Ptr<Shape> Shape::Create() {
    return ole::MakeObject<Shape>();
}

const ole::ClassInfo& Shape::Info() {
    // The lambda runs once, on the first call, as a function-local static.
    static const ole::ClassInfo info = [] {
        using S = Shape;
        ole::ClassBuilder<Shape> b("Shape");
        b.Library("VB")
            .ClassId("{6C1B2E40-3A5D-4F71-9C2E-5B8D7A4E1F71}")
            .Interface("IShape", "{6C1B2E40-3A5D-4F71-9C2E-5B8D7A4E1F72}", ole::TYPEFLAG_FDUAL);
        using ole::Persisted;
        using ole::Typed;
        using ole::Variant;
        AddCommonMembers(b, CommonMembers::Geometry | CommonMembers::ZOrder);
        b.Property("Shape", ShapeKind, &S::GetShape, &S::SetShape, Persisted(Variant(int16_t{0})))
            .Property("BackStyle", BackStyle, &S::GetBackStyle, &S::SetBackStyle,
                      Persisted(Variant(int16_t{0})))
            .Property("BackColor", dispid::BackColor, &S::BackColor, &S::SetBackColor,
                      Typed("OLE_COLOR") | Persisted(Variant(int32_t(kWindowBackground))))
            .Property("FillColor", FillColor, &S::GetFillColor, &S::SetFillColor,
                      Typed("OLE_COLOR") | Persisted(Variant(int32_t{0})))
            .Property("FillStyle", FillStyle, &S::GetFillStyle, &S::SetFillStyle,
                      Persisted(Variant(int16_t{1})));
        AddBorderMembers(b);
        return b.Build();
    }();
    return info;
}

void Shape::SetShape(int16_t shape) {
    if (shape < 0 || shape > 5)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_shape = shape;
    Changed();
}

void Shape::SetBackStyle(int16_t style) {
    if (style < 0 || style > 1)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE);
    m_backStyle = style;
    Changed();
}

void Shape::SetBackColor(const ole::Variant& color) {
    m_backColor = ColorFromArgument(color);
    Changed();
}

void Shape::SetFillColor(const ole::Variant& color) {
    m_fillColor = ColorFromArgument(color);
    Changed();
}

void Shape::SetFillStyle(int16_t style) {
    CheckFillStyle(style);
    m_fillStyle = style;
    Changed();
}

win::RECT Shape::Figure(const win::RECT& bounds) const {
    // Only the square kinds (1 square, 3 circle, 5 rounded square) are squared; the others fill
    // the bounds as given.
    if (m_shape != 1 && m_shape != 3 && m_shape != 5)
        return bounds;
    // Bounds 0,0,100,60 give side 60, left 0+(100-60)/2 = 20 and top 0, so the figure is
    // 20,0,80,60. Integer division puts an odd leftover pixel on the right or bottom.
    const int side = std::min(bounds.right - bounds.left, bounds.bottom - bounds.top);
    const int left = bounds.left + (bounds.right - bounds.left - side) / 2;
    const int top = bounds.top + (bounds.bottom - bounds.top - side) / 2;
    return {left, top, left + side, top + side};
}

void Shape::Draw(win::HDC hdc, const win::RECT& r) const {
    if (IsOval())
        win::Ellipse(hdc, r.left, r.top, r.right, r.bottom);
    else
        win::Rectangle(hdc, r.left, r.top, r.right, r.bottom);
}

void Shape::PaintWindowless(win::HDC hdc, const win::RECT& bounds) {
    const win::RECT figure = Figure(bounds);
    const win::SavedDc saved(hdc);
    // DrawMode's 1..16 is passed straight through as the ROP2 code, so it applies to the fills and
    // the border alike.
    win::SetROP2(hdc, DrawMode());
    // Transparent background mode keeps hatch brushes from painting the gaps between their lines.
    win::SetBkMode(hdc, win::TRANSPARENT);
    {
        const win::SelectedObject noPen(hdc, win::GetStockObject(win::NULL_PEN));
        // Without a pen Rectangle leaves out the right and bottom edge; Ellipse fills the same
        // oval as with one.
        const int edge = IsOval() ? 0 : 1;
        const win::RECT filled{figure.left, figure.top, figure.right + edge, figure.bottom + edge};
        // Two passes in paint order: the background in BackColor with fill style 0 when BackStyle
        // is 1, then the pattern in FillColor unless FillStyle is 1.
        for (const auto& [draw, style, color] :
             {std::tuple{m_backStyle == 1, int16_t{0}, m_backColor},
              std::tuple{m_fillStyle != 1, m_fillStyle, m_fillColor}}) {
            if (!draw)
                continue;
            // Declared before the selection, so the brush is deselected before it is deleted at
            // the end of each pass.
            const win::OwnedObject<win::HBRUSH> brush(CreateFillBrush(style, color));
            const win::SelectedObject selected(hdc, brush.Get());
            Draw(hdc, filled);
        }
    }
    // The border stays within the bounds, which is all the container repaints and invalidates.
    const win::OwnedObject<win::HPEN> pen(CreateBorderPen(true));
    const win::SelectedObject border(hdc, pen.Get());
    // The null brush keeps the outline pass from painting over the fills.
    const win::SelectedObject hollow(hdc, win::GetStockObject(win::NULL_BRUSH));
    Draw(hdc, figure);
}

} // namespace forms
