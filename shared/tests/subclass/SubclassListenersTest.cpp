#include "SubclassFixture.h"

#include "shared/subclass/SubclassModule.h"

#include <string>

namespace subclasstest {
namespace {

struct SecondBuildLibrary;

// Several listeners on one window, in the first build's registry and in a second build's.
class SubclassListenersTest : public SubclassFixture,
                              public testing::WithParamInterface<shared::SubclassWnd& (*)()> {
protected:
    void TearDown() override {
        EXPECT_EQ(Registry().RecordCount(), 0u);
        SubclassFixture::TearDown();
    }
    shared::SubclassWnd& Registry() { return GetParam()(); }

    // A listener of the test class that logs `name` for each call and answers with `answer`,
    // swallowing the message while `swallow` is set.
    ole::Ptr<TestListener> Named(const std::string& name, const bool& swallow = kNever,
                                 std::function<void(HWND)> then = {}) {
        return MakeListener(
            [this, name, &swallow, then](HWND hwnd, UINT, WPARAM, LPARAM, bool& route) -> LRESULT {
                heard += name;
                if (swallow)
                    route = false;
                if (then)
                    then(hwnd);
                return 90;
            });
    }
    void Listen(HWND hwnd, TestListener& listener, std::initializer_list<UINT> messages) {
        Registry().SubclassWindow(hwnd, listener);
        for (const UINT msg : messages)
            Registry().HookMessage(hwnd, msg, listener);
    }

    static constexpr bool kNever = false;
    std::string heard;
};

// Each hears what it hooked, the later first; one swallowing keeps the message from the class
// procedure, not from the other; either may leave first and the other goes on hearing.
TEST_P(SubclassListenersTest, EachListenerHearsItsMessagesAndLeavesAlone) {
    for (const bool firstLeavesFirst : {true, false}) {
        const HWND hwnd = MakeWindow();
        bool swallow = false;
        auto first = Named("1");
        auto second = Named("2", swallow);
        Listen(hwnd, *first, {WM_TEST});
        Listen(hwnd, *second, {WM_TEST, WM_OTHER});
        ClassLog().Clear();
        EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
        EXPECT_EQ(SendMessageA(hwnd, WM_OTHER, 0, 0), 0);
        swallow = true;
        EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 90);
        EXPECT_EQ(heard, "21"
                         "2"
                         "21");
        EXPECT_EQ(ClassLog().Count(WM_TEST), 1u);

        Registry().UnsubclassWindow(hwnd, firstLeavesFirst ? *first : *second);
        heard.clear();
        EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), firstLeavesFirst ? 90 : 3);
        EXPECT_EQ(heard, firstLeavesFirst ? "2" : "1");
        EXPECT_EQ(ProcOf(hwnd), Registry().Procedure());
        Registry().UnsubclassWindow(hwnd, firstLeavesFirst ? *second : *first);
        EXPECT_EQ(ProcOf(hwnd), &test::TestWindowClass::Proc);
        heard.clear();
        DestroyWindow(hwnd);
    }
}

// Inside its own message a listener may let go of the window, naming itself or not, or of the
// other listener, who is then not called even for that message.
TEST_P(SubclassListenersTest, AListenerMayLeaveInsideTheMessageItHandles) {
    const HWND hwnd = MakeWindow();
    const std::function<void(HWND)> leave = [&](HWND h) { Registry().UnsubclassWindow(h); };
    for (const bool laterLeaves : {true, false}) {
        auto leaver = Named("L", kNever, leave);
        auto stayer = Named("S");
        Listen(hwnd, *(laterLeaves ? stayer : leaver), {WM_TEST});
        Listen(hwnd, *(laterLeaves ? leaver : stayer), {WM_TEST});
        heard.clear();
        EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
        EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
        EXPECT_EQ(heard, laterLeaves ? "LSS" : "SLS");
        EXPECT_EQ(Registry().ListenerCount(hwnd), 1u);
        Registry().UnsubclassWindow(hwnd, *stayer);
    }

    auto other = Named("O");
    std::function<void(HWND)> dropOther = [&](HWND h) { Registry().UnsubclassWindow(h, *other); };
    auto dropper = Named("D", kNever, dropOther);
    Listen(hwnd, *other, {WM_TEST});
    Listen(hwnd, *dropper, {WM_TEST});
    heard.clear();
    EXPECT_EQ(SendMessageA(hwnd, WM_TEST, 1, 2), 3);
    EXPECT_EQ(heard, "D");
    EXPECT_EQ(Registry().ListenerCount(hwnd), 1u);
    DestroyWindow(hwnd);
}

// Both hear WM_NCDESTROY, though the later one swallows it; the class procedure gets it too.
TEST_P(SubclassListenersTest, AWindowDestroyedWhileSubclassedByTwoLeavesNoRecord) {
    const HWND hwnd = MakeWindow();
    const bool swallow = true;
    auto first = Named("1");
    auto second = Named("2", swallow);
    Listen(hwnd, *first, {WM_NCDESTROY});
    Listen(hwnd, *second, {WM_NCDESTROY});
    ClassLog().Clear();
    DestroyWindow(hwnd);
    EXPECT_EQ(heard, "21");
    EXPECT_EQ(ClassLog().Count(WM_NCDESTROY), 1u);
    EXPECT_EQ(Registry().ListenerCount(hwnd), 0u);
}

// A listener destroying the window inside a message ends the others there too: one that heard
// WM_NCDESTROY is not called afterwards for the message still being delivered.
TEST_P(SubclassListenersTest, AWindowDestroyedInsideAMessageEndsTheOlderListeners) {
    const HWND hwnd = MakeWindow();
    auto older = Named("O");
    auto destroyer = Named("D", kNever, [](HWND h) { DestroyWindow(h); });
    Listen(hwnd, *older, {WM_TEST, WM_NCDESTROY});
    Listen(hwnd, *destroyer, {WM_TEST});
    SendMessageA(hwnd, WM_TEST, 1, 2);
    EXPECT_EQ(heard, "DO");
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, SubclassListenersTest,
                         testing::Values(&shared::SubclassWnd::Module,
                                         &shared::SubclassModule<SecondBuildLibrary>),
                         [](const auto& info) {
                             return info.index == 0 ? "FirstBuild" : "SecondBuild";
                         });

} // namespace
} // namespace subclasstest
