// A value typed into the properties window and left without Enter reaches the control before
// the layout is saved or the window reloads.
#include "SampledeskFixture.h"

#include "platform/forms/dialogs/file/FileDialog.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/Win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace sampledesk::test {

namespace {

namespace fs = std::filesystem;

class TypedValueTest : public SampledeskFixture {
protected:
    void SetUp() override {
        SampledeskFixture::SetUp();
        folder = fs::temp_directory_path() / ("sampledesk-typed-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        forms::MessageBoxResponder().SetFunction([this](const forms::MessageBoxRequest& request) {
            return std::optional<int>(request.text == "Do you want to save?" ? saveAnswer
                                                                             : forms::vbOK);
        });
        Designer().CreateControl("Label", 300, 300, 1200, 300, ole::Variant());
        Properties().ReloadProperties(ole::Ptr<ole::Object>(Designer().FindControl("Label1")));
        win::test::pump();
        program->Main()->m_sFileName = (folder / "typed.ksf").string();
    }
    void TearDown() override {
        forms::FileDialogResponder().Reset();
        fs::remove_all(folder);
        SampledeskFixture::TearDown();
    }
    std::string LabelCaption() {
        return ole::CStr(ole::GetProperty(
            ole::Variant(ole::Ptr<ole::Object>(Designer().FindControl("Label1"))), "Caption"));
    }
    // The caption Label1 has once the saved file is opened again.
    std::string SavedCaption() {
        saveAnswer = forms::vbNo;
        forms::FileDialogResponder().Queue(
            forms::FileDialogAnswer{true, {(folder / "typed.ksf").string()}});
        Choose({"&File", "&Open"});
        return LabelCaption();
    }
    // A click on the designer window's caption, or on its close box (16 by 14 pixels, 2 pixels
    // from the right end of the caption inside the 4-pixel frame). The floating properties window
    // is moved off the caption first.
    void ClickDesignersCaption(bool closeBox) {
        Properties().Move(0, ole::Variant(0.0F), {}, {});
        win::RECT frame{};
        win::GetWindowRect(Designer().Window(), &frame);
        const win::POINT at = closeBox ? win::POINT{frame.right - 4 - 2 - 8, frame.top + 4 + 2 + 7}
                                       : win::POINT{frame.right - 100, frame.top + 10};
        ASSERT_EQ(win::WindowFromPoint(at), Designer().Window());
        win::test::click(at);
        win::test::pump();
    }

    fs::path folder;
    int saveAnswer = forms::vbYes;
};

TEST_F(TypedValueTest, EverySaveStoresTheValueStillBeingTyped) {
    // Each save is checked by opening the file, which leaves Label1 and the file's name for the
    // next; the close box comes last, as it unloads the designer.
    const std::vector<std::pair<std::string, std::function<void()>>> saves{
        {"Save button", [&] { Press(Bar(program->Main()->m_MenuToolbar()), "Save"); }},
        {"Ctrl+S on the designer",
         [&] {
             ClickDesignersCaption(false);
             win::test::keyPress('S', win::test::Modifiers::Control);
             win::test::pump();
         }},
        {"close box, Yes", [&] { ClickDesignersCaption(true); }},
    };
    for (const auto& [how, save] : saves) {
        SCOPED_TRACE(how);
        Properties().ReloadProperties(ole::Ptr<ole::Object>(Designer().FindControl("Label1")));
        TypeIntoRow("Caption", how);
        ASSERT_TRUE(Grid().ActiveEditor());
        saveAnswer = forms::vbYes;
        save();
        EXPECT_FALSE(Grid().ActiveEditor());
        EXPECT_EQ(SavedCaption(), how);
    }
}

TEST_F(TypedValueTest, ClickingTheSurfaceStoresTheValueBeforeTheListReloads) {
    TypeIntoRow("Caption", "Hello");
    ASSERT_TRUE(Grid().ActiveEditor());
    ClickSurface({200, 200});
    EXPECT_EQ(RowNames().back(), "Width");
    EXPECT_EQ(LabelCaption(), "Hello");
}

} // namespace

} // namespace sampledesk::test
