/*
 * Splits a container PictureBox into two panes along one axis, divided by a bar the user can drag.
 * The bar's location is kept in the container's scale units. PlaceBar clamps it so each pane keeps
 * a minimum extent, and records its proportion of the container, which ContainerResize reapplies.
 * The host forwards the container's mouse, double-click and resize events through the public
 * methods. A drag draws the bar at its old position and then at its new one on each move, and sets
 * the location only on release. The container and panes are held weakly, and init must be called
 * before the layout can place anything.
 */
#include "propertylist/control/splitter/CSplitter.h"

#include "platform/ole/dispatch/ClassBuilder.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"
#include "propertylist/control/GridGeometry.h"
#include "propertylist/control/splitter/GhostBar.h"

#include <algorithm>
#include <cmath>

namespace attrgrid {

// One step of a layout: a pane that refuses a value must not keep the other pane or the event
// from happening.
using ole::ResumeNext;

namespace {

constexpr int16_t kDefaultPointer = 0;
constexpr int16_t kSizeNorthSouth = 7;
constexpr int16_t kSizeWestEast = 9;
// This is the minimum pane extent in pixels, converted to container units along the split axis.
constexpr float kMinPanePixels = 4;

// The dispatch ids count up from 1 and must stay paired with the names registered in Info.
enum Member : ole::DISPID {
    Init = 1,
    LockedId,
    OrientationId,
    SplitterbarSizeId,
    SplitterLocationId,
    ContainerDblClickId,
    ContainerMouseDownId,
    ContainerMouseMoveId,
    ContainerMouseUpId,
    ContainerResizeId,
    HidePaneId,
};

// HidePane values 1 and 3 hide the first pane and 2 and 4 hide the second. Any other value shows
// both panes.
bool HidesFirst(int32_t hidePane) {
    return hidePane == 1 || hidePane == 3;
}
bool HidesSecond(int32_t hidePane) {
    return hidePane == 2 || hidePane == 4;
}

// A negative width or height, which arises when the bar lies beyond the container's extent, is
// passed as zero.
void Place(forms::Control& pane, float left, float top, float width, float height) {
    pane.Move(left, ole::Variant(top), ole::Variant(std::max(0.0f, width)),
              ole::Variant(std::max(0.0f, height)));
}

} // namespace

CSplitter::CSplitter() : m_events(Info(), this) {}

ole::Ptr<CSplitter> CSplitter::Create() {
    return ole::MakeObject<CSplitter>();
}

// The class description is built once, on first use, and shared by every instance.
const ole::ClassInfo& CSplitter::Info() {
    using S = CSplitter;
    using ole::Arg;
    using ole::Params;
    static const ole::ClassInfo info =
        ole::ClassBuilder<S>("CSplitter")
            .Library("Attrgrid")
            .Method("init", Init, &S::init,
                    Params({Arg("Container"), Arg("Pane1"), Arg("Pane2"), Arg("Orientation")}))
            .Property("Locked", LockedId, &S::GetLocked, &S::LetLocked)
            .Property("Orientation", OrientationId, &S::GetOrientation, &S::LetOrientation)
            .Property("SplitterbarSize", SplitterbarSizeId, &S::GetSplitterbarSize,
                      &S::LetSplitterbarSize)
            .Property("SplitterLocation", SplitterLocationId, &S::GetSplitterLocation,
                      &S::LetSplitterLocation)
            .Method("ContainerDblClick", ContainerDblClickId, &S::ContainerDblClick)
            .Method("ContainerMouseDown", ContainerMouseDownId, &S::ContainerMouseDown,
                    Params({Arg("Button"), Arg("Shift"), Arg("X"), Arg("Y")}))
            .Method("ContainerMouseMove", ContainerMouseMoveId, &S::ContainerMouseMove,
                    Params({Arg("Button"), Arg("Shift"), Arg("X"), Arg("Y")}))
            .Method("ContainerMouseUp", ContainerMouseUpId, &S::ContainerMouseUp,
                    Params({Arg("Button"), Arg("Shift"), Arg("X"), Arg("Y")}))
            .Method("ContainerResize", ContainerResizeId, &S::ContainerResize)
            .Let("HidePane", HidePaneId, &S::LetHidePane)
            .Event("LocationChanged", LocationChanged)
            .Event("SplitterDblClick", SplitterDblClick)
            .Build();
    return info;
}

// The bar size comes from the system frame metric on the split axis, converted into container
// units, and the bar starts at half the extent less the bar size. For example, a height of 300
// units with a bar of 4 gives 146. Without a container, the previous location is kept.
void CSplitter::init(const ole::Ptr<forms::PictureBox>& container,
                     const ole::Ptr<forms::Control>& pane1, const ole::Ptr<forms::Control>& pane2,
                     int32_t orientation) {
    m_container = container;
    m_pane1 = pane1;
    m_pane2 = pane2;
    const bool horizontal = orientation == Horizontal;
    if (container) {
        const ole::Variant fromPixels(forms::ModeValue(forms::ScaleMode::Pixels));
        const ole::Variant toContainer(container->GetScaleMode());
        const float frame =
            horizontal
                ? container->DoScaleY(static_cast<float>(win::GetSystemMetrics(win::SM_CYFRAME)),
                                      fromPixels, toContainer)
                : container->DoScaleX(static_cast<float>(win::GetSystemMetrics(win::SM_CXFRAME)),
                                      fromPixels, toContainer);
        m_barSize = grid::ToBarSize(frame);
        const float extent = horizontal ? container->GetScaleHeight() : container->GetScaleWidth();
        m_location = extent / 2 - m_barSize;
    }
    // The location is already measured along the new axis, so no carry-over applies.
    m_orientation = orientation;
    UpdateContainerPointer();
    // This clamps the initial location, records its proportion, and lays out the panes.
    LetSplitterLocation(m_location);
}

bool CSplitter::GetLocked() const {
    return m_locked;
}

void CSplitter::LetLocked(bool locked) {
    m_locked = locked;
    UpdateContainerPointer();
}

int32_t CSplitter::GetOrientation() const {
    return m_orientation;
}

// When the orientation changes, the location is carried over in proportion and truncated. For
// example, a location of 100 across a width of 400 becomes 50 down a height of 200. With an old
// extent of 0, the value is kept as it is.
void CSplitter::LetOrientation(int32_t orientation) {
    if (orientation != m_orientation) {
        const ole::Ptr<forms::PictureBox> container = ContainerObject();
        if (container) {
            const double oldExtent = SplitExtent(*container);
            m_orientation = orientation;
            const double newExtent = SplitExtent(*container);
            const double carried = oldExtent > 0
                                       ? std::trunc(double{m_location} * newExtent / oldExtent)
                                       : double{m_location};
            LetSplitterLocation(static_cast<float>(carried));
        } else {
            m_orientation = orientation;
            LetSplitterLocation(m_location);
        }
    }
    UpdateContainerPointer();
}

int16_t CSplitter::GetSplitterbarSize() const {
    return m_barSize;
}

void CSplitter::LetSplitterbarSize(int16_t size) {
    // A new bar size does not relayout or move the bar; it takes effect at the next placement.
    m_barSize = size;
}

float CSplitter::GetSplitterLocation() const {
    return m_location;
}

// Setting the location from outside records a new proportion for later resizes, which
// LimitSplitterLocation does not.
void CSplitter::LetSplitterLocation(float location) {
    PlaceBar(location, true);
}

void CSplitter::LimitSplitterLocation(float location) {
    PlaceBar(location, false);
}

// The location is clamped to at least the minimum extent and at most extent - bar - minimum, then
// to no less than 0. For example, with extent 100, bar 4 and minimum 4, 95 becomes 92 and 2
// becomes 4. The proportion is stored only when both minimum panes and the bar fit. The previous
// location is recorded only on a real change, and the panes are laid out even when the location
// stays the same.
void CSplitter::PlaceBar(float location, bool keepProportion) {
    float clamped = location;
    if (const ole::Ptr<forms::PictureBox> container = ContainerObject()) {
        const float minExtent = MinPaneExtent(*container);
        const float farLimit = SplitExtent(*container) - m_barSize - minExtent;
        if (location >= minExtent && location < farLimit)
            clamped = location;
        else if (location < minExtent)
            clamped = minExtent;
        else
            clamped = farLimit;
        // A container too small for both minimum panes still keeps the bar on it.
        clamped = std::max(0.0f, clamped);
        const float extent = SplitExtent(*container);
        if (keepProportion && extent > 0 && extent >= m_barSize + 2 * minExtent)
            m_proportion = double{clamped} / extent;
    }
    if (clamped != m_location) {
        m_previousLocation = m_location;
        m_location = clamped;
    }
    LayoutPanes();
}

// Repeating the current value neither lays out the panes nor raises LocationChanged.
void CSplitter::LetHidePane(int32_t hidePane) {
    if (hidePane == m_hidePane)
        return;
    m_hidePane = hidePane;
    LayoutPanes();
}

int32_t CSplitter::GetHidePane() const {
    return m_hidePane;
}

// On a horizontal splitter that is not locked, a double-click moves the bar back to the previous
// location, which then becomes the previous one in turn, so repeated double-clicks toggle between
// two places. A vertical splitter raises SplitterDblClick instead, and a locked horizontal one
// does nothing.
void CSplitter::ContainerDblClick() {
    if (m_orientation == Horizontal) {
        if (!m_locked)
            LetSplitterLocation(m_previousLocation);
        return;
    }
    const ole::Ptr<CSplitter> self(this);
    m_events.Raise(SplitterDblClick);
}

// A drag starts only when none is running, the splitter is not locked, and a live container
// exists.
void CSplitter::ContainerMouseDown(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
    if (m_dragging || m_locked || !ContainerObject())
        return;
    CaptureSplitter(true);
    m_dragBarPosition = m_location;
    m_lastMousePosition = AxisCoordinate(x, y);
    DrawSplitterBar(m_dragBarPosition);
}

// A move with no button down, or with the capture elsewhere, ends the drag without moving the bar.
void CSplitter::ContainerMouseMove(int16_t button, int16_t /*shift*/, float x, float y) {
    if (!m_dragging)
        return;
    const ole::Ptr<forms::PictureBox> container = ContainerObject();
    // The release went elsewhere (capture taken away, or the button came up unseen).
    if (button == 0 || !container || win::GetCapture() != container->Window()) {
        AbandonDrag();
        return;
    }
    DrawSplitterBar(m_dragBarPosition);
    const float coordinate = AxisCoordinate(x, y);
    // The bar follows the mouse by the change since the last event. For example, a bar at 100 with
    // the mouse going from 105 to 110 moves to 105.
    m_dragBarPosition -= m_lastMousePosition - coordinate;
    m_lastMousePosition = coordinate;
    DrawSplitterBar(m_dragBarPosition);
}

// A release that arrives after the capture has been lost abandons the drag instead of placing the
// bar.
void CSplitter::ContainerMouseUp(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
    if (!m_dragging)
        return;
    const ole::Ptr<forms::PictureBox> container = ContainerObject();
    if (!container || win::GetCapture() != container->Window()) {
        AbandonDrag();
        return;
    }
    DrawSplitterBar(m_dragBarPosition);
    const float coordinate = AxisCoordinate(x, y);
    m_dragBarPosition -= m_lastMousePosition - coordinate;
    m_lastMousePosition = coordinate;
    // Released first: the layout raises LocationChanged, whose handlers may show dialogs.
    CaptureSplitter(false);
    // The dragged position still goes through the clamp, so a drag off the edge stops at the
    // limit.
    LetSplitterLocation(m_dragBarPosition);
}

// Without a live container, a resize does nothing.
void CSplitter::ContainerResize() {
    const ole::Ptr<forms::PictureBox> container = ContainerObject();
    if (!container)
        return;
    // The proportion comes from the last placement with room for both panes: a container made
    // (nearly) nothing high clamps the bar, and scaling that clamped location would lose it.
    if (m_proportion < 0) {
        LayoutPanes();
        return;
    }
    // For example, a proportion of 0.25 in a container now 400 high places the bar at 100, without
    // replacing the stored proportion.
    PlaceBar(static_cast<float>(m_proportion * SplitExtent(*container)), false);
}

// A lost capture during a drag removes the bar drawing and the cursor clip, leaving the location
// unchanged.
void CSplitter::ContainerCaptureLost() {
    if (m_dragging)
        AbandonDrag();
}

bool CSplitter::Dragging() const {
    return m_dragging;
}

// The weak reference is locked, and a container that still exists but is no longer alive counts as
// absent.
ole::Ptr<forms::PictureBox> CSplitter::ContainerObject() const {
    ole::Ptr<forms::PictureBox> container = m_container.Lock();
    if (container && !container->IsAlive())
        return {};
    return container;
}

// In a hiding mode, the hidden pane is made invisible and the other fills the container.
// Otherwise, the first pane spans 0 to the location and the second spans from the far side of the
// bar to the end. LocationChanged is raised on every call, even without a container.
void CSplitter::LayoutPanes() {
    const ole::Ptr<CSplitter> self(this);
    if (const ole::Ptr<forms::PictureBox> container = ContainerObject()) {
        const float width = container->GetScaleWidth();
        const float height = container->GetScaleHeight();
        ole::Ptr<forms::Control> first = m_pane1.Lock();
        ole::Ptr<forms::Control> second = m_pane2.Lock();
        if (HidesFirst(m_hidePane) || HidesSecond(m_hidePane)) {
            if (HidesSecond(m_hidePane))
                std::swap(first, second);
            if (first)
                ResumeNext(ole::NoErrorExpected, [&] { first->SetVisible(false); });
            // Shown too: switching straight from hiding one pane to hiding the other must
            // not leave both hidden.
            if (second)
                ResumeNext(ole::NoErrorExpected, [&] {
                    Place(*second, 0, 0, width, height);
                    second->SetVisible(true);
                });
        } else {
            const float far = m_location + m_barSize;
            const bool horizontal = m_orientation == Horizontal;
            if (first)
                ResumeNext(ole::NoErrorExpected, [&] {
                    if (horizontal)
                        Place(*first, 0, 0, width, m_location);
                    else
                        Place(*first, 0, 0, m_location, height);
                    first->SetVisible(true);
                });
            if (second)
                ResumeNext(ole::NoErrorExpected, [&] {
                    if (horizontal)
                        Place(*second, 0, far, width, height - far);
                    else
                        Place(*second, far, 0, width - far, height);
                    second->SetVisible(true);
                });
        }
    }
    m_events.Raise(LocationChanged);
}

// A locked splitter shows the default pointer. An unlocked one shows a sizing pointer chosen by
// orientation.
void CSplitter::UpdateContainerPointer() {
    const ole::Ptr<forms::PictureBox> container = ContainerObject();
    if (!container)
        return;
    int16_t pointer = kDefaultPointer;
    if (!m_locked)
        pointer = m_orientation == Horizontal ? kSizeNorthSouth : kSizeWestEast;
    container->SetMousePointer(pointer);
}

float CSplitter::MinPaneExtent(const forms::PictureBox& container) const {
    const ole::Variant fromPixels(forms::ModeValue(forms::ScaleMode::Pixels));
    const ole::Variant toContainer(container.GetScaleMode());
    return m_orientation == Horizontal
               ? container.DoScaleY(kMinPanePixels, fromPixels, toContainer)
               : container.DoScaleX(kMinPanePixels, fromPixels, toContainer);
}

float CSplitter::SplitExtent(const forms::PictureBox& container) const {
    return m_orientation == Horizontal ? container.GetScaleHeight() : container.GetScaleWidth();
}

// The position is converted to pixels and rounded half to even before the bar is drawn over the
// container's window.
void CSplitter::DrawSplitterBar(float position) {
    const ole::Ptr<forms::PictureBox> container = ContainerObject();
    if (!container)
        return;
    const ole::Variant fromContainer(container->GetScaleMode());
    const ole::Variant toPixels(forms::ModeValue(forms::ScaleMode::Pixels));
    if (m_orientation == Horizontal) {
        const double offset = container->DoScaleY(position, fromContainer, toPixels);
        DrawGhostBar(container->Window(), GhostBarAxis::Horizontal,
                     base::RoundHalfEvenToInt32(offset));
    } else {
        const double offset = container->DoScaleX(position, fromContainer, toPixels);
        DrawGhostBar(container->Window(), GhostBarAxis::Vertical,
                     base::RoundHalfEvenToInt32(offset));
    }
}

// Starting a drag takes the mouse capture and clips the cursor to the container's client area,
// converted to screen coordinates. Ending it releases the clip by clipping to the whole desktop
// rectangle.
void CSplitter::CaptureSplitter(bool capture) {
    if (capture) {
        const ole::Ptr<forms::PictureBox> container = ContainerObject();
        if (!container)
            return;
        const win::HWND hwnd = container->Window();
        win::SetCapture(hwnd);
        m_dragging = true;
        win::RECT client{};
        win::GetClientRect(hwnd, &client);
        win::POINT origin{0, 0};
        win::ClientToScreen(hwnd, &origin);
        win::OffsetRect(&client, origin.x, origin.y);
        win::ClipCursor(&client);
        return;
    }
    // Ended first, so the capture change the release sends finds no drag; a capture another
    // window has taken stays with it.
    m_dragging = false;
    const ole::Ptr<forms::PictureBox> container = ContainerObject();
    if (container && win::GetCapture() == container->Window())
        win::ReleaseCapture();
    win::RECT desktop{};
    win::GetWindowRect(win::GetDesktopWindow(), &desktop);
    win::ClipCursor(&desktop);
}

// Destroying the splitter mid-drag removes the bar drawing and releases the capture and cursor
// clip.
CSplitter::~CSplitter() {
    if (m_dragging)
        AbandonDrag();
}

// The bar is drawn once more at its last drag position and the capture released, without setting a
// location or raising LocationChanged.
void CSplitter::AbandonDrag() {
    DrawSplitterBar(m_dragBarPosition);
    CaptureSplitter(false);
}

// A horizontal bar moves along Y and a vertical one along X.
float CSplitter::AxisCoordinate(float x, float y) const {
    return m_orientation == Horizontal ? y : x;
}

} // namespace attrgrid
