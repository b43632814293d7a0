/*
 * Gives each test a freshly started program: SetUp registers the three hosted control classes,
 * makes every message box answer OK, then creates, starts and pumps the program. TearDown shuts it
 * down and resets the shared responder and form settings. Helpers reach through extender sites to
 * the real property grid and button bars, find rows by name, and drive mouse and keyboard input,
 * with the input helpers pumping messages after each step so that results are in place when they
 * return. Boxes turns the message box log into "caption: text" strings.
 */
#pragma once

// The program started headless, its start-up notice answered; the designer and property list
// come from their static cores, the list's editors from their libraries.

#include "demo/app/Sampledesk.h"
#include "demo/forms/MDISample.h"
#include "demo/forms/frmDesigner.h"
#include "demo/forms/frmProperties.h"

#include "buttonbar/control/KSButtonBar.h"
#include "buttonbar/model/CButton.h"
#include "buttonbar/model/CButtons.h"
#include "buttonbar/model/CGroup.h"
#include "formdesigner/control/ZORudeRuduvozu.h"
#include "propertylist/control/ZAVeravuvuDudu.h"

#include "testsupport/CleanPlatform.h"

#include "platform/forms/control/Control.h"
#include "platform/forms/dialogs/MessageBox.h"
#include "platform/forms/form/FormSettings.h"
#include "platform/forms/host/Extender.h"
#include "platform/forms/menu/FormMenuBar.h"
#include "platform/win/WinTypes.h"
#include "platform/win/test/TestApi.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sampledesk::test {

class SampledeskFixture : public testsupport::CleanPlatform {
protected:
    void SetUp() override {
        // Registration comes before Create and Start, so the program's forms can find these
        // classes when they load their controls.
        CleanPlatform::SetUp();
        layoutdesk::ZORudeRuduvozu::Register();
        attrgrid::ZAVeravuvuDudu::Register();
        shelfstrip::KSButtonBar::Register();
        forms::MessageBoxResponder().Reset();
        // Default answer for every box, the start-up notice included; tests that need No replace
        // this function.
        forms::MessageBoxResponder().SetFunction(
            [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbOK); });
        program = Sampledesk::Create();
        program->Start();
        win::test::pump();
    }
    void TearDown() override {
        // Shutdown runs while program is still held; the resets keep one test's answers and form
        // settings out of the next test.
        program->Shutdown();
        program = nullptr;
        forms::MessageBoxResponder().Reset();
        forms::FormSettings::Reset();
        CleanPlatform::TearDown();
    }

    // Both dereference without a check, so tests call them only while the window exists;
    // PeekDesigner is used where it may not exist.
    frmDesigner& Designer() { return *program->Designer(); }
    frmProperties& Properties() { return *program->Properties(); }
    attrgrid::ZAVeravuvuDudu& Grid() {
        // m_Properties returns the extender site, not the grid itself; Inner gives the hosted grid
        // object.
        const auto site = ole::PtrCast<forms::Extender>(Properties().m_Properties());
        return *ole::PtrCast<attrgrid::ZAVeravuvuDudu>(site->Inner());
    }
    ole::Ptr<attrgrid::CProperty> Property(const std::string& name) {
        const auto properties = Grid().GetProperties();
        // The collection is 1-based; the first row with this exact name is returned, or nullptr if
        // there is none.
        for (int32_t i = 1; i <= properties->Count(); ++i)
            if (properties->Item(ole::Variant(i))->GetName() == name)
                return properties->Item(ole::Variant(i));
        return nullptr;
    }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        const auto properties = Grid().GetProperties();
        for (int32_t i = 1; i <= properties->Count(); ++i)
            names.push_back(properties->Item(ole::Variant(i))->GetName());
        return names;
    }
    ole::Ptr<attrgrid::CNode> Row(const std::string& name) {
        ole::Ptr<attrgrid::CNode> found;
        // Only visible rows are walked; returning false stops the walk at the first match.
        Grid().ForEachVisibleRow([&](const ole::Ptr<attrgrid::CNode>& row) {
            if (row->Name() == name)
                found = row;
            return !found;
        });
        return found;
    }
    // A command button drawn on the surface at designer pixels (40, 40)-(120, 70).
    ole::Ptr<forms::Control> AddButton() {
        // At 15 units per pixel (600 / 40), Move(600, 600, 1200, 450) places the button at (40,
        // 40) with a size of 80 by 30 pixels, so it reaches (120, 70).
        auto button = Designer().Add("VB.CommandButton", "Command1",
                                     ole::Ptr<ole::Object>(Designer().m_FormDesigner()));
        button->Move(600, ole::Variant(600.0f), ole::Variant(1200.0f), ole::Variant(450.0f));
        button->SetVisible(true);
        win::test::pump();
        return button;
    }
    win::HWND Surface() { return Designer().m_FormDesigner()->Window(); }
    // A menu item of the main window, chosen by its captions from the bar down.
    void Choose(std::initializer_list<std::string_view> path) {
        // An ASSERT in a void helper returns only from the helper; the failure is recorded, but
        // the calling test keeps running.
        ASSERT_TRUE(program->Main()->MenuBar().ChooseByCaptions(path));
        win::test::pump();
    }
    void ClickSurface(win::POINT pt) {
        win::test::click(Surface(), pt);
        win::test::pump();
    }
    // Clicks the row's value and replaces the text the editor shows, leaving the edit open.
    void TypeIntoRow(const std::string& name, std::string_view text) {
        const auto row = Row(name);
        ASSERT_TRUE(row) << name;
        const win::RECT cell = row->ValueRect();
        // Clicks 5 pixels in from the left of the value cell at its vertical middle, in
        // grid-window coordinates; Home then Shift+End selects the shown text, so the typing
        // replaces it.
        win::test::click(Grid().GridWnd(), {cell.left + 5, (cell.top + cell.bottom) / 2});
        win::test::pump();
        win::test::keyPress(win::VK_HOME);
        win::test::keyPress(win::VK_END, win::test::Modifiers::Shift);
        win::test::typeText(text);
        win::test::pump();
    }
    // The same, then Enter.
    void EditRow(const std::string& name, std::string_view text) {
        TypeIntoRow(name, text);
        win::test::keyPress(win::VK_RETURN);
        win::test::pump();
    }
    static shelfstrip::KSButtonBar& Bar(const ole::Ptr<forms::Control>& site) {
        return *ole::PtrCast<shelfstrip::KSButtonBar>(ole::PtrCast<forms::Extender>(site)->Inner());
    }
    // Clicks the centre of the bar's button with this caption.
    static void Press(shelfstrip::KSButtonBar& bar, const std::string& caption) {
        // Searches only the active group, 1-based, and clicks the centre of the button's bounds
        // inside the buttons box window; a missing caption fails the test.
        const auto buttons = bar.GetActiveGroup()->GetButtons();
        for (int32_t i = 1; i <= buttons->Count(); ++i) {
            const auto button = buttons->Item(ole::Variant(i));
            if (button->GetCaption() == caption) {
                const win::RECT& r = button->Bounds();
                win::test::click(bar.ButtonsBox()->Window(),
                                 {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                win::test::pump();
                return;
            }
        }
        FAIL() << "no button " << caption;
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        // TakeLog hands over the log so far; tests call Boxes once to drop boxes raised before the
        // step they check.
        for (const auto& entry : forms::MessageBoxResponder().TakeLog())
            boxes.push_back(entry.request.caption + ": " + entry.request.text);
        return boxes;
    }

    ole::Ptr<Sampledesk> program;
};

} // namespace sampledesk::test
