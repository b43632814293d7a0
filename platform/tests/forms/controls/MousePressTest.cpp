/*
 * Tests where a left-button press on a label, picture box, frame or form is routed, and when it
 * ends in Click, using synthetic mouse input delivered by pumping messages. The fixture keeps
 * every event sink it connects in m_connected, and may open a second form beside the first.
 * TearDown disconnects those sinks and unloads that second form before the base fixture's
 * teardown. Message boxes are answered by MessageBoxResponder, so a handler that shows one returns
 * at once, and the texts of the logged boxes record which control got each Click.
 */
#include "ControlFixture.h"

#include "platform/forms/controls/frame/Frame.h"
#include "platform/forms/controls/label/Label.h"
#include "platform/forms/controls/picturebox/PictureBox.h"
#include "platform/forms/dialogs/MessageBox.h"

namespace controlstest {
namespace {

using forms::Frame;
using forms::Label;
using forms::PictureBox;
using Entries = std::vector<std::string>;

// Where a press goes and who gets the Click.
class MousePressTest : public ControlTest {
protected:
    // The order matters: first the sinks are disconnected, then any second form is unloaded, and
    // only then does the base fixture tear down the first form.
    void TearDown() override {
        for (auto& [object, cookie] : m_connected)
            ole::DisconnectEvents(object, cookie);
        m_connected.clear();
        if (m_second) {
            m_second->UnloadForm();
            m_second = nullptr;
        }
        ControlTest::TearDown();
    }

    // Each Click shows "<name> Clicked" in a message box, as a designer's run mode does.
    void AnnounceClicks(const ole::Ptr<ole::Object>& control, const std::string& name) {
        // The handler captures name by value, so the label text stays valid after the caller's
        // string is gone.
        auto sink = ole::EventSink::Create();
        sink->On(forms::eventid::Click, [name](std::span<ole::Variant>) {
            forms::MsgBox(name + " Clicked", forms::vbInformation);
        });
        // The cookie is kept so that TearDown can disconnect the sink.
        m_connected.emplace_back(control, ole::ConnectEvents(control, sink));
    }

    // Collects the request text of each logged message box, in the order they were shown.
    static Entries Announced() {
        Entries texts;
        for (const auto& entry : forms::MessageBoxResponder().TakeLog())
            texts.push_back(entry.request.text);
        return texts;
    }

    // Loads and shows a second form and stores it in m_second, so TearDown unloads it.
    ole::Ptr<forms::Form> ShowSecondForm() {
        m_second = forms::Form::Create("frmSecond");
        m_second->LoadForm();
        m_second->Show(ole::Variant::Missing(), ole::Variant::Missing());
        // Beside the first form, so that neither covers the other.
        const win::RECT first = m_form->PixelBounds();
        const win::RECT second = m_second->PixelBounds();
        // The second form keeps its own width and bottom, and its left edge moves 10 pixels right
        // of the first form's. For example, if the first form's right edge is 300, the second
        // starts at 310.
        m_second->SetPixelBounds({first.right + 10, first.top,
                                  first.right + 10 + second.right - second.left, second.bottom});
        // The pump lets the move take effect before any WindowFromPoint check.
        win::test::pump();
        return m_second;
    }

    // Stays null unless ShowSecondForm was called.
    ole::Ptr<forms::Form> m_second;
    // Pairs each connected object with the cookie ConnectEvents returned for it.
    std::vector<std::pair<ole::Ptr<ole::Object>, uint32_t>> m_connected;
};

TEST_F(MousePressTest, AClickThatShowsAMessageBoxLeavesLaterClicksToTheControlsClicked) {
    // Every message box is answered with vbOK, so MsgBox returns without user input.
    forms::MessageBoxResponder().SetFunction(
        [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbOK); });
    auto label = Site(Label::Create(), "Label1", {10, 80, 110, 100});
    auto picture = Site(PictureBox::Create(), "Picture1", {10, 10, 110, 60});
    AnnounceClicks(label, "Label1");
    AnnounceClicks(picture, "Picture1");
    auto second = ShowSecondForm();
    auto otherLabel = Label::Create();
    second->AddControl(otherLabel, "Label2", {}, {10, 80, 110, 100});
    auto otherPicture = PictureBox::Create();
    second->AddControl(otherPicture, "Picture2", {}, {10, 10, 110, 60});
    // The pump lets the newly added controls get their windows before they are clicked.
    win::test::pump();
    AnnounceClicks(otherLabel, "Label2");
    AnnounceClicks(otherPicture, "Picture2");

    struct Step {
        win::HWND window;
        win::POINT at;
    };
    // The labels' middle in their forms' client pixels, the picture boxes' in their own.
    const Step steps[] = {
        {picture->Window(), {50, 25}},      {m_form->Window(), {60, 90}},
        {picture->Window(), {50, 25}},      {m_form->Window(), {60, 90}},
        {otherPicture->Window(), {50, 25}}, {second->Window(), {60, 90}},
        {otherPicture->Window(), {50, 25}}, {m_form->Window(), {60, 90}},
        {second->Window(), {60, 90}},
    };
    // Labels are hit on their form's window and picture boxes on their own, with clicks
    // alternating between controls and forms.
    for (const Step& step : steps) {
        win::POINT screen = step.at;
        win::ClientToScreen(step.window, &screen);
        // Asserting on the hit window makes a covering window fail the test, instead of letting
        // the click land somewhere else.
        ASSERT_EQ(win::WindowFromPoint(screen), step.window);
        // Spacing the clicks apart in time keeps two clicks at one spot from being paired as a
        // double-click.
        win::test::advanceTime(1000);
        win::test::click(step.window, step.at);
        win::test::pump();
    }
    // Each click is announced for the control actually clicked, even though the previous click's
    // handler showed a message box.
    EXPECT_EQ(Announced(), (Entries{"Picture1 Clicked", "Label1 Clicked", "Picture1 Clicked",
                                    "Label1 Clicked", "Picture2 Clicked", "Label2 Clicked",
                                    "Picture2 Clicked", "Label1 Clicked", "Label2 Clicked"}));
}

TEST_F(MousePressTest, ClickNeedsThePressAndTheReleaseOverTheControl) {
    auto label = Site(Label::Create(), "lblForm", {10, 80, 110, 100});
    auto picture = Site(PictureBox::Create(), "picBox", {10, 10, 110, 60});
    auto frame = Site(Frame::Create(), "fraGroup", {150, 10, 250, 110});
    // The inner label is placed inside the picture box, so its bounds are in the box's client
    // pixels.
    auto inner =
        Site(Label::Create(), "lblInner", {60, 20, 100, 40}, ole::Ptr<ole::Object>(picture));
    const win::HWND form = m_form->Window();
    const win::HWND box = picture->Window();
    const win::HWND group = frame->Window();
    struct Row {
        ole::Ptr<forms::Control> control;
        win::HWND pressIn;
        win::POINT pressAt;
        win::HWND releaseIn;
        win::POINT releaseAt;
        Entries expected;
    };
    // A release off the control still raises MouseUp to the pressed control, but no Click.
    const Entries click = {"MouseDown(1)", "MouseUp(1)", "Click"};
    const Entries noClick = {"MouseDown(1)", "MouseUp(1)"};
    // Releases at 60,150 fall below every control. In the last two rows the press starts on bare
    // form, so the label logs nothing, while the picture box, getting the release directly, logs
    // only MouseUp.
    const Row rows[] = {
        {label, form, {60, 90}, form, {100, 95}, click},
        {label, form, {60, 90}, form, {60, 150}, noClick},
        {picture, box, {50, 25}, box, {90, 5}, click},
        {picture, box, {50, 25}, form, {60, 150}, noClick},
        {frame, group, {50, 50}, group, {90, 90}, click},
        {frame, group, {50, 50}, form, {60, 150}, noClick},
        {inner, box, {70, 30}, box, {95, 35}, click},
        {inner, box, {70, 30}, box, {20, 30}, noClick},
        // Pressed elsewhere: the release over the control is no click of its own.
        {label, form, {60, 150}, form, {60, 90}, {}},
        {picture, form, {60, 150}, box, {50, 25}, {"MouseUp(1)"}},
    };
    for (const Row& row : rows) {
        // Both the press point and the release point must hit the window named in the row.
        for (const auto& [window, at] :
             {std::pair{row.pressIn, row.pressAt}, std::pair{row.releaseIn, row.releaseAt}}) {
            win::POINT screen = at;
            win::ClientToScreen(window, &screen);
            ASSERT_EQ(win::WindowFromPoint(screen), window) << row.control->Name();
        }
        EventLog log;
        // A fresh log per row keeps each row's events apart.
        log.Attach(row.control);
        win::test::advanceTime(1000);
        win::test::mouseDown(win::test::MouseButton::Left, row.pressIn, row.pressAt);
        win::test::mouseUp(win::test::MouseButton::Left, row.releaseIn, row.releaseAt);
        win::test::pump();
        // Mouse moves and focus events are dropped, leaving only the down, up and click sequence
        // to compare.
        Entries seen = log.WithoutMoves();
        std::erase_if(seen, [](const std::string& e) { return e.find("Focus") != e.npos; });
        EXPECT_EQ(seen, row.expected)
            << row.control->Name() << " released at " << row.releaseAt.x << "," << row.releaseAt.y;
    }
}

TEST_F(MousePressTest, AMessageBoxFromMouseDownEndsThePressWithoutAClick) {
    forms::MessageBoxResponder().SetFunction(
        [](const forms::MessageBoxRequest&) { return std::optional<int>(forms::vbOK); });
    auto label = Site(Label::Create(), "lblForm", {10, 80, 110, 100});
    auto picture = Site(PictureBox::Create(), "picBox", {10, 10, 110, 60});
    const std::pair<ole::Ptr<forms::Control>, win::HWND> pressed[] = {{label, m_form->Window()},
                                                                      {picture, picture->Window()}};
    for (const auto& [control, window] : pressed) {
        const win::RECT bounds = control->PixelBounds();
        // For the label, the point is its horizontal middle, 5 pixels below its top, in form
        // client pixels. For the picture box it is 5,5 in the box's own pixels.
        const win::POINT at = window == m_form->Window()
                                  ? win::POINT{(bounds.left + bounds.right) / 2, bounds.top + 5}
                                  : win::POINT{5, 5};
        auto sink = ole::EventSink::Create();
        // The message box is shown in the middle of the press.
        sink->On(forms::eventid::MouseDown,
                 [](std::span<ole::Variant>) { forms::MsgBox("Pressed"); });
        m_connected.emplace_back(control, ole::ConnectEvents(control, sink));
        EventLog log;
        log.Attach(control);
        win::test::advanceTime(1000);
        win::test::mouseDown(win::test::MouseButton::Left, window, at);
        win::test::pump();
        // Once the box has been shown, no window holds the mouse capture.
        EXPECT_EQ(win::GetCapture(), win::HWND{}) << control->Name();
        win::test::mouseUp(win::test::MouseButton::Left, window, at);
        win::test::pump();
        // The later release therefore raises no Click.
        EXPECT_EQ(log.Count("Click"), 0u) << control->Name();
    }
}

// Discards every left-button release by returning nonzero, and passes all else, including negative
// codes, down the hook chain.
win::LRESULT EatLeftRelease(int code, win::WPARAM wParam, win::LPARAM lParam) {
    if (code >= 0 && wParam == win::WM_LBUTTONUP)
        return 1;
    return win::CallNextHookEx({}, code, wParam, lParam);
}

TEST_F(MousePressTest, APressWhoseReleaseAHookTookEndsAtTheNextMove) {
    Site(Label::Create(), "lblForm", {10, 80, 110, 100});
    auto picture = Site(PictureBox::Create(), "picBox", {10, 10, 110, 60});
    // The hook is installed for this thread only.
    const win::HHOOK hook =
        win::SetWindowsHookExA(win::WH_MOUSE, &EatLeftRelease, {}, win::GetCurrentThreadId());
    // The click lands on the label's area of the form, but the hook swallows its release.
    win::test::click(m_form->Window(), {60, 90});
    win::test::pump();
    // Unhooking before the checks lets later input through.
    win::UnhookWindowsHookEx(hook);
    // The form never saw the release, so it still holds the capture.
    EXPECT_EQ(win::GetCapture(), m_form->Window());
    // A move with no button down ends the press and releases the capture.
    win::test::mouseMove(m_form->Window(), {60, 150});
    win::test::pump();
    EXPECT_EQ(win::GetCapture(), win::HWND{});
    EventLog log;
    log.Attach(picture);
    win::test::click(picture->Window(), {50, 25});
    win::test::pump();
    // After that, a click on another control works normally.
    EXPECT_EQ(log.Count("Click"), 1u);
}

TEST_F(MousePressTest, APressEndsWithItsContainer) {
    auto form = ShowSecondForm();
    auto sink = ole::EventSink::Create();
    // The second form's own MouseDown unloads it while the button is still down.
    sink->On(forms::Form::MouseDown, [&](std::span<ole::Variant>) { form->UnloadForm(); });
    m_connected.emplace_back(form, ole::ConnectEvents(form, sink));
    // The screen point is computed once, while the window exists, and reused for the release and
    // the later click.
    win::POINT at{60, 90};
    win::ClientToScreen(form->Window(), &at);
    win::test::mouseDown(win::test::MouseButton::Left, at);
    win::test::pump();
    ASSERT_FALSE(form->IsLoaded());
    // The release arrives after the form, and so the press's container, is gone.
    win::test::mouseUp(win::test::MouseButton::Left, at);
    win::test::pump();
    // The sink is disconnected now, so showing the form again does not unload it on the next
    // press.
    ole::DisconnectEvents(form, m_connected.back().second);
    m_connected.pop_back();

    // Shown again with a label where the pointer was.
    form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    auto label = Label::Create();
    form->AddControl(label, "lblAfter", {}, {10, 80, 110, 100});
    win::test::pump();
    EventLog log;
    log.Attach(label);
    ASSERT_EQ(win::WindowFromPoint(at), form->Window());
    win::test::click(at);
    win::test::pump();
    // A full MouseDown, MouseUp and Click shows that no state from the earlier press is left over.
    EXPECT_EQ(log.WithoutMoves(), (Entries{"MouseDown(1)", "MouseUp(1)", "Click"}));
}

} // namespace
} // namespace controlstest
