/*
 * Drives real mouse, keyboard and focus input into sited controls and the form, and checks the
 * events raised: their order, which buttons click, coordinate scaling, wide characters in
 * KeyPress, stopping after an unload, sinks added and removed, errors in handlers, focus moves and
 * Change raised from code. Each test either attaches an EventLog that records events as named
 * entries, or connects an EventSink by cookie and disconnects it afterwards. Input from the
 * win::test helpers only arrives once pump runs the message loop, and advanceTime moves the test
 * clock before a later click sequence so it stands apart from the earlier one.
 */
#include "ControlFixture.h"

#include "platform/forms/controls/label/Label.h"
#include "platform/forms/controls/picturebox/PictureBox.h"
#include "platform/forms/controls/scrollbar/VScrollBar.h"
#include "platform/forms/controls/textbox/TextBox.h"

#include <functional>

namespace controlstest {
namespace {

using forms::Label;
using forms::PictureBox;
using forms::TextBox;
using forms::VScrollBar;
using Entries = std::vector<std::string>;

class ControlEventsTest : public ControlTest {};

TEST_F(ControlEventsTest, DoubleClickOrderOnWindowedAndWindowlessControls) {
    // A double click raises only one Click: the second press gives DblClick in place of a second
    // MouseDown and Click, and its release still gives MouseUp. The (1) is the left button.
    const Entries expected = {"MouseDown(1)", "MouseUp(1)", "Click", "DblClick", "MouseUp(1)"};

    auto picture = Site(PictureBox::Create(), "picBox", {10, 10, 110, 60});
    EventLog pictureLog;
    // Attached before the double click, so the log sees every event from the first press on.
    pictureLog.Attach(picture);
    win::test::doubleClick(picture->Window(), {20, 20});
    win::test::pump();
    // The first press also gives it the focus, before its MouseDown.
    Entries withFocus = {"GotFocus"};
    withFocus.insert(withFocus.end(), expected.begin(), expected.end());
    EXPECT_EQ(pictureLog.WithoutMoves(), withFocus);

    auto label = Site(Label::Create(), "lblText", {10, 80, 110, 100});
    EventLog labelLog;
    labelLog.Attach(label);
    // Moves the test clock on, so these presses are not timed against the picture box's double
    // click.
    win::test::advanceTime(1000);
    // The label has no window of its own, so the double click goes to the form's window at (20,
    // 90), inside the label's box 10..110 by 80..100.
    win::test::doubleClick(m_form->Window(), {20, 90});
    win::test::pump();
    EXPECT_EQ(labelLog.WithoutMoves(), expected);
}

TEST_F(ControlEventsTest, ClickFollowsOnlyTheLeftButton) {
    auto picture = Site(PictureBox::Create(), "picBox", {10, 10, 110, 60});
    auto label = Site(Label::Create(), "lblText", {10, 80, 110, 100});
    EventLog pictureLog;
    EventLog labelLog;
    pictureLog.Attach(picture);
    labelLog.Attach(label);

    // Right is reported as button 2 and middle as 4, as the expected entries show; neither raises
    // Click.
    win::test::click(picture->Window(), {5, 5}, win::test::MouseButton::Right);
    win::test::click(m_form->Window(), {20, 90}, win::test::MouseButton::Middle);
    win::test::pump();
    EXPECT_EQ(pictureLog.WithoutMoves(), (Entries{"MouseDown(2)", "MouseUp(2)"}));
    EXPECT_EQ(labelLog.WithoutMoves(), (Entries{"MouseDown(4)", "MouseUp(4)"}));

    // Only the left button has a DblClick: the second press of another is a press like the first.
    pictureLog.Clear();
    labelLog.Clear();
    win::test::advanceTime(1000);
    // A double click with right or middle gives two plain press-release pairs and no DblClick.
    win::test::doubleClick(picture->Window(), {5, 5}, win::test::MouseButton::Right);
    win::test::doubleClick(m_form->Window(), {20, 90}, win::test::MouseButton::Middle);
    win::test::pump();
    EXPECT_EQ(pictureLog.WithoutMoves(),
              (Entries{"MouseDown(2)", "MouseUp(2)", "MouseDown(2)", "MouseUp(2)"}));
    EXPECT_EQ(labelLog.WithoutMoves(),
              (Entries{"MouseDown(4)", "MouseUp(4)", "MouseDown(4)", "MouseUp(4)"}));
}

TEST_F(ControlEventsTest, MouseCoordinatesUseThePictureBoxOwnScale) {
    auto picture = Site(PictureBox::Create(), "picBox", {10, 10, 110, 60});
    // ScaleMode 3 gives positions in pixels, so a click at (7, 9) reads back as (7, 9).
    picture->SetScaleMode(3);
    std::vector<float> xy;
    auto sink = ole::EventSink::Create();
    sink->On(forms::eventid::MouseDown, [&](std::span<ole::Variant> args) {
        // Arguments 2 and 3 carry X and Y; CSng reads them as single whatever variant type they
        // arrive in.
        xy = {ole::CSng(args[2]), ole::CSng(args[3])};
    });
    const uint32_t cookie = ole::ConnectEvents(ole::Ptr<ole::Object>(picture), sink);
    win::test::click(picture->Window(), {7, 9});
    win::test::pump();
    EXPECT_EQ(xy, (std::vector<float>{7.0f, 9.0f}));

    // Under ScaleMode 1 the same pixel reads 15 times larger: 7 × 15 = 105 and 9 × 15 = 135.
    picture->SetScaleMode(1);
    win::test::advanceTime(1000);
    win::test::click(picture->Window(), {7, 9});
    win::test::pump();
    EXPECT_EQ(xy, (std::vector<float>{105.0f, 135.0f}));
    ole::DisconnectEvents(ole::Ptr<ole::Object>(picture), cookie);
}

// Every control that raises KeyPress, and the form with the focus itself, sees a character above
// U+FFFF as its two UTF-16 halves, in turn.
TEST_F(ControlEventsTest, KeyPressSeesACharacterAboveFFFFAsItsTwoHalves) {
    const std::vector<int16_t> halves = {static_cast<int16_t>(0xD83D),
                                         static_cast<int16_t>(0xDE00)}; // U+1F600
    std::vector<int16_t> shown;
    auto sink = ole::EventSink::Create();
    sink->On(forms::eventid::KeyPress,
             [&](std::span<ole::Variant> args) { shown.push_back(ole::CInt(args[0])); });
    const auto typeInto = [&](const ole::Ptr<ole::Object>& source) {
        shown.clear();
        const uint32_t cookie = ole::ConnectEvents(source, sink);
        // One four-byte UTF-8 character, which must arrive as the two UTF-16 halves above.
        win::test::typeText("\xF0\x9F\x98\x80");
        win::test::pump();
        ole::DisconnectEvents(source, cookie);
    };
    // Gives each added control its own name.
    int serial = 0;
    for (const char* progId : {"VB.CommandButton", "VB.CheckBox", "VB.OptionButton", "VB.ListBox",
                               "VB.PictureBox", "VB.TextBox"}) {
        const ole::Ptr<ole::Object> control(m_form->Add(progId, "ctl" + std::to_string(serial++)));
        // Set through late binding since only an Object pointer is held; made visible before
        // SetFocus is invoked.
        Let(control, "Visible", ole::Variant(true));
        control->Invoke(control->GetIDsOfNames("SetFocus"), ole::DISPATCH_METHOD, {});
        typeInto(control);
        EXPECT_EQ(shown, halves) << progId;
        // Removed so the next class is the only control to hear the typed character.
        m_form->RemoveAdded(ole::PtrCast<forms::Control>(control));
    }
    // With no added control left, the focus goes to the form's own window and the form raises
    // KeyPress itself.
    win::SetFocus(m_form->Window());
    typeInto(ole::Ptr<ole::Object>(m_form));
    EXPECT_EQ(shown, halves);
}

// A KeyPress that unloads the form ends the character there: its other half is not raised, by the
// focused control or by the form itself.
TEST_F(ControlEventsTest, AKeyPressThatUnloadsTheFormEndsTheCharacter) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 31});
    // One pass with the text box as the event source, then one with the form.
    for (const bool onForm : {false, true}) {
        // Shown again each pass, since the previous pass ends with the form unloaded.
        m_form->Show(ole::Variant::Missing(), ole::Variant::Missing());
        const ole::Ptr<ole::Object> source =
            onForm ? ole::Ptr<ole::Object>(m_form) : ole::Ptr<ole::Object>(text);
        if (onForm)
            win::SetFocus(m_form->Window());
        else
            text->SetFocus();
        int raised = 0;
        auto sink = ole::EventSink::Create();
        sink->On(forms::eventid::KeyPress, [&](std::span<ole::Variant>) {
            ++raised;
            // The unload happens inside the handler for the first half, so the second half must
            // never be raised.
            m_form->UnloadForm();
        });
        const uint32_t cookie = ole::ConnectEvents(source, sink);
        win::test::typeText("\xF0\x9F\x98\x80");
        win::test::pump();
        // One raise: only the first half was heard.
        EXPECT_EQ(raised, 1) << onForm;
        EXPECT_FALSE(m_form->IsLoaded()) << onForm;
        // Neither half reached the text box.
        EXPECT_EQ(text->Text(), "") << onForm;
        ole::DisconnectEvents(source, cookie);
    }
}

// A form whose key preview handler unloads it ends the key there: the focused control's handler
// does not hear it, whatever the key event and the character.
TEST_F(ControlEventsTest, AKeyPreviewThatUnloadsTheFormEndsTheKeyThere) {
    // Each kind of key the preview can stop: a key down, a plain character and a four-byte
    // character that arrives in two halves.
    const struct {
        const char* what;
        ole::DISPID event;
        std::function<void()> type;
    } keys[] = {
        {"KeyDown", forms::eventid::KeyDown, [] { win::test::keyPress('A'); }},
        {"KeyPress", forms::eventid::KeyPress, [] { win::test::typeText("a"); }},
        {"KeyPress, wide", forms::eventid::KeyPress,
         [] { win::test::typeText("\xF0\x9F\x98\x80"); }},
    };
    int serial = 0;
    for (const auto& key : keys) {
        m_form->SetKeyPreview(true);
        m_form->Show(ole::Variant::Missing(), ole::Variant::Missing());
        // Each pass sites a new text box under a new name on the form shown again.
        auto text = Site(TextBox::Create(), "txt" + std::to_string(serial++), {10, 10, 110, 31});
        text->SetFocus();
        auto unloader = ole::EventSink::Create();
        // The form's sink unloads it; with KeyPreview on, it hears the key before the text box.
        unloader->On(key.event, [&](std::span<ole::Variant>) { m_form->UnloadForm(); });
        int reached = 0;
        auto counter = ole::EventSink::Create();
        counter->On(key.event, [&](std::span<ole::Variant>) { ++reached; });
        const ole::Ptr<ole::Object> form(m_form);
        const ole::Ptr<ole::Object> control(text);
        const uint32_t formCookie = ole::ConnectEvents(form, unloader);
        const uint32_t controlCookie = ole::ConnectEvents(control, counter);
        key.type();
        win::test::pump();
        EXPECT_FALSE(m_form->IsLoaded()) << key.what;
        // The text box's counter never ran, so the key stopped at the form.
        EXPECT_EQ(reached, 0) << key.what;
        ole::DisconnectEvents(form, formCookie);
        ole::DisconnectEvents(control, controlCookie);
    }
}

TEST_F(ControlEventsTest, SinksAttachAndDetachAtRunTime) {
    auto label = Site(Label::Create(), "lblText", {10, 10, 110, 30});
    int first = 0;
    int second = 0;
    auto firstSink = ole::EventSink::Create();
    firstSink->On(forms::eventid::Click, [&](std::span<ole::Variant>) { ++first; });
    auto secondSink = ole::EventSink::Create();
    secondSink->On(forms::eventid::Click, [&](std::span<ole::Variant>) { ++second; });
    const ole::Ptr<ole::Object> source(label);
    const uint32_t firstCookie = ole::ConnectEvents(source, firstSink);
    // Two sinks on one source each get their own cookie.
    const uint32_t secondCookie = ole::ConnectEvents(source, secondSink);

    // The label has no window, so the click goes to the form at a point inside the label.
    win::test::click(m_form->Window(), {20, 20});
    win::test::pump();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // DisconnectEvents returns true for a cookie still connected; only the second sink then hears
    // the next click.
    EXPECT_TRUE(ole::DisconnectEvents(source, firstCookie));
    win::test::advanceTime(1000);
    win::test::click(m_form->Window(), {20, 20});
    win::test::pump();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(ole::DisconnectEvents(source, secondCookie));
}

TEST_F(ControlEventsTest, AnErrorInAHandlerDoesNotStopTheControl) {
    auto label = Site(Label::Create(), "lblText", {10, 10, 110, 30});
    auto sink = ole::EventSink::Create();
    // Every Click raises an error from inside the handler.
    sink->On(forms::eventid::Click,
             [](std::span<ole::Variant>) { ole::RaiseError(ole::ERR_INVALID_CALL); });
    const ole::Ptr<ole::Object> source(label);
    const uint32_t cookie = ole::ConnectEvents(source, sink);
    EventLog log;
    log.Attach(label);
    win::test::click(m_form->Window(), {20, 20});
    win::test::pump();
    // The log's Click is still recorded once, so the failing sink did not stop the event from
    // reaching the log.
    EXPECT_EQ(log.Count("Click"), 1u);
    bool reported = false;
    // Scans every queued error, since the error raised by the handler need not be the only one.
    for (const ole::Error& error : ole::TakeReportedErrors())
        reported = reported || error.Number() == ole::ERR_INVALID_CALL;
    EXPECT_TRUE(reported);
    ole::DisconnectEvents(source, cookie);
}

TEST_F(ControlEventsTest, FocusEventsFollowTheFocusAndLabelsCannotTakeIt) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 30});
    auto bar = Site(VScrollBar::Create(), "vsbValue", {120, 10, 137, 110});
    auto label = Site(Label::Create(), "lblName", {10, 40, 110, 60});
    EventLog textLog;
    EventLog barLog;
    textLog.Attach(text);
    barLog.Attach(bar);
    text->SetFocus();
    // Moving the focus to the bar raises LostFocus on the text box after its GotFocus.
    bar->SetFocus();
    EXPECT_EQ(textLog.Entries(), (Entries{"GotFocus", "LostFocus"}));
    EXPECT_EQ(barLog.Entries(), (Entries{"GotFocus"}));
    EXPECT_EQ(win::GetFocus(), bar->Window());
    // A label cannot take the focus, so SetFocus on it raises an invalid call error.
    EXPECT_EQ(ErrorOf([&] { label->SetFocus(); }), ole::ERR_INVALID_CALL);
    // A press on a text box gives it the focus before its MouseDown, as on every other control.
    textLog.Clear();
    win::test::click(text->Window(), {20, 10});
    win::test::pump();
    EXPECT_EQ(textLog.WithoutMoves(), (Entries{"GotFocus", "MouseDown(1)", "MouseUp(1)", "Click"}));
    // The click on the text box takes the focus from the bar, so the bar gains a LostFocus.
    EXPECT_EQ(barLog.Entries(), (Entries{"GotFocus", "LostFocus"}));
}

TEST_F(ControlEventsTest, CodeDrivenChangesRaiseChange) {
    auto text = Site(TextBox::Create(), "txtName", {10, 10, 110, 30});
    EventLog textLog;
    textLog.Attach(text);
    text->SetText("abc");
    // Setting the same text again changes nothing, so Change stays at one.
    text->SetText("abc");
    EXPECT_EQ(textLog.Count("Change"), 1u);
    text->SetText("");
    EXPECT_EQ(textLog.Count("Change"), 2u);
    EXPECT_EQ(text->Text(), "");

    auto bar = Site(VScrollBar::Create(), "vsbValue", {120, 10, 137, 110});
    EventLog barLog;
    barLog.Attach(bar);
    bar->SetMax(100);
    // Changing Max alone leaves Value where it was, so no Change is raised.
    EXPECT_EQ(barLog.Count("Change"), 0u);
    bar->SetValue(40);
    // The second SetValue(40) is no change, so Change is counted once.
    bar->SetValue(40);
    EXPECT_EQ(barLog.Count("Change"), 1u);
    // A range that leaves Value outside clamps it, once.
    bar->SetMax(30);
    EXPECT_EQ(bar->GetValue(), 30);
    EXPECT_EQ(barLog.Count("Change"), 2u);
    // Min 10 leaves Value 30 inside 10..30, so no Change is raised.
    bar->SetMin(10);
    EXPECT_EQ(bar->GetValue(), 30);
    EXPECT_EQ(barLog.Count("Change"), 2u);
    // Changes made from code raise no Scroll on either control.
    EXPECT_TRUE(textLog.Count("Scroll") == 0 && barLog.Count("Scroll") == 0);
}

} // namespace
} // namespace controlstest
