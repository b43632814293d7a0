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

} // namespace
