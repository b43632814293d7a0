/*
 * Tests how the subclassing module routes a window's messages to listeners: only hooked messages
 * reach a listener, and the route flag it leaves set or clears decides whether the previous
 * procedure also runs and whose result comes back. Each test builds its windows and listeners
 * through SubclassFixture, subclasses with the free functions or with a separate SubclassWnd
 * instance, then sends messages and checks the listener's recorded calls, the class procedure's
 * log and the module's records. The test class procedure's expected results equal wParam plus
 * lParam, so a value such as 3+4=7 shows the message reached it. The tests also cover
 * re-subclassing, chains across two registries, WM_NCDESTROY teardown, released or failing
 * listeners, and listeners that unsubclass during their own call.
 */
#include "SubclassFixture.h"

#include "platform/ole/error/Error.h"
#include "platform/ole/error/UnhandledError.h"
#include "platform/win/paint/Paint.h"
#include "shared/subclass/SubclassModule.h"

#include <stdexcept>

namespace subclasstest {
namespace {

using shared::HookMessage;
using shared::SubclassWindow;
using shared::UnhookMessage;
using shared::UnsubclassWindow;

class SubclassRoutingTest : public SubclassFixture {};

TEST_F(SubclassRoutingTest, OnlyHookedMessagesReachTheListenerAndRouteDecidesTheResult) {
    const HWND hwnd = MakeWindow();
    bool swallow = false;
    auto listener = MakeListener([&](HWND, UINT, WPARAM, LPARAM, bool& route) -> LRESULT {
        if (swallow)
            route = false;
        return 99;
    });
    SubclassWindow(hwnd, listener);
    EXPECT_EQ(ProcOf(hwnd), &shared::SubclassWndProc);

    // Not hooked: the class procedure gets the same arguments, its result comes back unchanged.
    ClassLog().Clear();
    // No hook is in place yet, so SubclassWndProc passes the message straight on and returns 3+4=7
    // from the class procedure.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 3, 4), 7);
    ASSERT_EQ(ClassLog().Log().size(), 1u);
    EXPECT_EQ(ClassLog().Log()[0].hwnd, hwnd);
    EXPECT_EQ(ClassLog().Log()[0].wParam, 3u);
    EXPECT_EQ(ClassLog().Log()[0].lParam, 4);
    EXPECT_TRUE(listener->calls.empty());

    HookMessage(hwnd, WM_TEST);
    // Left set: the listener sees it first, the previous procedure's result replaces its own.
    ClassLog().Clear();
    // The listener returns 99 but leaves route set, so the class procedure also runs and its
    // 5+6=11 is what SendMessageA returns.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 5, 6), 11);
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].msg, WM_TEST);
    EXPECT_EQ(listener->calls[0].wParam, 5u);
    EXPECT_EQ(listener->calls[0].lParam, 6);
    EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);

    // Cleared: the listener's value is the result and the class procedure never sees it.
    swallow = true;
    ClassLog().Clear();
    // With route cleared, the listener's 99 comes back and the class log stays empty.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 5, 6), 99);
    EXPECT_EQ(ClassLog().Count(WM_TEST), 0u);

    // Other messages are untouched by the hook.
    listener->calls.clear();
    EXPECT_EQ(SendMessageA(hwnd, WM_OTHER, 0, 0), 0);
    EXPECT_TRUE(listener->calls.empty());

    UnsubclassWindow(hwnd);
    // Unsubclassing puts back the class procedure that was saved when the window was subclassed,
    // and it drops the record, so later sends skip the listener.
    EXPECT_EQ(ProcOf(hwnd), &test::TestWindowClass::Proc);
    EXPECT_EQ(Module().Record(hwnd), nullptr);
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 1), 2);
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(SubclassRoutingTest, HookedMessageListKeepsOneEntryPerMessageAndNeverZero) {
    const HWND hwnd = MakeWindow();
    auto listener = MakeListener();
    SubclassWindow(hwnd, listener);
    HookMessage(hwnd, 0);
    HookMessage(hwnd, WM_TEST);
    HookMessage(hwnd, WM_TEST);
    // msgList is a set: the second WM_TEST adds nothing, and hooking 0 is ignored, so only WM_TEST
    // remains.
    EXPECT_EQ(Module().Record(hwnd)->msgList, std::set<UINT>{WM_TEST});
    UnhookMessage(hwnd, WM_TEST);
    EXPECT_FALSE(Module().Record(hwnd)->IsMessageHooked(WM_TEST));
    // After unhooking, WM_TEST no longer reaches the listener. Unhooking a message that was never
    // hooked, as on the next line, must not fail.
    SendMessageA(hwnd, WM_TEST, 0, 0);
    EXPECT_TRUE(listener->calls.empty());
    UnhookMessage(hwnd, WM_OTHER);

    shared::cSubclassInfo info;
    // The same zero rule holds on a bare cSubclassInfo, without any window.
    info.AddMessage(0);
    info.RemoveMessage(0);
    EXPECT_TRUE(info.msgList.empty());
    EXPECT_FALSE(info.IsMessageHooked(0));
}

TEST_F(SubclassRoutingTest, SubclassingAgainAddsAListenerWithoutASelfLoop) {
    const HWND hwnd = MakeWindow();
    auto first = MakeListener();
    auto second = MakeListener();
    SubclassWindow(hwnd, first);
    HookMessage(hwnd, WM_TEST);
    SubclassWindow(hwnd, second);
    // The same listener again starts afresh, and stays one listener.
    SubclassWindow(hwnd, first);

    // One record with two listeners: subclassing with first again replaces the record's listener
    // and empties its hook list, and oldWndProc stays the class procedure rather than
    // SubclassWndProc.
    EXPECT_EQ(Module().RecordCount(), 1u);
    EXPECT_EQ(Module().ListenerCount(hwnd), 2u);
    const auto record = Module().Record(hwnd);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ListenerPtr, shared::PtrOfObject(first));
    EXPECT_TRUE(record->msgList.empty());
    EXPECT_EQ(record->oldWndProc, &test::TestWindowClass::Proc);
    EXPECT_EQ(ProcOf(hwnd), &shared::SubclassWndProc);

    ClassLog().Clear();
    // The hook list was emptied by the re-subclass, so WM_TEST goes to the class procedure (1+2=3)
    // and neither listener is called.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
    EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);
    EXPECT_TRUE(first->calls.empty());
    EXPECT_TRUE(second->calls.empty());
    UnsubclassWindow(hwnd, *second);

    // A null handle and a dead one leave no record.
    SubclassWindow(HWND{}, first);
    const HWND dead = MakeWindow();
    DestroyWindow(dead);
    SubclassWindow(dead, first);
    // Neither the null handle nor the destroyed window adds a record, so the count stays at the
    // one left from before.
    EXPECT_EQ(Module().RecordCount(), 1u);
    EXPECT_EQ(Module().Record(dead), nullptr);
}

TEST_F(SubclassRoutingTest, HookMessageOnAWindowWithoutRecord) {
    const HWND a = MakeWindow();
    const HWND b = MakeWindow();
    // Nothing is subclassed here: silent.
    EXPECT_NO_THROW(HookMessage(a, WM_TEST));
    EXPECT_NO_THROW(UnhookMessage(a, WM_TEST));
    EXPECT_NO_THROW(UnsubclassWindow(a));

    // Only another library holds windows: still silent for this one.
    auto listener = MakeListener();
    {
        shared::SubclassWnd otherLibrary;
        otherLibrary.SubclassWindow(b, listener);
        EXPECT_NO_THROW(HookMessage(a, WM_TEST));
        // Records held by a separate SubclassWnd do not count here, so this module still has none.
        EXPECT_EQ(Module().RecordCount(), 0u);
        otherLibrary.UnsubclassWindow(b);
    }

    SubclassWindow(b, listener);
    try {
        // Once this module holds a record for another window, hooking a window it has no record
        // for raises automation error 5. Unhooking and unsubclassing stay silent.
        HookMessage(a, WM_TEST);
        ADD_FAILURE() << "HookMessage on an unrecorded window did not raise";
    } catch (const ole::Error& e) {
        EXPECT_EQ(e.Number(), 5);
    }
    EXPECT_NO_THROW(UnhookMessage(a, WM_TEST));
    EXPECT_NO_THROW(UnsubclassWindow(a));
    EXPECT_EQ(Module().RecordCount(), 1u);
}

TEST_F(SubclassRoutingTest, NcDestroyAlwaysReachesThePreviousProcedureAndEndsTheSubclassing) {
    const HWND parent = MakeWindow();
    const HWND child = MakeWindow(parent);
    const HWND grandchild = MakeWindow(child);
    auto listener = MakeListener([](HWND, UINT, WPARAM, LPARAM, bool& route) -> LRESULT {
        route = false;
        return 5;
    });
    for (HWND hwnd : {parent, child, grandchild}) {
        SubclassWindow(hwnd, listener);
        HookMessage(hwnd, WM_NCDESTROY);
        HookMessage(hwnd, WM_DESTROY);
    }
    // Destroying the parent destroys the child and grandchild too, so all three records receive
    // WM_DESTROY and WM_NCDESTROY.
    EXPECT_EQ(Module().RecordCount(), 3u);

    ClassLog().Clear();
    DestroyWindow(parent);
    // The listener swallowed WM_NCDESTROY, yet every class procedure got it.
    EXPECT_EQ(listener->calls.size(), 6u);
    EXPECT_EQ(ClassLog().Count(WM_NCDESTROY), 3u);
    EXPECT_EQ(ClassLog().Count(WM_DESTROY), 0u);
    EXPECT_EQ(Module().RecordCount(), 0u);
}

TEST_F(SubclassRoutingTest, ReleasedListenerIsNeverCalledAndTheWindowKeepsWorking) {
    const HWND hwnd = MakeWindow();
    test::pump();
    int calls = 0;
    auto listener = MakeListener([&](HWND, UINT, WPARAM, LPARAM, bool& route) -> LRESULT {
        ++calls;
        route = false;
        return 0;
    });
    SubclassWindow(hwnd, listener);
    HookMessage(hwnd, WM_PAINT);
    HookMessage(hwnd, WM_TEST);
    HookMessage(hwnd, WM_NCDESTROY);
    // Reset drops the test's reference, and ObjectFromPtr returning null shows the listener object
    // is gone while the window still holds its id.
    const uint32_t id = shared::PtrOfObject(listener);
    listener.Reset();
    EXPECT_EQ(shared::ObjectFromPtr(id), nullptr);

    ClassLog().Clear();
    InvalidateRect(hwnd, nullptr, TRUE);
    // WM_PAINT is still hooked, but with no listener left it goes to the class procedure, which
    // paints once and validates the window (GetUpdateRect false). WM_TEST returns 2+2=4, and the
    // listener's counter never moves.
    EXPECT_TRUE(test::pump());
    EXPECT_EQ(ClassLog().Count(WM_PAINT), 1u);
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 2, 2), 4);
    EXPECT_EQ(calls, 0);

    DestroyWindow(hwnd);
    // WM_NCDESTROY still ends the subclassing even though its listener is gone.
    EXPECT_EQ(ClassLog().Count(WM_NCDESTROY), 1u);
    EXPECT_EQ(Module().RecordCount(), 0u);
}

TEST_F(SubclassRoutingTest, ProcedureReinstalledWithoutRecordFallsBackToDefaultHandling) {
    const HWND hwnd = MakeWindow();
    test::pump();
    auto listener = MakeListener();
    SubclassWindow(hwnd, listener);
    // saved is SubclassWndProc. Writing it back after UnsubclassWindow leaves that procedure
    // installed with no record behind it.
    const LONG_PTR saved = GetWindowLongA(hwnd, GWL_WNDPROC);
    UnsubclassWindow(hwnd);
    SetWindowLongA(hwnd, GWL_WNDPROC, saved);

    InvalidateRect(hwnd, nullptr, TRUE);
    EXPECT_TRUE(test::pump());
    RECT update{};
    // The paint is still handled and the window validated, even though this module has no record
    // for it.
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));

    // Subclassing it now must not chain the procedure to itself.
    SubclassWindow(hwnd, listener);
    HookMessage(hwnd, WM_TEST);
    // One listener call and a result of 0 rather than the class procedure's 1+1=2 show the message
    // passed through SubclassWndProc once, not around a loop to itself.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 1), 0);
    EXPECT_EQ(listener->calls.size(), 1u);
    EXPECT_TRUE(DestroyWindow(hwnd));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Module().RecordCount(), 0u);
}

TEST_F(SubclassRoutingTest, ListenerMayUnsubclassOrResubclassInsideItsCall) {
    const HWND hwnd = MakeWindow();
    auto replacement = MakeListener([](HWND, UINT, WPARAM, LPARAM, bool& route) -> LRESULT {
        route = false;
        return 77;
    });
    auto unsubclasser = MakeListener([](HWND h, UINT, WPARAM, LPARAM, bool&) -> LRESULT {
        UnsubclassWindow(h);
        return 0;
    });
    SubclassWindow(hwnd, unsubclasser);
    HookMessage(hwnd, WM_TEST);
    ClassLog().Clear();
    // The listener unsubclasses from inside its call but leaves route set, so the message still
    // reaches the class procedure (1+2=3), and the window procedure is restored.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
    EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);
    EXPECT_EQ(ProcOf(hwnd), &test::TestWindowClass::Proc);
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
    EXPECT_EQ(unsubclasser->calls.size(), 1u);

    // Handing over: without naming itself, a listener letting go inside its call lets go of its
    // own subclassing, not of the one it has just added.
    auto resubclasser = MakeListener([&](HWND h, UINT, WPARAM, LPARAM, bool&) -> LRESULT {
        SubclassWindow(h, replacement);
        HookMessage(h, WM_TEST);
        UnsubclassWindow(h);
        return 0;
    });
    SubclassWindow(hwnd, resubclasser);
    HookMessage(hwnd, WM_TEST);
    ClassLog().Clear();
    // The first send runs resubclasser, which hands over to replacement and leaves route set, so
    // the class procedure answers 2+2=4. The second send goes to replacement, which swallows it
    // and returns 77, so the class log stays at one.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 2, 2), 4);
    EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 2, 2), 77);
    EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);
    EXPECT_EQ(resubclasser->calls.size(), 1u);
    // The record left behind chains to the class procedure, so the handover created no self-loop.
    EXPECT_EQ(Module().Record(hwnd)->oldWndProc, &test::TestWindowClass::Proc);

    // A listener whose call drops the last reference to it finishes its call on a live object.
    replacement = MakeListener([&](HWND, UINT, WPARAM, LPARAM, bool&) -> LRESULT {
        replacement.Reset();
        return 0;
    });
    SubclassWindow(hwnd, replacement);
    HookMessage(hwnd, WM_TEST);
    // The listener drops the last reference to itself and leaves route set, so the class procedure
    // answers 3+3=6. On the second send no listener is called.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 3, 3), 6);
    EXPECT_EQ(replacement, nullptr);
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 3, 3), 6);
}

TEST_F(SubclassRoutingTest, ListenerFailuresStayInsideAndTheMessageGoesOn) {
    const HWND hwnd = MakeWindow();
    bool clear = false;
    bool fault = false;
    auto thrower = MakeListener([&](HWND, UINT, WPARAM, LPARAM, bool& route) -> LRESULT {
        if (clear)
            route = false;
        if (fault)
            throw std::logic_error("listener fault");
        // Without fault, every call ends in automation error 380.
        ole::RaiseError(380);
    });
    SubclassWindow(hwnd, thrower);
    HookMessage(hwnd, WM_TEST);

    // Whether or not the listener cleared the flag before failing. An automation error is the
    // listener's own affair; a C++ fault is reported as unhandled.
    for (const bool cleared : {false, true}) {
        for (const bool faulty : {false, true}) {
            clear = cleared;
            fault = faulty;
            ClassLog().Clear();
            // In each of the four combinations the class procedure still answers 4+4=8, even when
            // route was cleared before the throw. Only the std::logic_error cases add a reported
            // error.
            EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 4, 4), 8);
            EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);
            EXPECT_EQ(ole::TakeReportedErrors().size(), faulty ? 1u : 0u);
        }
    }
    fault = false;

    // Routing goes on afterwards, and WM_NCDESTROY still ends the subclassing.
    HookMessage(hwnd, WM_NCDESTROY);
    ClassLog().Clear();
    DestroyWindow(hwnd);
    EXPECT_EQ(ClassLog().Count(WM_NCDESTROY), 1u);
    EXPECT_EQ(Module().RecordCount(), 0u);
    // Five calls: four from the loop plus WM_NCDESTROY during DestroyWindow.
    EXPECT_EQ(thrower->calls.size(), 5u);
}

TEST_F(SubclassRoutingTest, TwoLibrariesOnOneWindowEachFindTheirOwnRecord) {
    const HWND hwnd = MakeWindow();
    shared::SubclassWnd otherLibrary;
    ASSERT_NE(otherLibrary.Procedure(), Module().Procedure());
    auto mine = MakeListener();
    auto theirs = MakeListener();

    SubclassWindow(hwnd, mine);
    HookMessage(hwnd, WM_TEST);
    otherLibrary.SubclassWindow(hwnd, theirs);
    otherLibrary.HookMessage(hwnd, WM_TEST);
    otherLibrary.HookMessage(hwnd, WM_OTHER);
    // The other library subclassed second, so its saved procedure is our SubclassWndProc and its
    // messages pass through our record on their way to the class procedure.
    EXPECT_EQ(otherLibrary.Record(hwnd)->oldWndProc, &shared::SubclassWndProc);

    ClassLog().Clear();
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 1), 2);
    EXPECT_EQ(SendMessageA(hwnd, WM_OTHER, 0, 0), 0);
    EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);
    EXPECT_EQ(ClassLog().Count(WM_OTHER), 1u);
    EXPECT_EQ(mine->calls.size(), 1u);
    // theirs hears both hooked messages and mine only WM_TEST. Both left route set, so the class
    // procedure answered 1+1=2 and 0+0=0.
    EXPECT_EQ(theirs->calls.size(), 2u);

    // Undone in reverse order, the class procedure is back.
    otherLibrary.UnsubclassWindow(hwnd);
    UnsubclassWindow(hwnd);
    EXPECT_EQ(ProcOf(hwnd), &test::TestWindowClass::Proc);

    // Undone in the order they came, the later one keeps hearing its messages, subclassing again
    // while still in its chain makes no loop, and in the end the class procedure answers.
    SubclassWindow(hwnd, mine);
    HookMessage(hwnd, WM_TEST);
    otherLibrary.SubclassWindow(hwnd, theirs);
    otherLibrary.HookMessage(hwnd, WM_TEST);
    UnsubclassWindow(hwnd);
    // Our record is gone even though the other library's procedure sits above ours in the window's
    // chain.
    EXPECT_EQ(Module().Record(hwnd), nullptr);
    mine->calls.clear();
    theirs->calls.clear();
    ClassLog().Clear();
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
    EXPECT_EQ(mine->calls.size(), 0u);
    // WM_TEST reaches theirs and then the class procedure (1+2=3), with no call to mine.
    EXPECT_EQ(theirs->calls.size(), 1u);
    SubclassWindow(hwnd, mine);
    HookMessage(hwnd, WM_TEST);
    // Subclassing again while the other library still chains to SubclassWndProc reaches mine once
    // and then the class procedure, 2+2=4, with no loop.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 2, 2), 4);
    EXPECT_EQ(mine->calls.size(), 1u);
    UnsubclassWindow(hwnd);
    otherLibrary.UnsubclassWindow(hwnd);
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
    // Three entries: one each from the sends that answered 3, 4 and 3 since the log was cleared.
    EXPECT_EQ(ClassLog().Count(WM_TEST), 3u);

    // Both still subclassing when the window dies: both records go.
    SubclassWindow(hwnd, mine);
    otherLibrary.SubclassWindow(hwnd, theirs);
    ClassLog().Clear();
    DestroyWindow(hwnd);
    EXPECT_EQ(ClassLog().Count(WM_NCDESTROY), 1u);
    // A single WM_NCDESTROY reaches the class procedure, and it clears both registries.
    EXPECT_EQ(otherLibrary.RecordCount(), 0u);
    EXPECT_EQ(Module().RecordCount(), 0u);
}

TEST_F(SubclassRoutingTest, EachLibraryOfTheSecondBuildKeepsARegistryOfItsOwn) {
    struct ListLibrary;
    struct ColorLibrary;
    shared::SubclassWnd& list = shared::SubclassModule<ListLibrary>();
    shared::SubclassWnd& color = shared::SubclassModule<ColorLibrary>();
    // SubclassModule returns the same instance for the same tag type, while each tag type gets its
    // own registry and its own procedure.
    EXPECT_EQ(&list, &shared::SubclassModule<ListLibrary>());
    EXPECT_NE(list.Procedure(), color.Procedure());
    EXPECT_NE(list.Procedure(), Module().Procedure());

    const HWND hwnd = MakeWindow();
    auto first = MakeListener();
    auto second = MakeListener();
    SubclassWindow(hwnd, first);
    HookMessage(hwnd, WM_TEST);
    list.SubclassWindow(hwnd, second);
    list.HookMessage(hwnd, WM_TEST);
    // The other library has windows of none, so hooking there is silent.
    color.HookMessage(hwnd, WM_TEST);
    EXPECT_EQ(list.Record(hwnd)->oldWndProc, &shared::SubclassWndProc);
    EXPECT_EQ(color.RecordCount(), 0u);

    // Both listeners leave route set and the message ends at the class procedure, so the result is
    // 2+3=5.
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 2, 3), 5);
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_EQ(second->calls.size(), 1u);
    DestroyWindow(hwnd);
    // The list library's record goes with the window.
    EXPECT_EQ(list.RecordCount(), 0u);
}

} // namespace
} // namespace subclasstest
