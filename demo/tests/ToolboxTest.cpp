// The toolbox and the menu toolbar on the main window.
#include "SampledeskFixture.h"

#include "buttonbar/model/CButton.h"
#include "buttonbar/model/CButtons.h"
#include "buttonbar/model/CGroup.h"

#include "platform/forms/dialogs/file/FileDialog.h"
#include "platform/forms/menu/Menu.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/Win.h"
#include "platform/win/test/Probes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sampledesk::test {

namespace {

// caption is what ToolChanged receives, with nullopt meaning no tool; mode and mousePointer are
// the expected values of the designer's Mode and MousePointer.
struct ToolCase {
    std::optional<std::string> caption;
    int32_t mode;
    int32_t mousePointer;
};

class ToolChangeTest : public SampledeskFixture, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolChangeTest, TheToolSetsTheDesignersModeAndPointer) {
    // Calls ToolChanged directly, bypassing the toolbox buttons.
    program->Main()->ToolChanged(GetParam().caption);
    const ole::Variant designer{ole::Ptr<ole::Object>(Designer().m_FormDesigner())};
    EXPECT_EQ(ole::CLng(ole::GetProperty(designer, "Mode")), GetParam().mode);
    EXPECT_EQ(ole::CLng(ole::GetProperty(designer, "MousePointer")), GetParam().mousePointer);
}

// Pointer gives mode 2 with pointer 1, a drawing tool gives mode 1 with pointer 2, and no tool
// gives mode 0 with pointer 1; lowercase "pointer" is not treated as Pointer and gets the drawing
// values.
INSTANTIATE_TEST_SUITE_P(Tools, ToolChangeTest,
                         ::testing::Values(ToolCase{"Pointer", 2, 1}, ToolCase{"TextBox", 1, 2},
                                           ToolCase{std::nullopt, 0, 1},
                                           ToolCase{"pointer", 1, 2}));

class ToolboxTest : public SampledeskFixture {
protected:
    shelfstrip::KSButtonBar& ToolBox() { return Bar(program->Main()->m_ToolBox()); }
    shelfstrip::KSButtonBar& MenuToolbar() { return Bar(program->Main()->m_MenuToolbar()); }
    // An empty string when no button is selected.
    std::string SelectedTool() {
        const auto selected = ToolBox().GetSelectedButton();
        return selected ? selected->GetCaption() : "";
    }
    int32_t DesignerMode() {
        return ole::CLng(ole::GetProperty(
            ole::Variant(ole::Ptr<ole::Object>(Designer().m_FormDesigner())), "Mode"));
    }
};

// The menu toolbar sits at the top across the full scaled width; the toolbox sits at the left edge
// just below it, 945 wide.
TEST_F(ToolboxTest, TheBarsAreDockedAndTheViewMenuTogglesTheToolbox) {
    auto& main = *program->Main();
    const auto toolbox = main.m_ToolBox();
    const auto toolbar = main.m_MenuToolbar();
    EXPECT_EQ(toolbar->Top(), 0);
    EXPECT_EQ(toolbar->Width(), main.ScaleWidth());
    EXPECT_EQ(toolbox->Left(), 0);
    EXPECT_EQ(toolbox->Top(), toolbar->Height());
    EXPECT_EQ(toolbox->Width(), 945);

    // The check mark is read only after a later, different View command, and must then match the
    // toolbox's visibility.
    const auto check = main.MenuBar().Find("mnuViewToolbox");
    Choose({"&View", "&Toolbox"});
    EXPECT_FALSE(toolbox->Visible());
    Choose({"&View", "&Designer window"});
    EXPECT_FALSE(check->GetChecked());
    Choose({"&View", "&Toolbox"});
    EXPECT_TRUE(toolbox->Visible());
    Choose({"&View", "&Designer window"});
    EXPECT_TRUE(check->GetChecked());
}

// Dragging from (40,40) to (140,90) in surface pixels gives Left and Top 600 and Width 1500, that
// is 100 pixels at 15 each. After drawing, the toolbox falls back to Pointer and Mode to 2.
TEST_F(ToolboxTest, APickedToolDrawsItsControlOverTheBandThenThePointerIsBack) {
    Press(ToolBox(), "CommandButton");
    EXPECT_EQ(SelectedTool(), "CommandButton");
    EXPECT_EQ(DesignerMode(), 1);
    win::test::drag(Surface(), {40, 40}, {140, 90});
    win::test::pump();
    const auto button = Designer().FindControl("Command1");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Left(), 600);
    EXPECT_EQ(button->Top(), 600);
    EXPECT_EQ(button->Width(), 1500);
    EXPECT_TRUE(button->Visible());
    EXPECT_EQ(SelectedTool(), "Pointer");
    EXPECT_EQ(DesignerMode(), 2);
}

TEST_F(ToolboxTest, ABandInsideAFrameMakesTheControlInsideIt) {
    // Frame1 is placed at (300, 300), 3600 by 2400. The band is dragged inside the frame's own
    // window, so the new control is placed relative to the frame: 30 and 40 pixels give Left 450
    // and Top 600.
    Designer().CreateControl("Frame", 300, 300, 3600, 2400, ole::Variant());
    const auto frame = Designer().FindControl("Frame1");
    ASSERT_TRUE(frame);
    Press(ToolBox(), "TextBox");
    win::test::drag(frame->Window(), {30, 40}, {130, 70});
    win::test::pump();
    const auto text = Designer().FindControl("Text1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Container().Get(), static_cast<ole::Object*>(frame.Get()));
    EXPECT_EQ(text->Left(), 450);
    EXPECT_EQ(text->Top(), 600);
    EXPECT_EQ(text->Width(), 1500);
}

// Closing the layout unloads the designer window; whatever command reaches the designer next
// makes it first, and the new designer works with the tool the toolbox shows.
TEST_F(ToolboxTest, AfterCloseEveryDesignerCommandMakesTheDesignerFirst) {
    // Commands that each need a designer; the name goes into failure messages to show which one
    // broke.
    const std::vector<std::pair<std::string, std::function<void()>>> commands{
        {"tool", [&] { Press(ToolBox(), "Label"); }},
        {"F4", [&] { win::test::keyPress(win::VK_F4); }},
        {"mode",
         [&] {
             Choose({"&View", "&Mode", "&Draw"});
         }},
        {"grid",
         [&] {
             Choose({"&View", "Show &Grid"});
         }},
        {"align",
         [&] {
             Choose({"For&mat", "&Align", "&Left"});
         }},
        {"resize",
         [&] {
             Choose({"For&mat", "&Resize", "Vert Expand"});
         }},
        {"lock",
         [&] {
             Choose({"For&mat", "&Lock", "&Lock Control"});
         }},
        {"lock all",
         [&] {
             Choose({"For&mat", "&Lock", "Lock &All Controls"});
         }},
    };
    // No answers the save prompt raised by each Close.
    forms::MessageBoxResponder().SetFunction(
        [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbNo); });
    for (const auto& [name, run] : commands) {
        // Each round starts from Pointer, closes the layout, checks that the designer is unloaded
        // and drains the log, so the command must bring the designer back without raising any box.
        Press(ToolBox(), "Pointer");
        Choose({"&File", "&Close"});
        ASSERT_FALSE(program->PeekDesigner() && program->PeekDesigner()->IsLoaded()) << name;
        Boxes();
        run();
        win::test::pump();
        EXPECT_EQ(Boxes(), std::vector<std::string>{}) << name;
        const auto designer = program->PeekDesigner();
        ASSERT_TRUE(designer && designer->IsLoaded()) << name;
        EXPECT_TRUE(designer->Visible()) << name;
    }
}

TEST_F(ToolboxTest, ANewDesignerWindowTakesTheToolboxsTool) {
    forms::MessageBoxResponder().SetFunction(
        [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbNo); });
    const auto pointer = [&] {
        return ole::CLng(ole::GetProperty(
            ole::Variant(ole::Ptr<ole::Object>(Designer().m_FormDesigner())), "MousePointer"));
    };
    // TextBox stays the tool across Close, reopening from the View menu, and File > New: Mode 1
    // and pointer 2 each time, with the toolbox still showing TextBox.
    Press(ToolBox(), "TextBox");
    Choose({"&File", "&Close"});
    Choose({"&View", "&Designer window"});
    EXPECT_EQ(DesignerMode(), 1);
    EXPECT_EQ(pointer(), 2);
    Choose({"&File", "&New"});
    EXPECT_EQ(DesignerMode(), 1);
    EXPECT_EQ(pointer(), 2);
    EXPECT_EQ(SelectedTool(), "TextBox");
}

// A press on a tool keeps its tip away; once the pointer has gone to the surface it stays away.
TEST_F(ToolboxTest, NoTipFollowsThePointerFromAPickedToolToTheSurface) {
    // Third button of the active group, 1-based. The pointer hovers over it, clicks it and nudges
    // one pixel, then moves onto the surface while 2000 ms pass; the tip must be hidden at the
    // end.
    const win::HWND tip = ToolBox().ToolTip()->hwnd();
    const auto buttons = ToolBox().GetActiveGroup()->GetButtons();
    const win::RECT r = buttons->Item(ole::Variant(int32_t{3}))->Bounds();
    const win::HWND box = ToolBox().ButtonsBox()->Window();
    const win::POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    win::test::mouseMove(box, centre);
    win::test::pump();
    win::test::click(box, centre);
    win::test::pump();
    win::test::mouseMove(box, {centre.x + 1, centre.y});
    win::test::pump();
    for (const win::POINT at : {win::POINT{100, 100}, win::POINT{120, 110}}) {
        win::test::mouseMove(Surface(), at);
        win::test::pump();
    }
    win::test::advanceTime(2000);
    win::test::pump();
    EXPECT_FALSE(win::IsWindowVisible(tip));
}

// The caption bar's inactive caption colour with "Toolbox" in the inactive caption text colour.
TEST_F(ToolboxTest, TheToolboxShowsItsCaption) {
    const win::HWND caption = ToolBox().CaptionBar()->Window();
    win::RECT r{};
    win::GetClientRect(caption, &r);
    ASSERT_GT(r.bottom, 0);
    std::set<win::COLORREF> colours;
    // Scans the full height but leaves out a square at the right end as wide as the bar is high;
    // exactly the two caption colours must appear in the rest.
    for (int x = 0; x < r.right - r.bottom; ++x)
        for (int y = 0; y < r.bottom; ++y)
            colours.insert(win::test::WindowPixel(caption, x, y));
    EXPECT_EQ(colours, (std::set<win::COLORREF>{win::GetSysColor(win::COLOR_INACTIVECAPTION),
                                                win::GetSysColor(win::COLOR_INACTIVECAPTIONTEXT)}));
}

// Each button runs its one command and lets go: no button stays pressed.
TEST_F(ToolboxTest, TheMenuToolbarsButtonsRunTheirCommands) {
    forms::MessageBoxResponder().SetFunction(
        [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbNo); });
    const auto dialogs = [] {
        std::vector<forms::FileDialogKind> kinds;
        for (const auto& entry : forms::FileDialogResponder().TakeLog())
            kinds.push_back(entry.request.kind);
        return kinds;
    };
    // first is kept to check that New replaced the designer object once its save prompt was
    // answered No.
    const auto first = program->Designer();
    Boxes();
    Press(MenuToolbar(), "New");
    EXPECT_NE(program->Designer().Get(), first.Get());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Form Designer: Do you want to save?"});
    EXPECT_FALSE(MenuToolbar().GetSelectedButton());

    // Each queued Cancel answers one file dialog, so the log then holds exactly one Open dialog
    // and later one Save dialog.
    forms::FileDialogResponder().Queue(forms::FileDialogAnswer::Cancel());
    Press(MenuToolbar(), "Open");
    EXPECT_EQ(dialogs(), std::vector<forms::FileDialogKind>{forms::FileDialogKind::Open});
    forms::FileDialogResponder().Queue(forms::FileDialogAnswer::Cancel());
    Press(MenuToolbar(), "Save");
    EXPECT_EQ(dialogs(), std::vector<forms::FileDialogKind>{forms::FileDialogKind::Save});
    EXPECT_FALSE(MenuToolbar().GetSelectedButton());

    // Run sets the designer's Mode to 0 and hides the properties window.
    Press(MenuToolbar(), "Run");
    EXPECT_EQ(DesignerMode(), 0);
    EXPECT_FALSE(Properties().Visible());
    EXPECT_FALSE(MenuToolbar().GetSelectedButton());
    // Reset here, since TearDown resets only the message box responder and form settings.
    forms::FileDialogResponder().Reset();
}

} // namespace

} // namespace sampledesk::test
