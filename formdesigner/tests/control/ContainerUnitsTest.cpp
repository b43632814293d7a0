// Controls inside containers, whatever the designer's units: a frame has no scale of its own and
// places its children in twips, a picture box in its own ScaleMode. Each control is hit, banded,
// shown with handles, dragged and nudged where its window shows.

#include "DesignerFixture.h"

#include "shared/util/ColorUtils.h"

#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/Win.h"
#include "platform/win/test/Snapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace layoutdesk::test {
namespace {

using testing::ElementsAre;

// Frame1 at pixels (100, 60)-(300, 220) of the surface and Command1 at its twips (300, 450)-
// (1500, 900); Frame2 inside Frame1 with Command2; Picture1 in pixels with Command3.
class ContainerUnitsTest : public InUnitsFixture {
protected:
    void SetUp() override {
        InUnitsFixture::SetUp();
        frame = AddAt("VB.Frame", "Frame1", {100, 60, 300, 220});
        command = Add("VB.CommandButton", "Command1", {300, 450, 1500, 900}, frame);
        inner = Add("VB.Frame", "Frame2", {1650, 300, 2850, 2100}, frame);
        nested = Add("VB.CommandButton", "Command2", {150, 300, 900, 750}, inner);
        picture = AddAt("VB.PictureBox", "Picture1", {10, 100, 90, 190});
        ole::LetProperty(ole::Variant(picture), "ScaleMode", ole::Variant(int16_t{3}));
        inPicture = Add("VB.CommandButton", "Command3", {5, 10, 60, 40}, picture);
        Designer().LetMode(ksModeSelect);
        Designer().LetShowGrid(false);
        Events();
    }
    void TearDown() override {
        frame = command = inner = nested = picture = inPicture = nullptr;
        DesignerFixture::TearDown();
    }
    // Added to the surface at its client pixels, in the designer's units.
    ole::Ptr<forms::Control> AddAt(std::string_view progId, const std::string& name,
                                   const win::RECT& pixels) {
        ole::Ptr<forms::Control> control = Add(progId, name, {});
        const auto units = [&](int32_t v) {
            return ole::Variant(
                Designer().ConvertX(static_cast<float>(v), kPixels, Designer().ScaleMode()));
        };
        std::array<ole::Variant, 4> move{units(pixels.left), units(pixels.top),
                                         units(pixels.right - pixels.left),
                                         units(pixels.bottom - pixels.top)};
        ole::CallMethod(ole::Variant(control), "Move", move);
        win::test::pump();
        return control;
    }
    // Where the control's own window shows, in the surface's client pixels.
    win::RECT Shown(const ole::Ptr<forms::Control>& control) {
        win::RECT r{};
        win::GetWindowRect(control->Window(), &r);
        win::POINT corners[] = {{r.left, r.top}, {r.right, r.bottom}};
        for (win::POINT& corner : corners)
            win::ScreenToClient(Surface(), &corner);
        return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    static win::POINT Centre(const win::RECT& r) {
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    ole::Ptr<forms::Control> frame, command, inner, nested, picture, inPicture;
};

TEST_P(ContainerUnitsTest, AControlIsHitBandedAndHandledWhereItShows) {
    const win::COLORREF handleFill = shared::TranslateColor(0x8000000D);
    for (const auto& control : {command, nested, inPicture}) {
        const std::string name = control->Name();
        SCOPED_TRACE(name);
        const win::RECT shown = Shown(control);
        Designer().DeselectAllControl();
        Click(Centre(shown));
        EXPECT_THAT(Selected(), ElementsAre(name));
        win::test::pump();
        const win::test::Snapshot surface = win::test::CaptureClient(Surface());
        EXPECT_EQ(win::test::PixelOf(surface, shown.left - 4, shown.top - 4), handleFill);
        EXPECT_EQ(win::test::PixelOf(surface, shown.right + 3, shown.bottom + 3), handleFill);

        const ole::Ptr<ole::Object> container = control->Container();
        Designer().DeselectAllControl();
        Designer().SelectControlsInRect(
            {shown.left + 2, shown.top + 2, shown.left + 4, shown.top + 4}, container);
        EXPECT_THAT(Selected(), ElementsAre(name));
        // A band clear of it, right of the container, takes nothing.
        Designer().DeselectAllControl();
        Designer().SelectControlsInRect({Shown(frame).right + 1, 0, 1000, 1000}, container);
        EXPECT_THAT(Selected(), ElementsAre());
    }
}

INSTANTIATE_TEST_SUITE_P(Units, ContainerUnitsTest,
                         testing::Values(Units{"Pixel"}, Units{"Point"}, Units{"Inch"}), UnitsName);

// In pixels a drag, a nudge and a snap to the grid move Command1 in its frame's twips by what the
// mouse and the keys did, and a band drawn in the frame is reported in twips.
class FrameInPixelsTest : public ContainerUnitsTest {};

TEST_P(FrameInPixelsTest, MovesAndBandsAreInTheFramesTwips) {
    const win::RECT shown = Shown(command);
    const win::POINT from = Centre(shown);
    Drag(from, {from.x + 10, from.y + 4});
    EXPECT_EQ(Geometry(command), "450,510,1200,450");
    win::test::keyPress(win::VK_RIGHT, win::test::Modifiers::Control);
    win::test::pump();
    EXPECT_EQ(Geometry(command), "465,510,1200,450");
    // The 8-pixel grid is 120 twips in the frame.
    Designer().LetAlignToGrid(true);
    Drag({from.x + 11, from.y + 4}, {from.x + 12, from.y + 4});
    EXPECT_EQ(Geometry(command), "480,480,1200,450");
    Designer().LetMode(ksModeDraw);
    Events();
    const win::RECT outer = Shown(frame);
    Drag({outer.left + 20, outer.top + 100}, {outer.left + 30, outer.top + 106});
    EXPECT_THAT(Events(), testing::Contains(testing::MatchesRegex(
                              "RubberBandEnd\\([0-9]+, [0-9]+, 150, 90, Frame1\\)")));
}

INSTANTIATE_TEST_SUITE_P(Pixel, FrameInPixelsTest, testing::Values(Units{"Pixel"}), UnitsName);

} // namespace
} // namespace layoutdesk::test
