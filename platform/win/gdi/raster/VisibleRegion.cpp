/*
 * Computes the region a DC for a window may paint, in the coordinates of its top-level window's
 * surface. It starts from the window's client rect or whole rect, subtracts covering children when
 * asked, then walks up the parent chain. At each level it subtracts the siblings above and
 * intersects with the parent's client rect. It then clips to the top-level window and its
 * framebuffer. A missing window record yields an empty region.
 */
#include "platform/win/gdi/raster/VisibleRegion.h"

#include "platform/win/WinConstants.h"
#include "platform/win/gdi/raster/Surface.h"
#include "platform/win/window/WindowState.h"

namespace win::gdi {

namespace {

// A minimised child shows nothing of itself, so it covers nothing.
bool Covers(const detail::WindowRecord& record) {
    return (record.style & WS_VISIBLE) && !(record.style & WS_MINIMIZE);
}

void SubtractSiblingsAbove(const detail::WindowRecord& record, Region& region) {
    // Siblings listed before the window itself count as above it; the loop stops on reaching it,
    // and hidden or minimised siblings are skipped.
    for (HWND sibling : detail::SiblingList(record)) {
        if (sibling == record.hwnd) {
            return;
        }
        const detail::WindowRecord* above = detail::LookupWindow(sibling);
        if (above && Covers(*above)) {
            region.Subtract(above->windowRect);
        }
    }
}

} // namespace

Region VisibleRegion(HWND hwnd, DWORD dcxFlags) {
    const detail::WindowRecord* record = detail::LookupWindow(hwnd);
    if (!record || !detail::IsShownOnScreen(*record)) {
        return {};
    }
    Region region((dcxFlags & DCX_WINDOW) ? record->windowRect : record->clientRect);
    if (dcxFlags & DCX_CLIPCHILDREN) {
        for (HWND child : record->children) {
            const detail::WindowRecord* c = detail::LookupWindow(child);
            if (c && Covers(*c)) {
                region.Subtract(c->windowRect);
            }
        }
    }
    const detail::WindowRecord* current = record;
    // Only the first level follows DCX_CLIPSIBLINGS; each higher level clips its siblings only
    // when that ancestor has WS_CLIPSIBLINGS.
    bool clipSiblings = (dcxFlags & DCX_CLIPSIBLINGS) != 0;
    while (current->parent) {
        const detail::WindowRecord* parent = detail::LookupWindow(current->parent);
        if (!parent) {
            return {};
        }
        if (clipSiblings) {
            SubtractSiblingsAbove(*current, region);
        }
        region.Intersect(parent->clientRect);
        current = parent;
        clipSiblings = (current->style & WS_CLIPSIBLINGS) != 0;
    }
    region.Intersect(current->windowRect);
    // Offsetting by the top-level window's corner moves the region into surface coordinates: with
    // the window at (100, 50), a point at (130, 80) becomes (30, 30).
    region.Offset(-current->windowRect.left, -current->windowRect.top);
    // The framebuffer may cover less than a huge window.
    if (current->surface) {
        region.Intersect(current->surface->Bounds());
    }
    return region;
}

} // namespace win::gdi
