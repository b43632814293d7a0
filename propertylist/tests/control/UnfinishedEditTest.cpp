// What the user typed into an open editor is kept however the edit ends, short of Esc: the focus
// leaving the list, the host clearing the list, or the first key typed at the grid.
#include "BuiltinEditorFixture.h"
#include "TestEditor.h"

#include "platform/forms/controls/buttons/CommandButton.h"
#include "platform/forms/dialogs/MessageBox.h"
#include "platform/forms/test/TestHost.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/event/ConnectionPoint.h"
#include "platform/ole/event/EventSink.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestApi.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace attrgrid::test {
namespace {

class UnfinishedEditTest : public BuiltinEditorFixture {
protected:
    void SetUp() override {
        BuiltinEditorFixture::SetUp();
        Show();
        // A button beside the list, on the same form.
        const auto button = Host().GetForm().Add("VB.CommandButton", "Command1");
        win::MoveWindow(button->Window(), 320, 10, 60, 30, win::TRUE);
        button->SetVisible(true);
        win::test::pump();
        caption = Add("Caption", ole::Variant("old"), shared::ksTextEditor);
        Add("Other", ole::Variant("other"), shared::ksTextEditor);
    }
    void TearDown() override {
        caption = nullptr;
        BuiltinEditorFixture::TearDown();
    }
    static void Type(std::string_view text) {
        win::test::typeText(text);
        win::test::pump();
    }
    static void Press(int vk, win::test::Modifiers modifiers = win::test::Modifiers::None) {
        win::test::keyPress(vk, modifiers);
        win::test::pump();
    }
    // Clicks the caption's value and types `text` without ending the edit.
    void TypeIntoCaption(std::string_view text) {
        ClickCell(caption);
        ASSERT_TRUE(Grid().ActiveEditor());
        Type(text);
    }
    std::string Caption() { return ole::CStr(caption->GetValue()); }

    ole::Ptr<CProperty> caption;
};

TEST_F(UnfinishedEditTest, TheFocusLeavingTheListCommitsTheEdit) {
    TypeIntoCaption("Hello");
    Host().Click("Command1");
    EXPECT_NE(win::GetFocus(), EditorWindow());
    EXPECT_FALSE(Grid().ActiveEditor());
    EXPECT_EQ(Caption(), "Hello");
    EXPECT_EQ(validated.size(), 1U);
}

TEST_F(UnfinishedEditTest, ClearingTheListCommitsFirst) {
    TypeIntoCaption("Hello");
    Grid().GetProperties()->Clear();
    EXPECT_EQ(Caption(), "Hello");
    EXPECT_FALSE(Grid().ActiveEditor());
}

// A host removing the row itself from the ValidateValue of that commit removes it once.
TEST_F(UnfinishedEditTest, RemovingTheRowCommitsFirst) {
    OnEvent(ZAVeravuvuDudu::EvValidateValue, [this](std::span<ole::Variant>) {
        Grid().GetProperties()->Remove(ole::Variant(caption->GetInternalKey()));
    });
    TypeIntoCaption("Hello");
    ClearEvents();
    Grid().GetProperties()->Remove(ole::Variant(caption->GetInternalKey()));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ValidateValue", "PropertyDeleted"}));
    EXPECT_EQ(Grid().GetProperties()->Count(), 1);
    EXPECT_FALSE(Grid().ActiveEditor());
}

TEST_F(UnfinishedEditTest, NoKeyTypedAtTheGridIsLost) {
    // Opened from a click on the name: the focus stays on the grid.
    ClickCell(caption, true);
    ASSERT_TRUE(Grid().ActiveEditor());
    ASSERT_EQ(win::GetFocus(), Grid().GridWnd());
    Type("you\r");
    EXPECT_EQ(Caption(), "you");
    // A key the grid uses keeps its meaning and its character stays out of the value.
    ClickCell(caption, true);
    win::test::keyPress(win::VK_ADD);
    Type("x\r");
    EXPECT_EQ(Caption(), "x");
}

// The list alone among the form's shown controls, with more rows than it shows: from the editor
// Tab reaches the grid, which hands what is typed to the open edit, and from the grid the editor.
TEST_F(UnfinishedEditTest, TabMovesBetweenTheEditorAndTheGrid) {
    Host().GetForm().FindControl("Command1")->SetVisible(false);
    AddProperties(30);
    TypeIntoCaption("ArrowUp");
    Press(win::VK_TAB);
    EXPECT_EQ(win::GetFocus(), Grid().GridWnd());
    Type("s\r");
    EXPECT_EQ(Caption(), "ArrowUps");
    EXPECT_FALSE(Grid().ActiveEditor());

    ClickCell(caption);
    Press(win::VK_TAB, win::test::Modifiers::Shift);
    EXPECT_EQ(win::GetFocus(), Grid().GridWnd());
    Press(win::VK_TAB);
    EXPECT_EQ(win::GetFocus(), EditorWindow());
}

// Enter and Esc are the open text editor's keys, also while the grid has the focus; with no edit
// open they press the form's Default and Cancel buttons, whose Click notes the caption then.
TEST_F(UnfinishedEditTest, EnterAndEscEndTheEditBeforeTheFormsButtons) {
    std::vector<std::string> okClicks;
    std::vector<std::string> cancelClicks;
    const auto cancel = Host().GetForm().Add("VB.CommandButton", "Command2");
    cancel->SetVisible(true);
    const auto sink = [this](std::vector<std::string>& clicks) {
        auto noting = ole::EventSink::Create();
        noting->On(forms::eventid::Click,
                   [this, &clicks](std::span<ole::Variant>) { clicks.push_back(Caption()); });
        return noting;
    };
    const auto ok = Host().GetForm().FindControl("Command1");
    ole::ConnectEvents(ole::Ptr<ole::Object>(ok), sink(okClicks));
    ole::ConnectEvents(ole::Ptr<ole::Object>(cancel), sink(cancelClicks));
    ole::PtrCast<forms::CommandButton>(ok)->SetDefault(true);
    ole::PtrCast<forms::CommandButton>(cancel)->SetCancel(true);

    TypeIntoCaption("Hello");
    Press(win::VK_RETURN);
    EXPECT_EQ(Caption(), "Hello");
    EXPECT_FALSE(Grid().ActiveEditor());
    TypeIntoCaption("Bye");
    Press(win::VK_ESCAPE);
    EXPECT_EQ(Caption(), "Hello");
    EXPECT_FALSE(Grid().ActiveEditor());
    // Opened from a click on the name, the edit leaves the focus on the grid.
    ClickCell(caption, true);
    ASSERT_EQ(win::GetFocus(), Grid().GridWnd());
    Press(win::VK_ESCAPE);
    EXPECT_FALSE(Grid().ActiveEditor());
    EXPECT_TRUE(okClicks.empty());
    EXPECT_TRUE(cancelClicks.empty());

    ASSERT_EQ(win::GetFocus(), Grid().GridWnd());
    Press(win::VK_RETURN);
    Press(win::VK_ESCAPE);
    EXPECT_EQ(okClicks, std::vector<std::string>{"Hello"});
    EXPECT_EQ(cancelClicks, std::vector<std::string>{"Hello"});
}

// The host may refill the list or unload its form from the ValidateValue of a commit the focus
// leaving started; the commit ends cleanly either way.
TEST_F(UnfinishedEditTest, TheHostMayReloadOrUnloadFromTheLeavingCommit) {
    OnEvent(ZAVeravuvuDudu::EvValidateValue, [this](std::span<ole::Variant>) {
        Grid().GetProperties()->Clear();
        Add("Reloaded", ole::Variant("r"), shared::ksTextEditor);
    });
    TypeIntoCaption("Hello");
    Host().Click("Command1");
    EXPECT_FALSE(Grid().ActiveEditor());
    EXPECT_EQ(Grid().GetProperties()->Count(), 1);
    EXPECT_EQ(win::GetFocus(), Host().GetForm().FindControl("Command1")->Window());

    caption = Add("Caption", ole::Variant("old"), shared::ksTextEditor);
    OnEvent(ZAVeravuvuDudu::EvValidateValue, [this](std::span<ole::Variant>) { Unload(); });
    TypeIntoCaption("Bye");
    // The host goes with the form: the click is aimed before.
    const win::POINT button = Host().ScreenPointOf("Command1");
    win::test::click(button);
    win::test::pump();
    EXPECT_FALSE(GridObject());
}

// A commit the editor refuses as the focus leaves is reported once, closes the edit and leaves
// the focus where the user put it; the next edit that loses the focus is stored.
TEST_F(UnfinishedEditTest, ARefusedCommitOnLeavingIsReportedOnce) {
    auto editor = TestEditor::Create();
    Grid().RegisterEditor("T", editor);
    auto custom = Add("Custom", ole::Variant("old"), shared::KSCustomEditor);
    custom->LetEditorKey("T");
    const win::HWND button = Host().GetForm().FindControl("Command1")->Window();
    for (const bool refuse : {true, false}) {
        ClickCell(custom);
        ASSERT_TRUE(Grid().ActiveEditor());
        editor->value = ole::Variant("typed");
        if (refuse)
            editor->refusal =
                ole::Error(static_cast<int32_t>(0x80040002), "Invalid property value.", "Attrgrid");
        else
            editor->refusal.reset();
        Host().Click("Command1");
        EXPECT_EQ(win::GetFocus(), button);
        EXPECT_FALSE(Grid().ActiveEditor());
        EXPECT_FALSE(editor->visible);
    }
    EXPECT_EQ(editor->commits, 2);
    EXPECT_EQ(errors, (std::vector<int32_t>{static_cast<int32_t>(0x80040002)}));
    EXPECT_EQ(forms::MessageBoxResponder().Log().size(), 1U);
    EXPECT_EQ(ole::CStr(custom->GetValue()), "typed");
}

// A host that empties the list or removes the row from DisplayError of a refused commit finds the
// edit ended: the refusal is not committed and reported again.
TEST_F(UnfinishedEditTest, AHostReloadingFromARefusalHearsOfItOnce) {
    auto editor = TestEditor::Create();
    Grid().RegisterEditor("T", editor);
    const std::vector<std::pair<std::string, std::function<void(const ole::Ptr<CProperty>&)>>>
        handlers{
            {"Clear", [this](const ole::Ptr<CProperty>&) { Grid().GetProperties()->Clear(); }},
            {"Remove",
             [this](const ole::Ptr<CProperty>& row) {
                 Grid().GetProperties()->Remove(ole::Variant(row->GetInternalKey()));
             }},
        };
    for (const auto& [how, handler] : handlers) {
        SCOPED_TRACE(how);
        auto custom = Add("Custom", ole::Variant("old"), shared::KSCustomEditor);
        custom->LetEditorKey("T");
        int reports = 0;
        OnEvent(ZAVeravuvuDudu::EvDisplayError, [&](std::span<ole::Variant>) {
            // Bounded, so a loop fails the count instead of the stack.
            if (++reports < 3)
                handler(custom);
        });
        ClickCell(custom);
        ASSERT_TRUE(Grid().ActiveEditor());
        editor->refusal =
            ole::Error(static_cast<int32_t>(0x80040002), "Invalid property value.", "Attrgrid");
        Host().Click("Command1");
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(Grid().ActiveEditor());
        EXPECT_FALSE(editor->visible);
        EXPECT_EQ(ole::CStr(custom->GetValue()), "old");
    }
}

// A window the form owns that waits over no one (a palette) keeps the focus it takes; the edit is
// stored as for any other window, while a modal box over the form leaves it open.
TEST_F(UnfinishedEditTest, APaletteOfTheFormTakesTheFocusForGood) {
    forms::test::TestHost palette(forms::test::HostMode::User, {460, 40, 700, 200});
    win::SetWindowLongA(palette.GetForm().Window(), win::GWL_HWNDPARENT,
                        static_cast<win::LONG_PTR>(Host().GetForm().Window().Value()));
    palette.GetForm().Add("VB.CommandButton", "Tool1")->SetVisible(true);
    palette.Show();
    // The box is answered once what it got meanwhile has run.
    forms::MessageBoxResponder().SetFunction([](const forms::MessageBoxRequest&) {
        win::test::pump();
        return std::optional<int>(forms::vbOK);
    });
    TypeIntoCaption("Hello");
    forms::MsgBox("Over the form", forms::vbOKOnly);
    win::test::pump();
    EXPECT_EQ(win::GetFocus(), EditorWindow());
    EXPECT_EQ(Caption(), "old");

    palette.Click("Tool1");
    EXPECT_EQ(win::GetFocus(), palette.GetForm().FindControl("Tool1")->Window());
    EXPECT_FALSE(Grid().ActiveEditor());
    EXPECT_EQ(Caption(), "Hello");
}

// A box or dialog over the form keeps the focus when the edit ends behind it (the host reloading
// the list from the box's button).
TEST_F(UnfinishedEditTest, AnEditEndingBehindABoxLeavesTheFocusInTheBox) {
    win::HWND focusBefore;
    win::HWND focusAfter;
    forms::MessageBoxResponder().SetFunction([&](const forms::MessageBoxRequest&) {
        focusBefore = win::GetFocus();
        Grid().GetProperties()->Clear();
        focusAfter = win::GetFocus();
        return std::optional<int>(forms::vbOK);
    });
    TypeIntoCaption("Hello");
    forms::MsgBox("Reload?", forms::vbOKOnly);
    EXPECT_EQ(Caption(), "Hello");
    EXPECT_FALSE(Grid().ActiveEditor());
    EXPECT_NE(focusBefore, EditorWindow());
    EXPECT_EQ(focusAfter, focusBefore);
}

} // namespace
} // namespace attrgrid::test
