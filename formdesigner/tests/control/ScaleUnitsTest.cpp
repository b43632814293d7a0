/*
 * Runs the designer's hit testing and click handling once per scale unit the suite lists. Controls
 * sit at fixed pixel positions converted into the current unit, so the same screen points are
 * tested under every unit. SetUp adds a command button and a line, makes them visible, places them
 * through X and Y, switches to select mode and reads Events() once to set aside what setup raised.
 * Because a press and release can re-apply the whole-unit frame, each handle case calls Place
 * again before the next.
 */
#include "DesignerFixture.h"

#include "platform/forms/scale/ScaleMode.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace layoutdesk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Whatever the container's units, Command1 at pixels (23, 21)-(97, 59) and Line1 from (131, 33)
// to (229, 91), both off every whole unit, in select mode.
class ScaleUnitsTest : public InUnitsFixture {
protected:
    void SetUp() override {
        InUnitsFixture::SetUp();
        // Both controls go on the form with the designer's extender, and the returned pointers are
        // kept for the late-bound calls below.
        button = GetForm().Add("VB.CommandButton", "Command1", DesignerExtender());
        line = GetForm().Add("VB.Line", "Line1", DesignerExtender());
        for (const auto& control : {button, line})
            ole::LetProperty(ole::Variant(control), "Visible", ole::Variant(true));
        Place();
        Designer().LetMode(ksModeSelect);
        // Reading the log here means each test's Events() and EventNames() show only what the test
        // itself raised.
        Events();
    }
    void TearDown() override {
        // Both pointers are cleared before the base teardown runs, so the fixture holds no control
        // reference past that point.
        button = line = nullptr;
        DesignerFixture::TearDown();
    }
    float X(int32_t pixels) {
        // The unit is read from the designer on each call through Mode(), so one fixture serves
        // every instantiated unit.
        return Designer().ConvertX(static_cast<float>(pixels), kPixels, Mode());
    }
    float Y(int32_t pixels) {
        return Designer().ConvertY(static_cast<float>(pixels), kPixels, Mode());
    }
    int32_t Mode() { return Designer().ScaleMode(); }
    // A press and release on a handle applies the whole-unit frame again; each case starts over.
    void Place() {
        // Move takes left, top, width and height; width is X(97) - X(23) rather than X(74), so the
        // right edge lands exactly where pixel 97 converts even when the conversion is not linear
        // from zero.
        std::array<ole::Variant, 4> move{ole::Variant(X(23)), ole::Variant(Y(21)),
                                         ole::Variant(X(97) - X(23)), ole::Variant(Y(59) - Y(21))};
        ole::CallMethod(ole::Variant(button), "Move", move);
        const ole::Variant target(line);
        ole::LetProperty(target, "X1", ole::Variant(X(131)));
        ole::LetProperty(target, "Y1", ole::Variant(Y(33)));
        ole::LetProperty(target, "X2", ole::Variant(X(229)));
        ole::LetProperty(target, "Y2", ole::Variant(Y(91)));
        // Messages are pumped so the new frames reach the windows before any press is hit-tested.
        win::test::pump();
    }
    bool BandStarted(const std::vector<std::string>& names) {
        // A band start would mean the press fell through to the surface instead of landing on a
        // control.
        return std::ranges::find(names, "RubberBandStart") != names.end();
    }

    ole::Ptr<forms::Control> button;
    ole::Ptr<forms::Control> line;
};

TEST_P(ScaleUnitsTest, AClickInsideAControlSelectsAndMovesIt) {
    // (60, 40) lies inside the button's (23, 21)-(97, 59).
    Click({60, 40});
    EXPECT_THAT(Selected(), ElementsAre("Command1"));
    const std::vector<std::string> first = Events();
    // The events keep the point in scale units as it came.
    EXPECT_THAT(first, Contains("MouseDown(1, 0, " + ole::CStr(ole::Variant(X(60))) + ", " +
                                ole::CStr(ole::Variant(Y(40))) + ")"));
    EXPECT_THAT(first, Not(Contains(testing::StartsWith("RubberBand"))));

    // A second click on the already selected control keeps a single selection and still starts no
    // band.
    Click({60, 40});
    EXPECT_THAT(Selected(), ElementsAre("Command1"));
    EXPECT_FALSE(BandStarted(EventNames()));

    // The drag starts inside the button and goes 100 pixels right, so the button moves instead of
    // a band opening, and Left must end past X(23).
    Drag({60, 40}, {160, 140});
    const std::vector<std::string> names = EventNames();
    EXPECT_FALSE(BandStarted(names));
    EXPECT_THAT(names, Contains("ControlMoved"));
    EXPECT_GT(ole::CSng(ole::GetProperty(ole::Variant(button), "Left")), X(23));
}

TEST_P(ScaleUnitsTest, EveryGrabHandleAndLineEndIsHit) {
    const struct {
        const char* name;
        win::POINT pt;
        int32_t code;
    } cases[] = {
        {"Command1", {20, 40}, HitLeft},         {"Command1", {60, 18}, HitTop},
        {"Command1", {100, 40}, HitRight},       {"Command1", {60, 62}, HitBottom},
        {"Command1", {20, 18}, HitTopLeft},      {"Command1", {100, 18}, HitTopRight},
        {"Command1", {100, 62}, HitBottomRight}, {"Command1", {20, 62}, HitBottomLeft},
        {"Command1", {60, 40}, HitBody},         {"Line1", {131, 33}, HitLineStart},
        {"Line1", {229, 91}, HitLineEnd},        {"Line1", {180, 62}, HitLineBody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.pt.x << "," << c.pt.y);
        // Only the target is selected, so the hit code is checked against that control's handles
        // alone.
        Designer().DeselectAllControl();
        Designer().SelectControl(ole::Variant(std::string(c.name) == "Line1" ? line : button));
        Press(c.pt);
        // The hit code is read between press and release, while the grab is still in progress.
        EXPECT_EQ(Designer().CurrentHitCode(), c.code);
        Release(c.pt);
        EXPECT_THAT(Selected(), ElementsAre(c.name));
        EXPECT_FALSE(BandStarted(EventNames()));
        Place();
    }
}

INSTANTIATE_TEST_SUITE_P(Units, ScaleUnitsTest,
                         testing::Values(Units{"Twip"}, Units{"Point"}, Units{"Pixel"},
                                         Units{"Inch"}, Units{"Millimeter"}, Units{"Centimeter"},
                                         Units{"Character"}, Units{"User"}),
                         UnitsName);

} // namespace
} // namespace layoutdesk::test
