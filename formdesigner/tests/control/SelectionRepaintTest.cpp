/*
 * Checks that every selection, lock, handle-style, mode, layout and input change leaves the
 * surface's pixels equal to those of a forced full repaint. Changes maps a name to a lambda that
 * performs the change. ChangeNames turns each map key into one test instance, and the test looks
 * its lambda up again by GetParam. The test runs the change and captures the pumped client area.
 * It then invalidates and erases the surface with all its children, captures again, and compares
 * the two snapshots under a name built from the change.
 */
#include "DesignerFixture.h"

#include "platform/forms/form/Form.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/Win.h"
#include "platform/win/paint/Paint.h"
#include "platform/win/test/Snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace layoutdesk::test {
namespace {

// Whatever changes the selection, the locked set or how handles look leaves the surface as a
// full repaint would paint it: no handle missing, none left behind. Each case starts from Command1
// (windowed) and Label1 (windowless) selected, Label1 locked, with Frame1 holding Inner beside
// them.
class SelectionRepaintTest : public OneButtonFixture,
                             public testing::WithParamInterface<const char*> {
public:
    // The changes by name; each runs on a fresh fixture.
    static const std::map<std::string, std::function<void(SelectionRepaintTest&)>>& Changes();

protected:
    void SetUp() override {
        OneButtonFixture::SetUp();
        // Pixels (20, 80)-(100, 100), (150, 20)-(290, 190) and (170, 50)-(250, 80).
        label = Add("VB.Label", "Label1", {300, 1200, 1500, 1500});
        frame = Add("VB.Frame", "Frame1", {2250, 300, 4350, 2850});
        // Inner's twips are relative to Frame1: 300/15 = 20 and 450/15 = 30 pixels added to the
        // frame's (150, 20) give (170, 50).
        inner = Add("VB.CommandButton", "Inner", {300, 450, 1500, 900}, frame);
        Designer().LetMode(ksModeSelect);
        Designer().SelectControl(ole::Variant(button));
        Designer().SelectControl(ole::Variant(label));
        Designer().LockControls(ksScopeThis, ole::Variant(label));
        // Messages are pumped so the initial painting is finished before any change runs.
        win::test::pump();
    }
    void TearDown() override {
        label = frame = inner = nullptr;
        OneButtonFixture::TearDown();
    }

    win::test::Snapshot Shown() {
        // Pending paints are run first; a capture without them would show a half-updated surface.
        win::test::pump();
        return win::test::CaptureClient(Surface());
    }
    win::test::Snapshot Repainted() {
        // Invalidating with erase across all children makes every window paint from scratch, so
        // the capture that follows is the reference image.
        win::RedrawWindow(Surface(), nullptr, {},
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
        return Shown();
    }
    static ole::Variant Var(const ole::Ptr<forms::Control>& control) {
        return ole::Variant(control);
    }
    ole::Ptr<forms::Control> label;
    ole::Ptr<forms::Control> frame;
    ole::Ptr<forms::Control> inner;
};

const std::map<std::string, std::function<void(SelectionRepaintTest&)>>&
SelectionRepaintTest::Changes() {
    using T = SelectionRepaintTest;
    // A function-local static is built once, so the key strings that ChangeNames hands out as
    // c_str pointers live for the whole run.
    static const std::map<std::string, std::function<void(T&)>> changes{
        {"SelectControl",
         [](T& t) {
             // Command2 lands at pixels (20, 120)-(100, 160), below Label1.
             t.Designer().SelectControl(
                 t.Var(t.Add("VB.CommandButton", "Command2", {300, 1800, 1500, 2400})));
         }},
        {"DeselectControl", [](T& t) { t.Designer().DeselectControl(t.Var(t.button)); }},
        {"DeselectAllControl", [](T& t) { t.Designer().DeselectAllControl(); }},
        {"SelectNextControl", [](T& t) { t.Designer().SelectNextControl(); }},
        {"SelectPreviousControl", [](T& t) { t.Designer().SelectPreviousControl(); }},
        {"SelectControlsInRectOnTheSurface",
         [](T& t) {
             // Deselecting and pumping first removes the old handles, so only the rectangle
             // selection is compared.
             t.Designer().DeselectAllControl();
             win::test::pump();
             // The rectangle (10, 10)-(110, 110) encloses Label1's (20, 80)-(100, 100).
             t.Designer().SelectControlsInRect({10, 10, 110, 110}, {});
         }},
        {"SelectControlsInRectInAFrame",
         [](T& t) {
             t.Designer().DeselectAllControl();
             win::test::pump();
             // Frame1 is passed as the container, and the rectangle (160, 40)-(260, 90) encloses
             // Inner at (170, 50)-(250, 80).
             t.Designer().SelectControlsInRect({160, 40, 260, 90}, t.frame);
         }},
        {"LockThis", [](T& t) { t.Designer().LockControls(ksScopeThis, t.Var(t.button)); }},
        {"LockSelected", [](T& t) { t.Designer().LockControls(ksScopeSelected, {}); }},
        {"LockAll", [](T& t) { t.Designer().LockControls(ksScopeAll, {}); }},
        {"UnlockThis", [](T& t) { t.Designer().UnlockControls(ksScopeThis, t.Var(t.label)); }},
        {"UnlockSelected", [](T& t) { t.Designer().UnlockControls(ksScopeSelected, {}); }},
        {"UnlockAll", [](T& t) { t.Designer().UnlockControls(ksScopeAll, {}); }},
        {"UnlockOneAfterLockAll",
         [](T& t) {
             // The lock-all repaint is pumped out before the single unlock, so the change under
             // test is only the unlock.
             t.Designer().LockControls(ksScopeAll, {});
             win::test::pump();
             t.Designer().UnlockControls(ksScopeThis, t.Var(t.button));
         }},
        {"RemoveASelectedWindowedControl",
         [](T& t) { t.GetForm().RemoveAdded(std::exchange(t.button, nullptr)); }},
        {"RemoveASelectedWindowlessControl",
         [](T& t) { t.GetForm().RemoveAdded(std::exchange(t.label, nullptr)); }},
        {"MoveASelectedControlIntoAFrame",
         [](T& t) { ole::SetProperty(t.Var(t.label), "Container", ole::Variant(t.frame)); }},
        {"MoveTheFrameOfASelectedControl",
         [](T& t) {
             t.Designer().DeselectAllControl();
             // Only Inner is selected when its frame moves, from Left 2250 to 2000 twips, so its
             // handles must move with the frame.
             t.Designer().SelectControl(t.Var(t.inner));
             win::test::pump();
             ole::LetProperty(t.Var(t.frame), "Left", ole::Variant(2000.0F));
         }},
        {"LetHandleColor", [](T& t) { t.Designer().LetHandleColor(0x00FF00); }},
        {"LetHandleBorderColor", [](T& t) { t.Designer().LetHandleBorderColor(0x00FF00); }},
        {"LetHandleSizeX", [](T& t) { t.Designer().LetHandleSizeX(45); }},
        {"LetHandleSizeY", [](T& t) { t.Designer().LetHandleSizeY(300); }},
        {"LetShowGrid", [](T& t) { t.Designer().LetShowGrid(false); }},
        {"LetGridSizeX", [](T& t) { t.Designer().LetGridSizeX(240); }},
        {"LetForeColor", [](T& t) { t.Designer().LetForeColor(0x00FF00); }},
        {"LetBackColor", [](T& t) { t.Designer().LetBackColor(0x00FF00); }},
        {"ModeDraw", [](T& t) { t.Designer().LetMode(ksModeDraw); }},
        {"ModeRun", [](T& t) { t.Designer().LetMode(ksModeRun); }},
        {"LoadLayout",
         [](T& t) {
             // The layout goes to a temporary file, Command1 is removed, and then the saved layout
             // is loaded back; the file is deleted afterwards.
             const std::string path =
                 (std::filesystem::temp_directory_path() / "layoutdesk-SelectionRepaint.ksf")
                     .string();
             t.Designer().SaveLayout(path);
             t.GetForm().RemoveAdded(std::exchange(t.button, nullptr));
             t.Designer().LoadLayout(path);
             std::filesystem::remove(path);
         }},
        {"ClickAControl",
         [](T& t) {
             // (190, 60) lies inside Inner at (170, 50)-(250, 80).
             t.Click({190, 60});
         }},
        {"CtrlClickASelectedControl",
         [](T& t) {
             // Control is held only around the click and released after it.
             win::test::keyDown(win::VK_CONTROL);
             t.Click({60, 40});
             win::test::keyUp(win::VK_CONTROL);
         }},
        {"ClickTheSurface",
         [](T& t) {
             // (120, 150) lies outside both Label1 and Frame1, which starts at x = 150.
             t.Click({120, 150});
         }},
        {"ClickTheSurfaceAsTheFocusLeavingMovesALabel",
         [](T& t) {
             // Alone, so no other control's handles cover its old place.
             t.Designer().DeselectControl(t.Var(t.button));
             // Top 2400 twips moves Label1 to pixel row 160, away from its old place at row 80.
             t.FocusElsewhere(
                 [&t] { ole::LetProperty(t.Var(t.label), "Top", ole::Variant(2400.0F)); });
             t.Click({120, 150});
         }},
        {"BandOverControls",
         [](T& t) {
             // The band from (5, 5) to (110, 110) encloses Label1.
             t.Drag({5, 5}, {110, 110});
         }},
        {"TabKey", [](T&) { win::test::keyPress(win::VK_TAB); }},
    };
    return changes;
}

TEST_P(SelectionRepaintTest, LeavesWhatAFullRepaintShows) {
    // at throws for an unknown name; every parameter comes from the same map's keys, so each one
    // is found.
    Changes().at(GetParam())(*this);
    // The surface as the change left it is captured before Repainted invalidates it; swapping the
    // order would compare two repaints.
    const win::test::Snapshot shown = Shown();
    const win::test::SnapshotDiff diff = win::test::CompareSnapshots(
        shown, Repainted(), std::string("SelectionRepaint-") + GetParam());
    EXPECT_TRUE(diff.identical) << diff.Describe();
}

// The pointers refer to keys of the static map, so they stay valid after Changes() returns.
std::vector<const char*> ChangeNames() {
    std::vector<const char*> names;
    for (const auto& [name, change] : SelectionRepaintTest::Changes())
        names.push_back(name.c_str());
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryChange, SelectionRepaintTest, testing::ValuesIn(ChangeNames()),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Each key is plain letters, so it serves directly as the test's
                             // name.
                             return std::string(info.param);
                         });

} // namespace
} // namespace layoutdesk::test
