/*
 * Tests PropertyPageFrame, the dialog that shows the property pages shared by a selection of
 * controls. SetUp registers three page classes and hosts two PagedControl instances on a
 * design-mode form. Each test then opens a frame over some of them and drives it by clicks, keys
 * and direct calls. ValuePage reflects the control's Value in a text box, so a test can see when a
 * page loads, is outdated, is marked changed and applies its edits. KeysPage lays out constituents
 * whose tab order and access keys the last test follows.
 */
#include "platform/forms/pages/PropertyPageFrame.h"
#include "platform/forms/Forms.h"
#include "platform/forms/controls/buttons/CheckBox.h"
#include "platform/forms/controls/buttons/CommandButton.h"
#include "platform/forms/controls/frame/Frame.h"
#include "platform/forms/controls/label/Label.h"
#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/forms/dialogs/MessageBox.h"
#include "platform/forms/test/TestHost.h"
#include "platform/ole/Ole.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestApi.h"

#include "testsupport/CleanPlatform.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

// The Value page is listed by its class GUID, while the other two pages are listed by programmatic
// name.
constexpr const char* kValuePage = "{0D6E1C52-7A3B-4C1D-9E2F-5A6B7C8D9E01}";
constexpr const char* kNamePage = "PageLib.NamePage";
constexpr const char* kKeysPage = "PageLib.KeysPage";

// A control with a Value that refuses negatives, and a page list of its own.
class PagedControl : public UserControl {
public:
    // The class info is built once, on first call, and exposes Value as dispatch ID 1 through the
    // getter and setter. Because of this, ole::GetProperty and LetProperty reach the control by
    // name.
    static const ole::ClassInfo& Info() {
        static const ole::ClassInfo info =
            ole::ClassBuilder<PagedControl>("PagedControl")
                .Library("PageLib")
                .Property("Value", 1, &PagedControl::Value, &PagedControl::SetValue)
                .Build();
        return info;
    }
    const ole::ClassInfo& GetClassInfo() const override { return Info(); }
    // The frame reads this list, and each test fills it through Add or by direct assignment.
    std::vector<std::string> PropertyPages() const override { return pages; }

    int32_t Value() const { return m_value; }
    void SetValue(int32_t value) {
        // The frame reports this error on apply; the message box test expects this text, and this
        // source as the box's caption.
        if (value < 0)
            throw ole::Error(380, "Invalid property value.", "PagedControl");
        m_value = value;
    }

    std::vector<std::string> pages;

private:
    int32_t m_value = 7;
};

// Edits Value in a text box; loads and applies the first selected control only.
class ValuePage : public PropertyPage {
public:
    // The size is in twips; the frame shows 3000 by 1500 as a client area of 200 by 100 pixels.
    ValuePage() : PropertyPage("Value", 3000, 1500) {}
    int loads = 0;

protected:
    // Each Change event from the box marks the page changed, which is what enables the frame's
    // Apply button.
    void OnInitProperties() override {
        m_text = TextBox::Create();
        AddConstituent(m_text, "txtValue", win::RECT{8, 8, 120, 30});
        auto sink = ole::EventSink::Create();
        sink->On(eventid::Change, [this](std::span<ole::Variant>) { SetChanged(true); });
        ole::ConnectEvents(m_text, sink);
    }
    // Clearing Changed last leaves a freshly loaded page unchanged, whatever filling the box
    // triggered.
    void OnSelectionChanged() override {
        ++loads;
        m_loaded = ole::GetProperty(FirstSelected(), "Value").AsI4();
        m_text->SetText(std::to_string(m_loaded));
        SetChanged(false);
    }
    // The page counts as outdated once the control's Value differs from the value it last loaded.
    bool Outdated() const override {
        return ole::GetProperty(FirstSelected(), "Value").AsI4() != m_loaded;
    }
    // The text goes through a Variant to an int32_t, so text such as "-5" converts and only
    // SetValue rejects it.
    void OnApplyChanges() override {
        ole::LetProperty(FirstSelected(), "Value",
                         ole::Variant(ole::FromVariant<int32_t>(ole::Variant(m_text->Text()))));
    }

private:
    // This needs a non-empty selection; a frame over no controls refuses to open.
    ole::Variant FirstSelected() const {
        return ole::Variant(ole::Ptr<ole::Object>(Selection()[0]));
    }

    ole::Ptr<TextBox> m_text;
    int32_t m_loaded = 0;
};

class NamePage : public PropertyPage {
public:
    NamePage() : PropertyPage("Name", 4500, 1200) {}
};

// A labelled box, a frame holding a check box and a box, a last box and a last label, in that
// order.
class KeysPage : public PropertyPage {
public:
    KeysPage() : PropertyPage("Keys", 3000, 1500) {}

protected:
    // Constituents are added in tab order. The check box and the box in the frame are moved into
    // it only after all of them are added, so their order among the page's controls stays
    // unchanged.
    void OnInitProperties() override {
        auto label = Label::Create();
        label->SetCaption("&Name");
        AddConstituent(label, "lblName", win::RECT{8, 8, 60, 22});
        AddConstituent(TextBox::Create(), "txtName", win::RECT{64, 8, 120, 28});
        auto frame = Frame::Create();
        frame->SetCaption("Size");
        AddConstituent(frame, "fraSize", win::RECT{8, 32, 190, 92});
        auto check = CheckBox::Create();
        check->SetCaption("&Fixed");
        AddConstituent(check, "chkFixed", win::RECT{8, 16, 80, 34});
        AddConstituent(TextBox::Create(), "txtHeight", win::RECT{8, 36, 80, 56});
        for (const char* inFrame : {"chkFixed", "txtHeight"})
            FindConstituent(inFrame)->SetContainer(ole::Ptr<ole::Object>(frame));
        AddConstituent(TextBox::Create(), "txtLast", win::RECT{8, 96, 120, 116});
        auto last = Label::Create();
        last->SetCaption("&End");
        AddConstituent(last, "lblEnd", win::RECT{130, 96, 190, 116});
    }
};

// Each test begins from CleanPlatform's state and gets a shown design-mode form holding two hosted
// controls.
class PropertyPageFrameTest : public testsupport::CleanPlatform {
protected:
    void SetUp() override {
        CleanPlatform::SetUp();
        ole::RegisterClass(
            "PageLib.ValuePage", ole::Guid::FromString(kValuePage),
            [] { return ole::Ptr<ole::Object>(ole::MakeObject<ValuePage>()); },
            &PropertyPage::Info());
        ole::RegisterClass(
            kNamePage, ole::Guid::FromString("{0D6E1C52-7A3B-4C1D-9E2F-5A6B7C8D9E02}"),
            [] { return ole::Ptr<ole::Object>(ole::MakeObject<NamePage>()); },
            &PropertyPage::Info());
        ole::RegisterClass(
            kKeysPage, ole::Guid::FromString("{0D6E1C52-7A3B-4C1D-9E2F-5A6B7C8D9E03}"),
            [] { return ole::Ptr<ole::Object>(ole::MakeObject<KeysPage>()); },
            &PropertyPage::Info());
        m_host.emplace(test::HostMode::Design);
        // "StandardColor" appears only in the first control's list, so it never survives the
        // intersection with the second control.
        first = Add("ctlFirst", {kValuePage, "StandardColor", kNamePage});
        second = Add("ctlSecond", {kNamePage, kValuePage});
        m_host->Show();
    }
    // The frame goes first, then the controls, then the host that owns their windows.
    void TearDown() override {
        frame.reset();
        first = second = nullptr;
        m_host.reset();
        CleanPlatform::TearDown();
    }

    ole::Ptr<Extender> Add(std::string name, std::vector<std::string> pages) {
        auto control = ole::MakeObject<PagedControl>();
        control->pages = std::move(pages);
        // first is still null during the first Add, so ctlFirst sits at top 10 and ctlSecond at
        // top 60.
        const int top = first ? 60 : 10;
        return m_host->Host(control, std::move(name), win::RECT{10, top, 110, top + 40});
    }
    static PagedControl& Inner(const ole::Ptr<Extender>& site) {
        return static_cast<PagedControl&>(*site->Inner());
    }
    void OpenFor(std::vector<ole::Ptr<Control>> selection) {
        frame.emplace(std::move(selection));
        ASSERT_TRUE(frame->Open(m_host->GetForm().Window()));
        win::test::pump();
    }
    // This assumes the frame's first page is the Value page.
    ValuePage& Values() { return static_cast<ValuePage&>(frame->Page(0)); }
    win::HWND ValueBox() { return Values().FindConstituent("txtValue")->Window(); }
    void TypeValue(std::string_view text) {
        win::SetFocus(ValueBox());
        // Selecting all the text makes the typed text replace the whole value.
        win::SendMessageA(ValueBox(), win::EM_SETSEL, 0, -1);
        win::test::typeText(text);
        win::test::pump();
    }
    static void Press(CommandButton& button) {
        win::test::click(button.Window(), win::POINT{10, 10});
        win::test::pump();
    }

    std::optional<test::TestHost> m_host;
    ole::Ptr<Extender> first;
    ole::Ptr<Extender> second;
    std::optional<PropertyPageFrame> frame;
};

// first lists Value and Name, and second lists Name and Value; the frame keeps the shared pages in
// first's order.
TEST_F(PropertyPageFrameTest, OffersThePagesEverySelectedControlListsInTheFirstOnesOrder) {
    OpenFor({first, second});
    ASSERT_EQ(frame->PageCount(), 2u);
    EXPECT_EQ(frame->Page(0).Caption(), "Value");
    EXPECT_EQ(frame->Page(1).Caption(), "Name");

    PropertyPageFrame onlySecond({second});
    EXPECT_EQ(onlySecond.PageCount(), 2u);
    EXPECT_EQ(onlySecond.Page(0).Caption(), "Name");

    // Once second lists only Name, the intersection shrinks to that one page.
    Inner(second).pages = {kNamePage};
    PropertyPageFrame narrowed({first, second});
    ASSERT_EQ(narrowed.PageCount(), 1u);
    EXPECT_EQ(narrowed.Page(0).Caption(), "Name");

    PropertyPageFrame none({});
    EXPECT_FALSE(none.Open(m_host->GetForm().Window()));
}

TEST_F(PropertyPageFrameTest, ShowsEachPageInAWindowOfItsSizeAndLoadsItWhenFirstShown) {
    OpenFor({first, second});
    const auto pageWindow = [&](size_t i) { return frame->Page(i).GetExtender()->Window(); };
    win::RECT rect;
    win::GetClientRect(pageWindow(0), &rect);
    // 3000 twips give 200 pixels, so 1500 give 100.
    EXPECT_EQ(rect.right, 200); // 3000 twips
    EXPECT_EQ(rect.bottom, 100);
    EXPECT_EQ(Values().loads, 1);
    EXPECT_EQ(static_cast<TextBox&>(*Values().FindConstituent("txtValue")).Text(), "7");
    // Each page sees the whole selection, even though ValuePage only reads its first control.
    EXPECT_EQ(ole::GetProperty(ole::Variant(Values().SelectedControls()), "Count").AsI4(), 2);
    EXPECT_FALSE(win::IsWindowVisible(pageWindow(1)));
    // The page's controls are on top of the tab strip's box, not under it.
    win::RECT box;
    win::GetWindowRect(ValueBox(), &box);
    EXPECT_EQ(win::WindowFromPoint(win::POINT{box.left + 4, box.top + 4}), ValueBox());

    const win::RECT tab = frame->Tabs().TabRect(1);
    win::test::click(frame->Tabs().Hwnd(), win::POINT{(tab.left + tab.right) / 2, 10});
    win::test::pump();
    EXPECT_EQ(frame->CurrentPage(), 1u);
    EXPECT_TRUE(win::IsWindowVisible(pageWindow(1)));
    EXPECT_FALSE(win::IsWindowVisible(pageWindow(0)));
    win::GetClientRect(pageWindow(1), &rect);
    // The Name page is 4500 twips wide, which gives 300 pixels.
    EXPECT_EQ(rect.right, 300);
    frame->SelectPage(0);
    // Value has not changed since the load, so showing the page again does not reload it.
    EXPECT_EQ(Values().loads, 1);
}

// A page whose control changed since it loaded loads again when shown; edits it still holds are
// applied first.
TEST_F(PropertyPageFrameTest, AnOutdatedPageLoadsAgainWhenShownAfterApplyingItsEdits) {
    OpenFor({first, second});
    // The value changes behind the page while the page is showing; reselecting the page then finds
    // 30 against a loaded 7.
    Inner(first).SetValue(30);
    frame->SelectPage(1);
    frame->SelectPage(0);
    EXPECT_EQ(Values().loads, 2);
    EXPECT_EQ(static_cast<TextBox&>(*Values().FindConstituent("txtValue")).Text(), "30");

    TypeValue("12");
    Inner(first).SetValue(40);
    frame->SelectPage(1);
    frame->SelectPage(0);
    // The typed 12 is applied, which overwrites 40. It still differs from the loaded 30, so the
    // page reloads, making 3 loads with Changed cleared.
    EXPECT_EQ(Inner(first).Value(), 12);
    EXPECT_EQ(Values().loads, 3);
    EXPECT_FALSE(frame->ApplyEnabled());
}

TEST_F(PropertyPageFrameTest, ApplyWritesChangedPagesToTheFirstControlAndFollowsChanged) {
    OpenFor({first, second});
    EXPECT_FALSE(frame->ApplyEnabled());
    TypeValue("12");
    EXPECT_TRUE(Values().Changed());
    EXPECT_TRUE(frame->ApplyEnabled());

    Press(frame->ApplyButton());
    EXPECT_EQ(Inner(first).Value(), 12);
    // Only the first selected control is written.
    EXPECT_EQ(Inner(second).Value(), 7);
    EXPECT_FALSE(Values().Changed());
    EXPECT_FALSE(frame->ApplyEnabled());
    EXPECT_TRUE(frame->IsOpen());

    TypeValue("3");
    Press(frame->OkButton());
    EXPECT_EQ(Inner(first).Value(), 3);
    EXPECT_FALSE(frame->IsOpen());
}

TEST_F(PropertyPageFrameTest, AnApplyErrorIsShownAndKeepsTheFrameOpenWithChangedSet) {
    OpenFor({first});
    TypeValue("-5");
    // The queued answer closes the error box without a user.
    MessageBoxResponder().Queue(win::IDOK);
    Press(frame->OkButton());
    ASSERT_EQ(MessageBoxResponder().Log().size(), 1u);
    const auto& box = MessageBoxResponder().Log()[0].request;
    EXPECT_EQ(box.text, "Invalid property value.");
    EXPECT_EQ(box.caption, "PagedControl");
    EXPECT_EQ(box.type, win::MB_OK | win::MB_ICONSTOP);
    EXPECT_TRUE(frame->IsOpen());
    EXPECT_TRUE(Values().Changed());
    EXPECT_TRUE(frame->ApplyEnabled());
    // SetValue throws before it assigns, so the value stays 7.
    EXPECT_EQ(Inner(first).Value(), 7);
}

TEST_F(PropertyPageFrameTest, CancelAndEscCloseWithoutApplying) {
    OpenFor({first});
    TypeValue("40");
    Press(frame->CancelButton());
    EXPECT_FALSE(frame->IsOpen());
    EXPECT_EQ(Inner(first).Value(), 7);

    OpenFor({first});
    TypeValue("41");
    // Esc acts as Cancel.
    win::test::keyPress(win::VK_ESCAPE);
    win::test::pump();
    EXPECT_FALSE(frame->IsOpen());
    EXPECT_EQ(Inner(first).Value(), 7);
}

// Closing ends the pages with the frame's window; opening again starts with pages of its own.
TEST_F(PropertyPageFrameTest, AFrameOpensAgainAfterItCloses) {
    OpenFor({first});
    Press(frame->CancelButton());
    Inner(first).SetValue(30);
    // The same frame object opens again with new pages, so Values() now loads 30.
    ASSERT_TRUE(frame->Open(m_host->GetForm().Window()));
    win::test::pump();
    EXPECT_EQ(static_cast<TextBox&>(*Values().FindConstituent("txtValue")).Text(), "30");
    TypeValue("12");
    Press(frame->OkButton());
    EXPECT_FALSE(frame->IsOpen());
    EXPECT_EQ(Inner(first).Value(), 12);
}

TEST_F(PropertyPageFrameTest, ModalFrameDisablesItsOwnerUntilOkAndEndsHeadlessWhenNothingCloses) {
    const win::HWND owner = m_host->GetForm().Window();
    bool ownerEnabled = true;
    frame.emplace(std::vector<ole::Ptr<Control>>{first});
    // The responder clears itself first, so it runs only once: inside the modal loop, when the
    // loop is idle. It records whether the owner is enabled, then closes the frame with OK.
    win::test::setIdleResponder([&] {
        win::test::setIdleResponder(nullptr);
        ownerEnabled = win::IsWindowEnabled(owner) != 0;
        TypeValue("9");
        Press(frame->OkButton());
        return true;
    });
    frame->ShowModal(owner);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(win::IsWindowEnabled(owner));
    EXPECT_FALSE(frame->IsOpen());
    EXPECT_EQ(Inner(first).Value(), 9);

    // With no responder set, the test expects this call to return with the owner enabled again and
    // the value untouched.
    ShowPropertyPages({first}, owner);
    EXPECT_TRUE(win::IsWindowEnabled(owner));
    EXPECT_EQ(Inner(first).Value(), 9);
}

TEST_F(PropertyPageFrameTest, TabFollowsThePagesCreationOrderAndAccessKeysReachThePage) {
    Inner(first).pages = {kKeysPage, kValuePage};
    OpenFor({first});
    const auto at = [&](std::string_view name) {
        return frame->Page(0).FindConstituent(name)->Window();
    };
    const auto key = [](int vk, win::test::Modifiers modifiers) {
        win::test::keyPress(vk, modifiers);
        win::test::pump();
        return win::GetFocus();
    };
    using M = win::test::Modifiers;
    // Labels and the frame are not tab stops, so focus starts on txtName. Tab then moves through
    // the page in creation order and on to OK.
    ASSERT_EQ(win::GetFocus(), at("txtName"));
    EXPECT_EQ(key(win::VK_TAB, M::None), at("chkFixed"));
    EXPECT_EQ(key(win::VK_TAB, M::None), at("txtHeight"));
    EXPECT_EQ(key(win::VK_TAB, M::None), at("txtLast"));
    EXPECT_EQ(key(win::VK_TAB, M::None), frame->OkButton().Window());
    EXPECT_EQ(key(win::VK_TAB, M::Shift), at("txtLast"));
    EXPECT_EQ(key(win::VK_TAB, M::None), frame->OkButton().Window());
    EXPECT_EQ(key(win::VK_TAB, M::None), frame->CancelButton().Window());
    // A disabled Apply is skipped, so Tab wraps from Cancel back to the page.
    EXPECT_EQ(key(win::VK_TAB, M::None), at("txtName")) << "Apply is disabled";

    win::SetFocus(frame->CancelButton().Window());
    // A label's access key moves focus to the control created after it.
    EXPECT_EQ(key('N', M::Alt), at("txtName"));
    EXPECT_EQ(key('F', M::Alt), at("chkFixed"));
    // lblEnd is the page's last constituent, so its access key wraps to the page's first stop,
    // txtName.
    EXPECT_EQ(key('E', M::Alt), at("txtName")) << "the page's last label wraps within the page";

    // A constituent's TabIndex orders it among the page's controls, not the frame's.
    const int16_t okIndex = frame->OkButton().TabIndex();
    // With TabIndex 0, txtLast becomes the page's first stop, and Tab from Cancel goes straight to
    // it.
    frame->Page(0).FindConstituent("txtLast")->SetTabIndex(0);
    EXPECT_EQ(frame->OkButton().TabIndex(), okIndex);
    win::SetFocus(frame->CancelButton().Window());
    EXPECT_EQ(key(win::VK_TAB, M::None), at("txtLast"));
}

} // namespace
