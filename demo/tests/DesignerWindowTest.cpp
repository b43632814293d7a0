// The designer window as an MDI child of the main window.
#include "SampledeskFixture.h"

#include "platform/win/Win.h"
#include "platform/win/test/Probes.h"

#include <gtest/gtest.h>

namespace sampledesk::test {

namespace {

using DesignerWindowTest = SampledeskFixture;

TEST_F(DesignerWindowTest, ItsCaptionIsActiveAgainOnceTheUserComesBackAfterEditingIt) {
    const auto captionColour = [&] { return win::test::WindowPixel(Designer().Window(), 60, 5); };
    ClickSurface({200, 200});
    EXPECT_EQ(captionColour(), win::GetSysColor(win::COLOR_ACTIVECAPTION));
    EditRow("Caption", "Layout");
    EXPECT_EQ(Designer().Caption(), "Layout");
    ClickSurface({200, 200});
    EXPECT_EQ(captionColour(), win::GetSysColor(win::COLOR_ACTIVECAPTION));
}

// By mouse alone: its caption drags it partly out of the main window, whose client then scrolls
// until it is back, and its close button closes the layout.
TEST_F(DesignerWindowTest, ItMovesByItsCaptionAndClosesByItsButton) {
    const win::HWND client = program->Main()->ClientWindow();
    win::RECT box;
    win::GetWindowRect(Designer().Window(), &box);
    const win::POINT caption{box.left + 60, box.top + 10};
    win::test::drag(caption, {caption.x, caption.y + 150});
    win::test::pump();
    win::RECT moved;
    win::GetWindowRect(Designer().Window(), &moved);
    EXPECT_EQ(moved.top, box.top + 150);
    EXPECT_TRUE(win::GetWindowLongA(client, win::GWL_STYLE) & win::WS_VSCROLL);
    win::test::drag({caption.x, caption.y + 150}, caption);
    win::test::pump();
    win::GetWindowRect(Designer().Window(), &moved);
    EXPECT_FALSE(win::GetWindowLongA(client, win::GWL_STYLE) & win::WS_VSCROLL);

    forms::MessageBoxResponder().SetFunction(
        [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbNo); });
    Boxes();
    // The floating properties window lies over the designer's caption buttons.
    Properties().SetVisible(false);
    win::test::pump();
    // Close: 16 by 14 pixels, 2 pixels from the right end of the caption inside the 4-pixel frame.
    win::test::click({box.right - 4 - 2 - 8, box.top + 4 + 2 + 7});
    win::test::pump();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Form Designer: Do you want to save?"});
    EXPECT_FALSE(program->PeekDesigner() && program->PeekDesigner()->IsLoaded());
}

TEST_F(DesignerWindowTest, TheViewMenuBringsBackAMinimisedDesigner) {
    // The floating properties window lies over the designer's caption buttons.
    Properties().SetVisible(false);
    win::test::pump();
    win::RECT box;
    win::GetWindowRect(Designer().Window(), &box);
    // Minimise: left of maximise, which lies 2 pixels left of close.
    win::test::click({box.right - 4 - 2 - 16 - 2 - 16 - 8, box.top + 4 + 2 + 7});
    win::test::pump();
    EXPECT_EQ(Designer().WindowState(), 1);
    Choose({"&View", "&Designer window"});
    EXPECT_EQ(Designer().WindowState(), 0);
    EXPECT_TRUE(win::IsWindowVisible(Surface()));
}

} // namespace

} // namespace sampledesk::test
