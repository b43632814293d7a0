// The view tabs along the top of the tab strip: their painting, the click and arrow-key switch of
// ActiveView, and the focus rectangle a clicked tab carries until the strip loses the focus.

#include "propertylist/control/ZAVeravuvuDudu.h"

#include "propertylist/control/GridGeometry.h"

#include "shared/util/ColorUtils.h"

#include "platform/forms/control/ControlIds.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/win/Win.h"

namespace attrgrid {

using forms::Axis;
using grid::ToInt;
using ole::ResumeNext;

namespace {

// OnTabMouseDown acts only when the MouseDown Button argument equals this value, so clicks with
// any other button leave the view and the focus as they are.
constexpr int16_t kLeftButton = 1;
// The caption is centred both ways on a single line, an ampersand prints as itself rather than
// marking an accelerator, and a caption wider than the tab is cut short with an ellipsis.
constexpr win::UINT kCaptionFormat = win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE |
                                     win::DT_NOPREFIX | win::DT_WORD_ELLIPSIS;

// The three shades of the tab strip's bevels, from the control's translated BackColor.
struct TabShades {
    // PaintTabStrip and DrawTab use light for the top and left edges, dark for the bottom and
    // right edges, and midDark for the inner shadow line one pixel inside the dark ones.
    int32_t light;
    int32_t dark;
    int32_t midDark;

    // Over the three passes, light is lightened three times and dark is darkened three times, but
    // midDark is darkened only on the first two (i = 0 and 1). That leaves midDark one step short
    // of dark, between the base colour and the darkest shade.
    static TabShades Of(int32_t backColor) {
        const win::COLORREF base = shared::TranslateColor(static_cast<uint32_t>(backColor));
        win::COLORREF light = base;
        win::COLORREF dark = base;
        win::COLORREF midDark = base;
        for (int i = 0; i < 3; ++i) {
            light = shared::LightenColor(light);
            dark = shared::DarkenColor(dark);
            if (i < 2)
                midDark = shared::DarkenColor(midDark);
        }
        return {static_cast<int32_t>(light), static_cast<int32_t>(dark),
                static_cast<int32_t>(midDark)};
    }
};

// The strip's Line in its own units: the end point stays undrawn.
void StripLine(forms::PictureBox& strip, double x1, double y1, double x2, double y2,
               int32_t color) {
    strip.DoLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2), ole::Variant(color), ole::Variant::Missing());
}

// The test is half-open: left and top are inside, right and bottom are not. A point on the edge
// two adjacent tabs share therefore falls in only one of them; x equal to one tab's right edge
// belongs to the tab that starts there.
bool Contains(const win::RECT& rect, float x, float y) {
    return x >= static_cast<float>(rect.left) && x < static_cast<float>(rect.right) &&
           y >= static_cast<float>(rect.top) && y < static_cast<float>(rect.bottom);
}

} // namespace

// Two sinks are built. The tab strip's sink carries Paint, MouseDown, KeyDown and LostFocus, and
// the description pane's sink carries only Paint. Each handler is wrapped by ChildHandler, so it
// runs with the control passed in rather than a captured pointer.
void ZAVeravuvuDudu::ConnectPaneEvents() {
    using Args = std::span<ole::Variant>;
    auto on = [this](ChildEventHandler handler) { return ChildHandler(std::move(handler)); };

    ole::Ptr<ole::EventSink> tabs = ole::EventSink::Create();
    tabs->On(forms::eventid::Paint,
             on([](ZAVeravuvuDudu& self, Args) { self.OnTabContainerPaint(); }))
        .On(forms::eventid::MouseDown, on([](ZAVeravuvuDudu& self, Args args) {
                // MouseDown arguments arrive as Button, Shift, X, Y. Shift (index 1) is skipped,
                // and an event with fewer than four arguments is ignored rather than indexed out
                // of range.
                if (args.size() >= 4)
                    self.OnTabMouseDown(ole::CInt(args[0]), ole::CSng(args[2]), ole::CSng(args[3]));
            }))
        .On(forms::eventid::KeyDown, on([](ZAVeravuvuDudu& self, Args args) {
                if (!args.empty())
                    self.OnTabKeyDown(ole::CInt(args[0]));
            }))
        .On(forms::eventid::LostFocus,
            on([](ZAVeravuvuDudu& self, Args) { self.OnTabLostFocus(); }));
    ConnectChild(m_picTabContainer, tabs);

    ole::Ptr<ole::EventSink> description = ole::EventSink::Create();
    description->On(forms::eventid::Paint,
                    on([](ZAVeravuvuDudu& self, Args) { self.PaintDescription(); }));
    ConnectChild(m_picDescPane, description);
}

// ---- Painting ----

void ZAVeravuvuDudu::OnTabContainerPaint() {
    // With ShowTabs off, the Paint event draws nothing at all, not even the body frame.
    if (!m_released && m_settings.showTabs)
        PaintTabStrip();
}

// The strip is cleared, then one pixel is converted into the strip's own scale units on each axis.
// The two tabs are drawn inactive first, then the frame goes around the body. A strip without its
// own scale draws nothing, not even the clear.
void ZAVeravuvuDudu::PaintTabStrip() {
    if (m_released || !m_picTabContainer || !m_picTabContainer->IsAlive())
        return;
    const ole::Ptr<forms::PictureBox> strip = m_picTabContainer;
    const auto* space = strip->OwnScale();
    if (!space)
        return;
    strip->DoCls();
    // px and py are the size of one screen pixel in the strip's units. For example, in a scale
    // where a pixel is 15 units, px is 15, and sw - px is the last drawable column.
    const double px = space->Convert(1, forms::ModeValue(forms::ScaleMode::Pixels),
                                     static_cast<int>(space->Mode()), Axis::X);
    const double py = space->Convert(1, forms::ModeValue(forms::ScaleMode::Pixels),
                                     static_cast<int>(space->Mode()), Axis::Y);
    const auto fx = static_cast<float>(px);
    const auto fy = static_cast<float>(py);

    const bool categorized = m_settings.Categorized();
    // The inactive tab first, so the active one overlaps it; the inactive one sits 3 px lower.
    if (categorized) {
        ResumeNext(ole::NoErrorExpected, [&] {
            // In the categorized view, the inactive alphabetic tab is inset 3 px on its left as
            // well as its top. In the alphabetic view, the inactive categorized tab is inset only
            // at the top. Only the active tab is passed m_TabFocus.
            DrawTab(m_settings.alphabeticTabCaption, m_FirstTabRect, 3 * fx, 3 * fy, 0, false);
        });
        ResumeNext(ole::NoErrorExpected, [&] {
            DrawTab(m_settings.categorizedTabCaption, m_SecondTabRect, 0, 0, 0, m_TabFocus);
        });
    } else {
        ResumeNext(ole::NoErrorExpected, [&] {
            DrawTab(m_settings.categorizedTabCaption, m_SecondTabRect, 0, 3 * fy, 0, false);
        });
        ResumeNext(ole::NoErrorExpected, [&] {
            DrawTab(m_settings.alphabeticTabCaption, m_FirstTabRect, 0, 0, 0, m_TabFocus);
        });
    }

    // The frame around the body; its top edge stays open under the active tab.
    const TabShades shades = TabShades::Of(m_settings.backColor);
    const double sw = space->Width();
    const double sh = space->Height();
    // t is the tab height, where the body's top edge runs, and w is one tab's width.
    const double t = m_TabHeight;
    const double w = m_TabWidth;
    auto line = [&](double x1, double y1, double x2, double y2, int32_t color) {
        ResumeNext(ole::NoErrorExpected, [&] { StripLine(*strip, x1, y1, x2, y2, color); });
    };
    // The top edge leaves a gap one tab wide. In the categorized view the gap runs from w to 2w;
    // in the alphabetic view it runs from 0 to w.
    line(0, t, 0, sh, shades.light);
    if (categorized) {
        line(0, t, w, t, shades.light);
        line(2 * w, t, sw - px, t, shades.light);
    } else {
        line(w, t, sw - px, t, shades.light);
    }
    // The bottom and right edges are two lines each: dark on the outermost pixel and midDark one
    // pixel inside it, which gives the body a sunken bottom-right bevel.
    line(0, sh - py, sw - px, sh - py, shades.dark);
    line(px, sh - 2 * py, sw - px, sh - 2 * py, shades.midDark);
    line(sw - px, t, sw - px, sh - py, shades.dark);
    line(sw - 2 * px, t, sw - 2 * px, sh - 2 * py, shades.midDark);
}

// The outline is drawn with insets on the left, top and right, while the bottom stays at
// rect.bottom, so a lowered inactive tab still reaches the body's top edge. The caption and, if
// asked for, the focus rectangle are then drawn through GDI.
void ZAVeravuvuDudu::DrawTab(const std::string& caption, const win::RECT& rect, float leftInset,
                             float topInset, float rightInset, bool bFocus) {
    const ole::Ptr<forms::PictureBox> strip = m_picTabContainer;
    if (!strip || !strip->IsAlive())
        return;
    const auto* space = strip->OwnScale();
    if (!space)
        return;
    const auto mode = static_cast<int>(space->Mode());
    // qx and qy are two pixels in strip units, the size of the cut corners at the tab's top. onePx
    // places the inner shadow line.
    const double qx = space->Convert(2, forms::ModeValue(forms::ScaleMode::Pixels), mode, Axis::X);
    const double qy = space->Convert(2, forms::ModeValue(forms::ScaleMode::Pixels), mode, Axis::Y);
    const double onePx =
        space->Convert(1, forms::ModeValue(forms::ScaleMode::Pixels), mode, Axis::X);

    // The inset edges are rounded to whole strip units with ToInt; the bottom is used as given.
    const double l = ToInt(rect.left + leftInset);
    const double t = ToInt(rect.top + topInset);
    const double r = ToInt(rect.right - rightInset);
    const double b = rect.bottom;
    const TabShades shades = TabShades::Of(m_settings.backColor);
    auto line = [&](double x1, double y1, double x2, double y2, int32_t color) {
        StripLine(*strip, x1, y1, x2, y2, color);
    };
    // Light segments run along the bottom edge at the left and right ends of the rectangle.
    line(rect.left, b, l + leftInset, b, shades.light);
    line(rect.right, b, r, b, shades.light);
    // The outline goes up the left side to two pixels below the top, cuts the corner diagonally,
    // crosses the top, and cuts the right corner. The right-hand corner and side are dark, with a
    // midDark line one pixel inside the right side.
    line(l, b, l, t + qy, shades.light);
    line(l, t + qy, l + qx, t, shades.light);
    line(l + qx, t, r - qx, t, shades.light);
    line(r - qx, t, r, t + qy, shades.dark);
    line(r, t + qy, r, b, shades.dark);
    line(r - onePx, t + qy, r - onePx, b, shades.midDark);

    // The caption goes on the strip's own DC, which carries its font and ForeColor.
    const auto hdc = win::HdcFromParam(strip->GetHdc());
    // When the strip gives no DC, the outline is already drawn but the caption and focus rectangle
    // are left out.
    if (!hdc)
        return;
    // The text box is the tab's area in whole pixels, padded 5 px left and right, 3 px at the top
    // and 1 px at the bottom. The focus rectangle reuses the same box.
    win::RECT text{
        space->PositionToWholePixels(l, Axis::X) + 5, space->PositionToWholePixels(t, Axis::Y) + 3,
        space->PositionToWholePixels(r, Axis::X) - 5, space->PositionToWholePixels(b, Axis::Y) - 1};
    win::DrawTextA(hdc, caption.c_str(), static_cast<int>(caption.size()), &text, kCaptionFormat);
    if (bFocus) {
        // The DC state is saved so the text colour set for the focus rectangle does not outlive
        // this block.
        const win::SavedDc saved(hdc);
        win::SetTextColor(hdc, 0);
        win::DrawFocusRect(hdc, &text);
    }
}

// ---- Input ----

int32_t ZAVeravuvuDudu::TabViewAt(float x, float y) const {
    // The alphabetic tab is tested first, so a point inside both rectangles counts as that tab. A
    // point in neither returns -1.
    if (Contains(m_FirstTabRect, x, y))
        return ksAlphabetic;
    if (Contains(m_SecondTabRect, x, y))
        return ksCatagorized;
    return -1;
}

// Only left clicks with the tabs shown are handled.
void ZAVeravuvuDudu::OnTabMouseDown(int16_t button, float x, float y) {
    if (m_released || button != kLeftButton || !m_settings.showTabs)
        return;
    // This keeps a reference to the control for the rest of the call, across LetActiveView.
    const ole::Ptr<ZAVeravuvuDudu> self(this);
    const int32_t view = TabViewAt(x, y);
    // A click on the active tab only matters the first time: it gives the tab the focus.
    if (view < 0 || (view == m_settings.activeView && m_TabFocus))
        return;
    // The flag is set before the switch, so a first click on the already active tab passes the
    // check above, takes the focus, and RepaintTabs draws its rectangle.
    m_TabFocus = true;
    LetActiveView(view);
    if (!m_released)
        RepaintTabs();
}

// Arrow keys act only while a tab holds the focus. Left goes from the categorized view to the
// alphabetic one, and Right goes back. An arrow toward the view already shown, and any other key,
// changes nothing.
void ZAVeravuvuDudu::OnTabKeyDown(int16_t keyCode) {
    if (m_released || !m_TabFocus)
        return;
    if (keyCode == win::VK_LEFT && m_settings.activeView == ksCatagorized)
        LetActiveView(ksAlphabetic);
    else if (keyCode == win::VK_RIGHT && m_settings.activeView == ksAlphabetic)
        LetActiveView(ksCatagorized);
}

// The flag is cleared and the tabs repainted, so the focus rectangle disappears from the active
// tab.
void ZAVeravuvuDudu::OnTabLostFocus() {
    if (m_released)
        return;
    m_TabFocus = false;
    RepaintTabs();
}

} // namespace attrgrid
