/*
 * Tests the ComboBox control: its field and closed heights, list and text messages, mouse and
 * keyboard opening and choosing, where the list opens, and how it paints. SetUp builds a parent
 * and a CBS_DROPDOWNLIST combo box of twelve strings, then finds its "ComboLBox" list among the
 * top-level windows. It records the item height that Row and the size checks use. It then clears
 * the parent's record, so each test sees only the notifications it causes itself. RightAligning is
 * installed as a subclass and chains to the procedure saved in g_comboProc.
 */
#include "ControlFixture.h"

namespace controltest {
namespace {

class ComboBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The parent must exist before Make, which creates the combo box inside it. The list is
        // looked up only after the combo box exists.
        parent = MakeParent();
        combo = Make(CBS_DROPDOWNLIST);
        list = FindList(combo);
        ASSERT_TRUE(list);
        itemHeight = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
        // This runs last so that notifications from creating and filling the combo box are not
        // counted by the tests.
        Parent().Clear();
    }
    HWND Make(DWORD style, int x = 10, int y = 10) {
        // The 200-pixel height is passed on, but the closed height later proves to come from the
        // field height instead.
        const HWND made = MakeChild(parent, "ComboBox", style, x, y, 120, 200, 11);
        for (int i = 0; i < 12; ++i) {
            // Only item 5 starts with "p": i=5 gives "pear5" and i=0 gives "item0". The exact-find
            // test and typing "p" both depend on this.
            const std::string text = (i == 5 ? "pear" : "item") + std::to_string(i);
            SendMessageA(made, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        return made;
    }
    // The combo box's dropped list: the "ComboLBox" window that reports to it.
    static HWND FindList(HWND combo) {
        // The callback lambda captures nothing, so the combo box to match and the result travel
        // through the LPARAM as a pointer to this struct.
        struct Search {
            HWND combo;
            HWND found;
        } search{combo, {}};
        // The dropped list is looked for among top-level windows and matched by its parent. The
        // callback always returns TRUE, so the walk runs to the end and the last match wins. With
        // no match, found stays null and SetUp's assertion fails.
        EnumWindows(
            [](HWND hwnd, LPARAM param) {
                auto& s = *reinterpret_cast<Search*>(param);
                char name[16] = {};
                GetClassNameA(hwnd, name, sizeof name);
                if (std::string(name) == "ComboLBox" && GetParent(hwnd) == s.combo) {
                    s.found = hwnd;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    static int Sel(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }
    static RECT Rect(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }
    static bool Dropped(HWND combo) { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    // The centre of a visible row of the open list, in its client coordinates.
    POINT Row(int row) const { return {30, row * itemHeight + itemHeight / 2}; }
    HWND parent;
    HWND combo;
    HWND list;
    int itemHeight = 0;
};

TEST_F(ComboBoxTest, ClosedHeightFieldHeightAndDroppedWidth) {
    TEXTMETRICA metrics;
    const HDC hdc = GetDC(combo);
    GetTextMetricsA(hdc, &metrics);
    ReleaseDC(combo, hdc);
    // Index -1 asks for the selection field's height, which is expected to be the font's text
    // height plus 2.
    const int field = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, -1, 0));
    EXPECT_EQ(field, metrics.tmHeight + 2);
    // The closed window is the field plus 6 pixels, whatever height the window was created with.
    EXPECT_EQ(Rect(combo).bottom - Rect(combo).top, field + 6) << "the height given is ignored";

    const struct {
        LPARAM height;
        LRESULT result;
        int closed;
    } rows[] = {{30, 0, 36}, {0, CB_ERR, 36}, {-4, CB_ERR, 36}, {1, 0, 7}, {32767, 0, 32773}};
    for (const auto& row : rows) {
        EXPECT_EQ(SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), row.height),
                  row.result);
        EXPECT_EQ(Rect(combo).bottom - Rect(combo).top, row.closed) << row.height;
    }
    SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 20);
    // Moving to a 400-pixel height still yields 20 + 6 = 26, while the 150-pixel width is taken as
    // given.
    MoveWindow(combo, 10, 10, 150, 400, TRUE);
    EXPECT_EQ(Rect(combo).bottom - Rect(combo).top, 26);
    EXPECT_EQ(Rect(combo).right - Rect(combo).left, 150);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 20);

    // Index 0 sets the list items' height independently of the field, which keeps 20.
    EXPECT_EQ(SendMessageA(combo, CB_SETITEMHEIGHT, 0, 18), 0) << "index 0: the list's items";
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0), 18);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 20);

    // The dropped width starts at the window's width of 150. A request for 60 leaves it at 150,
    // while 220 is kept and matches the rectangle the combo box reports.
    EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), 150);
    SendMessageA(combo, CB_SETDROPPEDWIDTH, 60, 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), 150);
    SendMessageA(combo, CB_SETDROPPEDWIDTH, 220, 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0), 220);
    RECT dropped;
    SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.right - dropped.left, 220);
}

TEST_F(ComboBoxTest, MessagesAndTheListsStrings) {
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 12);
    // Exact search ignores case, so "PEAR5" finds index 5, but it matches whole strings only, so
    // "pear" fails.
    EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("PEAR5")),
              5);
    EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("pear")),
              CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXTLEN, 5, 0), 5);
    EXPECT_EQ(SendMessageA(combo, CB_SETITEMDATA, 5, 99), TRUE);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 5, 0), 99);
    // Inserting at 0 shifts every item up, making 13. Deleting returns the remaining count of 12
    // and brings "pear5" back to index 5.
    EXPECT_EQ(SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("top")), 0);
    EXPECT_EQ(SendMessageA(combo, CB_DELETESTRING, 0, 0), 12);
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 5, 0), 5);
    EXPECT_EQ(TextOf(combo), "pear5") << "the field shows the selection";
    // A drop-down list has no edit, so asking for an edit selection fails.
    EXPECT_EQ(SendMessageA(combo, CB_GETEDITSEL, 0, 0), CB_ERR) << "no edit";
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(Sel(combo), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
}

// An item of any length is shown whole, and a field read into a short buffer is cut where a
// character starts.
TEST_F(ComboBoxTest, TheFieldHoldsTheWholeItemAndCutsOnlyBetweenCharacters) {
    // 700 copies of a two-byte character make 1400 bytes.
    std::string longItem;
    for (int i = 0; i < 700; ++i)
        longItem += "\xC3\xA9";
    const HWND editable = Make(CBS_DROPDOWN, 150);
    for (const HWND box : {combo, editable}) {
        SendMessageA(box, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(longItem.c_str()));
        SendMessageA(box, CB_SETCURSEL, 0, 0);
        // One extra byte holds the terminator, and the returned length is the byte count, 1400.
        std::string read(longItem.size() + 1, '\0');
        EXPECT_EQ(GetWindowTextA(box, read.data(), static_cast<int>(read.size())),
                  static_cast<int>(longItem.size()));
        EXPECT_EQ(read.c_str(), longItem);
        // A 4-byte buffer leaves room for 3 bytes. The third byte would begin a second character
        // that cannot fit whole, so only 2 bytes are copied.
        char shortBuffer[4] = {};
        EXPECT_EQ(GetWindowTextA(box, shortBuffer, sizeof shortBuffer), 2);
        EXPECT_STREQ(shortBuffer, "\xC3\xA9");
    }
}

TEST_F(ComboBoxTest, CbSetCurSelSendsNothingAnywhere) {
    // The spy watches the combo box's own messages, where a list notification would arrive as a
    // WM_COMMAND.
    test::Spy spy(combo);
    SendMessageA(combo, CB_SETCURSEL, 3, 0);
    EXPECT_EQ(Sel(combo), 3);
    EXPECT_EQ(spy.Count(WM_COMMAND, combo), 0u) << "no LBN_SELCHANGE from the list";
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ComboBoxTest, MouseOpensHoverSendsNothingAndAClickChoosesInOrder) {
    test::Spy spy(combo);
    std::vector<int> selAtChange;
    // Recording the selection inside the handler shows that the selection is already updated when
    // CBN_SELCHANGE reaches the parent. Returning nullopt leaves the default answer in place.
    Answer([&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
            selAtChange.push_back(Sel(combo));
        }
        return std::nullopt;
    });
    Click(combo, {20, 8});
    EXPECT_EQ(GetFocus(), combo);
    ASSERT_TRUE(Dropped(combo));
    EXPECT_EQ(Commands(), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN}));
    // While open, the list holds the mouse capture, which is why a later click elsewhere still
    // reaches it.
    EXPECT_EQ(GetCapture(), list);
    EXPECT_TRUE(IsWindowVisible(list));
    const RECT c = Rect(combo);
    const RECT l = Rect(list);
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(l.top, c.bottom) << "below the combo box";
    EXPECT_EQ(l.right - l.left, 120);
    // Twelve items show only eight rows, with a 1-pixel border above and below, so the height is
    // 8*itemHeight + 2.
    EXPECT_EQ(l.bottom - l.top, 8 * itemHeight + 2) << "eight items inside a 1-pixel border";
    EXPECT_EQ(GetActiveWindow(), parent) << "never activated";

    Parent().Clear();
    test::mouseMove(list, Row(2));
    test::pump();
    EXPECT_TRUE(Commands().empty()) << "hover highlights only";
    EXPECT_EQ(Sel(combo), CB_ERR);
    // x 100 lies inside the 120-wide list, so this pixel tests the highlight across the hovered
    // row.
    EXPECT_EQ(ClientPixel(list, 100, Row(2).y), GetSysColor(COLOR_HIGHLIGHT));

    spy.Clear();
    Click(list, Row(2));
    EXPECT_EQ(Sel(combo), 2);
    EXPECT_EQ(selAtChange, (std::vector<int>{2}));
    // The list reports its own LBN_SELCHANGE to the combo box, carrying the list's handle in
    // lParam, before the parent's notifications follow.
    const auto fromList = spy.First(WM_COMMAND, combo);
    ASSERT_TRUE(fromList);
    EXPECT_EQ(HIWORD(fromList->wParam), LBN_SELCHANGE);
    EXPECT_EQ(HwndFromParam(fromList->lParam), list);
    EXPECT_EQ(Commands(), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_FALSE(Dropped(combo));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(TextOf(combo), "item2");

    // A click outside closes without a change; so does losing the focus.
    Click(combo, {20, 8});
    Parent().Clear();
    test::click(POINT{280, 180});
    test::pump();
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Commands(), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    Click(combo, {20, 8});
    Parent().Clear();
    // Taking the focus away closes the list before CBN_KILLFOCUS is sent, and keeps the earlier
    // selection of 2.
    SetFocus(parent);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Commands(), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
    EXPECT_EQ(Sel(combo), 2);
    // Clearing the handler stops later messages from reaching a lambda that refers to this test's
    // locals.
    Answer({});
}

// A list style with WS_VSCROLL scrolls the list; the closed box gets no scroll bar of its own.
TEST_F(ComboBoxTest, AScrollBarStyleLeavesTheDropButtonClickable) {
    const HWND scrolled = Make(CBS_DROPDOWNLIST | WS_VSCROLL, 10, 60);
    // The WS_VSCROLL bit is dropped from the combo box's own style, and the client width equals
    // the window width, so no scroll bar takes space from the drop button.
    EXPECT_EQ(GetWindowLongA(scrolled, GWL_STYLE) & WS_VSCROLL, 0);
    RECT client;
    GetClientRect(scrolled, &client);
    EXPECT_EQ(client.right, Rect(scrolled).right - Rect(scrolled).left);
    // The point 3 pixels inside the right edge lands on the drop button.
    Click(scrolled, {client.right - 3, client.bottom / 2});
    EXPECT_TRUE(Dropped(scrolled));
}

TEST_F(ComboBoxTest, KeysOpenMoveChooseAndCancel) {
    SetFocus(combo);
    Parent().Clear();
    // With nothing selected, the first Down selects 0 and the second selects 1, and each sends
    // CBN_SELCHANGE.
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Sel(combo), 1);
    EXPECT_EQ(Commands(), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE}))
        << "arrows with the list closed";
    Type("p");
    EXPECT_EQ(Sel(combo), 5) << "a letter";

    Parent().Clear();
    Key(VK_F4);
    EXPECT_TRUE(Dropped(combo));
    Key(VK_DOWN);
    EXPECT_EQ(Sel(combo), 6) << "arrows with the list open";
    Key(VK_RETURN);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Commands(),
              (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

    Parent().Clear();
    // Alt+Down opens the list as F4 does. Hovering row 0 only highlights it, so Esc leaves the
    // selection at 6.
    Key(VK_DOWN, test::Modifiers::Alt);
    EXPECT_TRUE(Dropped(combo));
    test::mouseMove(list, Row(0));
    test::pump();
    Key(VK_ESCAPE);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Sel(combo), 6) << "Esc changes nothing";
    EXPECT_EQ(Commands(), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, ListOpensAboveNearTheScreenBottom) {
    // A 640x480 screen puts the parent at y 440 near the bottom, with too little room below the
    // combo box for its list.
    test::setScreenSize(640, 480);
    const HWND low = MakeParent(10, 440, 200, 40);
    const HWND lowCombo = MakeChild(low, "ComboBox", CBS_DROPDOWNLIST, 0, 10, 100, 100, 3);
    SendMessageA(lowCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
    SendMessageA(lowCombo, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND lowList = FindList(lowCombo);
    EXPECT_EQ(Rect(lowList).bottom, Rect(lowCombo).top);
    // The single item plus the 2-pixel border gives the height. This relies on the new combo box
    // using the same item height as the fixture's one.
    EXPECT_EQ(Rect(lowList).bottom - Rect(lowList).top, itemHeight + 2);
}

// A subclass of the combo box right-aligns the wider list while it paints, as a list control
// built on the combo box does.
WNDPROC g_comboProc = nullptr;
// On the list's WM_CTLCOLORLISTBOX, the list is moved so that its right edge meets the combo box's
// right edge. For example, a right edge of 130 with a width of 200 puts the left edge at -70. The
// top and size are kept. The message still goes on to the saved procedure, so the parent is still
// asked.
LRESULT RightAligning(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CTLCOLORLISTBOX) {
        const HWND dropped = HwndFromParam(lParam);
        RECT c;
        RECT l;
        GetWindowRect(hwnd, &c);
        GetWindowRect(dropped, &l);
        const auto width = static_cast<int>(SendMessageA(hwnd, CB_GETDROPPEDWIDTH, 0, 0));
        SetWindowPos(dropped, {}, c.right - width, l.top, 0, 0, SWP_NOSIZE);
    }
    return CallWindowProcA(g_comboProc, hwnd, msg, wParam, lParam);
}

TEST_F(ComboBoxTest, TheListMovedDuringItsPaintIsPaintedOnceMore) {
    // SetWindowLongA returns the previous procedure, which is kept for RightAligning to chain to.
    g_comboProc = reinterpret_cast<WNDPROC>(
        SetWindowLongA(combo, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&RightAligning)));
    SendMessageA(combo, CB_SETDROPPEDWIDTH, 200, 0);
    test::Spy spy(list);
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_TRUE(test::pump());
    EXPECT_EQ(Rect(list).right, Rect(combo).right);
    EXPECT_EQ(Rect(list).right - Rect(list).left, 200);
    // Moving the list while it paints makes it paint again, but the count must stay at two at most
    // rather than repeat.
    EXPECT_GE(spy.Count(WM_PAINT, list), 1u);
    EXPECT_LE(spy.Count(WM_PAINT, list), 2u);
    EXPECT_TRUE(test::CaughtExceptions().empty());
    const auto asked = Parent().Of(WM_CTLCOLORLISTBOX);
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [&](const Received& r) {
        return HwndFromParam(r.lParam) == list;
    })) << "the list's question, forwarded by the combo box";
}

TEST_F(ComboBoxTest, DropDownStyleHasAnEditThatReportsChanges) {
    const HWND editable = Make(CBS_DROPDOWN, 150);
    // In the CBS_DROPDOWN style, the field is an edit child with ID 1001.
    const HWND edit = GetDlgItem(editable, 1001);
    ASSERT_TRUE(edit);
    Parent().Clear();
    Click(editable, {110, 8});
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_TRUE(Dropped(editable));
    Click(FindList(editable), Row(1));
    EXPECT_EQ(TextOf(edit), "item1");
    auto codes = Commands();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 0)
        << "a chosen item is no edit";
    Parent().Clear();
    Type("x");
    codes = Commands();
    // Typing sends CBN_EDITUPDATE before CBN_EDITCHANGE. The text becoming just "x" shows that the
    // chosen "item1" was replaced whole.
    EXPECT_EQ(codes, (std::vector<WORD>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
    EXPECT_EQ(TextOf(editable), "x");
    Key(VK_F4);
    EXPECT_TRUE(Dropped(editable)) << "F4 in the edit works the list";
}

TEST_F(ComboBoxTest, FocusedDroppedAndDisabledLooks) {
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    test::pump();
    const RECT client = [&] {
        RECT r;
        GetClientRect(combo, &r);
        return r;
    }();
    // The button sits 2 pixels inside the right edge and is one scroll-bar width wide. For
    // example, a client width of 120 and a scroll-bar width of 17 give 101.
    const int buttonLeft = client.right - 2 - GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(ClientPixel(combo, 0, 0), GetSysColor(COLOR_BTNSHADOW)) << "sunken edge";
    EXPECT_EQ(ClientPixel(combo, buttonLeft - 2, 4), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ClientPixel(combo, buttonLeft, 2), GetSysColor(COLOR_3DLIGHT)) << "raised button";

    SetFocus(combo);
    test::pump();
    // With the focus, the field shows the highlight. Once the list drops, the field returns to the
    // window colour and the button shows the shadow colour, as pushed.
    EXPECT_EQ(ClientPixel(combo, buttonLeft - 2, 5), GetSysColor(COLOR_HIGHLIGHT));
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    test::pump();
    EXPECT_EQ(ClientPixel(combo, buttonLeft, 2), GetSysColor(COLOR_BTNSHADOW)) << "pushed";
    EXPECT_EQ(ClientPixel(combo, buttonLeft - 2, 5), GetSysColor(COLOR_WINDOW));
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);

    // The field rectangle lies 3 pixels inside the edge and ends at the button, so the text pixels
    // are counted apart from the frame.
    const RECT field{3, 3, buttonLeft, client.bottom - 3};
    SetFocus(parent);
    test::pump();
    EXPECT_GT(CountPixels(combo, field, GetSysColor(COLOR_WINDOWTEXT)), 5);
    EnableWindow(combo, FALSE);
    test::pump();
    EXPECT_EQ(CountPixels(combo, field, GetSysColor(COLOR_WINDOWTEXT)), 0);
    EXPECT_GT(CountPixels(combo, field, GetSysColor(COLOR_GRAYTEXT)), 5);
}

} // namespace
} // namespace controltest
