/*
 * Works out where a row's name cell puts its plus/minus box, tree line, picture and text, in
 * pixels from the cell's left edge. Of moves a running x from left to right: past the box in the
 * categorized view when plus/minus boxes are on, then past a shown picture, and stores the result
 * as textLeft.
 */
#include "propertylist/control/NameCellLayout.h"

#include "propertylist/control/GridGeometry.h"

#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/picture/Picture.h"

namespace attrgrid {

namespace {

// HIMETRIC units per pixel at 96 pixels per inch, used to turn picture sizes into pixels.
constexpr double kHimetricPerPixel = 2540.0 / 96.0;

// The box is half the row high, rounded down to an even number of pixels so that it has a
// middle pixel.
int32_t BoxSize(int32_t rowHeight) {
    // Example: a row 18 high gives 9, which is odd, so the box is 8.
    int32_t box = grid::ToInt(rowHeight / 2.0);
    if (box % 2 != 0)
        --box;
    return box;
}

ole::Ptr<ole::Picture> ShownPicture(const CNode& row) {
    try {
        auto picture = ole::PtrCast<ole::Picture>(row.Picture());
        // A picture whose Type is 0 counts as no picture, as does a failed cast or a thrown error.
        return picture && picture->Type() != 0 ? picture : nullptr;
    } catch (const ole::Error&) {
        return nullptr;
    }
}

} // namespace

NameCellLayout NameCellLayout::Of(const CNode& row, const GridSettings& settings,
                                  int32_t rowHeight) {
    NameCellLayout layout;
    const int32_t box = BoxSize(rowHeight);
    const double indentation = settings.indentation;
    const double indent = indentation * (row.Level() - 1);
    const bool categorized = settings.Categorized();
    const bool boxes = categorized && settings.PlusMinus();
    int64_t x = 2;
    if (boxes) {
        const int64_t left = grid::ToInt(indent + 2);
        // Centres the box vertically: a row of 18 with a box of 8 puts its top at 5.
        const int64_t top = grid::ToInt((rowHeight - box) / 2.0);
        layout.plusMinus = grid::MakeRect(left, top, left + box + 1, top + box + 1);
        layout.treeLineX = BoxMiddle(layout.plusMinus.left, layout.plusMinus.right);
        x = int64_t{layout.plusMinus.right} + 2;
    } else if (categorized) {
        x = grid::ToInt(indent);
        // Without boxes the tree line sits half a box in from x, one indentation step to the left.
        layout.treeLineX = grid::ToInt(static_cast<double>(x) + box / 2 - indentation);
    }
    if (const auto picture = ShownPicture(row)) {
        ole::ResumeNext(ole::Skips{ole::ERR_OVERFLOW}, [&] {
            const int32_t width = grid::ToInt(picture->Width() / kHimetricPerPixel);
            const int32_t height = grid::ToInt(picture->Height() / kHimetricPerPixel);
            int64_t y0 = 0;
            int64_t y1 = rowHeight;
            // A picture taller than the row fills its whole height; a shorter one is centred, so
            // 16 in a row of 18 spans 1 to 17.
            if (rowHeight > height) {
                y0 = (rowHeight - height) / 2;
                y1 = y0 + height;
            }
            layout.picture = grid::MakeRect(x, y0, x + width, y1);
            x = int64_t{layout.picture.right} + 2;
        });
    }
    // x is kept in 64 bits while it grows and is clamped to 32 bits only here.
    layout.textLeft = grid::Clamp32(x);
    return layout;
}

} // namespace attrgrid
