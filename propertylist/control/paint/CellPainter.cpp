/*
 * Draws one cell, the name or the value, of a grid row into a DC whose origin has been moved to
 * the cell's corner. Colours come from RowColors and the font from RowFont. For a value cell of a
 * property with CustomDraw, the host gets a PropertyDraw callback before erase, after erase and
 * after drawing, and may veto only the background fill. The fill, 3D frame, grid lines, name-cell
 * decorations or colour swatch, and finally the text are painted in that order, each step guarded
 * on its own so one failure does not stop the rest.
 */
#include "propertylist/control/paint/CellPainter.h"

#include "propertylist/control/GridGeometry.h"
#include "propertylist/control/paint/CellContent.h"
#include "propertylist/control/paint/GridLines.h"
#include "propertylist/control/paint/RowColors.h"
#include "propertylist/control/paint/RowDecorations.h"

#include "shared/util/FontUtils.h"
#include "shared/util/TextUtils.h"

#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

#include <string>

namespace attrgrid {

using ole::ResumeNext;

namespace {

constexpr int32_t kGridNone = 0;
constexpr int32_t kGridSolid = 1;

} // namespace

// When the row's bold and italic match the control font, the shared "TreeFont" is used. Otherwise
// the control font is copied into drawFont with the row's bold and italic applied and fetched
// under "NodeFont". For example, a bold category row under a regular control font gets the bold
// NodeFont.
win::HFONT CellPainter::RowFont(const CNode& row) const {
    const ole::Font& controlFont = m_context.controlFont;
    const bool bold = row.Bold();
    const bool italic = row.Italic();
    if (bold == controlFont.Bold() && italic == controlFont.Italic())
        return m_context.resources.GetFont(controlFont, "TreeFont");
    shared::CopyFont(m_context.drawFont, controlFont);
    m_context.drawFont.SetBold(bold);
    m_context.drawFont.SetItalic(italic);
    return m_context.resources.GetFont(m_context.drawFont, "NodeFont");
}

void CellPainter::DrawNodeCell(win::HDC hdc, const ole::Ptr<CNode>& rowPtr, bool nameCell,
                               const win::RECT& cell, bool selected) const {
    const CNode& row = *rowPtr;
    const GridSettings& settings = m_context.settings;
    const bool isProperty = row.NodeType() == NodeKind::Property;

    const win::COLORREF back = RowColors::CellBack(settings, row, selected);
    const win::COLORREF fore = RowColors::CellFore(settings, row, selected);
    const win::SavedDc saved(hdc);
    win::SetTextColor(hdc, fore);
    win::HFONT font;
    // If the row's font cannot be built, the cell falls back to the control's TreeFont instead of
    // failing.
    try {
        font = RowFont(row);
    } catch (const ole::Error&) {
        font = m_context.resources.GetFont(m_context.controlFont, "TreeFont");
    }
    if (font)
        win::SelectObject(hdc, font);

    // The host receives the cell's width and height less one, the last drawable pixel offsets.
    const int32_t cx = cell.right - cell.left - 1;
    const int32_t cy = cell.bottom - cell.top - 1;
    // Held across the PropertyDraw raises: the host may remove the property meanwhile.
    const ole::Ptr<CProperty> property =
        isProperty ? ole::PtrCast<CProperty>(row.Property()) : nullptr;
    // Custom drawing applies only to value cells, only for property rows, only with CustomDraw
    // set, and only when a raise callback exists.
    const bool customDraw = !nameCell && property && property->GetCustomDraw() &&
                            static_cast<bool>(m_context.raisePropertyDraw);
    // doDefault starts true and stays true unless a handler clears it. A handler that fails leaves
    // whatever value it had set.
    const auto raise = [&](ksDrawStage stage) {
        bool doDefault = true;
        if (customDraw)
            ResumeNext(ole::AnyError, [&] {
                m_context.raisePropertyDraw(hdc, property, cx, cy, stage, doDefault);
            });
        return doDefault;
    };

    // Only the PreErase answer counts: it can skip the background fill. The PostErase and PostDraw
    // answers are ignored.
    const bool doDefault = raise(ksPreErase);
    const bool hasPicture = settings.picture && !settings.picture->IsEmpty();
    // Over a background picture, only a selected row is filled, so other rows show the picture
    // through.
    if (doDefault && (!hasPicture || selected)) {
        if (const win::HBRUSH brush = m_context.resources.GetBrush(back, "BackColor"))
            win::FillRect(hdc, &cell, brush);
    }
    ResumeNext(ole::NoErrorExpected, [&] {
        if (row.Appearance() == ks3d)
            GridLines(m_context.resources).Draw3DFrame(hdc, cell, back);
    });
    raise(ksPostErase);

    if (settings.grid != kGridNone) {
        GridLines lines(m_context.resources);
        const bool solid = settings.grid == kGridSolid;
        // A name cell's vertical line sits on its last pixel column, and a value cell's sits one
        // column further. The bottom line runs one pixel past that column.
        const int32_t x = nameCell ? cell.right - 1 : cell.right;
        lines.DrawGridLine(hdc, settings.lineColor, cell.left, cell.bottom - 1, x + 1,
                           cell.bottom - 1, solid);
        lines.DrawGridLine(hdc, settings.lineColor, x, cell.top - 1, x, cell.bottom - 1, solid);
    }

    const RowDecorations decorations(m_context);
    win::RECT textRect = cell;
    if (nameCell) {
        if (settings.Categorized()) {
            if (settings.TreeLines())
                ResumeNext(ole::NoErrorExpected,
                           [&] { decorations.DrawTreeLines(hdc, row, cell); });
            if (row.ChildCount() > 0 && settings.PlusMinus())
                ResumeNext(ole::NoErrorExpected,
                           [&] { decorations.DrawPlusMinus(hdc, row, selected); });
        }
        ResumeNext(ole::NoErrorExpected, [&] { decorations.DrawNodePicture(hdc, row); });
        // Name text starts after the row's TextLeft offset, which clears the indent, tree lines,
        // plus/minus and picture.
        textRect.left += row.TextLeft();
    } else if (isProperty) {
        ResumeNext(ole::NoErrorExpected, [&] {
            if (IsColorRow(row, property.Get()))
                decorations.DrawColorSwatch(hdc, row, textRect, fore);
        });
    }

    // A conversion error while building the text skips only the text; the PostDraw raise still
    // follows. The text is padded 2 px on each side.
    ResumeNext(ole::ConversionErrors, [&] {
        const std::string text = CellText(row, property.Get(), nameCell);
        textRect.left += 2;
        textRect.right -= 2;
        shared::DrawTextEllipsis(hdc, text, textRect, shared::TextPlacement::Centred);
    });
    raise(ksPostDraw);
}

} // namespace attrgrid
