/*
 * Exercises the tooltip control through its public messages. Each test gets a fixture parent whose
 * client point (30, 30) lands at screen (40, 40), with a tip owned by that parent. The helpers
 * build TOOLINFOA records, add tools, move the simulated pointer and read the tip's visibility.
 * Every move is followed by a pump so the tip has handled it before the next check. Time is
 * stepped with test::advanceTime, and the tests count on the default 500 ms initial delay and 5000
 * ms autopop. The parent's WM_NOTIFY traffic is read back through the fixture's Answer,
 * Notifications and Parent helpers.
 */
#include "ControlFixture.h"

#include "platform/win/controls/common/CommonControls.h"

namespace controltest {
namespace {

// Fixture that gives each test a fresh parent and tooltip, plus small helpers so the tests read as
// pointer moves and visibility checks.
class TooltipTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The position checks below rely on this placement: client (30, 30) is screen (40, 40).
        parent = MakeParent(10, 10, 300, 200);
        // TTS_ALWAYSTIP lets the tip show whether or not the parent is active. The zero size is
        // fine because the tip sizes itself at each show, as the position tests confirm.
        tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0, parent, {},
                              {}, nullptr);
        ASSERT_TRUE(tip);
        // Lets the messages from creation be handled before any test step starts.
        test::pump();
    }

    // Builds a tool keyed by (parent, id). The default TTF_SUBCLASS makes the tip watch the
    // parent's mouse messages itself. The default client rect {20, 20, 120, 60} contains the
    // points (30, 30) and (60, 40) used below, but not (200, 150).
    TOOLINFOA Info(UINT_PTR id, const char* text, UINT flags = TTF_SUBCLASS,
                   RECT rect = {20, 20, 120, 60}) const {
        TOOLINFOA ti;
        ti.cbSize = sizeof ti;
        ti.uFlags = flags;
        ti.hwnd = parent;
        ti.uId = id;
        ti.rect = rect;
        // Queries reuse this field as their output buffer, so it is cast to a writable pointer.
        ti.lpszText = const_cast<LPSTR>(text);
        return ti;
    }
    // Sends a pointer to the by-value copy. TTM_ADDTOOLA returns nonzero on success and zero for a
    // duplicate id or a rejected cbSize.
    bool Add(TOOLINFOA ti) const {
        return SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)) != 0;
    }
    // Moves the pointer to a client point of hwnd, then pumps so the tip sees the move before the
    // next check.
    static void Move(HWND hwnd, POINT pt) {
        test::mouseMove(hwnd, pt);
        test::pump();
    }
    // Visibility is the only outward sign of a shown tip, so every show or hide check goes through
    // this.
    bool Shown() const { return IsWindowVisible(tip) != FALSE; }

    HWND parent;
    HWND tip;
};

TEST_F(TooltipTest, CreatedAsAnOwnedTopmostHiddenPopupThatDiesWithItsOwner) {
    // The creating window becomes the owner rather than the parent, so the tip is a top-level
    // popup.
    EXPECT_EQ(GetWindow(tip, GW_OWNER), parent);
    EXPECT_FALSE(IsWindowVisible(tip));
    const auto style = static_cast<DWORD>(GetWindowLongA(tip, GWL_STYLE));
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_TRUE(GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_TOPMOST);

    const HWND panel = MakeChild(parent, "CtlParent", 0, 0, 0, 50, 50);
    // WS_CAPTION asked for at creation is stripped, as the next check shows.
    const HWND owned = CreateWindowExA(0, "tooltips_class32", nullptr, WS_CAPTION, 0, 0, 0, 0,
                                       panel, {}, {}, nullptr);
    ASSERT_TRUE(owned);
    EXPECT_FALSE(GetWindowLongA(owned, GWL_STYLE) & WS_CAPTION);
    // WS_VISIBLE asked for at creation is ignored in the same way.
    const HWND asked = CreateWindowExA(0, "tooltips_class32", nullptr, WS_VISIBLE, 0, 0, 0, 0,
                                       panel, {}, {}, nullptr);
    EXPECT_FALSE(IsWindowVisible(asked)) << "hidden until a tip shows, even when created visible";
    DestroyWindow(panel);
    EXPECT_FALSE(IsWindow(owned)) << "a tooltip owned by a child dies with it";

    // A dwSize of 8 succeeds and 12 fails with the same flags. The plain InitCommonControls call
    // only has to be callable.
    INITCOMMONCONTROLSEX init{8, 0xFF | ICC_DATE_CLASSES};
    EXPECT_TRUE(InitCommonControlsEx(&init));
    init.dwSize = 12;
    EXPECT_FALSE(InitCommonControlsEx(&init));
    InitCommonControls();
}

TEST_F(TooltipTest, EveryMessageOnTheSpy) {
    // The spy records traffic to the tip. The loop at the end keeps only depth-1 entries, so any
    // nested messages do not disturb the exact order.
    test::Spy spy(tip);
    auto send = [&](UINT msg, WPARAM wParam, const void* lParam) {
        return SendMessageA(tip, msg, wParam, reinterpret_cast<LPARAM>(lParam));
    };
    // The text ends in a two-byte UTF-8 sequence, which the truncation checks below depend on.
    TOOLINFOA first = Info(1, "first \xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(send(TTM_ADDTOOLA, 0, &first));
    // Tools are keyed by (hwnd, uId), so re-adding id 1 fails and leaves one tool.
    EXPECT_FALSE(send(TTM_ADDTOOLA, 0, &first)) << "duplicate (hwnd, uId)";
    TOOLINFOA small = Info(2, "second");
    // 44 is accepted and 40 is rejected, so the count below is 2: ids 1 and 2.
    small.cbSize = 44;
    EXPECT_TRUE(send(TTM_ADDTOOLA, 0, &small)) << "the 32-bit size is accepted";
    TOOLINFOA wrong = Info(3, "x");
    wrong.cbSize = 40;
    EXPECT_FALSE(send(TTM_ADDTOOLA, 0, &wrong));
    EXPECT_EQ(send(TTM_GETTOOLCOUNT, 0, nullptr), 2);

    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    TOOLINFOA query = Info(1, nullptr);
    query.lpszText = buffer;
    // wParam is the buffer size in bytes. 9 leaves room for 8 bytes, exactly "first " plus the
    // two-byte sequence, followed by the NUL.
    send(TTM_GETTEXTA, 9, &query);
    EXPECT_STREQ(buffer, "first \xC3\xA9") << "8 bytes and the NUL";
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // With 8, seven bytes fit, which would end inside the sequence. The copy therefore stops after
    // the 6 bytes of "first " and writes the NUL at index 6.
    send(TTM_GETTEXTA, 8, &query);
    EXPECT_STREQ(buffer, "first ") << "never splits a UTF-8 sequence";
    EXPECT_EQ(buffer[7], '#') << "nothing past the NUL";

    TOOLINFOA update = Info(2, "changed");
    send(TTM_UPDATETIPTEXTA, 0, &update);
    // Moves tool 2's rect to {1, 2, 3, 4}. The enumeration below reads back both this rect and the
    // updated text.
    TOOLINFOA rect = Info(2, nullptr, 0, {1, 2, 3, 4});
    send(TTM_NEWTOOLRECTA, 0, &rect);
    TOOLINFOA listed = Info(0, nullptr);
    listed.lpszText = buffer;
    // wParam is a zero-based index. With tools 1 and 2 present, index 1 is tool 2 and index 2 is
    // past the end.
    EXPECT_TRUE(send(TTM_ENUMTOOLSA, 1, &listed));
    EXPECT_EQ(listed.uId, 2u);
    EXPECT_EQ(listed.rect, (RECT{1, 2, 3, 4}));
    EXPECT_STREQ(buffer, "changed");
    listed.lpszText = nullptr;
    EXPECT_TRUE(send(TTM_ENUMTOOLSA, 0, &listed)) << "no text pointer, no text";
    EXPECT_FALSE(send(TTM_ENUMTOOLSA, 2, &listed));
    // Deletion matches on (hwnd, uId) alone, which leaves only tool 2.
    send(TTM_DELTOOLA, 0, &first);
    EXPECT_EQ(send(TTM_GETTOOLCOUNT, 0, nullptr), 1);

    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(0xFFFF, 0));
    EXPECT_EQ(send(TTM_GETDELAYTIME, TTDT_INITIAL, nullptr), 65535) << "LOWORD is unsigned";
    // -1 as the whole lParam is the reset request, distinct from 0xFFFF in the low word alone.
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, -1);
    EXPECT_EQ(send(TTM_GETDELAYTIME, TTDT_INITIAL, nullptr), 500) << "-1 restores the default";
    // TTDT_AUTOMATIC derives the other delays from the value given: reshow is 200 / 5 = 40 and
    // autopop is 200 * 10 = 2000.
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, 200);
    EXPECT_EQ(send(TTM_GETDELAYTIME, TTDT_RESHOW, nullptr), 40);
    EXPECT_EQ(send(TTM_GETDELAYTIME, TTDT_AUTOPOP, nullptr), 2000);

    // Until set, the colors are the system info colors.
    EXPECT_EQ(static_cast<COLORREF>(send(TTM_GETTIPBKCOLOR, 0, nullptr)),
              GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(static_cast<COLORREF>(send(TTM_GETTIPTEXTCOLOR, 0, nullptr)),
              GetSysColor(COLOR_INFOTEXT));
    send(TTM_SETTIPBKCOLOR, RGB(1, 2, 3), nullptr);
    send(TTM_SETTIPTEXTCOLOR, RGB(4, 5, 6), nullptr);
    EXPECT_EQ(static_cast<COLORREF>(send(TTM_GETTIPBKCOLOR, 0, nullptr)), RGB(1, 2, 3));
    EXPECT_EQ(static_cast<COLORREF>(send(TTM_GETTIPTEXTCOLOR, 0, nullptr)), RGB(4, 5, 6));

    // Margins start at zero.
    RECT margin{};
    send(TTM_GETMARGIN, 0, &margin);
    EXPECT_EQ(margin, (RECT{}));
    const RECT wanted{1, 2, 3, 4};
    send(TTM_SETMARGIN, 0, &wanted);
    send(TTM_GETMARGIN, 0, &margin);
    EXPECT_EQ(margin, wanted);
    RECT adjusted{100, 100, 200, 120};
    // TRUE grows a text rect into a window rect. Left is 100 - 1 - 2 - 1 = 96, top is 100 - 1 - 2
    // - 2 = 95, right is 200 + 1 + 2 + 3 = 206 and bottom is 120 + 1 + 2 + 4 = 127. FALSE undoes
    // this exactly.
    EXPECT_TRUE(send(TTM_ADJUSTRECT, TRUE, &adjusted));
    EXPECT_EQ(adjusted, (RECT{96, 95, 206, 127})) << "border 1 + inset 2 + margins";
    send(TTM_ADJUSTRECT, FALSE, &adjusted);
    EXPECT_EQ(adjusted, (RECT{100, 100, 200, 120}));

    EXPECT_TRUE(send(TTM_SETTITLEA, TTI_INFO, "Title"));
    // A font set without redraw is still what WM_GETFONT returns.
    SendMessageA(tip, WM_SETFONT, static_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT).Value()),
                 FALSE);
    EXPECT_EQ(SendMessageA(tip, WM_GETFONT, 0, 0), HandleToParam(GetStockObject(DEFAULT_GUI_FONT)));
    send(TTM_ACTIVATE, FALSE, nullptr);
    send(TTM_ACTIVATE, TRUE, nullptr);

    // One entry per send above, in order. Failed sends are logged too, so TTM_ADDTOOLA appears
    // four times though only two calls succeed.
    std::vector<UINT> expected = {
        TTM_ADDTOOLA,        TTM_ADDTOOLA,      TTM_ADDTOOLA,        TTM_ADDTOOLA,
        TTM_GETTOOLCOUNT,    TTM_GETTEXTA,      TTM_GETTEXTA,        TTM_UPDATETIPTEXTA,
        TTM_NEWTOOLRECTA,    TTM_ENUMTOOLSA,    TTM_ENUMTOOLSA,      TTM_ENUMTOOLSA,
        TTM_DELTOOLA,        TTM_GETTOOLCOUNT,  TTM_SETDELAYTIME,    TTM_GETDELAYTIME,
        TTM_SETDELAYTIME,    TTM_GETDELAYTIME,  TTM_SETDELAYTIME,    TTM_GETDELAYTIME,
        TTM_GETDELAYTIME,    TTM_GETTIPBKCOLOR, TTM_GETTIPTEXTCOLOR, TTM_SETTIPBKCOLOR,
        TTM_SETTIPTEXTCOLOR, TTM_GETTIPBKCOLOR, TTM_GETTIPTEXTCOLOR, TTM_GETMARGIN,
        TTM_SETMARGIN,       TTM_GETMARGIN,     TTM_ADJUSTRECT,      TTM_ADJUSTRECT,
        TTM_SETTITLEA,       WM_SETFONT,        WM_GETFONT,          TTM_ACTIVATE,
        TTM_ACTIVATE};
    std::vector<UINT> seen;
    for (const test::SpiedMessage& m : spy.Messages()) {
        // Filters to direct sends to the tip, so the comparison is against the calls made in this
        // test.
        if (m.hwnd == tip && m.depth == 1) {
            seen.push_back(m.msg);
        }
    }
    EXPECT_EQ(seen, expected);
    // The earliest TTM_SETDELAYTIME is the TTDT_INITIAL set of 0xFFFF.
    EXPECT_EQ(spy.First(TTM_SETDELAYTIME)->wParam, TTDT_INITIAL);
}

TEST_F(TooltipTest, ShowsAfterTheDelayAndHidesOnLeavePressAndAutopop) {
    ASSERT_TRUE(Add(Info(5, "Hello")));
    HWND notifiedFrom;
    UINT_PTR notifiedId = 0;
    // Records the sender and id of each WM_NOTIFY, and returns nullopt so the parent's default
    // handling still runs.
    Answer([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_NOTIFY) {
            notifiedFrom = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
            notifiedId = reinterpret_cast<const NMHDR*>(lParam)->idFrom;
        }
        return std::nullopt;
    });
    Move(parent, {30, 30});
    // Showing needs the full 500 ms: 499 ms is not enough, and the next 1 ms shows the tip.
    test::advanceTime(499);
    EXPECT_FALSE(Shown());
    test::advanceTime(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Notifications(), (std::vector<int>{TTN_SHOW}));
    EXPECT_EQ(notifiedFrom, tip);
    EXPECT_EQ(notifiedId, 5u);
    RECT r;
    // Client (30, 30) is screen (40, 40). The tip's left edge goes to the cursor x, and its top
    // goes 16 px below the cursor y.
    GetWindowRect(tip, &r);
    EXPECT_EQ(r.left, 40) << "at the cursor";
    EXPECT_EQ(r.top, 56) << "16 px below it";
    // The tip shows without taking activation.
    EXPECT_NE(GetActiveWindow(), tip);

    // (60, 40) is still inside {20, 20, 120, 60}, so even after 600 ms there is neither a pop nor
    // a new show.
    Move(parent, {60, 40});
    test::advanceTime(600);
    EXPECT_EQ(Notifications().size(), 1u) << "moving within the tool shows nothing new";

    // (200, 150) is outside the tool. Leaving hides the tip at once and sends TTN_POP.
    Move(parent, {200, 150});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Notifications(), (std::vector<int>{TTN_SHOW, TTN_POP}));

    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    // A press pops the tip and keeps it down until the pointer leaves the tool, even through moves
    // within it.
    test::mouseDown(test::MouseButton::Left, parent, {30, 30});
    test::pump();
    EXPECT_FALSE(Shown()) << "a button press hides";
    test::mouseUp(test::MouseButton::Left, parent, {30, 30});
    Move(parent, {32, 32});
    test::advanceTime(1000);
    EXPECT_FALSE(Shown()) << "not again until the pointer leaves";

    // Leaving and returning re-arms the tip. The shown tip then lasts 4999 ms and pops at 5000,
    // ten times the initial delay.
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    test::advanceTime(4999);
    EXPECT_TRUE(Shown());
    test::advanceTime(1);
    EXPECT_FALSE(Shown()) << "autopop";
    EXPECT_EQ(Notifications(),
              (std::vector<int>{TTN_SHOW, TTN_POP, TTN_SHOW, TTN_POP, TTN_SHOW, TTN_POP}));
    // Clears the handler so its captured locals are not used after this test returns.
    Answer({});
}

// A window whose mouse messages a hook eats never tells the tip that the pointer left its tool:
// the tip looks where the pointer is before it shows, and while it is shown.
TEST_F(TooltipTest, APointerThatLeftUnheardShowsNothingAndHidesTheTip) {
    ASSERT_TRUE(Add(Info(5, "Hello")));
    // Static because the hook is a captureless lambda converted to a function pointer, and only a
    // static is reachable from it.
    static HWND eaten;
    // This child covers client (150, 100) to (250, 180) of the parent, outside the tool rect, so a
    // pointer over it has left the tool.
    eaten = MakeChild(parent, "CtlParent", 0, 150, 100, 100, 80);
    const HHOOK hook = SetWindowsHookExA(
        WH_MOUSE,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Returning 1 discards every mouse message for the child.
            if (code >= 0 && reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->hwnd == eaten)
                return 1;
            return CallNextHookEx({}, code, wParam, lParam);
        },
        {}, GetCurrentThreadId());
    ASSERT_TRUE(hook);
    Move(parent, {30, 30});
    // Puts the pointer at parent client (170, 120), but no move message reaches the tip.
    Move(eaten, {20, 20});
    // When the delay ends, the tip finds the pointer outside the tool and does not show.
    test::advanceTime(1000);
    EXPECT_FALSE(Shown()) << "the pointer had left before the delay ended";

    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    Move(eaten, {20, 20});
    // While shown, the tip notices within 200 ms that the pointer has gone.
    test::advanceTime(200);
    EXPECT_FALSE(Shown()) << "the pointer left while the tip showed";
    UnhookWindowsHookEx(hook);
}

TEST_F(TooltipTest, EmptyTextInactiveControlAndDeletedToolsShowNothing) {
    ASSERT_TRUE(Add(Info(1, "")));
    Move(parent, {30, 30});
    test::advanceTime(1000);
    EXPECT_FALSE(Shown()) << "empty text never shows";

    // The pointer then leaves and returns, so a fresh delay starts with the new text.
    TOOLINFOA text = Info(1, "now");
    SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&text));
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    TOOLINFOA empty = Info(1, "");
    // Setting empty text on the shown tool hides it at once.
    SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&empty));
    EXPECT_FALSE(Shown()) << "an empty text hides the tip";

    SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&text));
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    // Deactivating hides the shown tip, and keeps it hidden through a full leave, return and
    // delay.
    SendMessageA(tip, TTM_ACTIVATE, FALSE, 0);
    EXPECT_FALSE(Shown());
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(1000);
    EXPECT_FALSE(Shown()) << "an inactive control shows nothing";

    SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    // Clears the parent's log so that only the pop caused by deleting the shown tool is counted.
    Parent().Clear();
    SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&text));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Notifications(), (std::vector<int>{TTN_POP}));

    // An empty rectangle never shows.
    ASSERT_TRUE(Add(Info(2, "rect")));
    TOOLINFOA none = Info(2, nullptr, 0, {});
    SendMessageA(tip, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&none));
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(1000);
    EXPECT_FALSE(Shown());
}

TEST_F(TooltipTest, ANonZeroShowAnswerKeepsTheReceiversPosition) {
    ASSERT_TRUE(Add(Info(1, "placed")));
    // The handler moves the tip to screen (500, 400) during TTN_SHOW and returns 1. That tells the
    // tip to keep this position instead of placing itself at the cursor.
    Answer([&](HWND, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TTN_SHOW) {
            SetWindowPos(tip, {}, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 1;
        }
        return std::nullopt;
    });
    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    RECT r;
    GetWindowRect(tip, &r);
    EXPECT_EQ(r.left, 500);
    EXPECT_EQ(r.top, 400);
    EXPECT_GT(r.right - r.left, 10) << "sized before the notification";
    Answer({});
}

TEST_F(TooltipTest, TransparentTipsLetTheMouseThrough) {
    // Tool 1 covers the parent's whole client area and is transparent. Tool 2 has an empty rect
    // and never shows, so the tip at screen (40, 56) belongs to tool 1.
    ASSERT_TRUE(Add(Info(1, "see through", TTF_SUBCLASS | TTF_TRANSPARENT, {0, 0, 300, 200})));
    ASSERT_TRUE(Add(Info(2, "solid", TTF_SUBCLASS, {0, 0, 0, 0})));
    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    const POINT overTip{45, 60}; // screen: the tip starts at (40, 56)
    // Screen (45, 60) lies inside the tip, yet hit testing passes through it to the parent.
    EXPECT_EQ(WindowFromPoint(overTip), parent);
    // The move goes to the parent as client (35, 50), which is still inside tool 1.
    test::mouseMove(overTip);
    test::pump();
    EXPECT_TRUE(Shown()) << "the move reached the tool's window, still inside the tool";

    // The same tip without TTF_TRANSPARENT is hit itself.
    TOOLINFOA solid = Info(1, "x", TTF_SUBCLASS);
    // Deletion needs only (hwnd, uId), so this record's text and flags do not matter.
    SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&solid));
    solid.rect = {0, 0, 300, 200};
    // Re-added as opaque with the same whole-client rect.
    Add(solid);
    Move(parent, {200, 150});
    Move(parent, {250, 180});
    Move(parent, {30, 30});
    test::advanceTime(500);
    ASSERT_TRUE(Shown());
    // Without TTF_TRANSPARENT, the tip itself is the window under (45, 60).
    EXPECT_EQ(WindowFromPoint(overTip), tip);
}

// Counts what reaches the tool window through its own subclass.
struct Counter {
    // The procedure that was in place before CountingProc. Every call is forwarded to it, and the
    // test restores it later.
    WNDPROC previous = nullptr;
    int moves = 0;
    // One shared instance, because CountingProc is a plain window procedure with no other way to
    // reach state.
    static Counter& Get() {
        static Counter counter;
        return counter;
    }
};
// Counts each WM_MOUSEMOVE and passes every message on unchanged.
LRESULT CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_MOUSEMOVE) {
        ++Counter::Get().moves;
    }
    return CallWindowProcA(Counter::Get().previous, hwnd, msg, wParam, lParam);
}

TEST_F(TooltipTest, SubclassToolsWatchBesideTheProcedureChain) {
    // Resets any count left by an earlier test before subclassing.
    Counter::Get() = Counter{};
    // Installs CountingProc before the tool is added, so the tip has to coexist with an existing
    // subclass.
    Counter::Get().previous = reinterpret_cast<WNDPROC>(
        SetWindowLongA(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc)));
    ASSERT_TRUE(Add(Info(1, "watched")));
    EXPECT_EQ(GetWindowLongA(parent, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&CountingProc))
        << "the tooltip never replaces the procedure";
    Move(parent, {30, 30});
    Move(parent, {31, 30});
    Move(parent, {32, 30});
    EXPECT_EQ(Counter::Get().moves, 3) << "the subclass still sees every move";
    test::advanceTime(500);
    EXPECT_TRUE(Shown());

    // The subclass removes itself blindly; the tooltip keeps watching.
    SetWindowLongA(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Counter::Get().previous));
    // With the old procedure put back, leaving still hides the tip and returning still shows it.
    Move(parent, {200, 150});
    EXPECT_FALSE(Shown());
    Move(parent, {30, 30});
    test::advanceTime(500);
    EXPECT_TRUE(Shown());
}

TEST_F(TooltipTest, BalloonStyleIsReadAtTheNextShow) {
    ASSERT_TRUE(Add(Info(1, "Balloon")));
    Move(parent, {30, 30});
    test::advanceTime(500);
    RECT plain;
    GetWindowRect(tip, &plain);
    // TTS_BALLOON added while the tip is shown changes nothing until the next show.
    SetWindowLongA(tip, GWL_STYLE, GetWindowLongA(tip, GWL_STYLE) | TTS_BALLOON);
    RECT same;
    GetWindowRect(tip, &same);
    EXPECT_EQ(same, plain) << "a shown tip keeps its look";
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(500);
    RECT balloon;
    GetWindowRect(tip, &balloon);
    EXPECT_EQ((balloon.bottom - balloon.top) - (plain.bottom - plain.top), 16)
        << "a 10 px stem and 3 px more inset above and below";
    // The width grows by 3 px of inset on each side, 6 in all.
    EXPECT_EQ((balloon.right - balloon.left) - (plain.right - plain.left), 6);
}

TEST_F(TooltipTest, RendersBorderBackgroundTextAndTitle) {
    ASSERT_TRUE(Add(Info(1, "WWW")));
    Move(parent, {30, 30});
    test::advanceTime(500);
    test::pump();
    ASSERT_TRUE(Shown());
    RECT r;
    GetWindowRect(tip, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // The 1 px border is drawn in the text color, so (1, 1) is already background.
    EXPECT_EQ(test::WindowPixel(tip, 0, 0), GetSysColor(COLOR_INFOTEXT)) << "border";
    EXPECT_EQ(test::WindowPixel(tip, width - 1, height - 1), GetSysColor(COLOR_INFOTEXT));
    EXPECT_EQ(test::WindowPixel(tip, 1, 1), GetSysColor(COLOR_INFOBK));
    int ink = 0;
    // Starts 3 px in, past the border and inset, and counts pixels in the text color.
    for (int x = 3; x < width - 3; ++x) {
        for (int y = 3; y < height - 3; ++y) {
            ink += test::WindowPixel(tip, x, y) == GetSysColor(COLOR_INFOTEXT);
        }
    }
    EXPECT_GT(ink, 10) << "the text";
    RECT text{0, 0, width, height};
    // FALSE turns the window rect into the text rect. With zero margins, the text starts at 1 + 2
    // = 3.
    SendMessageA(tip, TTM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&text));
    EXPECT_EQ(text.left, 3);

    SendMessageA(tip, TTM_SETTIPBKCOLOR, RGB(200, 0, 0), 0);
    // Title and background changes show at the next show, so the pointer leaves and returns.
    SendMessageA(tip, TTM_SETTITLEA, TTI_WARNING, reinterpret_cast<LPARAM>("Note"));
    Move(parent, {200, 150});
    Move(parent, {30, 30});
    test::advanceTime(500);
    test::pump();
    RECT titled;
    GetWindowRect(tip, &titled);
    EXPECT_GE(titled.bottom - titled.top, height + 16) << "a title line with a 16 px icon";
    EXPECT_EQ(test::WindowPixel(tip, 1, 1), RGB(200, 0, 0));
}

TEST_F(TooltipTest, WindowToolsRelayedByHandAndToolInfoMessages) {
    const HWND button = MakeChild(parent, "CtlParent", 0, 100, 100, 40, 20);
    // With TTF_IDISHWND, uId is the button's handle and the whole button is the tool.
    // TTF_CENTERTIP centres the tip under it.
    TOOLINFOA ti = Info(button.Value(), "window tool", TTF_IDISHWND | TTF_CENTERTIP);
    ASSERT_TRUE(Add(ti));
    // A relayed move is the pointer's: the tip checks it is still there before showing.
    Move(button, {39, 19});
    // A relayed move in button client coordinates, at its bottom-right pixel (39, 19).
    MSG relayed;
    relayed.hwnd = button;
    relayed.message = WM_MOUSEMOVE;
    relayed.lParam = MAKELPARAM(39, 19);
    SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    test::advanceTime(500);
    ASSERT_TRUE(Shown()) << "the whole window is the tool; its rect is ignored";
    // Exactly one WM_NOTIFY has reached the parent so far: the show.
    const auto shows = Parent().Of(WM_NOTIFY);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows.front().hwnd, parent) << "to the tool's hwnd";
    RECT r;
    GetWindowRect(tip, &r);
    // The button sits at client (100, 100) and is 40 x 20, with the client origin at screen (10,
    // 10). Its bottom is 10 + 100 + 20 = 130, and its centre x is 10 + 100 + 40 / 2 = 130.
    EXPECT_EQ(r.top, 10 + 100 + 20) << "centred below the tool";
    EXPECT_EQ((r.left + r.right) / 2, 10 + 100 + 20);

    char buffer[32] = {};
    TOOLINFOA query = Info(button.Value(), nullptr, 0);
    query.lpszText = buffer;
    // Fills in the text and flags of the tool matched by (hwnd, uId).
    ASSERT_TRUE(SendMessageA(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&query)));
    EXPECT_STREQ(buffer, "window tool");
    EXPECT_EQ(query.uFlags, TTF_IDISHWND | TTF_CENTERTIP);
    TOOLINFOA changed = Info(button.Value(), "renamed", TTF_IDISHWND);
    SendMessageA(tip, TTM_SETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&changed));
    SendMessageA(tip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&query));
    EXPECT_STREQ(buffer, "renamed");

    // TTM_POP hides the tip and sends a second WM_NOTIFY.
    SendMessageA(tip, TTM_POP, 0, 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Parent().Of(WM_NOTIFY).size(), 2u);
}

} // namespace
} // namespace controltest
