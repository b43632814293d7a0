/*
 * Tests the single-line Edit control: typing and editing keys, mouse selection, how any WM_CHAR
 * value becomes one character, read-only and disabled behaviour, text and selection messages, the
 * text limit, focus and caret, scrolling, colours taken from the parent, fonts and subclassing.
 * SetUp creates a 120x20 edit with ID 42 at (10,10) of a new parent, focuses it, pumps, and then
 * clears the parent's record, so no test sees the focus notifications from setup. Selection
 * positions count characters, not bytes, as the two-byte cases show. NoDigits chains to the
 * procedure saved in g_editProc.
 */
#include "ControlFixture.h"

#include "platform/win/text/Fonts.h"

namespace controltest {
namespace {

class EditTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        parent = MakeParent();
        edit = MakeChild(parent, "Edit", 0, 10, 10, 120, 20, 42);
        ASSERT_TRUE(edit);
        SetFocus(edit);
        // Pumping before Clear delivers the focus notifications so that they are discarded, rather
        // than arriving inside a test.
        test::pump();
        Parent().Clear();
    }
    HWND parent;
    HWND edit;
};

TEST_F(EditTest, TypingEditingAndKeyboardSelection) {
    Type("hello");
    EXPECT_EQ(TextOf(edit), "hello");
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{5, 5}));
    const auto commands = Commands();
    // Each of the five characters sends one EN_UPDATE and one EN_CHANGE.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), EN_CHANGE), 5);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), EN_UPDATE), 5);
    EXPECT_EQ(LOWORD(Parent().Of(WM_COMMAND).front().wParam), 42);
    EXPECT_EQ(HwndFromParam(Parent().Of(WM_COMMAND).front().lParam), edit);

    // Two Shift+Left presses from position 5 select positions 3 to 5, so typing "P" replaces "lo".
    Key(VK_LEFT, test::Modifiers::Shift);
    Key(VK_LEFT, test::Modifiers::Shift);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{3, 5}));
    Type("P");
    EXPECT_EQ(TextOf(edit), "helP") << "typing replaces the selection";
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(TextOf(edit), "elP");
    Key(VK_END, test::Modifiers::Shift);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 3}));
    // Right with a selection collapses it to its end at 3, and the following Backspace removes
    // "P".
    Key(VK_RIGHT);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{3, 3}));
    Key(VK_BACK);
    EXPECT_EQ(TextOf(edit), "el");

    // Enter, Esc and Tab type nothing in a single-line edit; nothing is announced either.
    Parent().Clear();
    // 13, 27 and 9 are the carriage return, escape and tab codes.
    SendMessageA(edit, WM_CHAR, 13, 0);
    SendMessageA(edit, WM_CHAR, 27, 0);
    SendMessageA(edit, WM_CHAR, 9, 0);
    EXPECT_EQ(TextOf(edit), "el");
    EXPECT_TRUE(Commands().empty());

    // Code points, not bytes, are the unit of caret movement.
    SendMessageA(edit, WM_CHAR, 0xE9, 0);
    EXPECT_EQ(TextOf(edit), "el\xC3\xA9");
    Key(VK_LEFT, test::Modifiers::Shift);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{2, 3}));
    Key(VK_BACK);
    EXPECT_EQ(TextOf(edit), "el");
}

// Whatever a WM_CHAR carries types one character, measured as one: a 16-bit unit passed
// sign-extended is that unit, and what is no Unicode scalar value is U+FFFD.
TEST_F(EditTest, EveryCharacterMessageTypesOneCharacter) {
    // The 16-bit unit is widened through int16_t, so a unit such as 0xAC00 arrives with all its
    // high bits set. The control must still read it as 0xAC00.
    const auto signExtended = [](char16_t unit) {
        return static_cast<WPARAM>(static_cast<int64_t>(static_cast<int16_t>(unit)));
    };
    const struct {
        WPARAM param;
        const char* typed;
    } cases[] = {
        {0xAC00, "\xEA\xB0\x80"},
        {signExtended(0xAC00), "\xEA\xB0\x80"},
        {signExtended(0xFFFD), "\xEF\xBF\xBD"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        // Each case starts from "ab" with the caret at 1. Whatever byte length is inserted, the
        // caret must end at 2 and End must reach 3, so the insert counts as one position.
        SetWindowTextA(edit, "ab");
        SendMessageA(edit, EM_SETSEL, 1, 1);
        SendMessageA(edit, WM_CHAR, c.param, 0);
        EXPECT_EQ(TextOf(edit), std::string("a") + c.typed + "b") << c.param;
        EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{2, 2})) << c.param;
        Key(VK_END);
        EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{3, 3})) << c.param;
    }
}

TEST_F(EditTest, MouseSetsTheCaretAndDragsOrShiftClicksASelection) {
    SetWindowTextA(edit, "abcdefgh");
    SetFocus(parent);
    // x 1 lies before the first character, so the click puts the caret at position 0.
    Click(edit, {1, 5});
    EXPECT_EQ(GetFocus(), edit) << "a click takes the focus";
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 0}));

    Drag(edit, {1, 5}, {118, 5});
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 8}));
    EXPECT_EQ(GetCapture(), HWND{}) << "released with the button";

    Click(edit, {118, 5});
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{8, 8}));
    // Shift is held only around the click, and the pump after releasing it lets the extended
    // selection settle. The anchor stays at 8, so the selection covers 0 to 8.
    test::keyDown(VK_SHIFT);
    Click(edit, {1, 5});
    test::keyUp(VK_SHIFT);
    test::pump();
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 8}));
    EXPECT_EQ(test::caretInfo().owner, edit);
    EXPECT_EQ(test::caretInfo().size.cx, 1) << "a one-pixel bar";
}

TEST_F(EditTest, ReadOnlyAllowsNavigationOnlyAndAsksForStaticColours) {
    SetWindowTextA(edit, "fixed");
    // Read-only mode changes the style bit, and it blocks typing, Backspace and Delete without any
    // notification, while Shift+End still selects.
    EXPECT_TRUE(SendMessageA(edit, EM_SETREADONLY, TRUE, 0));
    EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY);
    Parent().Clear();
    Type("xy");
    Key(VK_BACK);
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(TextOf(edit), "fixed");
    EXPECT_TRUE(Parent().Of(WM_COMMAND).empty());
    Key(VK_END, test::Modifiers::Shift);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 5}));

    InvalidateRect(edit, nullptr, TRUE);
    test::pump();
    // A read-only edit asks its parent with WM_CTLCOLORSTATIC instead of WM_CTLCOLOREDIT.
    EXPECT_FALSE(Parent().Of(WM_CTLCOLORSTATIC).empty());
    EXPECT_TRUE(Parent().Of(WM_CTLCOLOREDIT).empty());

    SendMessageA(edit, EM_SETREADONLY, FALSE, 0);
    Parent().Clear();
    InvalidateRect(edit, nullptr, TRUE);
    test::pump();
    EXPECT_FALSE(Parent().Of(WM_CTLCOLOREDIT).empty());
    EnableWindow(edit, FALSE);
    Parent().Clear();
    test::pump();
    EXPECT_FALSE(Parent().Of(WM_CTLCOLORSTATIC).empty()) << "disabled counts as static";
    EXPECT_EQ(SendMessageA(edit, WM_GETDLGCODE, 0, 0),
              DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditTest, TextMessagesSelectionMessagesAndLimits) {
    EXPECT_EQ(SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("caf\xC3\xA9")), TRUE);
    // Setting new text sends EN_UPDATE before EN_CHANGE. Setting the same text again sends
    // neither.
    EXPECT_EQ(Commands(), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
    Parent().Clear();
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("caf\xC3\xA9"));
    EXPECT_TRUE(Commands().empty()) << "the same text is no change";
    // The length counts bytes: "caf" plus a two-byte character makes 5.
    EXPECT_EQ(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0), 5);

    char small[5] = {'#', '#', '#', '#', '#'};
    // With a 5-byte buffer, the character in bytes 3 and 4 would leave no room for the terminator.
    // It is dropped whole, and 3 is returned.
    EXPECT_EQ(SendMessageA(edit, WM_GETTEXT, 5, reinterpret_cast<LPARAM>(small)), 3);
    EXPECT_STREQ(small, "caf") << "never splits the two-byte character";
    char two[3] = {'#', '#', '#'};
    SendMessageA(edit, WM_GETTEXT, 2, reinterpret_cast<LPARAM>(two));
    EXPECT_STREQ(two, "c");
    EXPECT_EQ(two[2], '#') << "nothing written past the buffer";

    SendMessageA(edit, EM_SETSEL, 1, 3);
    // EM_GETSEL packs the start into the low word and the end into the high word.
    EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), MAKELRESULT(1, 3));
    SendMessageA(edit, EM_SETSEL, 0, -1);
    // An end of -1 selects everything, up to character 4. A start of -1 then leaves the caret at
    // the end with nothing selected.
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 4}));
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{4, 4}));
    EXPECT_TRUE(Commands().empty()) << "selection messages announce nothing";

    SendMessageA(edit, EM_SETSEL, 0, 1);
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("C"));
    EXPECT_EQ(TextOf(edit), "Caf\xC3\xA9");

    // The limit of 6 counts characters: "Café" is 4 of them, so only "xy" of "xyz" fit, and
    // EN_MAXTEXT comes last. By bytes, "Caféxy" would be 7.
    SendMessageA(edit, EM_LIMITTEXT, 6, 0);
    SendMessageA(edit, EM_SETSEL, 4, 4);
    Parent().Clear();
    Type("xyz");
    EXPECT_EQ(TextOf(edit), "Caf\xC3\xA9xy");
    const auto commands = Commands();
    EXPECT_EQ(commands.back(), EN_MAXTEXT);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), EN_CHANGE), 2);
}

TEST_F(EditTest, FocusNotificationsAndCaret) {
    SetFocus(parent);
    // Losing the focus destroys the caret, so it has no owner and HideCaret fails. Regaining the
    // focus creates and shows it again.
    EXPECT_EQ(Commands(), (std::vector<WORD>{EN_KILLFOCUS}));
    EXPECT_EQ(test::caretInfo().owner, HWND{});
    EXPECT_FALSE(HideCaret(edit));
    SetFocus(edit);
    EXPECT_EQ(Commands().back(), EN_SETFOCUS);
    EXPECT_EQ(test::caretInfo().owner, edit);
    EXPECT_TRUE(test::caretInfo().shown);
}

TEST_F(EditTest, TheViewScrollsToKeepTheCaretVisible) {
    Type("the quick brown fox jumps over the lazy dog");
    POINT caret;
    GetCaretPos(&caret);
    EXPECT_GE(caret.x, 0);
    EXPECT_LT(caret.x, 120);
    EXPECT_GT(caret.x, 60) << "the caret sits near the right edge after typing";
    Key(VK_HOME);
    GetCaretPos(&caret);
    // After Home the view scrolls back and the caret sits at x 1. After End it stays inside the
    // 120-pixel width.
    EXPECT_EQ(caret.x, 1);
    Key(VK_END);
    GetCaretPos(&caret);
    EXPECT_LT(caret.x, 120);
}

TEST_F(EditTest, ColoursComeFromTheParentsAnswer) {
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    Answer([&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_CTLCOLOREDIT) {
            // The parent's answer sets the text colour and transparent mode on the edit's DC and
            // returns its own brush for the background.
            const HDC hdc = HdcFromParam(static_cast<intptr_t>(wParam));
            SetTextColor(hdc, RGB(0, 0, 255));
            SetBkMode(hdc, TRANSPARENT);
            return HandleToParam(red);
        }
        return std::nullopt;
    });
    SetWindowTextA(edit, "WWWW");
    SetFocus(parent);
    test::pump();
    // The edit's client area starts at (10, 10) of the parent's framebuffer.
    EXPECT_EQ(test::WindowPixel(parent, 10 + 100, 10 + 15), RGB(255, 0, 0)) << "track brush";
    int blue = 0;
    int other = 0;
    // This area covers part of the text and the edit's background. Every pixel must be blue or
    // red, which shows that no opaque text background was drawn.
    for (int x = 10; x < 60; ++x) {
        for (int y = 10; y < 26; ++y) {
            const COLORREF c = test::WindowPixel(parent, x, y);
            blue += c == RGB(0, 0, 255);
            other += c != RGB(0, 0, 255) && c != RGB(255, 0, 0);
        }
    }
    EXPECT_GT(blue, 10) << "text in the colour the parent left";
    EXPECT_EQ(other, 0) << "TRANSPARENT mode: no text background";

    // A brush that is no brush means the default answer.
    Answer([](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_CTLCOLOREDIT) {
            // 12345 is not a brush handle, so the edit falls back to its default background, which
            // is white here.
            return 12345;
        }
        return std::nullopt;
    });
    InvalidateRect(edit, nullptr, TRUE);
    test::pump();
    EXPECT_EQ(test::WindowPixel(parent, 10 + 100, 10 + 15), RGB(255, 255, 255));
    Answer({});
    // The parent and its edit are destroyed before the brush is deleted, so nothing paints with a
    // deleted brush.
    DestroyWindow(parent);
    DeleteObject(HGDIOBJ(red));
}

TEST_F(EditTest, SelectionOfAFocusedEditUsesTheHighlightColours) {
    SetWindowTextA(edit, "MMMM");
    // Selecting all while focused paints the text area in the highlight colour. Losing the focus
    // hides the selection.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    test::pump();
    EXPECT_EQ(test::WindowPixel(parent, 10 + 2, 10 + 2), GetSysColor(COLOR_HIGHLIGHT));
    SetFocus(parent);
    test::pump();
    EXPECT_EQ(test::WindowPixel(parent, 10 + 2, 10 + 2), GetSysColor(COLOR_WINDOW))
        << "hidden without the focus";
}

TEST_F(EditTest, FontIsStoredNotOwnedAndADeletedFontFallsBack) {
    EXPECT_EQ(SendMessageA(edit, WM_GETFONT, 0, 0), 0);
    const HFONT font = CreateFontA(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SendMessageA(edit, WM_SETFONT, static_cast<WPARAM>(font.Value()), TRUE);
    EXPECT_EQ(SendMessageA(edit, WM_GETFONT, 0, 0), HandleToParam(font));
    Type("abc");
    test::pump();
    // The edit keeps the handle without owning it. After the font is deleted, typing and
    // repainting still work, and no exception is caught.
    DeleteObject(HGDIOBJ(font));
    Type("d");
    InvalidateRect(edit, nullptr, TRUE);
    test::pump();
    EXPECT_EQ(TextOf(edit), "abcd");
    EXPECT_TRUE(test::CaughtExceptions().empty());
}

// A subclass sees each message before the control reacts, and may swallow it.
WNDPROC g_editProc = nullptr;
LRESULT NoDigits(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Digit WM_CHAR messages are swallowed by returning 0 before the edit sees them. Everything
    // else goes to the saved procedure.
    if (msg == WM_CHAR && wParam >= '0' && wParam <= '9') {
        return 0;
    }
    return CallWindowProcA(g_editProc, hwnd, msg, wParam, lParam);
}

TEST_F(EditTest, ASubclassSeesMessagesFirst) {
    g_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongA(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&NoDigits)));
    Type("a1b2");
    // Only "a" and "b" reach the edit, so the text is "ab" and there are exactly two EN_CHANGE
    // notifications.
    EXPECT_EQ(TextOf(edit), "ab");
    const auto commands = Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), EN_CHANGE), 2);
}

} // namespace
} // namespace controltest
