// Align and size commands over the selection: every eligible control (named, not locked), in
// selection order, changed through its own properties in its container's units, reported, and
// repainted with one flush at the end.

#include "formdesigner/control/ZORudeRuduvozu.h"

#include "formdesigner/control/HitGeometry.h"
#include "formdesigner/control/LateReads.h"
#include "formdesigner/library/LayoutdeskErrors.h"

#include "platform/ole/error/Error.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace layoutdesk {

namespace {

// Values are narrowed to a 4-byte float before the write, so each property receives a Single
// whatever double the caller worked out.
void Write(const ole::Ptr<ole::Object>& control, const char* name, double value) {
    WriteMember(control, name, ole::Variant(static_cast<float>(value)));
}

} // namespace

// A control with no object (for example an id that no longer resolves), no name property or a lock
// is left untouched by every command here.
bool ZORudeRuduvozu::Eligible(const ole::Ptr<ole::Object>& control) {
    return control && HasNameProperty(control) && !IsLocked(ole::Variant(control));
}

// A change that raises stops the command, but what it and the changes before it did is
// repainted.
void ZORudeRuduvozu::ChangeEachEligible(
    const std::function<void(const ole::Ptr<ole::Object>&)>& change, ole::DISPID eventAfter) {
    ole::Ptr<ZORudeRuduvozu> self(this);
    FlushAfter([&] {
        // Ids from the selection snapshot are resolved one at a time, so a control that goes away
        // while host handlers run resolves to null and fails Eligible.
        for (const uint32_t id : SelectedSnapshot()) {
            const ole::Ptr<ole::Object> control = ole::ObjectFromPtr(id);
            if (!Eligible(control))
                continue;
            // Marking the rectangle before and after the change repaints both the old and the new
            // area; on a raise the new area is marked before the rethrow, so the partial change
            // still repaints.
            AddDirtyRect(control);
            try {
                change(control);
            } catch (...) {
                AddDirtyRect(control);
                throw;
            }
            AddDirtyRect(control);
            // A zero event id raises nothing; ResizeSelectedControls passes none and raises its
            // own event inside the change.
            if (eventAfter)
                RaiseWithControl(eventAfter, control);
        }
    });
}

void ZORudeRuduvozu::AlignSelectedControls(int32_t eAlignType) {
    PurgeDeadControls();
    if (!m_SelectedControls || m_SelectedControls->Count() == 0)
        return;
    ole::Ptr<ZORudeRuduvozu> self(this);
    // The most recently selected control is the reference. A locked one is read for its edges
    // but does not move itself; when its edges cannot be read nothing lines up with them.
    const ole::Ptr<ole::Object> reference =
        ControlIn(m_SelectedControls->ItemAt(m_SelectedControls->Count()));
    // Stays empty when any read of the reference raises ole::Error.
    std::optional<AlignEdges> edges;
    {
        try {
            AlignEdges e;
            if (IsLineControl(reference)) {
                e = {ReadSingle(reference, "X1"), ReadSingle(reference, "Y1"),
                     ReadSingle(reference, "X2"), ReadSingle(reference, "Y2")};
                // The endpoints are ordered into edges, so X1 = 300 and X2 = 100 give left 100 and
                // right 300.
                if (e.left > e.right)
                    std::swap(e.left, e.right);
                if (e.top > e.bottom)
                    std::swap(e.top, e.bottom);
            } else {
                e.left = ReadSingle(reference, "Left");
                e.top = ReadSingle(reference, "Top");
                // Right and bottom come from the size: Left 120 and Width 50 give right 170.
                e.right = e.left + ReadSingle(reference, "Width");
                e.bottom = e.top + ReadSingle(reference, "Height");
            }
            edges = e;
        } catch (const ole::Error&) {
        }
    }
    // An out-of-range type does nothing, and every type but grid needs the reference edges.
    if (eAlignType < ksAlignLeft || eAlignType > ksAlignGrid ||
        (eAlignType != ksAlignGrid && !edges))
        return;
    ChangeEachEligible(
        [&](const ole::Ptr<ole::Object>& control) {
            if (eAlignType == ksAlignGrid)
                AlignToGridOf(control);
            else if (IsLineControl(control))
                AlignLine(control, eAlignType, *edges);
            else
                AlignEdge(control, eAlignType, *edges);
        },
        EvControlMoved);
}

void ZORudeRuduvozu::AlignEdge(const ole::Ptr<ole::Object>& control, int32_t eAlignType,
                               const AlignEdges& edges) {
    switch (eAlignType) {
    case ksAlignLeft:
        Write(control, "Left", edges.left);
        break;
    case ksAlignTop:
        Write(control, "Top", edges.top);
        break;
    case ksAlignRight:
        // The control's own width keeps its right edge on the reference: right 170 and Width 40
        // give Left 130.
        Write(control, "Left", edges.right - ReadSingle(control, "Width"));
        break;
    // Any remaining in-range type takes this branch and lines up the bottom edge.
    default:
        Write(control, "Top", edges.bottom - ReadSingle(control, "Height"));
        break;
    }
}

// The end on the aligned side goes to the reference edge and the other keeps the line's extent.
void ZORudeRuduvozu::AlignLine(const ole::Ptr<ole::Object>& line, int32_t eAlignType,
                               const AlignEdges& edges) {
    const bool horizontal = eAlignType == ksAlignLeft || eAlignType == ksAlignRight;
    const char* first = horizontal ? "X1" : "Y1";
    const char* second = horizontal ? "X2" : "Y2";
    const float a = ReadSingle(line, first);
    const float b = ReadSingle(line, second);
    const float extent = std::fabs(b - a);
    // Which end is lower decides which one is written to the edge: for left alignment to 100 with
    // X1 = 250 and X2 = 200, X2 becomes 100 and X1 becomes 150.
    const bool ascending = a < b;
    switch (eAlignType) {
    case ksAlignLeft:
    case ksAlignTop: {
        const float edge = eAlignType == ksAlignLeft ? edges.left : edges.top;
        Write(line, ascending ? first : second, edge);
        Write(line, ascending ? second : first, edge + extent);
        break;
    }
    default: {
        // For right alignment to 300 with X1 = 20 and X2 = 80, X2 becomes 300 and X1 becomes 240.
        const float edge = eAlignType == ksAlignRight ? edges.right : edges.bottom;
        Write(line, ascending ? second : first, edge);
        Write(line, ascending ? first : second, edge - extent);
        break;
    }
    }
}

void ZORudeRuduvozu::AlignToGridOf(const ole::Ptr<ole::Object>& control) {
    const ole::Ptr<ole::Object> container = ReadObject(control, "Container");
    const int32_t mode = ContainerScaleMode(container);
    const int32_t own = ScaleMode();
    // Grid steps and the half-unit thresholds are set in the designer's scale and converted into
    // the container's units, so each control snaps in the units of its own container.
    const double gx = ToContainerUnits(container, mode, m_GridSizeX, own, false, false);
    const double gy = ToContainerUnits(container, mode, m_GridSizeY, own, true, false);
    const double hx = ToContainerUnits(container, mode, 0.5F, own, false, false);
    const double hy = ToContainerUnits(container, mode, 0.5F, own, true, false);
    // A line snaps each endpoint separately and has no size to snap.
    if (IsLineControl(control)) {
        for (const char* x : {"X1", "X2"})
            Write(control, x, SnapToGrid(ReadSingle(control, x), gx, hx));
        for (const char* y : {"Y1", "Y2"})
            Write(control, y, SnapToGrid(ReadSingle(control, y), gy, hy));
        return;
    }
    Write(control, "Left", SnapToGrid(ReadSingle(control, "Left"), gx, hx));
    Write(control, "Top", SnapToGrid(ReadSingle(control, "Top"), gy, hy));
    Write(control, "Width", SnapSizeToGrid(ReadSingle(control, "Width"), gx, hx));
    Write(control, "Height", SnapSizeToGrid(ReadSingle(control, "Height"), gy, hy));
}

void ZORudeRuduvozu::ResizeSelectedControls(int32_t eResizeType, float newValue) {
    PurgeDeadControls();
    if (!m_SelectedControls || m_SelectedControls->Count() == 0)
        return;
    // An out-of-range type returns before any measuring or error.
    if (eResizeType < ksSizeHorzAbsolute || eResizeType > ksSizeVertExpandToLargest)
        return;
    ole::Ptr<ZORudeRuduvozu> self(this);
    // This relies on every horizontal type coming no later than ksSizeHorzExpandToLargest in the
    // ordering.
    const bool horizontal = eResizeType <= ksSizeHorzExpandToLargest;
    const char* from = horizontal ? "X1" : "Y1";
    const char* to = horizontal ? "X2" : "Y2";
    const char* extent = horizontal ? "Width" : "Height";
    float size = newValue;
    // This is true for negative values and NaN. An absolute type raises with such a value; the
    // relative types measure the selection instead.
    if (!(newValue >= 0)) {
        if (eResizeType == ksSizeHorzAbsolute || eResizeType == ksSizeVertAbsolute)
            ole::RaiseError(errors::InvalidResizing, errors::kSource);
        const bool shrink =
            eResizeType == ksSizeHorzShrinkToSmallest || eResizeType == ksSizeVertShrinkToSmallest;
        // With widths 40, 90 and 65, shrinking gives 40 and expanding gives 90. If no control can
        // be measured, the starting value of 100000 or -1 is used.
        size = shrink ? 100000.0F : -1.0F;
        for (const uint32_t id : SelectedSnapshot()) {
            const ole::Ptr<ole::Object> control = ole::ObjectFromPtr(id);
            if (!Eligible(control))
                continue;
            // A control whose reads raise is left out of the measurement.
            try {
                const float measure =
                    IsLineControl(control)
                        ? std::fabs(ReadSingle(control, to) - ReadSingle(control, from))
                        : ReadSingle(control, extent);
                if (shrink ? measure < size : measure > size)
                    size = measure;
            } catch (const ole::Error&) {
            }
        }
    }
    // When newValue is 0 or more, every type uses it as the size directly.
    ChangeEachEligible([&](const ole::Ptr<ole::Object>& control) {
        try {
            if (IsLineControl(control)) {
                // The left (top) end stays.
                const float a = ReadSingle(control, from);
                const float b = ReadSingle(control, to);
                // The smaller coordinate stays: with X1 = 50, X2 = 20 and size 100, X1 becomes 120
                // and X2 stays at 20.
                if (a < b)
                    Write(control, to, a + size);
                else
                    Write(control, from, b + size);
            } else {
                // Only non-line controls raise EvControlResized. An ole::Error here is caught for
                // this control alone, so the rest of the selection is still resized.
                Write(control, extent, size);
                RaiseWithControl(EvControlResized, control);
            }
        } catch (const ole::Error&) {
        }
    });
}

} // namespace layoutdesk
