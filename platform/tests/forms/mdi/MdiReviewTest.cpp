/*
 * Checks the MDI frame's behaviour around a hidden frame, cursor confinement and kept scroll bars,
 * each on the MdiFormTest frame. Input goes through the win::test helpers, and messages are pumped
 * after each step so the frame has reacted before the checks run.
 */
#include "platform/forms/Forms.h"
#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/ole/Ole.h"
#include "platform/tests/forms/mdi/MdiFormFixture.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestApi.h"

#include <gtest/gtest.h>

namespace {

using mditest::MdiFormTest;

TEST_F(MdiFormTest, AChildHiddenWhileTheFrameIsHiddenHandsOnActivation) {
    auto first = Child("frmFirst");
    auto second = Child("frmSecond");
    for (const auto& child : {first, second}) {
        child->LoadForm();
        child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    }
    win::test::pump();
    ASSERT_EQ(frame->ActiveForm().Get(), second.Get());
    frame->SetVisible(false);
    // The child is hidden at the window level while the frame is hidden, not through the form's
    // SetVisible. Once the frame shows again, first must be the active child.
    win::ShowWindow(second->Window(), win::SW_HIDE);
    frame->SetVisible(true);
    win::test::pump();
    EXPECT_EQ(frame->ActiveForm().Get(), first.Get());
}

TEST_F(MdiFormTest, AMoveThroughAScreenChangeLeavesThePointerFree) {
    auto child = Child("frmDoc");
    child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    win::test::pump();
    win::RECT box;
    win::GetWindowRect(child->Window(), &box);
    const win::POINT grab{box.left + 40, box.top + 7};
    bool grown = false;
    // Acts once while the caption drag is in progress: it grows the screen and ends the move with
    // Escape. The grown flag turns every later call into a no-op that returns false.
    win::test::setIdleResponder([&] {
        if (grown)
            return false;
        grown = true;
        win::test::setScreenSize(1600, 1200);
        win::test::keyPress(win::VK_ESCAPE);
        return true;
    });
    win::test::mouseDown(win::test::MouseButton::Left, grab);
    win::test::mouseMove({grab.x + 30, grab.y + 20});
    win::test::pump();
    win::test::setIdleResponder(nullptr);
    win::test::mouseUp(win::test::MouseButton::Left, {grab.x + 30, grab.y + 20});
    win::test::pump();
    win::RECT clip;
    win::GetClipCursor(&clip);
    // The released pointer may roam the whole grown screen.
    EXPECT_EQ(clip, (win::RECT{0, 0, 1600, 1200}));
}

TEST_F(MdiFormTest, TheKeptBarGoesWhenThePointerMovesOntoAControlWithAPointer) {
    const win::HWND client = frame->ClientWindow();
    win::RECT area;
    win::GetClientRect(client, &area);
    auto child = Child("frmBeyond");
    // A top of -40 and a right edge past the area give the client both bars.
    child->SetPixelBounds({area.right - 100, -40, area.right + 100, 110});
    child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    auto box = forms::TextBox::Create();
    child->AddControl(box, "txtDoc", nullptr, win::RECT{5, 50, 90, 80});
    box->SetMousePointer(2);
    win::test::pump();
    const auto bars = [&] {
        return win::GetWindowLongA(client, win::GWL_STYLE) & (win::WS_HSCROLL | win::WS_VSCROLL);
    };
    ASSERT_EQ(bars(), win::WS_HSCROLL | win::WS_VSCROLL);
    win::RECT now;
    win::GetClientRect(client, &now);
    const int thickness = win::GetSystemMetrics(win::SM_CXVSCROLL);
    // This is the centre of the vertical bar's up arrow, which lies just right of the client
    // area's right edge.
    win::POINT up{now.right + thickness / 2, thickness / 2};
    win::ClientToScreen(client, &up);
    for (int i = 0; i < 12; ++i) {
        win::test::click(up);
        win::test::pump();
    }
    ASSERT_EQ(bars(), win::WS_HSCROLL | win::WS_VSCROLL);
    win::RECT inBox;
    win::GetWindowRect(box->Window(), &inBox);
    win::test::mouseMove({inBox.left + 10, inBox.top + 5});
    win::test::pump();
    // Once the pointer rests on the box, the vertical bar goes. The child still crosses the right
    // edge, so the horizontal bar stays.
    EXPECT_EQ(bars(), win::WS_HSCROLL);
}

TEST_F(MdiFormTest, AChildMovedWhileTheFrameIsHiddenGetsItsBarOnceItShows) {
    const win::HWND client = frame->ClientWindow();
    win::RECT area;
    win::GetClientRect(client, &area);
    auto child = Child("frmBeyond");
    child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    win::test::pump();
    frame->SetVisible(false);
    // The child is moved beyond the right edge while the frame is hidden, and the check comes only
    // after the frame shows again.
    child->SetPixelBounds({area.right - 100, 10, area.right + 100, 110});
    win::test::pump();
    frame->SetVisible(true);
    win::test::pump();
    EXPECT_EQ(win::GetWindowLongA(client, win::GWL_STYLE) & (win::WS_HSCROLL | win::WS_VSCROLL),
              win::WS_HSCROLL);
}

} // namespace
