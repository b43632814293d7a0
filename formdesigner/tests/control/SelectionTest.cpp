/*
 * Exercises the designer's selection and lock bookkeeping. It covers repeated and cross-container
 * selection, entries left by removed controls, event handlers that change the selection mid-walk,
 * lock scopes, argument checks, container detection and aligning to a locked reference.
 * SelectionTest adds Selected and Locked helpers over IsSelected and IsLocked, and
 * EmptyDesignerTest starts with no controls. Tests clear the log with Events(), read order through
 * Events or EventNames, and hook handlers with OnEvent that call back into the designer during
 * dispatch.
 */
#include "DesignerFixture.h"

#include "testsupport/ErrorOf.h"

#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/forms/form/Form.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/font/Font.h"
#include "platform/win/Win.h"
#include "platform/win/test/Spy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace layoutdesk::test {
namespace {

using testing::ElementsAre;

class SelectionTest : public OneButtonFixture {
protected:
    // This overload hides the fixture's name-list Selected(), which is why one test below
    // qualifies it as DesignerFixture::Selected.
    bool Selected(const ole::Ptr<forms::Control>& c) {
        return Designer().IsSelected(ole::Variant(c));
    }
    bool Locked(const ole::Ptr<forms::Control>& c) { return Designer().IsLocked(ole::Variant(c)); }
};

class EmptyDesignerTest : public DesignerFixture {};

TEST_F(EmptyDesignerTest, TabSelectsNothingAndReturns) {
    Designer().LetMode(ksModeSelect);
    // With no controls, tabbing forward and back must return rather than loop, and nothing ends up
    // selected.
    Designer().SelectNextControl();
    Designer().SelectPreviousControl();
    EXPECT_EQ(Designer().GetSelectedControls()->Count(), 0);
}

// A host draws controls as the demo does: the band's end adds one where the band was and goes
// back to select mode. Every control drawn, the first on an empty surface included, is selected.
TEST_F(EmptyDesignerTest, EveryControlDrawnIsSelected) {
    int drawn = 0;
    OnEvent([&](ole::DISPID id, std::span<ole::Variant> args) {
        if (id != ZORudeRuduvozu::EvRubberBandEnd)
            return;
        // The band's arguments 0 to 3 are read as left, top, width and height, dereferenced,
        // converted with CSng and truncated, then turned into a left, top, right, bottom
        // rectangle.
        const auto at = [&](size_t i) { return static_cast<int32_t>(ole::CSng(args[i].Deref())); };
        Add("VB.CommandButton", "Command" + std::to_string(++drawn),
            {at(0), at(1), at(0) + at(2), at(1) + at(3)});
        Designer().LetMode(ksModeSelect);
    });
    for (const win::POINT start : {win::POINT{20, 20}, win::POINT{150, 100}}) {
        Designer().LetMode(ksModeDraw);
        Drag(start, {start.x + 60, start.y + 40});
        // drawn counts band ends, so the first drag must select Command1 and the second Command2.
        EXPECT_THAT(Selected(), ElementsAre("Command" + std::to_string(drawn)));
    }
}

// A removed control leaves its entry behind; it neither keeps other controls from being selected
// (its container can no longer be compared) nor shadows a new control with its Name.
TEST_F(SelectionTest, EntriesOfRemovedControlsNeitherHangNorShadowNewOnes) {
    auto second = Add("VB.CommandButton", "Command2", {300, 1200, 1500, 1800});
    Designer().SelectControl(ole::Variant(button));
    Designer().LockControls(ksScopeThis, ole::Variant(button));
    Designer().LockControls(ksScopeThis, ole::Variant(second));
    // Command1 is removed while both selected and locked, so its entries outlive it.
    GetForm().RemoveAdded(std::exchange(button, nullptr));
    Events();
    Designer().SelectControl(ole::Variant(second));
    // Only the new selection is reported; the stale entry raises nothing.
    EXPECT_THAT(Events(), ElementsAre("ControlSelected(Command2)"));
    // The new control reuses the name Command1 and must inherit neither the selected nor the
    // locked state.
    auto again = Add("VB.CommandButton", "Command1", {300, 300, 1500, 900});
    EXPECT_FALSE(Selected(again));
    EXPECT_FALSE(Locked(again));
    Designer().SelectControl(ole::Variant(again));
    EXPECT_THAT(Events(), ElementsAre("ControlSelected(Command1)"));

    Designer().LockControls(ksScopeThis, ole::Variant(again));
    // Unlocking all reports false here, and it still clears the lock on both live controls.
    EXPECT_FALSE(Designer().UnlockControls(ksScopeAll, ole::Variant()));
    EXPECT_FALSE(Locked(second));
    EXPECT_FALSE(Locked(again));
}

// SelectedControls is the live collection: an item a host puts there that is no control counts as
// a removed entry and goes, instead of breaking every walk of the selection.
TEST_F(SelectionTest, AnItemThatIsNoControlIsDropped) {
    Designer().LetMode(ksModeSelect);
    // The live collection is wrapped as a variant so the late-bound Add can be called on it
    // directly.
    const ole::Variant selection(ole::Ptr<ole::Object>(Designer().GetSelectedControls()));
    std::array<ole::Variant, 1> add{ole::Variant(std::string("text"))};
    ole::CallMethod(selection, "Add", add);
    Click({60, 40});
    EXPECT_THAT(DesignerFixture::Selected(), ElementsAre("Command1"));
    // An object with a Name is no control either.
    std::array<ole::Variant, 1> font{ole::Variant(ole::Ptr<ole::Object>(ole::Font::Create()))};
    ole::CallMethod(selection, "Add", font);
    // After draw mode, the count is 0: neither the string, the font nor Command1 remains.
    Designer().LetMode(ksModeDraw);
    EXPECT_EQ(Designer().GetSelectedControls()->Count(), 0);
}

TEST_F(SelectionTest, DeselectingAllEndsWhenAHandlerSelectsAnotherControl) {
    auto second = Add("VB.CommandButton", "Command2", {300, 1200, 1500, 1800});
    auto third = Add("VB.CommandButton", "Command3", {300, 2100, 1500, 2700});
    Designer().SelectControl(ole::Variant(button));
    Designer().SelectControl(ole::Variant(second));
    OnEvent([&](ole::DISPID id, std::span<ole::Variant>) {
        // Each Deselected event selects Command3, so the walk sees a selection added mid-run.
        if (id == ZORudeRuduvozu::EvControlDeselected)
            Designer().SelectControl(ole::Variant(third));
    });
    Events();
    Designer().DeselectAllControl();
    // The second handler call selects Command3 again, which raises nothing, and the walk ends with
    // Command3 still selected.
    EXPECT_THAT(EventNames(),
                ElementsAre("ControlDeselected", "ControlSelected", "ControlDeselected"));
    EXPECT_TRUE(Selected(third));
}

TEST_F(SelectionTest, DeselectingAllDropsAControlAHandlerRemoves) {
    auto second = Add("VB.CommandButton", "Command2", {300, 1200, 1500, 1800});
    Designer().SelectControl(ole::Variant(button));
    Designer().SelectControl(ole::Variant(second));
    OnEvent([&](ole::DISPID id, std::span<ole::Variant>) {
        // Clearing second makes the handler remove the control only on the first Deselected event.
        if (id == ZORudeRuduvozu::EvControlDeselected && second)
            GetForm().RemoveAdded(std::exchange(second, nullptr));
    });
    Designer().DeselectAllControl();
    EXPECT_EQ(Designer().GetSelectedControls()->Count(), 0);
}

TEST_F(SelectionTest, UnlockingOneAfterLockAllKeepsNestedControlsLocked) {
    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    auto text = Add("VB.TextBox", "Text1", {240, 480, 1440, 780}, frame);
    Designer().LockControls(ksScopeAll, ole::Variant());
    // After lock-all, IsLocked on a null object answers true.
    EXPECT_TRUE(Designer().IsLocked(ole::Variant(ole::Ptr<ole::Object>())));
    // The call reports false; Command1 unlocks while Frame1 and the Text1 inside it stay locked.
    EXPECT_FALSE(Designer().UnlockControls(ksScopeThis, ole::Variant(button)));
    EXPECT_FALSE(Locked(button));
    EXPECT_TRUE(Locked(text));
    EXPECT_TRUE(Locked(frame));
}

// Locking or unlocking many controls repaints once at the end: a flush per control walked every
// hosted control again, and hid and showed a button under them once per control changed.
TEST_F(SelectionTest, ScopedLocksRepaintOnce) {
    Add("VB.CommandButton", "Command2", {300, 300, 1500, 900});
    // Command2 and Command3 share one rectangle.
    auto third = Add("VB.CommandButton", "Command3", {300, 300, 1500, 900});
    Designer().LockControls(ksScopeAll, ole::Variant());
    win::test::pump();
    // The spy counts messages to Command1's window during the single unlock.
    win::test::Spy spy(button->Window());
    Designer().UnlockControls(ksScopeThis, ole::Variant(third));
    // Exactly two: one hide and one show, from one repaint for the whole change.
    EXPECT_EQ(spy.Count(win::WM_SHOWWINDOW), 2U);
}

TEST_F(SelectionTest, OneSelectionPerControlAndOneContainerAtATime) {
    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    auto inner = Add("VB.CommandButton", "Inner", {240, 480, 1440, 780}, frame);
    Events();
    Designer().DeselectAllControl();
    Designer().SelectControl(ole::Variant(button));
    // Selecting the same control again raises no second event.
    Designer().SelectControl(ole::Variant(button));
    // Inner lives in Frame1, so while Command1 on the form is selected, Inner's selection is
    // refused.
    Designer().SelectControl(ole::Variant(inner));
    EXPECT_THAT(Events(), ElementsAre("ControlSelected(Command1)"));
    EXPECT_FALSE(Selected(inner));

    // Two elements of one array are two entries.
    auto zero = GetForm().AddArrayElement(forms::TextBox::Create(), "Text1", 0, DesignerExtender(),
                                          {20, 80, 60, 100});
    auto one = GetForm().AddArrayElement(forms::TextBox::Create(), "Text1", 1, DesignerExtender(),
                                         {20, 110, 60, 130});
    Designer().SelectControl(ole::Variant(one));
    Designer().LockControls(ksScopeThis, ole::Variant(zero));
    EXPECT_TRUE(Selected(one));
    EXPECT_FALSE(Selected(zero));
    EXPECT_TRUE(Locked(zero));
    EXPECT_FALSE(Locked(one));
}

TEST_F(SelectionTest, LockingOneEndsLockAllAndBadArgumentsAreRefused) {
    auto second = Add("VB.CommandButton", "Command2", {300, 1200, 1500, 1800});
    auto third = Add("VB.CommandButton", "Command3", {300, 2100, 1500, 2700});
    // Command3 is locked on its own before lock-all, so its lock must survive when lock-all ends.
    Designer().LockControls(ksScopeThis, ole::Variant(third));
    Designer().LockControls(ksScopeAll, ole::Variant());
    EXPECT_TRUE(Locked(second));
    // Locking one control ends lock-all: Command2 unlocks, while Command1 and Command3 keep their
    // own locks.
    Designer().LockControls(ksScopeThis, ole::Variant(button));
    EXPECT_TRUE(Locked(button));
    EXPECT_TRUE(Locked(third));
    EXPECT_FALSE(Locked(second));
    // The first unlock reports true because a lock was removed; the second finds none and reports
    // false.
    EXPECT_TRUE(Designer().UnlockControls(ksScopeThis, ole::Variant(third)));
    EXPECT_FALSE(Designer().UnlockControls(ksScopeThis, ole::Variant(third)));

    const std::function<void()> refused[] = {
        [&] { Designer().UnlockControls(ksScopeThis, ole::Variant()); },
        [&] { Designer().SelectControl(ole::Variant(int32_t{1})); },
        [&] { Designer().IsSelected(ole::Variant(ole::Ptr<ole::Object>())); },
    };
    // Each bad argument yields the same error code and text.
    for (const auto& call : refused)
        EXPECT_EQ(testsupport::ErrorTextOf(call),
                  "-2147219500 Invalid type of obejct specified, control type expected");
}

// Command1 of another form has the same key as this one's; each is locked and unlocked as itself.
TEST_F(SelectionTest, ASameNamedControlOfAnotherFormIsKeptApart) {
    // twin lives on a separate host's form but carries the same name as Command1.
    forms::test::TestHost otherHost;
    auto twin = otherHost.GetForm().Add("VB.CommandButton", "Command1");
    Designer().LockControls(ksScopeThis, ole::Variant(button));
    Designer().LockControls(ksScopeThis, ole::Variant(twin));
    EXPECT_TRUE(Locked(button));
    EXPECT_TRUE(Locked(twin));
    EXPECT_TRUE(Designer().UnlockControls(ksScopeThis, ole::Variant(twin)));
    EXPECT_TRUE(Locked(button));
    EXPECT_FALSE(Locked(twin));

    Designer().SelectControl(ole::Variant(twin));
    Designer().LockControls(ksScopeSelected, ole::Variant());
    EXPECT_TRUE(Locked(twin));
    // Unlocking Command1 leaves twin's lock, which came from the selected scope, untouched.
    EXPECT_TRUE(Designer().UnlockControls(ksScopeThis, ole::Variant(button)));
    EXPECT_TRUE(Locked(twin));
    Designer().DeselectControl(ole::Variant(twin));
    EXPECT_EQ(Designer().GetSelectedControls()->Count(), 0);
}

TEST_F(SelectionTest, ContainersAreKnownWithoutTouchingTheForm) {
    auto frame = Add("VB.Frame", "Frame1", {1800, 300, 4200, 2400});
    auto picture = Add("VB.PictureBox", "Picture1", {300, 1200, 1500, 2400});
    // The count is taken before the queries, so the final check shows that IsContainer added no
    // controls.
    const size_t count = GetForm().ControlList().size();
    EXPECT_TRUE(Designer().IsContainer(ole::Variant(frame)));
    EXPECT_TRUE(Designer().IsContainer(ole::Variant(picture)));
    EXPECT_FALSE(Designer().IsContainer(ole::Variant(button)));
    EXPECT_FALSE(Designer().IsContainer(ole::Variant(int32_t{1})));
    EXPECT_EQ(GetForm().ControlList().size(), count);
}

TEST_F(SelectionTest, AligningNothingOrToALockedReference) {
    // With nothing selected, aligning must simply return.
    Designer().AlignSelectedControls(ksAlignLeft);
    auto second = Add("VB.CommandButton", "Command2", {900, 1200, 1500, 1800});
    Designer().SelectControl(ole::Variant(second));
    Designer().SelectControl(ole::Variant(button));
    Designer().LockControls(ksScopeThis, ole::Variant(button));
    Events();
    Designer().AlignSelectedControls(ksAlignLeft);
    // Command1 is selected last and locked, so it stays put while Command2 takes its Left of 300.
    // Geometry reads left, top, width and height, so the width 600 is Command2's 1500 - 900.
    EXPECT_EQ(Geometry(second), "300,1200,600,600");
    EXPECT_THAT(Events(), ElementsAre("ControlMoved(Command2)"));
}

} // namespace
} // namespace layoutdesk::test
