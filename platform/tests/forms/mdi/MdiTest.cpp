/*
 * Tests MDI behaviour at two levels. MdiWindowTest builds a plain frame and MDIClient window and
 * creates children of a registered class. That class's procedure records every WM_MDIACTIVATE in
 * the test's log and can make one chosen child hide or destroy itself as it gains activation.
 * These tests cover activation order, destruction, the system keys, tiling and cascading. The form
 * tests use the MdiFormTest frame for aligned strips, child geometry and events, unloading, menu
 * shortcuts and handing activation on. The globals reach ChildProc, a plain function, and TearDown
 * resets them.
 */
#include "platform/forms/Forms.h"
#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/forms/test/EventRecorder.h"
#include "platform/ole/Ole.h"
#include "platform/win/Win.h"
#include "platform/win/menu/MenuConstants.h"
#include "platform/win/test/TestApi.h"

#include "platform/tests/forms/host/StubbornForm.h"
#include "platform/tests/forms/mdi/MdiFormFixture.h"
#include "testsupport/CleanPlatform.h"
#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

using namespace forms;
using mditest::MdiFormTest;
using Log = std::vector<std::string>;

// ---- The window level: a frame, its client and children whose procedure logs activation ----

Log* g_log = nullptr;
// A child that hides or destroys itself again as it is activated.
win::HWND g_goesWhenActivated;
// The action run on g_goesWhenActivated at the moment it gains activation. A test sets both
// globals together.
std::function<void(win::HWND)> g_goes;

// Each WM_MDIACTIVATE is logged as receiver:losing>gaining, the same format Entry builds. For that
// message, wParam holds the child losing activation and lParam the one gaining it. Every message
// still goes on to DefMDIChildProcA, so the default MDI child handling runs after the log entry is
// written.
win::LRESULT ChildProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    if (msg == win::WM_MDIACTIVATE && g_log != nullptr)
        g_log->push_back(std::to_string(hwnd.Value()) + ":" + std::to_string(wParam) + ">" +
                         std::to_string(lParam));
    // Only the chosen child's own activation triggers g_goes. The notice it gets on losing
    // activation carries another child's handle in lParam.
    if (msg == win::WM_MDIACTIVATE && hwnd == g_goesWhenActivated &&
        lParam == win::HandleToParam(hwnd))
        g_goes(hwnd);
    return win::DefMDIChildProcA(hwnd, msg, wParam, lParam);
}

class MdiWindowTest : public testsupport::CleanPlatform {
protected:
    void SetUp() override {
        CleanPlatform::SetUp();
        // ChildProc appends to this test's log. TearDown clears the pointer, so messages that
        // arrive after the test write nowhere.
        g_log = &log;
        win::WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &ChildProc;
        wc.lpszClassName = "MdiTestChild";
        win::RegisterClassExA(&wc);
        // The client is 500 by 300 at the frame's top left. The maximised, tiled and cascaded
        // places below are worked out from those sizes.
        frame =
            win::CreateWindowExA(0, "Static", "Frame", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE,
                                 0, 0, 600, 400, {}, {}, {}, nullptr);
        win::CLIENTCREATESTRUCT ccs;
        client = win::CreateWindowExA(0, "MDIClient", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                                      500, 300, frame, {}, {}, &ccs);
    }
    void TearDown() override {
        g_log = nullptr;
        g_goesWhenActivated = {};
        g_goes = nullptr;
        CleanPlatform::TearDown();
    }
    // Each child is 200 by 150 and visible at (x, y). WM_MDICREATE returns the new child's handle
    // in its result.
    win::HWND Create(int x, int y) {
        win::MDICREATESTRUCTA mcs;
        mcs.szClass = "MdiTestChild";
        mcs.szTitle = "Doc";
        mcs.x = x;
        mcs.y = y;
        mcs.cx = 200;
        mcs.cy = 150;
        mcs.style = win::WS_VISIBLE;
        return win::HandleFromParam<win::HWND>(static_cast<intptr_t>(
            win::SendMessageA(client, win::WM_MDICREATE, 0, reinterpret_cast<win::LPARAM>(&mcs))));
    }
    // WM_MDIGETACTIVE returns the active child. When maximized is given, it also stores whether
    // that child is maximised.
    win::HWND Active(win::BOOL* maximized = nullptr) {
        return win::HandleFromParam<win::HWND>(static_cast<intptr_t>(win::SendMessageA(
            client, win::WM_MDIGETACTIVE, 0, reinterpret_cast<win::LPARAM>(maximized))));
    }
    // A child's place in the client's coordinates.
    win::RECT Place(win::HWND child) const {
        win::RECT rect;
        win::GetWindowRect(child, &rect);
        win::MapWindowPoints({}, client, reinterpret_cast<win::POINT*>(&rect), 2);
        return rect;
    }
    win::LRESULT Arrange(win::UINT msg, win::WPARAM how = 0) {
        return win::SendMessageA(client, msg, how, 0);
    }
    // The arguments are in the order ChildProc writes them: the window notified, then the losing
    // child, then the gaining child.
    static std::string Entry(win::HWND to, win::HWND losing, win::HWND gaining) {
        return std::to_string(to.Value()) + ":" + std::to_string(losing.Value()) + ">" +
               std::to_string(gaining.Value());
    }

    Log log;
    win::HWND frame, client;
};

TEST_F(MdiWindowTest, ActivationNotifiesTheLosingChildThenTheGainingOne) {
    const win::HWND first = Create(0, 0);
    const win::HWND second = Create(win::CW_USEDEFAULT, win::CW_USEDEFAULT);
    EXPECT_EQ(win::GetParent(second), client);
    EXPECT_EQ(Active(), second);
    log.clear();
    // Activating first sends second its loss notice before first gets its gain notice. Both
    // entries name second as losing and first as gaining.
    win::SendMessageA(client, win::WM_MDIACTIVATE, static_cast<win::WPARAM>(first.Value()), 0);
    EXPECT_EQ(Active(), first);
    EXPECT_EQ(log, (Log{Entry(second, second, first), Entry(first, second, first)}));

    // A click inside the other child, where the first does not cover it, activates it.
    win::test::click(second, win::POINT{190, 120});
    win::test::pump();
    EXPECT_EQ(Active(), second);
}

TEST_F(MdiWindowTest, DestroyingTheActiveChildActivatesTheNextAndMaximisedFillsTheClient) {
    const win::HWND first = Create(0, 0);
    const win::HWND second = Create(30, 30);
    win::SendMessageA(client, win::WM_MDIMAXIMIZE, static_cast<win::WPARAM>(second.Value()), 0);
    win::BOOL maximized = win::FALSE;
    EXPECT_EQ(Active(&maximized), second);
    EXPECT_TRUE(maximized);
    win::RECT rect;
    win::GetWindowRect(second, &rect);
    // Maximised, the child takes the client's full 500-pixel width; restored, it goes back to its
    // created 200.
    EXPECT_EQ(rect.right - rect.left, 500);
    win::SendMessageA(client, win::WM_MDIRESTORE, static_cast<win::WPARAM>(second.Value()), 0);
    win::GetWindowRect(second, &rect);
    EXPECT_EQ(rect.right - rect.left, 200);

    win::SendMessageA(client, win::WM_MDIDESTROY, static_cast<win::WPARAM>(second.Value()), 0);
    EXPECT_FALSE(win::IsWindow(second));
    EXPECT_EQ(Active(), first);
}

// Through the client or directly, the next child takes activation once, and the focus; the
// child going hears nothing more. With none left the frame keeps the focus.
TEST_F(MdiWindowTest, DestroyingTheActiveChildEitherWayActivatesTheNextOnce) {
    const std::pair<const char*, std::function<void(win::HWND)>> ways[] = {
        {"WM_MDIDESTROY",
         [&](win::HWND child) {
             win::SendMessageA(client, win::WM_MDIDESTROY,
                               static_cast<win::WPARAM>(win::HandleToParam(child)), 0);
         }},
        {"DestroyWindow", [](win::HWND child) { win::DestroyWindow(child); }},
    };
    for (const auto& [how, destroy] : ways) {
        const win::HWND first = Create(0, 0);
        const win::HWND second = Create(30, 30);
        ASSERT_EQ(win::GetFocus(), second) << how;
        log.clear();
        destroy(second);
        EXPECT_EQ(Active(), first) << how;
        EXPECT_EQ(win::GetFocus(), first) << how;
        // The destroyed child gets no loss notice. The single entry is first's own activation,
        // with a null losing handle.
        EXPECT_EQ(log, (Log{Entry(first, {}, first)})) << how;
        log.clear();
        destroy(first);
        EXPECT_EQ(Active(), win::HWND{}) << how;
        EXPECT_EQ(win::GetFocus(), frame) << how;
        EXPECT_EQ(log, Log{}) << how;
    }
}

// The child being hidden still shows while the next one's activation runs: it does not take
// activation back when that one hides or destroys itself again.
TEST_F(MdiWindowTest, AChildGoingAsItTakesOverLeavesNoHiddenChildActive) {
    const std::pair<const char*, std::function<void(win::HWND)>> ways[] = {
        {"hides", [](win::HWND child) { win::ShowWindow(child, win::SW_HIDE); }},
        {"destroys", [](win::HWND child) { win::DestroyWindow(child); }},
    };
    for (const auto& [how, goes] : ways) {
        const win::HWND first = Create(0, 0);
        const win::HWND second = Create(30, 30);
        // Hiding second activates first, whose procedure then makes it go. Afterwards neither
        // child shows and none is active.
        g_goesWhenActivated = first;
        g_goes = goes;
        win::ShowWindow(second, win::SW_HIDE);
        EXPECT_FALSE(win::IsWindowVisible(first)) << how;
        EXPECT_FALSE(win::IsWindowVisible(second)) << how;
        EXPECT_EQ(Active(), win::HWND{}) << how;
        EXPECT_EQ(win::GetFocus(), frame) << how;
        // Cleans up before the next way creates two fresh children.
        win::DestroyWindow(first);
        win::DestroyWindow(second);
    }
}

TEST_F(MdiWindowTest, CtrlF4ClosesTheActiveChildThroughTheSystemAccelerators) {
    const win::HWND first = Create(0, 0);
    const win::HWND second = Create(30, 30);
    // Ctrl is held as key state for the translation to see. The MSG structures below carry only F6
    // and F4.
    win::test::keyDown(win::VK_CONTROL);
    win::test::pump();
    win::MSG f6{second, win::WM_KEYDOWN, static_cast<win::WPARAM>(win::VK_F6), 0, 0, {}};
    // Ctrl+F6 moves activation on to the next child, first, as the check below shows.
    EXPECT_TRUE(win::TranslateMDISysAccel(client, &f6));
    win::MSG f4{first, win::WM_KEYDOWN, static_cast<win::WPARAM>(win::VK_F4), 0, 0, {}};
    EXPECT_EQ(Active(), first);
    EXPECT_TRUE(win::TranslateMDISysAccel(client, &f4));
    win::test::keyUp(win::VK_CONTROL);
    win::test::pump();
    EXPECT_FALSE(win::IsWindow(first));
    // With Ctrl released, a plain F4 is not an MDI system key and is left untranslated.
    win::MSG plain{second, win::WM_KEYDOWN, static_cast<win::WPARAM>(win::VK_F4), 0, 0, {}};
    EXPECT_FALSE(win::TranslateMDISysAccel(client, &plain));
}

// The expected places for one tiling: the number of children, the tile flag, and each child's
// rectangle in client coordinates.
struct TileCase {
    int count;
    win::UINT how;
    std::vector<win::RECT> places; // from the active child down the z-order
};

// The places are worked out from the 500 by 300 client. Two columns are 250 wide each. Three
// columns split at 500/3 = 166 and 2*500/3 = 333. Five vertical tiles make one column of two rows
// 150 high and one column of three rows 100 high. Five horizontal tiles make a row of two and a
// row of three.
TEST_F(MdiWindowTest, TilingSplitsTheClientIntoColumnsOrRows) {
    const std::vector<TileCase> cases = {
        {2, win::MDITILE_VERTICAL, {{0, 0, 250, 300}, {250, 0, 500, 300}}},
        {2, win::MDITILE_HORIZONTAL, {{0, 0, 500, 150}, {0, 150, 500, 300}}},
        {3, win::MDITILE_VERTICAL, {{0, 0, 166, 300}, {166, 0, 333, 300}, {333, 0, 500, 300}}},
        {5,
         win::MDITILE_VERTICAL,
         {{0, 0, 250, 150},
          {0, 150, 250, 300},
          {250, 0, 500, 100},
          {250, 100, 500, 200},
          {250, 200, 500, 300}}},
        {5,
         win::MDITILE_HORIZONTAL,
         {{0, 0, 250, 150},
          {250, 0, 500, 150},
          {0, 150, 166, 300},
          {166, 150, 333, 300},
          {333, 150, 500, 300}}},
    };
    for (const TileCase& tile : cases) {
        std::vector<win::HWND> children;
        // Inserting at the front puts the newest child, which is the active one, first, matching
        // the order of places.
        for (int i = 0; i < tile.count; ++i)
            children.insert(children.begin(), Create(7, 7));
        EXPECT_EQ(Arrange(win::WM_MDITILE, tile.how), win::TRUE);
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(Place(children[i]), tile.places[i])
                << tile.count << " " << tile.how << " " << i;
        // The children are destroyed so the next case starts with an empty client.
        for (const win::HWND child : children)
            win::SendMessageA(client, win::WM_MDIDESTROY, static_cast<win::WPARAM>(child.Value()),
                              0);
    }
}

TEST_F(MdiWindowTest, ArrangingSkipsHiddenAndMinimisedChildrenAndRestoresAMaximisedOne) {
    // With no children, cascading reports FALSE.
    EXPECT_EQ(Arrange(win::WM_MDICASCADE), win::FALSE);
    const win::HWND first = Create(7, 7);
    const win::HWND hidden = Create(7, 7);
    const win::HWND minimised = Create(7, 7);
    const win::HWND last = Create(7, 7);
    win::ShowWindow(hidden, win::SW_HIDE);
    win::ShowWindow(minimised, win::SW_MINIMIZE);
    const win::RECT minimisedPlace = Place(minimised);
    win::SendMessageA(client, win::WM_MDIMAXIMIZE, static_cast<win::WPARAM>(last.Value()), 0);

    // Cascading goes up from the bottom of the z-order: the active child ends on top.
    EXPECT_EQ(Arrange(win::WM_MDICASCADE), win::TRUE);
    // Only first and last are cascaded. first sits at the origin, 375 by 225, which is three
    // quarters of the client's 500 by 300. last sits one 20-pixel step further in.
    EXPECT_EQ(Place(first), (win::RECT{0, 0, 375, 225}));
    EXPECT_EQ(Place(last), (win::RECT{20, 20, 395, 245}));
    EXPECT_FALSE(win::IsZoomed(last));
    EXPECT_EQ(Active(), last);
    // The hidden child keeps the place it was created at, (7, 7) and 200 by 150, and the minimised
    // child keeps its own place.
    EXPECT_EQ(Place(hidden), (win::RECT{7, 7, 207, 157}));
    EXPECT_EQ(Place(minimised), minimisedPlace);

    EXPECT_EQ(Arrange(win::WM_MDITILE, win::MDITILE_HORIZONTAL), win::TRUE);
    // The children are tiled in rows 150 high across the full width, with the active child on top.
    EXPECT_EQ(Place(last), (win::RECT{0, 0, 500, 150}));
    EXPECT_EQ(Place(first), (win::RECT{0, 150, 500, 300}));
    EXPECT_EQ(Place(hidden), (win::RECT{7, 7, 207, 157}));
}

// ---- The form level ----

// Loads and shows each child with a text box in it; the boxes in the children's order.
std::vector<ole::Ptr<TextBox>> ShowWithTextBoxes(std::initializer_list<ole::Ptr<Form>> children) {
    std::vector<ole::Ptr<TextBox>> boxes;
    // Each form is loaded before its box is added, and shown only after that.
    for (const auto& child : children) {
        child->LoadForm();
        boxes.push_back(TextBox::Create());
        child->AddControl(boxes.back(), "txtDoc", nullptr, win::RECT{5, 5, 100, 25});
        child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    }
    return boxes;
}

TEST_F(MdiFormTest, AlignedControlsTakeStripsAndTheClientTakesTheRest) {
    win::RECT inside;
    win::GetClientRect(frame->Window(), &inside);
    // The top strip spans the frame's client width and is 25 high. The left strip runs from under
    // it to the bottom and is 60 wide. The MDI client starts at their inner corner, (60, 25).
    EXPECT_EQ(top->PixelBounds().right - top->PixelBounds().left, inside.right);
    EXPECT_EQ(top->PixelBounds().bottom, 25);
    EXPECT_EQ(left->PixelBounds().top, 25);
    EXPECT_EQ(left->PixelBounds().bottom, inside.bottom);
    EXPECT_EQ(left->PixelBounds().right, 60);
    const win::RECT client = ClientArea();
    EXPECT_EQ(client.left, 60);
    EXPECT_EQ(client.top, 25);
    EXPECT_EQ(client.right, inside.right);

    // Hiding the top strip lets the client and the left strip rise to 0. Growing the frame keeps
    // the client reaching the frame's bottom.
    top->SetVisible(false);
    EXPECT_EQ(ClientArea().top, 0);
    EXPECT_EQ(left->PixelBounds().top, 0);
    frame->SetPixelBounds(win::RECT{0, 0, 600, 450});
    win::GetClientRect(frame->Window(), &inside);
    EXPECT_EQ(ClientArea().bottom, inside.bottom);
}

TEST_F(MdiFormTest, ChildrenLiveInTheClientWithGeometryStateAndActivation) {
    auto first = Child("frmFirst");
    auto second = Child("frmSecond");
    auto firstEvents = test::EventRecorder::Attach(first);
    first->Show(ole::Variant::Missing(), ole::Variant::Missing());
    second->Show(ole::Variant::Missing(), ole::Variant::Missing());
    win::test::pump();
    EXPECT_EQ(win::GetParent(first->Window()), frame->ClientWindow());
    // Left and Top count 15 units per pixel, so the default place (10, 20) reads as 150 and 300.
    EXPECT_FLOAT_EQ(first->Left(), 150); // 10 pixels in the client area
    EXPECT_FLOAT_EQ(first->Top(), 300);
    EXPECT_EQ(frame->ActiveForm().Get(), second.Get());
    Log names = firstEvents->Names();
    std::erase(names, "Paint");
    // first is activated as it shows and deactivated when second shows after it. Paint entries are
    // dropped before comparing.
    EXPECT_EQ(names, (Log{"Load", "Resize", "Activate", "Deactivate"}));
    // Sizing the client area keeps the place in the MDI client.
    first->SetClientSize(win::SIZE{120, 90});
    EXPECT_FLOAT_EQ(first->Left(), 150);
    EXPECT_FLOAT_EQ(first->Top(), 300);

    first->SetFocus();
    EXPECT_EQ(frame->ActiveForm().Get(), first.Get());
    // State 2 makes the child as wide as the client's area, and state 0 puts it back.
    first->SetWindowState(2);
    win::RECT rect;
    win::RECT inside;
    win::GetWindowRect(first->Window(), &rect);
    win::GetClientRect(frame->ClientWindow(), &inside);
    EXPECT_EQ(rect.right - rect.left, inside.right);
    first->SetWindowState(0);
    EXPECT_EQ(first->WindowState(), 0);

    // Unloading the active child hands activation to the other child.
    first->UnloadForm();
    EXPECT_EQ(frame->ActiveForm().Get(), second.Get());
}

TEST_F(MdiFormTest, ClosingTheFrameUnloadsTheChildrenWithModeFourAndAChildCanRefuse) {
    auto first = Child("frmFirst");
    auto refusing = ole::MakeObject<hosttest::StubbornForm>();
    auto second = Adopt(refusing);
    first->LoadForm();
    second->LoadForm();
    auto events = test::EventRecorder::Attach(first);

    // first hears QueryUnload with mode 4 and then Unload. Yet the refusing child keeps itself and
    // the frame loaded, so UnloadForm returns false.
    EXPECT_FALSE(frame->UnloadForm(Form::kUnloadFormControlMenu));
    EXPECT_TRUE(frame->IsLoaded());
    EXPECT_TRUE(second->IsLoaded());
    EXPECT_EQ(events->Log(), (Log{"QueryUnload(0, 4)", "Unload(0)"}));

    refusing->refuse = false;
    // Once the child stops refusing, WM_CLOSE on the frame unloads both the frame and the child.
    win::SendMessageA(frame->Window(), win::WM_CLOSE, 0, 0);
    EXPECT_FALSE(frame->IsLoaded());
    EXPECT_FALSE(second->IsLoaded());
}

TEST_F(MdiFormTest, TheFramesMenuShortcutsWorkWhileAChildControlHasTheFocus) {
    auto open = Menu::Create("mnuOpen", "&Open");
    // Ctrl+O is set as a virtual-key shortcut on the frame's File menu, and clicks counts its
    // Click events.
    open->SetShortcut(win::FVIRTKEY | win::FCONTROL, 'O');
    auto file = Menu::Create("mnuFile", "&File");
    file->Add(open);
    frame->MenuBar().Add(file);
    int clicks = 0;
    auto sink = ole::EventSink::Create();
    sink->On(eventid::Click, [&](std::span<ole::Variant>) { ++clicks; });
    ole::ConnectEvents(open, sink);

    auto child = Child("frmDoc");
    child->LoadForm();
    auto text = TextBox::Create();
    child->AddControl(text, "txtDoc", nullptr, win::RECT{5, 5, 100, 25});
    child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    // The focus sits in the child's text box, so the shortcut has to reach the frame's menu from
    // there.
    win::SetFocus(text->Window());
    win::test::keyPress('O', win::test::Modifiers::Control);
    win::test::pump();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MdiFormTest, AFrameConstructedByADerivedClassIsTheOneItsChildrenFind) {
    // The frame is constructed directly rather than through MdiForm::Create, and it is still the
    // frame that Instance returns.
    auto own = ole::MakeObject<MdiForm>("frmOwn");
    EXPECT_EQ(MdiForm::Instance().Get(), own.Get());
}

TEST_F(MdiFormTest, CtrlF6AndCtrlF4FromAChildsControlMoveOnAndCloseThroughQueryUnload) {
    auto first = Adopt(ole::MakeObject<hosttest::StubbornForm>());
    auto second = Child("frmSecond");
    const auto boxes = ShowWithTextBoxes({first, second});
    auto events = test::EventRecorder::Attach(first);
    // Ctrl+F6 starts from a control inside second, and both activation and the focus move to
    // first's box.
    win::SetFocus(boxes[1]->Window());
    win::test::keyPress(win::VK_F6, win::test::Modifiers::Control);
    win::test::pump();
    EXPECT_EQ(frame->ActiveForm().Get(), first.Get());
    EXPECT_EQ(win::GetFocus(), boxes[0]->Window());

    // The first Ctrl+F4 is refused through QueryUnload. After refuse is cleared, the second
    // Ctrl+F4 closes first.
    win::test::keyPress(win::VK_F4, win::test::Modifiers::Control);
    win::test::pump();
    EXPECT_TRUE(first->IsLoaded());
    static_cast<hosttest::StubbornForm&>(*first).refuse = false;
    win::test::keyPress(win::VK_F4, win::test::Modifiers::Control);
    win::test::pump();
    EXPECT_FALSE(first->IsLoaded());
    Log names = events->Log();
    // Keeps only the QueryUnload entries: one for the refused close and one for the accepted
    // close.
    std::erase_if(names, [](const std::string& name) { return name.find("QueryUnload") != 0; });
    EXPECT_EQ(names, (Log{"QueryUnload(1, 0)", "QueryUnload(0, 0)"}));
    EXPECT_EQ(frame->ActiveForm().Get(), second.Get());
}

// A child that stops showing hands activation, and with it the focus and the system keys, to the
// next child that shows; with none left the frame keeps the focus, and a child shown again
// becomes active.
TEST_F(MdiFormTest, AChildThatStopsShowingHandsActivationToTheNextOneShowing) {
    // Each way stops a form showing and then shows it again, either through visibility or through
    // window state 1 and back to 0.
    const std::pair<const char*, std::function<void(const ole::Ptr<Form>&, bool)>> ways[] = {
        {"hidden", [](const ole::Ptr<Form>& form, bool shows) { form->SetVisible(shows); }},
        {"minimised",
         [](const ole::Ptr<Form>& form, bool shows) { form->SetWindowState(shows ? 0 : 1); }},
    };
    for (const auto& [how, showing] : ways) {
        auto first = Child("frmFirst");
        auto second = Child("frmSecond");
        const auto boxes = ShowWithTextBoxes({first, second});
        auto secondEvents = test::EventRecorder::Attach(second);
        win::test::pump();
        showing(second, false);
        win::test::pump();
        EXPECT_EQ(frame->ActiveForm().Get(), first.Get()) << how;
        EXPECT_EQ(win::GetFocus(), boxes[0]->Window()) << how;
        // Typed text lands in first's box, so the keyboard follows the activation hand-over.
        win::test::typeText("k");
        win::test::pump();
        EXPECT_EQ(boxes[0]->Text(), "k") << how;

        showing(first, false);
        win::test::pump();
        EXPECT_EQ(frame->ActiveForm().Get(), nullptr) << how;
        // With no child showing, the focus stays in the frame's window tree but outside the MDI
        // client.
        EXPECT_EQ(win::GetAncestor(win::GetFocus(), win::GA_ROOT), frame->Window()) << how;
        EXPECT_FALSE(win::IsChild(frame->ClientWindow(), win::GetFocus())) << how;
        // Ctrl+F4 then finds no active child, so the hidden or minimised second child is never
        // asked to unload.
        win::test::keyPress(win::VK_F4, win::test::Modifiers::Control);
        win::test::pump();
        Log names = secondEvents->Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "QueryUnload"), 0) << how;

        showing(second, true);
        win::test::pump();
        EXPECT_EQ(frame->ActiveForm().Get(), second.Get()) << how;
        EXPECT_EQ(win::GetFocus(), boxes[1]->Window()) << how;
        // Both forms are unloaded so the next way starts with fresh children.
        first->UnloadForm();
        second->UnloadForm();
    }
}

// A child form whose window is destroyed from outside hands activation and the focus on too.
TEST_F(MdiFormTest, AChildDestroyedFromOutsideHandsActivationToTheNextOne) {
    auto first = Child("frmFirst");
    auto second = Child("frmSecond");
    const auto boxes = ShowWithTextBoxes({first, second});
    win::test::pump();
    // The window goes without the form being unloaded. first must still become active, with the
    // focus in its box.
    win::DestroyWindow(second->Window());
    win::test::pump();
    EXPECT_EQ(frame->ActiveForm().Get(), first.Get());
    EXPECT_EQ(win::GetFocus(), boxes[0]->Window());
    first->UnloadForm();
}

// Uses the clean platform without the fixture, so no MdiForm exists.
class MdiChildWithoutFrame : public testsupport::CleanPlatform {};

TEST_F(MdiChildWithoutFrame, RaisesNoMdiForm) {
    auto orphan = Form::Create("frmOrphan");
    orphan->SetMDIChild(true);
    // Loading the orphan raises error 366, which is read through ErrorOf.
    EXPECT_EQ(testsupport::ErrorOf([&] { orphan->LoadForm(); }), 366);
}

} // namespace
