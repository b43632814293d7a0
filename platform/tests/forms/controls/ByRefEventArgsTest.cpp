/*
 * Checks that when an event handler writes a value of the wrong type or range into a by-reference
 * event argument, the host shows exactly one Stop error box and goes on as if the argument were
 * unchanged. Each row connects a sink through Write, fires the event with real input or a close
 * message, disconnects by cookie, then drains the box log and the reported-error queue together
 * through ErrorBoxes.
 */
#include "ControlFixture.h"

#include "platform/forms/controls/textbox/TextBox.h"
#include "platform/forms/dialogs/MessageBox.h"

#include <functional>
#include <limits>

namespace controlstest {
namespace {

using forms::TextBox;

// A handler writing a value of another type into a by-reference argument: the user sees one
// error box, and the event goes on with the value the argument had.
class ByRefEventArgsTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Every box is answered OK at once, so a shown error box never waits for a user and the
        // input can go on.
        forms::MessageBoxResponder().SetFunction(
            [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbOK); });
        // Drains errors left by the base fixture's setup, so the first ErrorBoxes call counts only
        // this test's errors.
        ole::TakeReportedErrors();
    }

    // The error boxes shown since the last call, as their error numbers.
    static std::vector<int32_t> ErrorBoxes() {
        std::vector<int32_t> numbers;
        // Boxes and errors are taken together; the equal-size check below ties each reported error
        // to exactly one shown box.
        const auto boxes = forms::MessageBoxResponder().TakeLog();
        for (const ole::Error& error : ole::TakeReportedErrors())
            numbers.push_back(error.Number());
        EXPECT_EQ(boxes.size(), numbers.size());
        for (const auto& box : boxes)
            EXPECT_EQ(box.request.icon, forms::MessageBoxIcon::Stop);
        return numbers;
    }

    // Connects a sink that writes `value` into the first argument of `event`.
    uint32_t Write(const ole::Ptr<ole::Object>& source, ole::DISPID event, ole::Variant value) {
        auto sink = ole::EventSink::Create();
        // The lambda holds its own copy of value, so the sink still has it after Write returns;
        // the write goes through Deref, the value the argument refers to.
        sink->On(event, [value](std::span<ole::Variant> args) { args[0].Deref() = value; });
        // The returned cookie must be passed to DisconnectEvents before the next row connects
        // another sink to the same source.
        return ole::ConnectEvents(source, sink);
    }
};

// Three wrong values, each paired in the rows with its error: a string gives type mismatch, the
// largest double overflows, and a null object gives object not set.
const ole::Variant kText("abc");
const ole::Variant kHuge(std::numeric_limits<double>::max());
const ole::Variant kNothing{ole::Ptr<ole::Object>()};

TEST_F(ByRefEventArgsTest, KeyEventsOfAControlAndOfTheFormsPreviewGoOnWithTheKey) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 30});
    const ole::Ptr<ole::Object> form(m_form);
    struct Row {
        ole::Ptr<ole::Object> source;
        ole::DISPID event;
        ole::Variant value;
        int32_t error;
        int key;
        std::string after;
    };
    // From "ab" with the caret first: Delete works on its key down, a character on its own.
    const Row rows[] = {
        {text, forms::eventid::KeyPress, kText, ole::ERR_TYPE_MISMATCH, 'X', "xab"},
        {text, forms::eventid::KeyDown, kHuge, ole::ERR_OVERFLOW, win::VK_DELETE, "b"},
        {text, forms::eventid::KeyUp, kNothing, ole::ERR_OBJECT_NOT_SET, win::VK_DELETE, "b"},
        {form, forms::Form::KeyPress, kText, ole::ERR_TYPE_MISMATCH, 'X', "xab"},
        {form, forms::Form::KeyDown, kHuge, ole::ERR_OVERFLOW, win::VK_DELETE, "b"},
    };
    // With KeyPreview on, the form rows' sinks hear each key before the text box does.
    m_form->SetKeyPreview(true);
    for (const Row& row : rows) {
        text->SetText("ab");
        text->SetFocus();
        // Home puts the caret at the start, so a Delete that goes on leaves "b", and an 'X' that
        // goes on inserts a lowercase x for "xab".
        win::test::keyPress(win::VK_HOME);
        win::test::pump();
        const uint32_t cookie = Write(row.source, row.event, row.value);
        win::test::keyPress(row.key);
        win::test::pump();
        // Disconnected before the checks, so a failed expectation cannot leave a sink behind for
        // the next row.
        ole::DisconnectEvents(row.source, cookie);
        EXPECT_EQ(text->Text(), row.after) << row.event;
        EXPECT_EQ(ErrorBoxes(), std::vector<int32_t>{row.error}) << row.event;
    }
}

TEST_F(ByRefEventArgsTest, AnUnloadWhoseCancelCannotBeReadGoesOn) {
    struct Row {
        ole::DISPID event;
        ole::Variant value;
        int32_t error;
    };
    const Row rows[] = {{forms::Form::QueryUnload, kNothing, ole::ERR_OBJECT_NOT_SET},
                        {forms::Form::Unload, kText, ole::ERR_TYPE_MISMATCH}};
    for (const auto& [event, value, error] : rows) {
        auto form = forms::Form::Create("frmClosing");
        // Shown so the form has a window for WM_CLOSE to reach.
        form->Show(ole::Variant::Missing(), ole::Variant::Missing());
        const ole::Ptr<ole::Object> source(form);
        const uint32_t cookie = Write(source, event, value);
        win::SendMessageA(form->Window(), win::WM_CLOSE, 0, 0);
        win::test::pump();
        // A Cancel that cannot be read counts as not cancelling, so the close goes on and the form
        // unloads.
        EXPECT_FALSE(form->IsLoaded()) << event;
        EXPECT_EQ(ErrorBoxes(), std::vector<int32_t>{error}) << event;
        ole::DisconnectEvents(source, cookie);
        form->UnloadForm();
    }
}

} // namespace
} // namespace controlstest
