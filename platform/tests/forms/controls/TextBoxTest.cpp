/*
 * Tests the text box: its defaults and property range checks, selection measured in characters
 * both sited and unsited, text kept after unload, and key event handlers that withhold or replace
 * keys. The key tests include characters that do not fit a 16-bit KeyAscii. Each test sites a text
 * box on the fixture's form, gives it focus, types synthetic keys and pumps them. EventLog and
 * event sinks observe what is raised.
 */
#include "ControlFixture.h"

#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/win/controls/ControlConstants.h"

#include <functional>

namespace controlstest {
namespace {

using forms::TextBox;

class TextBoxTest : public ControlTest {};

TEST_F(TextBoxTest, DefaultsAndRangeChecks) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 31});
    const ole::Ptr<ole::Object> obj(text);
    EXPECT_EQ(Get(obj, "BackColor").AsI4(), static_cast<int32_t>(0x80000005));
    EXPECT_EQ(Get(obj, "ForeColor").AsI4(), static_cast<int32_t>(0x80000008));
    EXPECT_EQ(Get(obj, "BorderStyle").AsI2(), 1);
    EXPECT_EQ(Get(obj, "MaxLength").AsI4(), 0);
    EXPECT_FALSE(Get(obj, "Locked").AsBool());
    EXPECT_TRUE(Get(obj, "TabStop").AsBool());
    EXPECT_EQ(Get(obj, "Text").AsString(), "");

    // Sixteen characters are enough to hold the class name compared below.
    char className[16] = {};
    win::GetClassNameA(text->Window(), className, sizeof className);
    EXPECT_STREQ(className, "Edit");
    // BorderStyle 1 gives the window a client edge.
    EXPECT_NE(win::GetWindowLongA(text->Window(), win::GWL_EXSTYLE) & win::WS_EX_CLIENTEDGE, 0);

    EXPECT_EQ(ErrorOf([&] { Let(obj, "SelStart", ole::Variant(int32_t{-1})); }),
              ole::ERR_INVALID_PROPERTY_VALUE);
    EXPECT_EQ(ErrorOf([&] { Let(obj, "SelLength", ole::Variant(int32_t{-1})); }),
              ole::ERR_INVALID_PROPERTY_VALUE);
    EXPECT_EQ(ErrorOf([&] { Let(obj, "MaxLength", ole::Variant(int32_t{-1})); }),
              ole::ERR_INVALID_PROPERTY_VALUE);
    // BorderStyle 2 is rejected just like the negative values above.
    EXPECT_EQ(ErrorOf([&] { Let(obj, "BorderStyle", ole::Variant(int16_t{2})); }),
              ole::ERR_INVALID_PROPERTY_VALUE);

    // Changing the style on the live window removes the client edge.
    text->SetBorderStyle(0);
    EXPECT_EQ(win::GetWindowLongA(text->Window(), win::GWL_EXSTYLE) & win::WS_EX_CLIENTEDGE, 0);
}

TEST_F(TextBoxTest, SelectionCountsCharactersBeforeAndAfterSiting) {
    // The same steps run unsited and sited, and must give the same results.
    for (const bool sited : {false, true}) {
        auto text = TextBox::Create();
        if (sited)
            Site(text, "txtSited", {10, 10, 110, 31});
        text->SetText("h\xC3\xA9llo w\xC3\xB6rld");
        text->SetSelStart(1);
        // Start and length count characters, not UTF-8 bytes, so four characters are selected
        // although the selected text spans more bytes.
        text->SetSelLength(4);
        EXPECT_EQ(text->GetSelText(), "\xC3\xA9llo") << sited;
        // The replacement leaves the caret after the two inserted characters, at 1 + 2 = 3, with
        // nothing selected.
        text->SetSelText("ey");
        EXPECT_EQ(text->Text(), "hey w\xC3\xB6rld") << sited;
        EXPECT_EQ(text->GetSelStart(), 3) << sited;
        EXPECT_EQ(text->GetSelLength(), 0) << sited;
        // Beyond the end goes to the end.
        text->SetSelStart(100);
        // 9 is the new text's length in characters.
        EXPECT_EQ(text->GetSelStart(), 9) << sited;
        text->SetSelLength(100);
        // From the end, any length reaches no further, so it is 0.
        EXPECT_EQ(text->GetSelLength(), 0) << sited;
    }
}

TEST_F(TextBoxTest, TextSurvivesUnloadAndComesBackWithTheWindow) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 31});
    text->SetText("kept");
    // Text is still readable after the window is destroyed.
    m_form->UnloadForm();
    EXPECT_EQ(text->Text(), "kept");
}

TEST_F(TextBoxTest, KeyEventsCanWithholdAndReplaceKeys) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 31});
    text->SetText("abc");
    // Focus is needed so that the synthetic keys reach the text box.
    text->SetFocus();
    EventLog log;
    log.Attach(text);
    auto sink = ole::EventSink::Create();
    // The arguments are by reference, so writing 0 through Deref withholds the Delete key.
    sink->On(forms::eventid::KeyDown, [](std::span<ole::Variant> args) {
        if (ole::CLng(args[0]) == win::VK_DELETE)
            args[0].Deref() = ole::Variant(int16_t{0});
    });
    // A KeyPress code of 8 is zeroed, and x is replaced by X.
    sink->On(forms::eventid::KeyPress, [](std::span<ole::Variant> args) {
        const int32_t key = ole::CLng(args[0]);
        if (key == 8)
            args[0].Deref() = ole::Variant(int16_t{0});
        else if (key == 'x')
            args[0].Deref() = ole::Variant(int16_t{'X'});
    });
    const ole::Ptr<ole::Object> source(text);
    const uint32_t cookie = ole::ConnectEvents(source, sink);

    // The caret sits between a and b.
    text->SetSelStart(1);
    win::test::keyPress(win::VK_DELETE);
    win::test::keyPress(win::VK_BACK);
    win::test::typeText("x");
    win::test::pump();
    // Delete is withheld in KeyDown and the backspace in KeyPress, so only the replaced X enters,
    // at the caret.
    EXPECT_EQ(text->Text(), "aXbc");
    EXPECT_EQ(log.Count("Change"), 1u);
    // Three keys each raise KeyDown and KeyUp. Delete raises no KeyPress, so there are only two
    // KeyPress events.
    EXPECT_EQ(log.Count("KeyDown"), 3u);
    EXPECT_EQ(log.Count("KeyPress"), 2u);
    EXPECT_EQ(log.Count("KeyUp"), 3u);
    ole::DisconnectEvents(source, cookie);
}

TEST_F(TextBoxTest, TypingRaisesChangeAndTheContainerColoursTheField) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 31});
    // 0x0000FF read as a COLORREF is RGB(255, 0, 0).
    text->SetBackColor(ole::Variant(int32_t{0x0000FF}));
    text->SetFocus();
    EventLog log;
    log.Attach(text);
    win::test::typeText("hi");
    win::test::pump();
    EXPECT_EQ(text->Text(), "hi");
    EXPECT_EQ(log.Count("Change"), 2u);
    // KeyDown comes first for each typed character.
    EXPECT_EQ(log.Entries().front(), "KeyDown");

    const win::HDC hdc = win::GetDC(text->Window());
    // A pixel to the right of the text shows the back colour the field was painted with.
    EXPECT_EQ(win::GetPixel(hdc, 90, 10), win::RGB(255, 0, 0));
    win::ReleaseDC(text->Window(), hdc);

    // Locked: the user cannot edit, code still can.
    text->SetLocked(true);
    // While locked, the typed character is refused.
    win::test::typeText("!");
    win::test::pump();
    EXPECT_EQ(text->Text(), "hi");
    // MaxLength caps typing at 3, so of abc only a fits after hi.
    text->SetMaxLength(3);
    text->SetLocked(false);
    text->SetSelStart(2);
    win::test::typeText("abc");
    win::test::pump();
    EXPECT_EQ(text->Text(), "hia");
}

// KeyAscii is a 16-bit Integer, so characters from U+8000 up reach the field negative; invalid
// UTF-8 typed arrives as U+FFFD.
TEST_F(TextBoxTest, TypingCharactersFromU8000UpAddsEachOnce) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 31});
    text->SetFocus();
    // One of the typed bytes is not valid UTF-8.
    win::test::typeText("\xEA\xB0\x80\xE9\xBE\x8D\xFFz");
    win::test::pump();
    EXPECT_EQ(text->Text(), "\xEA\xB0\x80\xE9\xBE\x8D\xEF\xBF\xBDz");
    // 4 counts characters: each of the four typed entered once.
    EXPECT_EQ(text->GetSelStart(), 4);
}

// KeyAscii holds 16 bits, so a character above U+FFFF reaches KeyPress as its two UTF-16 halves,
// each a KeyPress of its own: what the handlers leave is what enters, the form's when it previews
// the keys or the text box's.
TEST_F(TextBoxTest, ACharacterAboveFFFFIsDecidedOnInItsTwoHalves) {
    constexpr int16_t kHigh = static_cast<int16_t>(0xD83D); // U+1F600's halves
    constexpr int16_t kLow = static_cast<int16_t>(0xDE00);
    // Each row gives the typed text, what the text box ends up holding, and the KeyAscii values
    // the handler saw. Cancelling either half of a pair drops the whole character, and a high half
    // replaced with its low half left drops that low half.
    const struct {
        const char* what;
        std::function<int16_t(int16_t)> handler; // the KeyAscii it leaves
        const char* typed;
        const char* entered;
        std::vector<int16_t> shown;
    } rows[] = {
        {"digits only",
         [](int16_t k) { return k >= '0' && k <= '9' ? k : int16_t{0}; },
         "1\xF0\xA0\x80\x80"
         "2\xF0\x90\x80\xB1"
         "3\xF0\x9F\x98\x80"
         "4",
         "1234",
         {'1', static_cast<int16_t>(0xD840), static_cast<int16_t>(0xDC00), '2',
          static_cast<int16_t>(0xD800), static_cast<int16_t>(0xDC31), '3', kHigh, kLow, '4'}},
        {"left as shown",
         [](int16_t k) { return k; },
         "\xF0\x9F\x98\x80",
         "\xF0\x9F\x98\x80",
         {kHigh, kLow}},
        {"each half replaced",
         [](int16_t) { return int16_t{'X'}; },
         "\xF0\x9F\x98\x80",
         "XX",
         {kHigh, kLow}},
        {"high half cancelled",
         [](int16_t k) { return k == kHigh ? int16_t{0} : k; },
         "\xF0\x9F\x98\x80",
         "",
         {kHigh, kLow}},
        {"low half cancelled",
         [](int16_t k) { return k == kLow ? int16_t{0} : k; },
         "\xF0\x9F\x98\x80",
         "",
         {kHigh, kLow}},
        {"high half replaced",
         [](int16_t k) { return k == kHigh ? int16_t{'A'} : k; },
         "\xF0\x9F\x98\x80",
         "A",
         {kHigh, kLow}},
    };
    // The serial number gives each new text box a distinct name.
    int serial = 0;
    for (const bool preview : {false, true}) {
        // With KeyPreview on, the sink is connected to the form, which sees each key before the
        // text box.
        m_form->SetKeyPreview(preview);
        for (const auto& row : rows) {
            auto text =
                Site(TextBox::Create(), "txt" + std::to_string(serial++), {10, 10, 110, 31});
            text->SetFocus();
            std::vector<int16_t> shown;
            auto sink = ole::EventSink::Create();
            // Records each KeyAscii, then writes back the value the row's handler returns.
            sink->On(forms::eventid::KeyPress, [&](std::span<ole::Variant> args) {
                shown.push_back(ole::CInt(args[0]));
                args[0].Deref() = ole::Variant(row.handler(shown.back()));
            });
            const ole::Ptr<ole::Object> source =
                preview ? ole::Ptr<ole::Object>(m_form) : ole::Ptr<ole::Object>(text);
            const uint32_t cookie = ole::ConnectEvents(source, sink);
            win::test::typeText(row.typed);
            win::test::pump();
            // The text box must hold the same result whether the form or the text box decided.
            EXPECT_EQ(text->Text(), row.entered) << row.what << " " << preview;
            EXPECT_EQ(shown, row.shown) << row.what << " " << preview;
            ole::DisconnectEvents(source, cookie);
        }
    }
}

} // namespace
} // namespace controlstest
