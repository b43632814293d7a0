/*
 * Drives the bar's Groups property page through its named controls and checks what the page shows
 * and what reaches the bar. SetUp adds groups "Two" and "Three" after the fixture's first group,
 * makes "Two" active and then drains the event log, so each test starts on index 2 of 3 with no
 * events pending. Tests edit fields with Type, Press, NextRow and the scroller, apply through the
 * frame's Apply or OK button, and compare the Events and Notified logs, message box requests and
 * the bar's groups.
 */
#include "buttonbar/tests/pages/PageFixture.h"

#include "platform/forms/controls/buttons/CheckBox.h"
#include "platform/forms/controls/label/Label.h"
#include "platform/forms/controls/scrollbar/HScrollBar.h"
#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/picture/PictureType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace shelfstrip::test {
namespace {

class GroupsPageTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Groups()->Add("Two");
        Groups()->Add("Three");
        Bar().SetActiveGroup(Groups()->At(2));
        // Drains the events the setup raised, so each test sees only its own.
        Events();
    }
    ole::Ptr<CGroups> Groups() { return Bar().GetGroups(); }
    forms::HScrollBar& Scroller() { return Find<forms::HScrollBar>("scrGroupIndex"); }
    void ClickVisible() {
        // The click at (5,5) falls inside the check box; pumping lets its messages be handled
        // before the test reads the result.
        win::test::click(Find("chkVisible").Window(), win::POINT{5, 5});
        win::test::pump();
    }
};

// Opening the page and the reload after a delete set the scroller's range without activating
// anything on their own.
TEST_F(GroupsPageTest, OpensOnTheActiveGroupAndTheScrollerActivatesAnother) {
    // Clears the bar's change log so that Notified shows only what opening the page caused.
    Bar().ClearPropertyChangedLog();
    Open("Groups");
    EXPECT_EQ(Text("txtGroupIndex"), "2");
    EXPECT_EQ(Find<forms::Label>("lblGroupCount").Caption(), "of 3");
    EXPECT_EQ(Text("txtGrpCaption"), "Two");
    EXPECT_TRUE(Find("btnDelGroup").Enabled());
    Snapshot("buttonbar-page-groups");
    EXPECT_EQ(Events(), std::vector<std::string>{});
    EXPECT_EQ(Notified(), std::vector<std::string>{});

    Scroller().SetValue(3);
    EXPECT_EQ(Bar().GetActiveGroup(), Groups()->At(3));
    EXPECT_EQ(Events(), std::vector<std::string>{"ActiveGroupChanged"});
    EXPECT_EQ(Text("txtGrpCaption"), "Three");

    // Deleting the active third group makes the bar activate the first, and the page follows it to
    // index 1.
    Press(Find<forms::CommandButton>("btnDelGroup"));
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ActiveGroupChanged"), 1);
    EXPECT_EQ(Bar().GetActiveGroup(), Groups()->At(1));
    EXPECT_EQ(Text("txtGrpCaption"), Groups()->At(1)->GetCaption());
    EXPECT_EQ(Text("txtGroupIndex"), "1");
    // After the second delete only "Two" remains, and delete is disabled so the last group cannot
    // go.
    Press(Find<forms::CommandButton>("btnDelGroup"));
    EXPECT_EQ(Groups()->Count(), 1);
    EXPECT_EQ(Text("txtGrpCaption"), "Two");
    EXPECT_FALSE(Find("btnDelGroup").Enabled());
}

TEST_F(GroupsPageTest, TheLastVisibleGroupStaysVisible) {
    // Leaves group 2 as the only visible one, so unchecking it must be refused.
    Groups()->At(1)->LetVisible(false);
    Groups()->At(3)->LetVisible(false);
    Open("Groups");
    // Clearing the changed flag shows that the refused click still marks the page changed.
    Page().SetChanged(false);
    // Answers the message box the refused click raises.
    forms::MessageBoxResponder().Queue(win::IDOK);
    ClickVisible();
    EXPECT_EQ(forms::MessageBoxResponder().Log().back().request.text,
              "Atleast one group must be visible.");
    EXPECT_EQ(Find<forms::CheckBox>("chkVisible").GetValue(), 1);
    EXPECT_TRUE(Page().Changed());

    // With group 1 visible again the uncheck goes through, and OK hides group 2 and moves the
    // activity off it.
    Groups()->At(1)->LetVisible(true);
    ClickVisible();
    EXPECT_EQ(Find<forms::CheckBox>("chkVisible").GetValue(), 0);
    Press(m_frame->OkButton());
    EXPECT_FALSE(Groups()->At(2)->GetVisible());
    EXPECT_NE(Bar().GetActiveGroup(), Groups()->At(2));
}

// Hiding the group shown makes the bar activate a neighbour while the page still shows the hidden
// group; the visibility rule and the next apply are about the group shown, not the neighbour.
TEST_F(GroupsPageTest, AnApplyAfterHidingTheGroupShownWritesThatGroup) {
    // Hiding the shown group 2 leaves group 1 as the only visible neighbour to activate.
    Groups()->At(3)->LetVisible(false);
    const auto neighbour = Groups()->At(1);
    const std::string caption = neighbour->GetCaption();
    Open("Groups");
    ClickVisible();
    Press(m_frame->ApplyButton());
    ASSERT_EQ(Bar().GetActiveGroup(), neighbour);
    // The page still shows group 2, now hidden: the first click checks it, the second unchecks it,
    // and the box at 0 proves it follows group 2, not the visible neighbour.
    ClickVisible();
    ClickVisible();
    EXPECT_EQ(Find<forms::CheckBox>("chkVisible").GetValue(), 0) << "the neighbour is visible";
    Type("txtGrpCaption", "Renamed");
    Press(m_frame->OkButton());
    EXPECT_EQ(Groups()->At(2)->GetCaption(), "Renamed");
    EXPECT_EQ(neighbour->GetCaption(), caption);
    EXPECT_TRUE(neighbour->GetVisible());
}

// A layout with no row is reported; the group's other values still show, so apply neither hides
// the group nor replaces its layout.
TEST_F(GroupsPageTest, ALayoutWithNoRowIsKeptAndTheRestShows) {
    // A layout value with no row in the list, to check that it is kept as it is.
    Groups()->At(2)->LetButtonBackgroundLayout(7);
    Open("Groups");
    EXPECT_EQ(Find<forms::CheckBox>("chkVisible").GetValue(), 1);
    EXPECT_EQ(Row("lstBtnBgLayout"), -1);
    EXPECT_EQ(Text("txtGroupIndex"), "2");
    EXPECT_EQ(Find<forms::Label>("lblGroupCount").Caption(), "of 3");
    Press(m_frame->OkButton());
    EXPECT_TRUE(Groups()->At(2)->GetVisible());
    EXPECT_EQ(Groups()->At(2)->GetButtonBackgroundLayout(), 7);
}

TEST_F(GroupsPageTest, AddTrimsTheCaptionKeepsTheTagAndApplyDisablesAdd) {
    Open("Groups");
    Type("txtGrpCaption", " X ");
    Type("txtGrpKey", " xKey ");
    Type("txtGrpToolTip", " xTip ");
    Type("txtTag", " t ");
    Press(Find<forms::CommandButton>("btnAddGroup"));
    ASSERT_EQ(Groups()->Count(), 4);
    EXPECT_EQ(Bar().GetActiveGroup(), Groups()->At(4));
    EXPECT_EQ(Groups()->At(4)->GetCaption(), "X");
    EXPECT_EQ(Groups()->At(4)->GetKey(), "xKey");
    EXPECT_EQ(Groups()->At(4)->GetTooltipText(), "xTip");
    // Add trims caption, key and tooltip but stores the tag exactly as typed.
    EXPECT_EQ(ole::CStr(Groups()->At(4)->GetTag()), " t ");
    EXPECT_EQ(Text("txtGroupIndex"), "4");

    Type("txtGrpCaption", " Y ");
    Type("txtGrpKey", " yKey ");
    Type("txtGrpToolTip", " yTip ");
    Press(m_frame->ApplyButton());
    EXPECT_EQ(Groups()->At(4)->GetCaption(), "Y");
    EXPECT_EQ(Groups()->At(4)->GetKey(), "yKey");
    EXPECT_EQ(Groups()->At(4)->GetTooltipText(), "yTip");
    // After apply, Add stays disabled until the key text is edited again.
    EXPECT_FALSE(Find("btnAddGroup").Enabled());
    Type("txtGrpKey", "k");
    EXPECT_TRUE(Find("btnAddGroup").Enabled());
}

TEST_F(GroupsPageTest, ApplyMovesTheActiveGroupToANewIndexReadWithoutLocale) {
    Open("Groups");
    // "1,0" fails under any locale, "4" lies past the three groups and "x" is no number.
    for (const char* bad : {"1,0", "4", "x"})
        EXPECT_EQ(ApplyNewIndex(bad), std::vector<std::string>{"Invalid Index."}) << bad;
    // "&H3" reads as 3, so group "Two" moves from 2 to 3 and stays active.
    EXPECT_EQ(ApplyNewIndex("&H3"), std::vector<std::string>{});
    EXPECT_EQ(Groups()->At(3)->GetCaption(), "Two");
    EXPECT_EQ(Bar().GetActiveGroup(), Groups()->At(3));
    EXPECT_EQ(Text("txtGroupIndex"), "3");
}

TEST_F(GroupsPageTest, ATagEditedAloneIsApplied) {
    Open("Groups");
    // Apply first, so that the tag is the only pending edit; unlike Add, it is stored trimmed.
    Press(m_frame->ApplyButton());
    Type("txtTag", " only ");
    EXPECT_TRUE(Page().Changed());
    Press(m_frame->OkButton());
    EXPECT_EQ(ole::CStr(Groups()->At(2)->GetTag()), "only");
}

TEST_F(GroupsPageTest, AnEmptiedPictureTextRemovesTheBackgroundPicture) {
    Groups()->At(2)->SetButtonBackgroundPicture(Bitmap());
    Open("Groups");
    EXPECT_EQ(Text("txtPicture"), "(Picture)");
    Find<forms::TextBox>("txtPicture").SetText("");
    Press(m_frame->OkButton());
    // The preview's empty picture, which the bar treats as none.
    const auto picture = Groups()->At(2)->GetButtonBackgroundPicture();
    // The background picture is not null but the preview's empty picture, of type 0.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type(), 0);
}

TEST_F(GroupsPageTest, AnAppliedLayoutRepaintsTheBarsButtonArea) {
    constexpr win::COLORREF kBack = 0x00800000;
    Bar().LetButtonBackColor(kBack);
    // A red square, centred in the button area until it is tiled from the origin.
    Groups()->At(2)->SetButtonBackgroundPicture(ole::Picture::FromImage(
        ole::Image{8, 8, std::vector<uint32_t>(64, 0xFFFF0000)}, ole::PICTYPE_BITMAP));
    m_host->Show();
    Open("Groups");
    EXPECT_EQ(BarPixel(1, 1), kBack);
    // Two steps down the list reach the tiled layout.
    NextRow("lstBtnBgLayout");
    NextRow("lstBtnBgLayout");
    EXPECT_EQ(Row("lstBtnBgLayout"), ksPictureTiled);
    EXPECT_EQ(BarPixel(1, 1), kBack) << "nothing reaches the bar before apply";
    Press(m_frame->ApplyButton());
    // Tiled from the origin, the red picture now covers pixel (1,1); 0x000000FF is red in
    // COLORREF's byte order.
    EXPECT_EQ(BarPixel(1, 1), 0x000000FFu);
}

TEST_F(GroupsPageTest, ABarReadWithoutACurrentGroupShowsTheFirstWithoutActivatingIt) {
    Unload();
    m_stored = ole::PropertyBag::Create();
    // The bag holds only a count and two captions, with nothing naming a current group.
    for (const auto& [name, value] :
         {std::pair{"GroupCount", ole::Variant(2)}, std::pair{"GRP1Caption", ole::Variant("A")},
          std::pair{"GRP2Caption", ole::Variant("B")}})
        m_stored->WriteProperty(name, value, ole::Variant::Missing());
    HostBar(HostMode::Design, kBounds, m_stored.Get());
    ASSERT_EQ(ActiveGroup(), nullptr);
    Open("Groups");
    EXPECT_EQ(ActiveGroup(), nullptr);
    EXPECT_EQ(Text("txtGroupIndex"), "1");
    EXPECT_EQ(Text("txtGrpCaption"), "A");
    Type("txtGrpCaption", "A2");
    Press(m_frame->OkButton());
    EXPECT_FALSE(m_frame->IsOpen());
    EXPECT_EQ(Groups()->At(1)->GetCaption(), "A2");
}

// A load that fails while placing the scroller (more groups than it counts: the active one lies
// outside its range) still lets its change handler work again afterwards.
TEST_F(GroupsPageTest, AFailedPlacingOfTheScrollerLeavesItWorking) {
    // Suspending layout spares a relayout for each of the many Adds below.
    Bar().LetLayoutSuspended(true);
    // Adds until the count passes 0x7FFF, beyond what the scroller can place.
    while (Groups()->Count() <= 0x7FFF)
        Groups()->Add("g");
    Bar().LetLayoutSuspended(false);
    forms::MessageBoxResponder().Queue(win::IDOK);
    Open("Groups");
    EXPECT_EQ(forms::MessageBoxResponder().Log().back().request.text, "Invalid property value");
    // Despite the failure the scroller shows 1, and the delete and scroll below prove its handler
    // still works.
    ASSERT_EQ(Scroller().GetValue(), 1);
    Press(Find<forms::CommandButton>("btnDelGroup"));
    ASSERT_EQ(Groups()->At(1)->GetCaption(), "Two");
    Scroller().SetValue(2);
    EXPECT_EQ(Bar().GetActiveGroup(), Groups()->At(2));
    EXPECT_EQ(Text("txtGrpCaption"), "Three");
}

} // namespace
} // namespace shelfstrip::test
