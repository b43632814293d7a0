/*
 * Tests keyboard nudging on the designer in select mode. Ctrl+arrow moves every selected, unlocked
 * control by one pixel of its container, and Shift+arrow resizes it. Every other combination, and
 * any key in run mode, only reaches the host as a Keydown event. The fixture adds two buttons and
 * selects both, then drains the event log so that each test sees only its own events. The helpers
 * press a key, pump messages so the designer has handled it, and filter the log.
 */
#include "DesignerFixture.h"

#include "formdesigner/control/LateReads.h"

#include "platform/forms/form/Form.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/Win.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace layoutdesk::test {
namespace {

using testing::ElementsAre;
using win::test::Modifiers;

class NudgeTest : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        a = Add("VB.CommandButton", "CmdA", {300, 300, 1200, 600});
        b = Add("VB.CommandButton", "CmdB", {300, 900, 1200, 1200});
        Designer().LetMode(ksModeSelect);
        Designer().SelectControl(ole::Variant(a));
        Designer().SelectControl(ole::Variant(b));
        // Drains the events raised while adding and selecting, so the tests see only what their
        // keys cause.
        Events();
    }
    void TearDown() override {
        a = b = nullptr;
        DesignerFixture::TearDown();
    }
    void Key(int vk, Modifiers modifiers = Modifiers::None) {
        win::test::keyPress(vk, modifiers);
        // Pumping lets the designer handle the key before the test reads geometry or events.
        win::test::pump();
    }

    // The designer's events without the modifier keys' own and without KeyUp.
    std::vector<std::string> KeyEvents() {
        std::vector<std::string> events = Events();
        // Keydown(16 and Keydown(17 are Shift and Control themselves, so only the arrow's own
        // Keydown is left.
        std::erase_if(events, [](const std::string& e) {
            return e.starts_with("KeyUp") || e.starts_with("Keydown(16") ||
                   e.starts_with("Keydown(17");
        });
        return events;
    }
    std::vector<std::string> KeyEventNames() {
        std::vector<std::string> names;
        for (const std::string& e : KeyEvents())
            names.push_back(e.substr(0, e.find('(')));
        return names;
    }

    ole::Ptr<forms::Control> a, b;
};

TEST_F(NudgeTest, CtrlArrowMovesEachUnlockedControlByOnePixel) {
    Key(win::VK_RIGHT, Modifiers::Control);
    // Geometry is left, top, width and height in twips, and one pixel is 15 twips, so CmdA's left
    // goes from 300 to 315.
    EXPECT_EQ(Geometry(a), "315,300,900,300");
    EXPECT_EQ(Geometry(b), "315,900,900,300");
    // Each control raises Moving then Moved, in selection order, and the host's Keydown (39 =
    // right, 2 = Ctrl) comes last.
    EXPECT_THAT(KeyEvents(),
                ElementsAre("ControlMoving(CmdA, 315, 300, 900, 300)", "ControlMoved(CmdA)",
                            "ControlMoving(CmdB, 315, 900, 900, 300)", "ControlMoved(CmdB)",
                            "Keydown(39, 2)"));
    EXPECT_EQ(win::GetFocus(), Surface());

    // With CmdA locked, Ctrl+Up moves only CmdB, from 900 to 885, giving a single Moving/Moved
    // pair.
    Designer().LockControls(ksScopeThis, ole::Variant(a));
    Key(win::VK_UP, Modifiers::Control);
    EXPECT_EQ(Geometry(a), "315,300,900,300");
    EXPECT_EQ(Geometry(b), "315,885,900,300");
    EXPECT_THAT(KeyEventNames(), ElementsAre("ControlMoving", "ControlMoved", "Keydown"));
}

TEST_F(NudgeTest, OtherCombinationsOnlyReachTheHost) {
    Key(win::VK_RIGHT, Modifiers::Control | Modifiers::Shift);
    Key(win::VK_RIGHT);
    Designer().LetMode(ksModeRun);
    // Focus goes back to the surface so that the run-mode key reaches it.
    win::SetFocus(Surface());
    Events();
    Key(win::VK_RIGHT, Modifiers::Control);
    EXPECT_THAT(KeyEventNames(), testing::Each("Keydown"));
    EXPECT_EQ(Geometry(a), "300,300,900,300");
}

TEST_F(NudgeTest, ShiftArrowSizesButNeverToNothing) {
    auto thin = Add("VB.CommandButton", "Thin", {300, 1500, 315, 1800});
    auto line = AddLine("Line1", {1500, 300, 2400, 300});
    Designer().DeselectAllControl();
    Designer().SelectControl(ole::Variant(thin));
    Events();
    Key(win::VK_LEFT, Modifiers::Shift);
    // The button is one pixel (15 twips) wide, so Shift+Left leaves its width at 15 rather than 0.
    EXPECT_EQ(Geometry(thin), "300,1500,15,300");
    EXPECT_THAT(KeyEventNames(), ElementsAre("ControlResized", "Keydown"));

    Designer().DeselectAllControl();
    Designer().SelectControl(ole::Variant(line));
    Key(win::VK_DOWN, Modifiers::Shift);
    // For a Line, Shift+Down moves only its end: Y2 goes from 300 to 315 and Y1 stays.
    EXPECT_EQ(ole::CStr(ReadMember(line, "Y1")), "300");
    EXPECT_EQ(ole::CStr(ReadMember(line, "Y2")), "315");
}

// A Line reports its moved start and its unchanged signed extents.
TEST_F(NudgeTest, ALineMovedByKeyReportsItsSignedExtents) {
    auto line = AddLine("Line1", {2400, 1500, 1500, 2100});
    Designer().DeselectAllControl();
    Designer().SelectControl(ole::Variant(line));
    Events();
    Key(win::VK_RIGHT, Modifiers::Control);
    // The Line moves to X1 2415 and reports its extents X2 - X1 = 1515 - 2415 = -900 and Y2 - Y1 =
    // 600.
    EXPECT_THAT(KeyEvents(), ElementsAre("ControlMoving(Line1, 2415, 1500, -900, 600)",
                                         "ControlMoved(Line1)", "Keydown(39, 2)"));
    EXPECT_EQ(ole::CStr(ReadMember(line, "X1")), "2415");
    EXPECT_EQ(ole::CStr(ReadMember(line, "X2")), "1515");
}

TEST_F(NudgeTest, TheStepIsOnePixelOfTheSelectionsContainer) {
    auto picture = Add("VB.PictureBox", "Picture1", {1500, 1500, 3000, 3000});
    // ScaleMode 3 is pixels, so Inner's rectangle is in pixels and the step is one unit: its left
    // goes from 10 to 11.
    ole::LetProperty(ole::Variant(picture), "ScaleMode", ole::Variant(int16_t{3}));
    auto inner = Add("VB.CommandButton", "Inner", {10, 10, 40, 30}, picture);
    Designer().DeselectAllControl();
    Designer().SelectControl(ole::Variant(inner));
    Key(win::VK_RIGHT, Modifiers::Control);
    EXPECT_EQ(Geometry(inner), "11,10,30,20");
}

// A scale the surface's code sets makes the step and the hit tolerance one and two pixels of it,
// across and down: two units a pixel across, half a unit down.
TEST_F(NudgeTest, TheStepAndToleranceFollowAUserScaleSetInCode) {
    Designer().SetScaleWidth(600);
    Designer().SetScaleHeight(100);
    const auto place = [&] {
        win::RECT r{};
        win::GetWindowRect(a->Window(), &r);
        return win::POINT{r.left, r.top};
    };
    const win::POINT before = place();
    Key(win::VK_RIGHT, Modifiers::Control);
    Key(win::VK_DOWN, Modifiers::Control);
    // Each key moves the window by one screen pixel, however many scale units that is.
    EXPECT_EQ(place().x, before.x + 1);
    EXPECT_EQ(place().y, before.y + 1);
    // Across, one pixel is 600 / 300 = 2 units, so a two-pixel tolerance is 4.
    EXPECT_FLOAT_EQ(Designer().HitTolerance(), 4);
}

// Selected controls removed from the form, the first one among them, are purged on the way; the
// others are still handled and the host still hears the key.
TEST_F(NudgeTest, RemovedSelectedControlsAreSkipped) {
    auto c = Add("VB.CommandButton", "CmdC", {300, 1500, 1200, 1800});
    auto d = Add("VB.CommandButton", "CmdD", {300, 2100, 1200, 2400});
    Designer().SelectControl(ole::Variant(c));
    Designer().SelectControl(ole::Variant(d));
    // CmdA is the first of the selected controls, so it is the first one met and purged.
    GetForm().RemoveAdded(a);
    GetForm().RemoveAdded(c);
    win::test::pump();
    Events();
    Key(win::VK_DOWN, Modifiers::Control);
    EXPECT_EQ(Geometry(b), "300,915,900,300");
    EXPECT_EQ(Geometry(d), "300,2115,900,300");
    // Only CmdB and CmdD are left selected once the removed controls are purged.
    EXPECT_EQ(Designer().GetSelectedControls()->Count(), 2);
    EXPECT_THAT(KeyEvents(), testing::Contains("Keydown(40, 2)"));
}

} // namespace
} // namespace layoutdesk::test
