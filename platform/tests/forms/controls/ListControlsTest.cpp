/*
 * Tests the list box and combo box controls, and text with embedded NULs in those and in a text
 * box, through late-bound calls and direct member calls. Each test creates controls, places them
 * on the fixture's form with Site, and compares the state a control reports with what its window
 * answers to list and combo messages. Several tests fill or configure a control before it is sited
 * or after its form is unloaded, to show that state held without a window matches the window's.
 * EventLog records raised events so tests can count Click, Change and DropDown.
 */
#include "ControlFixture.h"

#include "platform/forms/controls/lists/ComboBox.h"
#include "platform/forms/controls/lists/ListBox.h"
#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/controls/ControlConstants.h"

namespace controlstest {
namespace {

using forms::ListBox;

// Wraps the late-bound AddItem method and the indexed List property so tests can drive a control
// as script would.
class ListControlsTest : public ControlTest {
protected:
    // An index of -1 or below leaves out the optional argument, so the item is appended rather
    // than inserted.
    static void AddItem(const ole::Variant& list, const char* text, int32_t index = -1) {
        std::vector<ole::Variant> args{ole::Variant(text)};
        if (index >= 0)
            args.emplace_back(index);
        ole::CallMethod(list, "AddItem", args);
    }
    // Reads the indexed List property and returns it as a string.
    static std::string Item(const ole::Variant& list, int32_t index) {
        ole::Variant args[] = {ole::Variant(index)};
        return ole::GetProperty(list, "List", args).AsString();
    }
};

TEST_F(ListControlsTest, ListBoxMembersDefaultsAndErrors) {
    const auto box = Site(ListBox::Create(), "lstNames", {10, 10, 110, 110});
    // Wrapping the control in a Variant sends every later call through dispatch rather than
    // through C++ members.
    const ole::Variant list{ole::Ptr<ole::Object>(box)};
    EXPECT_EQ(ole::CLng(ole::GetProperty(list, "BackColor")), int32_t(0x80000005));
    EXPECT_EQ(ole::CLng(ole::GetProperty(list, "ForeColor")), int32_t(0x80000008));
    // -1 is the value when no item is chosen.
    EXPECT_EQ(ole::CLng(ole::GetProperty(list, "ListIndex")), -1);
    EXPECT_FALSE(ole::GetProperty(list, "Sorted").AsBool());
    AddItem(list, "beta");
    // Trace: beta is appended to give [beta], alpha goes in at 0 to give [alpha, beta], and gamma
    // at 2, which equals the count, to give [alpha, beta, gamma]. An index equal to the count
    // appends.
    AddItem(list, "alpha", 0);
    AddItem(list, "gamma", 2);
    EXPECT_EQ(ole::CLng(ole::GetProperty(list, "ListCount")), 3);
    // The window's own count agrees with ListCount.
    EXPECT_EQ(win::SendMessageA(box->Window(), win::LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(Item(list, 0), "alpha");
    EXPECT_EQ(Item(list, 2), "gamma");
    // Reads past either end return an empty string rather than raising an error.
    EXPECT_EQ(Item(list, 3), "");
    EXPECT_EQ(Item(list, -1), "");
    // For the property put, the index 1 comes first and the value 77 comes last.
    ole::Variant data[] = {ole::Variant(int32_t{1}), ole::Variant(int32_t{77})};
    ole::InvokeById(list, box->GetIDsOfNames("ItemData"), ole::DISPATCH_PROPERTYPUT, data);
    // The item data reaches the window at the same index.
    EXPECT_EQ(win::SendMessageA(box->Window(), win::LB_GETITEMDATA, 1, 0), 77);

    // With three items, each call here is expected to fail with the given error. Inserting at 4 is
    // past the count (3 would append), removing 3 is past the last index, ListIndex accepts only
    // -1 to 2, and reading ItemData at 5 raises 381. A Text let with no matching item fails, and
    // Sorted cannot be let on a sited list.
    const struct {
        std::function<void()> call;
        int32_t error;
    } rejected[] = {
        {[&] { AddItem(list, "x", 4); }, ole::ERR_INVALID_CALL},
        {[&] {
             ole::Variant a[] = {ole::Variant(int32_t{3})};
             ole::CallMethod(list, "RemoveItem", a);
         },
         ole::ERR_INVALID_CALL},
        {[&] { ole::LetProperty(list, "ListIndex", ole::Variant(int32_t{3})); },
         ole::ERR_INVALID_PROPERTY_VALUE},
        {[&] { ole::LetProperty(list, "ListIndex", ole::Variant(int32_t{-2})); },
         ole::ERR_INVALID_PROPERTY_VALUE},
        {[&] {
             ole::Variant a[] = {ole::Variant(int32_t{5})};
             ole::GetProperty(list, "ItemData", a);
         },
         381},
        {[&] { ole::LetProperty(list, "Text", ole::Variant("delta")); }, ole::ERR_READ_ONLY},
        {[&] { ole::LetProperty(list, "Sorted", ole::Variant(true)); }, ole::ERR_READ_ONLY},
    };
    // The row index is streamed so that a failure names the row that broke.
    for (size_t i = 0; i < std::size(rejected); ++i)
        EXPECT_EQ(ErrorOf(rejected[i].call), rejected[i].error) << i;

    // The match ignores case, so GAMMA selects item 2, and Text then returns the item's own
    // spelling.
    ole::LetProperty(list, "Text", ole::Variant("GAMMA"));
    EXPECT_EQ(ole::CLng(ole::GetProperty(list, "ListIndex")), 2);
    EXPECT_EQ(ole::GetProperty(list, "Text").AsString(), "gamma");
    ole::Variant first[] = {ole::Variant(int32_t{0})};
    // Removing index 0 moves beta down into index 0.
    ole::CallMethod(list, "RemoveItem", first);
    EXPECT_EQ(Item(list, 0), "beta");
    ole::CallMethod(list, "Clear");
    EXPECT_EQ(ole::CLng(ole::GetProperty(list, "ListCount")), 0);
}

TEST_F(ListControlsTest, ItemsAddedBeforeSitingReachTheWindowSorted) {
    const auto box = ListBox::Create();
    // Sorted is set through the member before any window exists. The three items are added out of
    // order.
    box->SetSorted(true);
    for (const char* text : {"pear", "Apple", "fig"})
        box->DoAddItem(text, ole::Variant::Missing());
    // The held list is already sorted (Apple, fig, pear), so data 5 goes to fig and choice 2 to
    // pear. The window must show the same after siting.
    box->SetItemData(1, 5);
    box->SetListIndex(2);
    // Siting creates the window, which must receive the held items, their data and the current
    // choice.
    Site(box, "lstFruit", {0, 0, 100, 100});
    EXPECT_EQ(box->GetList(0), "Apple");
    EXPECT_EQ(box->GetList(2), "pear");
    EXPECT_EQ(win::SendMessageA(box->Window(), win::LB_GETITEMDATA, 1, 0), 5);
    EXPECT_EQ(win::SendMessageA(box->Window(), win::LB_GETCURSEL, 0, 0), 2);
}

// The items, their data and the choice outlive the window, for a combo box as for a list box.
TEST_F(ListControlsTest, ItemsAndChoiceSurviveUnloadOfTheForm) {
    const auto box = Site(ListBox::Create(), "lstKept", {10, 10, 110, 110});
    const auto combo = Site(forms::ComboBox::Create(), "cboKept", {120, 10, 220, 200});
    // Both control kinds run the same steps through their common ListControl base.
    for (forms::ListControl* list : {static_cast<forms::ListControl*>(box.Get()),
                                     static_cast<forms::ListControl*>(combo.Get())}) {
        for (const char* text : {"one", "two", "three"})
            list->DoAddItem(text, ole::Variant::Missing());
        list->SetItemData(1, 42);
        list->SetListIndex(1);
    }
    // Unloading destroys both windows.
    m_form->UnloadForm();
    for (const forms::ListControl* list : {static_cast<forms::ListControl*>(box.Get()),
                                           static_cast<forms::ListControl*>(combo.Get())}) {
        // This assertion ensures the values that follow come from the state held without a window.
        ASSERT_FALSE(list->IsAlive());
        EXPECT_EQ(list->GetListCount(), 3);
        EXPECT_EQ(list->GetList(2), "three");
        EXPECT_EQ(list->GetItemData(1), 42);
        EXPECT_EQ(list->GetListIndex(), 1);
    }
}

// Text with a NUL inside is what the window would hold, the text up to the NUL, before the
// window exists as after: items of both lists and the texts of a combo box and a text box.
TEST_F(ListControlsTest, TextWithANulIsTheSameWithAWindowOrWithout) {
    using namespace std::string_literals;
    // The three controls start unsited, so the first fill runs with no windows.
    const auto box = ListBox::Create();
    const auto combo = forms::ComboBox::Create();
    const auto text = forms::TextBox::Create();
    // The s literals keep the NUL inside std::string. A plain const char* would end at the NUL
    // before the control ever saw it.
    const auto fill = [&] {
        for (forms::ListControl* list : {static_cast<forms::ListControl*>(box.Get()),
                                         static_cast<forms::ListControl*>(combo.Get())})
            list->DoAddItem("a\0b"s, ole::Variant::Missing());
        combo->SetText("c\0d"s);
        text->SetText("e\0f"s);
        // With the caret at 1 and nothing selected, the SelText keeps only g, so the text becomes
        // eg and the caret sits after it at 2.
        text->SetSelStart(1);
        text->SetSelText("g\0h"s);
    };
    const auto check = [&](const char* when) {
        EXPECT_EQ(box->GetList(0), "a") << when;
        EXPECT_EQ(combo->GetList(0), "a") << when;
        EXPECT_EQ(combo->Text(), "c") << when;
        EXPECT_EQ(text->Text(), "eg") << when;
        EXPECT_EQ(text->GetSelStart(), 2) << when;
    };
    fill();
    // The held text is already cut at the NUL before any window exists.
    check("before siting");
    Site(box, "lstNul", {10, 10, 110, 110});
    Site(combo, "cboNul", {120, 10, 220, 200});
    Site(text, "txtNul", {10, 120, 110, 140});
    check("sited");
    // The controls are cleared and refilled while their windows exist, so this pass writes through
    // the windows.
    box->DoClear();
    combo->DoClear();
    text->SetText("");
    fill();
    check("added to the window");
}

TEST_F(ListControlsTest, ClickFollowsUserChoicesAndChangingLets) {
    const auto box = Site(ListBox::Create(), "lstPick", {10, 10, 110, 110});
    for (const char* text : {"one", "two", "three"})
        box->DoAddItem(text, ole::Variant::Missing());
    EventLog log;
    log.Attach(box);
    // Setting the same index again changes nothing, so only the first set raises Click.
    box->SetListIndex(1);
    box->SetListIndex(1);
    EXPECT_EQ(log.Count("Click"), 1u);
    // A click on the first item: aimed by the list's own item height.
    const auto itemHeight =
        static_cast<int>(win::SendMessageA(box->Window(), win::LB_GETITEMHEIGHT, 0, 0));
    // A point half an item height down in client pixels falls inside item 0. Pumping delivers the
    // synthetic input.
    win::test::click(box->Window(), {20, itemHeight / 2});
    win::test::pump();
    EXPECT_EQ(box->GetListIndex(), 0);
    EXPECT_EQ(log.Count("Click"), 2u);
    // The list has focus from the click, so Down moves the choice from 0 to 1 and raises a third
    // Click.
    win::test::keyPress(win::VK_DOWN);
    win::test::pump();
    EXPECT_EQ(box->GetListIndex(), 1);
    EXPECT_EQ(log.Count("Click"), 3u);
}

TEST_F(ListControlsTest, ComboBoxStylesTextAndHeight) {
    const auto combo = forms::ComboBox::Create();
    // Style is set before siting. Once sited, a Style let fails.
    combo->SetStyle(2);
    Site(combo, "cboPick", {10, 10, 110, 200});
    const ole::Variant c{ole::Ptr<ole::Object>(combo)};
    for (const char* text : {"red", "green"})
        AddItem(c, text);
    EXPECT_EQ(win::SendMessageA(combo->Window(), win::CB_GETCOUNT, 0, 0), 2);
    // The closed height follows the font, whatever was asked.
    const float height = combo->Height();
    // 190 is the requested site height in pixels, at 15 Height units each, so the closed combo is
    // shorter than what the site asked for.
    EXPECT_LT(height, 190.0f * 15);
    EXPECT_EQ(ErrorOf([&] { ole::LetProperty(c, "Height", ole::Variant(600.0f)); }),
              ole::ERR_READ_ONLY);
    // Asking for a height of 3000 still leaves the closed height where the font put it.
    combo->Move(150, ole::Variant(150.0f), ole::Variant(1500.0f), ole::Variant(3000.0f));
    EXPECT_FLOAT_EQ(combo->Height(), height);
    EXPECT_EQ(ErrorOf([&] { ole::LetProperty(c, "Style", ole::Variant(int16_t{0})); }),
              ole::ERR_READ_ONLY);
    // Blue matches no item, so this style rejects the Text let. Green, which matches, succeeds
    // below.
    EXPECT_EQ(ErrorOf([&] { ole::LetProperty(c, "Text", ole::Variant("blue")); }),
              ole::ERR_READ_ONLY);

    // The dropped list takes the combo box's colours.
    ole::LetProperty(c, "BackColor", ole::Variant(int32_t{0x00FFFF}));
    // A screen DC stands in for the drop-down list's DC, so the colour the control sets on it can
    // be read back.
    const win::HDC screen = win::GetDC({});
    win::SendMessageA(combo->Window(), win::WM_CTLCOLORLISTBOX, win::HandleToParam(screen), 0);
    // 0x00FFFF read as a COLORREF, with red in the low byte, equals RGB(255, 255, 0).
    EXPECT_EQ(win::GetBkColor(screen), win::RGB(255, 255, 0));
    win::ReleaseDC({}, screen);

    EventLog log;
    log.Attach(combo);
    // The let matches green regardless of case and chooses index 1. The log shows it raises Click
    // alone.
    ole::LetProperty(c, "Text", ole::Variant("Green"));
    EXPECT_EQ(ole::GetProperty(c, "Text").AsString(), "green");
    EXPECT_EQ(ole::CLng(ole::GetProperty(c, "ListIndex")), 1);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Click"});

    // An editable combo raises Change for a Text let that changes the text.
    const auto edit = Site(forms::ComboBox::Create(), "cboEdit", {10, 100, 110, 300});
    EventLog editLog;
    editLog.Attach(edit);
    edit->SetText("typed");
    // Repeating the same text is no change, so Change is raised only once.
    edit->SetText("typed");
    EXPECT_EQ(edit->Text(), "typed");
    EXPECT_EQ(editLog.Entries(), std::vector<std::string>{"Change"});
}

// What a combo box is given before it is sited is what its window shows.
TEST_F(ListControlsTest, ComboBoxTextGivenBeforeSitingReachesTheWindow) {
    // The default style accepts any text, whether or not it matches an item.
    const auto edit = forms::ComboBox::Create();
    edit->DoAddItem("one", ole::Variant::Missing());
    edit->SetText("typed");
    const auto list = forms::ComboBox::Create();
    list->SetStyle(2);
    for (const char* text : {"one", "two"})
        list->DoAddItem(text, ole::Variant::Missing());
    // Before siting, Two already matches the item two regardless of case, and Text returns the
    // item's spelling.
    list->SetText("Two");
    EXPECT_EQ(list->Text(), "two");
    Site(edit, "cboEdit", {10, 10, 110, 200});
    Site(list, "cboList", {120, 10, 220, 200});
    EXPECT_EQ(edit->Text(), "typed");
    EXPECT_EQ(list->Text(), "two");
    // The choice made by the earlier Text let is carried into the window as index 1.
    EXPECT_EQ(list->GetListIndex(), 1);
}

TEST_F(ListControlsTest, ComboBoxClickFollowsAUserChoiceAndDropDownItsOpening) {
    const auto combo = forms::ComboBox::Create();
    combo->SetStyle(2);
    Site(combo, "cboKeys", {10, 10, 110, 200});
    for (const char* text : {"one", "two", "three"})
        combo->DoAddItem(text, ole::Variant::Missing());
    EventLog log;
    log.Attach(combo);
    // Focus is needed so that the synthetic keys reach the combo box.
    combo->SetFocus();
    // Down on the closed list with nothing chosen picks item 0 and raises Click.
    win::test::keyPress(win::VK_DOWN);
    win::test::pump();
    EXPECT_EQ(combo->GetListIndex(), 0);
    // F4 opens the list, raising DropDown without a second Click.
    win::test::keyPress(win::VK_F4);
    win::test::pump();
    EXPECT_EQ(log.Count("Click"), 1u);
    EXPECT_EQ(log.Count("DropDown"), 1u);
    // Escape closes the dropped list again.
    win::test::keyPress(win::VK_ESCAPE);
    win::test::pump();
}

} // namespace
} // namespace controlstest
