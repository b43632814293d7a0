#include "platform/forms/Forms.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/ole/Ole.h"
#include "platform/tests/forms/mdi/MdiFormFixture.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestApi.h"

#include <gtest/gtest.h>

namespace {

using mditest::MdiFormTest;

// Disabled: fails today. Whether a child shows is read with the frame's visibility, so while the
// frame is hidden no child counts as showing: the active child hidden then hands activation to
// none, and once the frame shows again the other child shows without being active.
TEST_F(MdiFormTest, DISABLED_AChildHiddenWhileTheFrameIsHiddenHandsOnActivation) {
    auto first = Child("frmFirst");
    auto second = Child("frmSecond");
    for (const auto& child : {first, second}) {
        child->LoadForm();
        child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    }
    win::test::pump();
    ASSERT_EQ(frame->ActiveForm().Get(), second.Get());
    frame->SetVisible(false);
    win::ShowWindow(second->Window(), win::SW_HIDE);
    frame->SetVisible(true);
    win::test::pump();
    EXPECT_EQ(frame->ActiveForm().Get(), first.Get());
}

// Disabled: fails today. The move gives back the confinement it found, read as a rectangle:
// with none, that is the screen as it was, which confines the pointer once the screen grows.
TEST_F(MdiFormTest, DISABLED_AMoveThroughAScreenChangeLeavesThePointerFree) {
    auto child = Child("frmDoc");
    child->Show(ole::Variant::Missing(), ole::Variant::Missing());
    win::test::pump();
    win::RECT box;
    win::GetWindowRect(child->Window(), &box);
    const win::POINT grab{box.left + 40, box.top + 7};
    bool grown = false;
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
    EXPECT_EQ(clip, (win::RECT{0, 0, 1600, 1200}));
}

} // namespace
