/*
 * Checks the frame, line and shape controls: defaults and rejected values, members each class does
 * not have, the frame's etched border and where its children sit, and the pixels lines and shapes
 * paint onto the form. The fixture holds one device context on the form's window for the whole
 * test, released in TearDown, and FormPixel pumps pending paints before reading a pixel. Lines and
 * shapes paint onto the form, so their pixels are read through the form's context and compared
 * with m_face, the button-face colour a spot nothing paints on shows.
 */
#include "ControlFixture.h"

#include "platform/forms/controls/frame/Frame.h"
#include "platform/forms/controls/label/Label.h"
#include "platform/forms/controls/shapes/Line.h"
#include "platform/forms/controls/shapes/Shape.h"
#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/window/Geometry.h"

namespace controlstest {
namespace {

class FrameAndShapesTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Paired with the ReleaseDC in TearDown, which runs before the base fixture's teardown.
        m_hdc = win::GetDC(m_form->Window());
    }
    void TearDown() override {
        win::ReleaseDC(m_form->Window(), m_hdc);
        ControlTest::TearDown();
    }
    win::COLORREF FormPixel(int x, int y) {
        // Pumps first, so a paint queued by the last change is done before the pixel is read.
        win::test::pump();
        return win::GetPixel(m_hdc, x, y);
    }

    // A red line from (20, 30) to (40, 30) in the form's pixels, set through its members.
    ole::Ptr<forms::Line> RedLine() {
        const auto line = Site(forms::Line::Create(), "linA", {0, 0, 0, 0});
        // Pixel scale, so the coordinates set below are the form's pixels.
        m_form->SetScaleMode(3);
        const ole::Variant v{ole::Ptr<ole::Object>(line)};
        for (const auto& [member, value] :
             {std::pair{"X1", 20}, std::pair{"Y1", 30}, std::pair{"X2", 40}, std::pair{"Y2", 30}})
            ole::LetProperty(v, member, ole::Variant(float(value)));
        // COLORREF holds 0x00BBGGRR, so 0x0000FF is pure red, which reads back as RGB(255, 0, 0).
        line->SetBorderColor(ole::Variant(int32_t{0x0000FF}));
        return line;
    }

    win::HDC m_hdc;
    const win::COLORREF m_face = win::GetSysColor(win::COLOR_BTNFACE);
};

TEST_F(FrameAndShapesTest, DefaultsAndRangeErrors) {
    const ole::Variant frame{ole::Ptr<ole::Object>(forms::Frame::Create())};
    const ole::Variant line{ole::Ptr<ole::Object>(forms::Line::Create())};
    const ole::Variant shape{ole::Ptr<ole::Object>(forms::Shape::Create())};
    // CLng gives a signed 32-bit value, so each default colour is compared as int32_t.
    EXPECT_EQ(ole::CLng(ole::GetProperty(frame, "BackColor")), int32_t(0x8000000F));
    EXPECT_EQ(ole::CLng(ole::GetProperty(frame, "ForeColor")), int32_t(0x80000012));
    EXPECT_EQ(ole::CLng(ole::GetProperty(line, "BorderColor")), int32_t(0x80000008));
    EXPECT_EQ(ole::CLng(ole::GetProperty(shape, "BorderColor")), int32_t(0x80000008));
    EXPECT_EQ(ole::CLng(ole::GetProperty(shape, "FillStyle")), 1);
    EXPECT_EQ(ole::CLng(ole::GetProperty(shape, "BackStyle")), 0);
    EXPECT_EQ(ole::CLng(ole::GetProperty(line, "BorderWidth")), 1);
    const struct {
        const ole::Variant& object;
        const char* member;
        int32_t value;
    } rejected[] = {{shape, "FillStyle", 8}, {shape, "FillStyle", -1}, {line, "BorderWidth", 0},
                    {shape, "Shape", 6},     {line, "DrawMode", 17},   {frame, "BorderStyle", 2}};
    // Each value outside its member's range raises an invalid property value error.
    for (const auto& r : rejected)
        EXPECT_EQ(ErrorOf([&] { ole::LetProperty(r.object, r.member, ole::Variant(r.value)); }),
                  ole::ERR_INVALID_PROPERTY_VALUE)
            << r.member << " " << r.value;
    // Members a class does not have.
    for (const char* member : {"Left", "Width", "hWnd", "Move"})
        EXPECT_EQ(ErrorOf([&] { ole::GetProperty(line, member); }), ole::ERR_NO_MEMBER) << member;
    // A Shape has no window, so it has no hWnd; a Frame has no ScaleMode.
    EXPECT_EQ(ErrorOf([&] { ole::GetProperty(shape, "hWnd"); }), ole::ERR_NO_MEMBER);
    EXPECT_EQ(ErrorOf([&] { ole::GetProperty(frame, "ScaleMode"); }), ole::ERR_NO_MEMBER);
}

TEST_F(FrameAndShapesTest, FrameDrawsItsGroupAndPlacesChildrenFromItsOuterCorner) {
    const auto frame = Site(forms::Frame::Create(), "fraGroup", {10, 10, 110, 90});
    frame->SetCaption("Group");
    const auto text =
        Site(forms::TextBox::Create(), "txtIn", {0, 0, 40, 20}, ole::Ptr<ole::Object>(frame));
    win::RECT window;
    win::RECT client;
    win::GetWindowRect(frame->Window(), &window);
    win::GetClientRect(frame->Window(), &client);
    // Client size equals window size, so the frame draws its edge itself and children are placed
    // from its outer corner.
    EXPECT_EQ(client.right, window.right - window.left);
    EXPECT_EQ(client.bottom, window.bottom - window.top);
    // Left 0 is the frame's outer corner, not a point inside its border.
    EXPECT_FLOAT_EQ(text->Left(), 0.0f);
    // The etched frame: dark then light along the left edge, plain face inside.
    const win::COLORREF shadow = win::GetSysColor(win::COLOR_BTNSHADOW);
    const win::COLORREF highlight = win::GetSysColor(win::COLOR_BTNHIGHLIGHT);
    win::test::pump();
    const win::HDC hdc = win::GetDC(frame->Window());
    // Dark at x 0 then light at x 1 on the left edge; the frame is 100 by 80, so (98, 78) lies on
    // the dark line near its lower right.
    EXPECT_EQ(win::GetPixel(hdc, 0, 50), shadow);
    EXPECT_EQ(win::GetPixel(hdc, 1, 50), highlight);
    EXPECT_EQ(win::GetPixel(hdc, 98, 78), shadow);
    EXPECT_EQ(win::GetPixel(hdc, 50, 50), m_face);
    win::ReleaseDC(frame->Window(), hdc);
    // Disabled, its children take no input.
    frame->SetEnabled(false);
    // Disabling the frame stops its child from taking the focus.
    EXPECT_FALSE(text->CanTakeFocus());
}

TEST_F(FrameAndShapesTest, LineDrawsBothEndsAndLetsClicksThrough) {
    const auto line = RedLine();
    const ole::Variant v{ole::Ptr<ole::Object>(line)};
    EXPECT_FLOAT_EQ(ole::CSng(ole::GetProperty(v, "X2")), 40.0f);
    // Both ends, 20 and 40, are painted; 41 and the row below stay face colour, so the line is one
    // pixel thick.
    EXPECT_EQ(FormPixel(20, 30), win::RGB(255, 0, 0));
    EXPECT_EQ(FormPixel(40, 30), win::RGB(255, 0, 0));
    EXPECT_EQ(FormPixel(41, 30), m_face);
    EXPECT_EQ(FormPixel(30, 31), m_face);

    EventLog formLog;
    formLog.Attach(m_form);
    // The click lands on the line, yet the form gets the Click.
    win::test::click(m_form->Window(), {30, 30});
    win::test::pump();
    EXPECT_EQ(formLog.Count("Click"), 1u);
}

// The box a Line repaints and is hit in follows its pen: a wider pen paints all of its width at
// once, and a narrower one leaves nothing of the wider behind.
TEST_F(FrameAndShapesTest, LineBoxFollowsItsBorderWidth) {
    const auto line = RedLine();
    const ole::Variant v{ole::Ptr<ole::Object>(line)};
    // Four rows above the one-pixel line is still face colour.
    EXPECT_EQ(FormPixel(30, 26), m_face);
    ole::LetProperty(v, "BorderWidth", ole::Variant(int16_t{9}));
    const win::RECT box = line->PixelBounds();
    // A 9-pixel pen around y 30 covers rows 26 to 34, so the box must reach row 26 and bottom 35,
    // one past the last row.
    EXPECT_LE(box.top, 26);
    EXPECT_GE(box.bottom, 35);
    EXPECT_EQ(FormPixel(30, 26), win::RGB(255, 0, 0));
    EXPECT_EQ(FormPixel(30, 34), win::RGB(255, 0, 0));
    ole::LetProperty(v, "BorderWidth", ole::Variant(int16_t{1}));
    // Narrowing the pen again leaves nothing of the wide pen at row 26.
    EXPECT_EQ(FormPixel(30, 26), m_face);
    EXPECT_EQ(FormPixel(30, 30), win::RGB(255, 0, 0));
}

// Ends far beyond any screen are pinned to the coordinate range instead of overflowing.
TEST_F(FrameAndShapesTest, LineEndsBeyondTheCoordinateRangeArePinned) {
    const auto line = Site(forms::Line::Create(), "linA", {0, 0, 0, 0});
    m_form->SetScaleMode(3);
    const ole::Variant v{ole::Ptr<ole::Object>(line)};
    ole::LetProperty(v, "X1", ole::Variant(-1e30f));
    ole::LetProperty(v, "X2", ole::Variant(1e30f));
    ole::LetProperty(v, "Y2", ole::Variant(3e9f));
    // Each end is pinned to the limit on its own side: -1e30 to minus the limit, 1e30 and 3e9 to
    // the limit.
    EXPECT_FLOAT_EQ(ole::CSng(ole::GetProperty(v, "X1")), -float(win::kCoordinateLimit));
    EXPECT_FLOAT_EQ(ole::CSng(ole::GetProperty(v, "X2")), float(win::kCoordinateLimit));
    EXPECT_FLOAT_EQ(ole::CSng(ole::GetProperty(v, "Y2")), float(win::kCoordinateLimit));
    EXPECT_EQ(FormPixel(30, 0), m_face);
}

TEST_F(FrameAndShapesTest, ShapeFillsThenBorders) {
    const auto shape = Site(forms::Shape::Create(), "shpBox", {10, 10, 30, 30});
    shape->SetBorderColor(ole::Variant(int32_t{0x0000FF}));
    // FillStyle starts at 1, so the inside shows the form and only the one-pixel border from 10 to
    // 29 is red.
    EXPECT_EQ(FormPixel(10, 10), win::RGB(255, 0, 0));
    EXPECT_EQ(FormPixel(29, 29), win::RGB(255, 0, 0));
    EXPECT_EQ(FormPixel(30, 30), m_face);
    EXPECT_EQ(FormPixel(20, 20), m_face);
    // FillStyle 0 fills the inside with FillColor, green here.
    shape->SetFillStyle(0);
    shape->SetFillColor(ole::Variant(int32_t{0x00FF00}));
    EXPECT_EQ(FormPixel(20, 20), win::RGB(0, 255, 0));
    EXPECT_EQ(FormPixel(28, 28), win::RGB(0, 255, 0));
    EXPECT_EQ(FormPixel(29, 29), win::RGB(255, 0, 0));
    // BorderStyle 0 drops the border, so the fill now reaches the corner pixel at 29.
    shape->SetBorderStyle(0);
    EXPECT_EQ(FormPixel(29, 29), win::RGB(0, 255, 0));
    EXPECT_EQ(FormPixel(30, 30), m_face);
}

// A wide border lies inside the shape, so a repaint of the bounds alone paints all of it and one
// beside them finds nothing of it to lose.
TEST_F(FrameAndShapesTest, AWideShapeBorderLiesWithinTheBounds) {
    const auto shape = Site(forms::Shape::Create(), "shpBox", {100, 100, 200, 160});
    shape->SetBorderColor(ole::Variant(int32_t{0x0000FF}));
    // A 9-pixel border inside the 100 by 60 box covers 100..108 and 191..199 across, 100..108 and
    // 151..159 down, as the table below checks.
    shape->SetBorderWidth(9);
    const win::COLORREF red = win::RGB(255, 0, 0);
    const struct {
        int x;
        int y;
        bool border;
    } pixels[] = {{99, 130, false},  {100, 130, true}, {108, 130, true}, {109, 130, false},
                  {190, 130, false}, {191, 130, true}, {199, 130, true}, {200, 130, false},
                  {150, 99, false},  {150, 100, true}, {150, 108, true}, {150, 109, false},
                  {150, 150, false}, {150, 151, true}, {150, 159, true}, {150, 160, false}};
    for (const auto& p : pixels)
        EXPECT_EQ(FormPixel(p.x, p.y), p.border ? red : m_face) << p.x << "," << p.y;

    // Repaints only a strip just left of the shape; the border must neither lose pixels inside the
    // bounds nor gain any outside them.
    const win::RECT beside{97, 125, 100, 135};
    win::InvalidateRect(m_form->Window(), &beside, win::TRUE);
    EXPECT_EQ(FormPixel(98, 130), m_face);
    EXPECT_EQ(FormPixel(100, 130), red);
}

// Whatever the figure, pen or line, every pixel a windowless control paints lies within the
// bounds the container repaints and invalidates it by.
TEST_F(FrameAndShapesTest, WindowlessControlsPaintOnlyWithinTheirBounds) {
    // The whole form repaints, so nothing is left out by the update region.
    const auto outside = [&](const win::RECT& bounds) {
        // Invalidates the whole form, so every pixel checked below has just been repainted.
        win::InvalidateRect(m_form->Window(), nullptr, win::TRUE);
        win::test::pump();
        int count = 0;
        // A 12-pixel margin round the bounds, wider than half of the 9-pixel pen, so any stray
        // pixel is counted.
        for (int y = bounds.top - 12; y < bounds.bottom + 12; ++y) {
            for (int x = bounds.left - 12; x < bounds.right + 12; ++x) {
                const bool inside =
                    x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
                // Counts each pixel outside the bounds that is not face colour.
                count += !inside && win::GetPixel(m_hdc, x, y) != m_face;
            }
        }
        return count;
    };
    // Every kind 0 to 5 with widths 1, 2 and 9 and border styles 1, 3 and 6, each on a solid fill.
    for (const int16_t kind : {0, 1, 2, 3, 4, 5}) {
        for (const int16_t width : {1, 2, 9}) {
            for (const int16_t style : {1, 3, 6}) {
                const auto shape = Site(forms::Shape::Create(), "shpBox", {40, 40, 100, 80});
                shape->SetShape(kind);
                shape->SetBorderWidth(width);
                shape->SetBorderStyle(style);
                shape->SetFillStyle(0);
                win::test::pump();
                EXPECT_EQ(outside(shape->PixelBounds()), 0)
                    << "shape " << kind << " width " << width << " style " << style;
                // Removed so the next combination can reuse the name and starts on a clean form.
                m_form->Remove("shpBox");
                win::test::pump();
            }
        }
    }
    // Pixel scale for the line ends set below.
    m_form->SetScaleMode(3);
    for (const int16_t width : {1, 2, 9}) {
        const auto line = Site(forms::Line::Create(), "linA", {0, 0, 0, 0});
        const ole::Variant v{ole::Ptr<ole::Object>(line)};
        for (const auto& [member, value] :
             {std::pair{"X1", 40}, std::pair{"Y1", 40}, std::pair{"X2", 90}, std::pair{"Y2", 70}})
            ole::LetProperty(v, member, ole::Variant(float(value)));
        line->SetBorderWidth(width);
        win::test::pump();
        EXPECT_EQ(outside(line->PixelBounds()), 0) << "line width " << width;
        m_form->Remove("linA");
        win::test::pump();
    }
}

} // namespace
} // namespace controlstest
