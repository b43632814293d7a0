#include "DesignerFixture.h"

#include "shared/subclass/SubclassWnd.h"
#include "shared/util/ColorUtils.h"

#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/Win.h"
#include "platform/win/test/Snapshot.h"

#include <gtest/gtest.h>

#include <utility>

namespace layoutdesk::test {
namespace {

// A designer placed on the designer, at pixels (100, 20)-(290, 190). Inside it Command1 at its
// pixels (20, 20)-(100, 60), selected, and Label1, red and windowless, over Command1's right
// middle handle at (100, 37)-(107, 44).
class NestedDesignerTest : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        Designer().LetMode(ksModeSelect);
        innerControl = Add(ZORudeRuduvozu::kProgId, "Designer2", {1500, 300, 4350, 2850});
        inner = ole::PtrCast<ZORudeRuduvozu>(
            ole::PtrCast<forms::Extender>(ole::Ptr<ole::Object>(innerControl))->Inner());
        ASSERT_TRUE(inner);
        inner->LetMode(ksModeSelect);
        inner->LetShowGrid(false);
        button = Add("VB.CommandButton", "Command1", {300, 300, 1500, 900}, innerControl);
        label = Add("VB.Label", "Label1", {1470, 450, 2400, 750}, innerControl);
        ole::LetProperty(ole::Variant(label), "BackColor", ole::Variant(int32_t{0x0000FF}));
        inner->SelectControl(ole::Variant(button));
    }
    void TearDown() override {
        inner = nullptr;
        innerControl = button = label = nullptr;
        DesignerFixture::TearDown();
    }

    // What the inner surface shows at (x, y), as it is and after a repaint of all of it.
    win::COLORREF Shown(int x, int y) {
        win::test::pump();
        return win::test::PixelOf(win::test::CaptureClient(inner->hWnd()), x, y);
    }
    win::COLORREF Repainted(int x, int y) {
        win::InvalidateRect(inner->hWnd(), nullptr, win::TRUE);
        return Shown(x, y);
    }

    const win::COLORREF handleFill = shared::TranslateColor(0x8000000D);
    ole::Ptr<forms::Control> innerControl;
    ole::Ptr<ZORudeRuduvozu> inner;
    ole::Ptr<forms::Control> button;
    ole::Ptr<forms::Control> label;
};

// The outer designer follows the inner one's window while it is selected; the inner one keeps
// hearing its own messages all along: its handles stay on top of the windowless label, and
// follow a windowless control host code hides.
TEST_F(NestedDesignerTest, SelectingTheInnerDesignerLeavesItsOwnSubclassing) {
    ASSERT_EQ(Repainted(103, 40), handleFill);
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "selected" : "deselected");
        if (selected)
            Designer().SelectControl(ole::Variant(innerControl));
        else
            Designer().DeselectControl(ole::Variant(innerControl));
        EXPECT_EQ(shared::SubclassWnd::Module().ListenerCount(inner->hWnd()), selected ? 2U : 1U);
        EXPECT_EQ(Repainted(103, 40), handleFill);
        // Label1 selected too, then hidden by host code: its handles go without a repaint.
        inner->SelectControl(ole::Variant(label));
        EXPECT_EQ(Shown(94, 26), handleFill);
        ole::LetProperty(ole::Variant(label), "Visible", ole::Variant(false));
        EXPECT_NE(Shown(94, 26), handleFill);
        ole::LetProperty(ole::Variant(label), "Visible", ole::Variant(true));
        inner->DeselectControl(ole::Variant(label));
    }
}

// Removed while the outer designer follows it, the inner designer lets go of its own window and
// the window's end takes the outer one's record with it; the outer one's handles go.
TEST_F(NestedDesignerTest, RemovingTheSelectedInnerDesignerLeavesNoRecord) {
    Designer().SelectControl(ole::Variant(innerControl));
    const win::HWND hwnd = inner->hWnd();
    inner = nullptr;
    GetForm().RemoveAdded(std::exchange(innerControl, nullptr));
    win::test::pump();
    EXPECT_EQ(shared::SubclassWnd::Module().ListenerCount(hwnd), 0U);
    EXPECT_FALSE(win::IsWindow(hwnd));
    Designer().DeselectAllControl();
    EXPECT_EQ(Designer().GetSelectedControls()->Count(), 0);
}

} // namespace
} // namespace layoutdesk::test
