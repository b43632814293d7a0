/*
 * Drives the Form life cycle through its events and window messages. It covers load and unload
 * order, unloads started from inside the unload events, an Unload Cancel that cannot be read,
 * modal and modeless Show, program shutdown when the startup form unloads, FormRef re-creation,
 * Tab and access-key navigation, reflected child notifications, windowless painting and
 * hit-testing, mouse pointers, and default and cancel buttons. An EventRecorder attached to a form
 * logs each event with its arguments, so most checks compare a Log. FormSettings holds the
 * program-wide state that the tests set: whether modeless forms are allowed, the startup form, and
 * shutdown.
 */
#include "HostFixture.h"
#include "ProbeWidgets.h"
#include "StubbornForm.h"

#include "platform/ole/dispatch/LateBinding.h"
#include "platform/win/test/Spy.h"
#include "platform/win/text/AccessKey.h"
#include "testsupport/ErrorOf.h"

namespace hosttest {

using forms::test::EventRecorder;

namespace {

using testsupport::ErrorOf;

// The WindowState each Resize sees.
class StateRecordingForm : public Form {
public:
    StateRecordingForm() : Form("frmMain") {}
    std::vector<int16_t> states;

protected:
    // Records WindowState from inside Resize, which shows whether the new state is already in
    // place when the Resize of a change runs.
    void OnEvent(ole::DISPID id, std::span<ole::Variant>) override {
        if (id == Resize)
            states.push_back(WindowState());
    }
};

} // namespace

using FormTest = HostTest;

TEST_F(FormTest, LifeCycleFromInitializeToTerminateAndReload) {
    auto form = ole::MakeObject<Form>("frmMain");
    auto events = EventRecorder::Attach(form);
    // Initialize is raised by hand; a later Show loads the form without raising it again.
    form->RaiseInitialize();
    form->SetCaption("Main");
    form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    EXPECT_EQ(events->Names(), (Log{"Initialize", "Load", "Resize", "Activate"}));
    EXPECT_TRUE(win::IsWindowVisible(form->Window()));

    events->Clear();
    EXPECT_TRUE(form->UnloadForm());
    // The unload raises QueryUnload, then Unload, then Deactivate; the form object stays alive
    // after it.
    EXPECT_EQ(events->Log(), (Log{"QueryUnload(0, 1)", "Unload(0)", "Deactivate"}));
    EXPECT_FALSE(form->IsLoaded());
    // The object and its fields survive; a new Show loads again without Initialize.
    EXPECT_EQ(form->Caption(), "Main");
    events->Clear();
    form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    EXPECT_EQ(events->Names(), (Log{"Load", "Resize", "Activate"}));
    char text[16] = {};
    win::GetWindowTextA(form->Window(), text, sizeof text);
    // The caption set before the first load is applied to the new window on reload.
    EXPECT_STREQ(text, "Main");
    form->UnloadForm();
    events->Detach();
}

TEST_F(FormTest, AnUnloadStartedFromTheUnloadEventsTearsTheFormDownOnce) {
    // From QueryUnload the form unloads there, asking once more, also when the handler unloads
    // on every call; from Unload the unload already underway is the one.
    constexpr int kEveryCall = 100; // far more calls than the form makes
    // Each row gives the event to unload from, how many nested UnloadForm calls the handler makes,
    // and the expected event log.
    const struct {
        ole::DISPID from;
        int unloads;
        Log expected;
    } rows[] = {
        {Form::QueryUnload,
         1,
         {"QueryUnload(0, 1)", "QueryUnload(0, 1)", "Unload(0)", "Deactivate"}},
        {Form::QueryUnload,
         kEveryCall,
         {"QueryUnload(0, 1)", "QueryUnload(0, 1)", "Unload(0)", "Deactivate"}},
        {Form::Unload, 1, {"QueryUnload(0, 1)", "Unload(0)", "Deactivate"}},
    };
    for (const auto& [from, unloads, expected] : rows) {
        auto form = Form::Create("frmMain");
        form->Show(ole::Variant::Missing(), ole::Variant::Missing());
        auto events = EventRecorder::Attach(form);
        auto sink = ole::EventSink::Create();
        // A raw pointer for the handler, so the lambda does not keep its own reference to the
        // form.
        Form* raw = form.Get();
        int nested = 0;
        int refused = 0;
        // Calls UnloadForm from inside the event up to `unloads` times; nested counts each event
        // raised, so the kEveryCall row unloads on every one.
        sink->On(from, [&](std::span<ole::Variant>) {
            if (nested++ < unloads)
                refused += raw->UnloadForm() ? 0 : 1;
        });
        const uint32_t cookie = ole::ConnectEvents(form, sink);
        EXPECT_TRUE(form->UnloadForm());
        EXPECT_EQ(refused, 0) << from;
        EXPECT_EQ(events->Log(), expected) << from;
        EXPECT_FALSE(form->IsLoaded());
        // UnloadCount of 1 shows that the nested calls did not tear the form down a second time.
        EXPECT_EQ(form->UnloadCount(), 1u);
        ole::DisconnectEvents(form, cookie);
        events->Detach();
    }
}

// Writes `cancel` into Unload's Cancel while it holds a value.
class CancelWritingForm : public Form {
public:
    CancelWritingForm() : Form("frmWriter") {}
    ole::Variant cancel;

protected:
    void OnEvent(ole::DISPID id, std::span<ole::Variant> args) override {
        // args[0] is Unload's Cancel; a string such as "abc" that cannot be read as Cancel makes
        // the unload fail with a type mismatch.
        if (id == Unload && !cancel.IsEmpty())
            args[0] = cancel;
    }
};

TEST_F(FormTest, AnUnloadWhoseCancelCannotBeReadLeavesTheFormFreeToUnloadLater) {
    for (const bool closeBox : {false, true}) {
        auto form = ole::MakeObject<CancelWritingForm>();
        form->Show(ole::Variant::Missing(), ole::Variant::Missing());
        // Unloads either through the close box message or by a direct call, depending on the loop.
        const auto unload = [&] {
            if (closeBox)
                win::SendMessageA(form->Window(), win::WM_CLOSE, 0, 0);
            else
                form->UnloadForm();
        };
        form->cancel = ole::Variant("abc");
        // A direct call passes the error to the caller. Through WM_CLOSE it is caught in the
        // window procedure instead, so CaughtExceptions holds one entry and ErrorOf sees 0.
        EXPECT_EQ(ErrorOf(unload), closeBox ? 0 : ole::ERR_TYPE_MISMATCH) << closeBox;
        EXPECT_EQ(win::test::CaughtExceptions().size(), closeBox ? 1u : 0u) << closeBox;
        win::test::ClearCaughtExceptions();
        // The failed unload leaves the form loaded, and clearing cancel lets the next attempt
        // unload it.
        EXPECT_TRUE(form->IsLoaded()) << closeBox;
        form->cancel = ole::Variant();
        unload();
        EXPECT_FALSE(form->IsLoaded()) << closeBox;
    }
}

TEST_F(FormTest, QueryUnloadCancelKeepsTheFormAndTheCloseBoxSaysSo) {
    auto form = ole::MakeObject<StubbornForm>();
    auto events = EventRecorder::Attach(form);
    form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    events->Clear();
    win::SendMessageA(form->Window(), win::WM_CLOSE, 0, 0);
    EXPECT_TRUE(form->IsLoaded());
    // QueryUnload's first argument is 1 for the close box, against the 0 logged for UnloadForm
    // calls elsewhere in this file.
    EXPECT_EQ(events->Log(), (Log{"QueryUnload(1, 0)"}));
    form->refuse = false;
    EXPECT_TRUE(form->UnloadForm());
    events->Detach();
}

TEST_F(FormTest, ModelessShowCanBeRefusedByTheHost) {
    auto form = Form::Create("frmTool");
    FormSettings::SetModelessFormsAllowed(false);
    // While modeless forms are disallowed, a modeless Show fails with error 406.
    EXPECT_EQ(ErrorOf([&] { form->Show(ole::Variant::Missing(), ole::Variant::Missing()); }), 406);
    FormSettings::SetModelessFormsAllowed(true);
    form->Show(ole::Variant(int16_t{0}), ole::Variant::Missing());
    EXPECT_TRUE(form->Visible());
    // BorderStyle 6 is refused, while style 3 sets the dialog modal frame extended style on the
    // window.
    EXPECT_EQ(ErrorOf([&] { form->SetBorderStyle(6); }), ole::ERR_INVALID_PROPERTY_VALUE);
    form->SetBorderStyle(3);
    EXPECT_NE(win::GetWindowLongA(form->Window(), win::GWL_EXSTYLE) & win::WS_EX_DLGMODALFRAME, 0);
    form->UnloadForm();
}

TEST_F(FormTest, UnloadingTheStartupFormEndsTheProgram) {
    auto main = Form::Create("frmMain");
    auto other = Form::Create("frmOther");
    main->Show(ole::Variant::Missing(), ole::Variant::Missing());
    other->Show(ole::Variant::Missing(), ole::Variant::Missing());
    // Set after both forms are shown; unloading main then unloads every other form and starts
    // shutdown.
    FormSettings::SetStartupForm(main.Get());
    main->UnloadForm();
    EXPECT_FALSE(other->IsLoaded());
    EXPECT_TRUE(FormSettings::ShuttingDown());
    win::test::pump();
    // Pumping the queue after shutdown reaches the quit message with code 0.
    EXPECT_EQ(win::test::quitCode(), 0);

    // No form is re-created during shutdown.
    int created = 0;
    // During shutdown FormRef::Get returns null without calling its factory.
    forms::FormRef<Form> ref([&] {
        ++created;
        return Form::Create("frmLate");
    });
    EXPECT_FALSE(ref.Get());
    EXPECT_EQ(created, 0);
}

// A form whose unload fails on the way does not stop the end: the forms after it go, the program
// ends, and the caller hears of the failure.
TEST_F(FormTest, TheProgramEndsPastAFormWhoseUnloadFails) {
    auto main = Form::Create("frmMain");
    auto writer = ole::MakeObject<CancelWritingForm>();
    auto last = Form::Create("frmLast");
    for (Form* form : {main.Get(), static_cast<Form*>(writer.Get()), last.Get()})
        form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    FormSettings::SetStartupForm(main.Get());
    writer->cancel = ole::Variant("abc");
    // The error from writer's unload reaches whoever unloaded main, yet last is unloaded and the
    // quit code still arrives.
    EXPECT_EQ(ErrorOf([&] { main->UnloadForm(); }), ole::ERR_TYPE_MISMATCH);
    EXPECT_FALSE(last->IsLoaded());
    win::test::pump();
    EXPECT_EQ(win::test::quitCode(), 0);
    // Clears the unreadable Cancel so writer can unload before the test ends.
    writer->cancel = ole::Variant();
    writer->UnloadForm();
}

TEST_F(FormTest, FormRefGivesAFreshObjectAfterUnload) {
    forms::FormRef<Form> ref([] { return Form::Create("frmSingle"); });
    auto first = ref.Get();
    // While the form lives, Get keeps returning the same object.
    EXPECT_TRUE(ole::Is(first, ref.Get()));
    first->SetTag("old");
    first->Show(ole::Variant::Missing(), ole::Variant::Missing());
    first->UnloadForm();
    // After the unload, Get makes a new object through the factory, so the old Tag does not carry
    // over.
    auto second = ref.Get();
    EXPECT_FALSE(ole::Is(first, second));
    EXPECT_EQ(second->Tag(), "");
}

TEST_F(FormTest, TabMakesExactlyOneFocusAttemptPerKey) {
    forms::test::TestHost host;
    auto a = ole::MakeObject<ProbeWidget>();
    auto b = ole::MakeObject<ProbeWidget>();
    auto c = ole::MakeObject<ProbeWidget>();
    host.GetForm().AddControl(a, "a", nullptr, {0, 0, 20, 20});
    host.GetForm().AddControl(b, "b", nullptr, {30, 0, 50, 20});
    host.GetForm().AddControl(c, "c", nullptr, {60, 0, 80, 20});
    // Add order gives TabIndex 0, 1, 2; moving c to 0 shifts a to 1 and b to 2.
    EXPECT_EQ(c->TabIndex(), 2);
    c->SetTabIndex(0); // c, a, b
    EXPECT_EQ(a->TabIndex(), 1);
    host.Show();
    // Show focuses the first control in tab order.
    EXPECT_EQ(win::GetFocus(), c->Window());

    // Static because the hook procedure must be a lambda without captures to convert to a function
    // pointer.
    static int attempts = 0;
    static bool refuse = false;
    attempts = 0;
    const win::HHOOK hook = win::SetWindowsHookExA(
        win::WH_CBT,
        [](int code, win::WPARAM wParam, win::LPARAM lParam) -> win::LRESULT {
            // Counts each focus attempt the CBT hook sees; returning 1 refuses it.
            if (code == win::HCBT_SETFOCUS) {
                ++attempts;
                if (refuse)
                    return 1;
            }
            return win::CallNextHookEx({}, code, wParam, lParam);
        },
        {}, 0);
    win::test::keyPress(win::VK_TAB);
    win::test::pump();
    EXPECT_EQ(win::GetFocus(), a->Window());
    EXPECT_EQ(attempts, 1);

    refuse = true;
    attempts = 0;
    win::test::keyPress(win::VK_TAB);
    win::test::pump();
    EXPECT_EQ(attempts, 1); // refused, not retried on the next candidate
    EXPECT_EQ(win::GetFocus(), a->Window());
    refuse = false;

    // With b's TabStop cleared, Tab from a skips b and lands on c.
    b->SetTabStop(false);
    win::test::keyPress(win::VK_TAB);
    win::test::pump();
    EXPECT_EQ(win::GetFocus(), c->Window());
    win::UnhookWindowsHookEx(hook);
}

TEST_F(FormTest, ContainerReflectsChildNotificationsToTheChildObject) {
    forms::test::TestHost host;
    auto widget = ole::MakeObject<ProbeWidget>();
    host.GetForm().AddControl(widget, "w", nullptr, {0, 0, 20, 20});
    const win::HWND form = host.GetForm().Window();
    const win::LPARAM child = win::HandleToParam(widget->Window());
    // The notification sent to the form comes back with the answer that the child object gave to
    // its reflected copy.
    EXPECT_EQ(win::SendMessageA(form, win::WM_CTLCOLORSTATIC, 0, child), 77);
    win::SendMessageA(form, win::WM_COMMAND, 0, child);
    win::SendMessageA(form, win::WM_VSCROLL, 0, child);
    // WM_NOTIFY names its child through the header's window handle rather than through lParam.
    win::NMHDR header{widget->Window(), 0, 0};
    win::SendMessageA(form, win::WM_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&header));
    EXPECT_EQ(widget->reflected, (std::vector<win::UINT>{win::WM_CTLCOLORSTATIC, win::WM_COMMAND,
                                                         win::WM_VSCROLL, win::WM_NOTIFY}));

    // WM_SYSCOLORCHANGE reaches every descendant exactly once.
    auto probe = ProbeControl::Create();
    auto site = host.Host(probe, "ctlProbe", {30, 0, 80, 40});
    auto inner = ole::MakeObject<ProbeWidget>();
    probe->AddConstituent(inner, "inner", {0, 0, 10, 10});
    // Watches every window, so a broadcast that reached any descendant twice would show in the
    // counts.
    win::test::Spy spy;
    spy.WatchAll();
    win::SendMessageA(form, win::WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(spy.Count(win::WM_SYSCOLORCHANGE, widget->Window()), 1u);
    EXPECT_EQ(spy.Count(win::WM_SYSCOLORCHANGE, site->Window()), 1u);
    EXPECT_EQ(spy.Count(win::WM_SYSCOLORCHANGE, inner->Window()), 1u);
}

TEST_F(FormTest, WindowlessChildrenArePaintedOverTheSurfaceAndGetTheirMouseEvents) {
    forms::test::TestHost host;
    host.GetForm().SetBackColor(win::RGB(0, 0, 255));
    auto low = ole::MakeObject<ProbeMark>();
    auto high = ole::MakeObject<ProbeMark>();
    high->color = win::RGB(0, 255, 0);
    host.GetForm().AddControl(low, "low", nullptr, {10, 10, 30, 30});
    host.GetForm().AddControl(high, "high", nullptr, {20, 20, 40, 40});
    // A windowless control has no hWnd member.
    EXPECT_EQ(ErrorOf([&] { low->hWnd(); }), ole::ERR_NO_MEMBER);
    host.Show();
    const win::HDC dc = win::GetDC(host.GetForm().Window());
    EXPECT_EQ(win::GetPixel(dc, 5, 5), win::RGB(0, 0, 255));
    // 15,15 lies inside low alone, so it shows low's colour; 25,25 lies in both.
    EXPECT_EQ(win::GetPixel(dc, 15, 15), win::RGB(255, 0, 0));
    EXPECT_EQ(win::GetPixel(dc, 25, 25), win::RGB(0, 255, 0)); // the later one is on top
    win::ReleaseDC(host.GetForm().Window(), dc);

    auto lowEvents = EventRecorder::Attach(low);
    auto highEvents = EventRecorder::Attach(high);
    host.Click("low", win::POINT{12, 12}); // inside both: the topmost takes it
    host.Click("low", win::POINT{2, 2});
    EXPECT_EQ(highEvents->Names(), (Log{"MouseDown", "MouseUp", "Click"}));
    EXPECT_EQ(lowEvents->Names(), (Log{"MouseDown", "MouseUp", "Click"}));

    // ZOrder 0 brings the low one to the top.
    low->ZOrder(ole::Variant::Missing());
    win::test::pump();
    const win::HDC again = win::GetDC(host.GetForm().Window());
    EXPECT_EQ(win::GetPixel(again, 25, 25), win::RGB(255, 0, 0));
    win::ReleaseDC(host.GetForm().Window(), again);
    lowEvents->Detach();
    highEvents->Detach();
}

// A repaint draws the windowless children its area meets, and every pixel of them.
TEST_F(FormTest, ARepaintDrawsOnlyTheWindowlessChildrenItMeets) {
    forms::test::TestHost host;
    host.GetForm().SetBackColor(win::RGB(0, 0, 255));
    auto left = ole::MakeObject<ProbeMark>();
    auto right = ole::MakeObject<ProbeMark>();
    host.GetForm().AddControl(left, "left", nullptr, {10, 10, 30, 30});
    host.GetForm().AddControl(right, "right", nullptr, {50, 10, 70, 30});
    host.Show();
    left->paints = right->paints = 0;
    const win::HWND hwnd = host.GetForm().Window();
    // The invalid rectangle 25..35 overlaps left (10..30) and misses right (50..70).
    const win::RECT corner{25, 25, 35, 35};
    win::InvalidateRect(hwnd, &corner, true);
    win::UpdateWindow(hwnd);
    EXPECT_EQ(left->paints, 1);
    EXPECT_EQ(right->paints, 0);
    const win::HDC dc = win::GetDC(hwnd);
    // 29,29 is inside left, while 30,30 is outside it, since the control's right and bottom edges
    // are exclusive.
    EXPECT_EQ(win::GetPixel(dc, 29, 29), win::RGB(255, 0, 0));
    EXPECT_EQ(win::GetPixel(dc, 30, 30), win::RGB(0, 0, 255));
    win::ReleaseDC(hwnd, dc);
}

TEST_F(FormTest, MousePointerMapsToCursorsAndRejectsOtherValues) {
    forms::test::TestHost host;
    auto widget = ole::MakeObject<ProbeWidget>();
    host.GetForm().AddControl(widget, "w", nullptr, {0, 0, 40, 40});
    host.Show();
    const std::pair<int16_t, int> rows[] = {
        {1, win::IDC_ARROW},    {2, win::IDC_CROSS},    {3, win::IDC_IBEAM},
        {5, win::IDC_SIZEALL},  {6, win::IDC_SIZENESW}, {7, win::IDC_SIZENS},
        {8, win::IDC_SIZENWSE}, {9, win::IDC_SIZEWE},   {10, win::IDC_UPARROW},
        {11, win::IDC_WAIT},    {12, win::IDC_NO},      {13, win::IDC_APPSTARTING},
        {14, win::IDC_HELP},    {15, win::IDC_SIZEALL},
    };
    for (const auto& [pointer, cursor] : rows) {
        widget->SetMousePointer(pointer);
        // Each row moves to a different point, so every iteration brings a new mouse move over the
        // widget.
        win::test::mouseMove(widget->Window(), {10 + pointer, 10});
        win::test::pump();
        EXPECT_EQ(win::test::currentCursorId(), cursor) << pointer;
    }
    // 99 shows the MouseIcon picture as the cursor.
    ole::Image image;
    image.width = 2;
    image.height = 2;
    image.pixels.assign(4, 0xFF000000u);
    auto icon = ole::Picture::FromImage(image, ole::PICTYPE_ICON);
    widget->SetMouseIcon(icon);
    widget->SetMousePointer(99);
    win::test::mouseMove(widget->Window(), {30, 30});
    win::test::pump();
    // Pointer 99 uses the MouseIcon picture, so the current cursor is that icon's handle.
    EXPECT_EQ(win::test::currentCursorId(), icon->Handle());
    widget->SetMouseIcon(nullptr);
    icon.Reset();

    EXPECT_EQ(ErrorOf([&] {
                  // 16 is outside the accepted values and is refused.
                  ole::LetProperty(ole::Variant(widget), "MousePointer", ole::Variant(int16_t{16}));
              }),
              ole::ERR_INVALID_PROPERTY_VALUE);
    EXPECT_EQ(ErrorOf([&] { widget->LetName("other"); }), ole::ERR_READ_ONLY);
}

} // namespace hosttest

namespace hosttest {

TEST_F(FormTest, ModalShowRunsUntilHiddenAndRefusesModelessFormsMeanwhile) {
    auto dialog = Form::Create("frmDialog");
    auto other = Form::Create("frmOther");
    int refusal = 0;
    bool acted = false;
    // Runs on the first idle inside the modal loop: it tries to show a modeless form, which is
    // refused, then hides the dialog, which ends the modal Show.
    win::test::setIdleResponder([&] {
        if (acted)
            return false;
        acted = true;
        refusal = ErrorOf([&] { other->Show(ole::Variant::Missing(), ole::Variant::Missing()); });
        dialog->Hide();
        return true;
    });
    dialog->Show(ole::Variant(int16_t{1}), ole::Variant::Missing());
    EXPECT_TRUE(acted);
    EXPECT_EQ(refusal, 401);
    EXPECT_FALSE(dialog->Visible());
    // Hiding ends the modal loop without unloading the dialog.
    EXPECT_TRUE(dialog->IsLoaded());
    dialog->UnloadForm();
}

TEST_F(FormTest, AModalFormWithoutAnOwnerIsOwnedByTheActiveFormWhileShown) {
    auto main = Form::Create("frmMain");
    auto dialog = Form::Create("frmDialog");
    main->Show(ole::Variant::Missing(), ole::Variant::Missing());
    win::HWND ownerWhileShown;
    bool mainEnabledWhileShown = true;
    // Samples the owner and main's enabled state while the dialog is up, then hides it to end the
    // modal loop.
    win::test::setIdleResponder([&] {
        if (!dialog->Visible())
            return false;
        ownerWhileShown = win::GetWindow(dialog->Window(), win::GW_OWNER);
        mainEnabledWhileShown = win::IsWindowEnabled(main->Window());
        dialog->Hide();
        return true;
    });
    dialog->Show(ole::Variant(int16_t{1}), ole::Variant::Missing());
    EXPECT_EQ(ownerWhileShown, main->Window());
    EXPECT_FALSE(mainEnabledWhileShown);
    // Once the modal Show returns, main is enabled and active again and the dialog has no owner.
    EXPECT_TRUE(win::IsWindowEnabled(main->Window()));
    EXPECT_EQ(win::GetActiveWindow(), main->Window());
    EXPECT_EQ(win::GetWindow(dialog->Window(), win::GW_OWNER), win::HWND{});
    dialog->UnloadForm();
    main->UnloadForm();
}

TEST_F(FormTest, ResizeFollowsMinimiseAndRestoreAndMembersWorkByName) {
    auto form = ole::MakeObject<StateRecordingForm>();
    form->Show(ole::Variant::Missing(), ole::Variant::Missing());
    form->states.clear();
    // Each change of WindowState should log exactly one matching Resize value, in this order.
    for (const int16_t state : {1, 0, 2, 1, 2, 0}) {
        form->SetWindowState(state);
        EXPECT_EQ(form->WindowState(), state);
        ASSERT_FALSE(form->states.empty());
        EXPECT_EQ(form->states.back(), state) << "the Resize of the change sees the new state";
    }
    EXPECT_EQ(form->states, (std::vector<int16_t>{1, 0, 2, 1, 2, 0}));

    const ole::Variant obj(form);
    ole::LetProperty(obj, "Caption", ole::Variant("Designer"));
    EXPECT_EQ(ole::GetProperty(obj, "Name").AsString(), "frmMain");
    EXPECT_EQ(form->Caption(), "Designer");
    ole::LetProperty(obj, "Width", ole::Variant(4500.0f));
    win::RECT frame;
    win::GetWindowRect(form->Window(), &frame);
    // 4500 twips at 15 per pixel gives a 300-pixel frame.
    EXPECT_EQ(frame.right - frame.left, 300);
    // One unit of scale mode 5 is 96 units of scale mode 3.
    EXPECT_FLOAT_EQ(
        ole::GetProperty(obj, "ScaleX",
                         std::vector<ole::Variant>{ole::Variant(1.0f), ole::Variant(int16_t{5}),
                                                   ole::Variant(int16_t{3})})
            .AsR4(),
        96.0f);
    // The BackColor a new form reports.
    EXPECT_EQ(ole::GetProperty(obj, "BackColor").AsUI4(), 0x8000000Fu);
    form->UnloadForm();
}

} // namespace hosttest

namespace hosttest {

TEST_F(FormTest, AltLetterFocusesTheControlAfterALabelAndRepeatedPressesCycleAndWrap) {
    // A single & marks the access key, && is a literal ampersand, and a trailing & marks nothing.
    EXPECT_EQ(win::AccessKeyOf("Save &as"), 'A');
    EXPECT_EQ(win::AccessKeyOf("Fish && &Chips"), 'C');
    EXPECT_EQ(win::AccessKeyOf("A&&B"), 0);
    EXPECT_EQ(win::AccessKeyOf("trailing&"), 0);

    struct KeyedMark : ProbeMark {
        explicit KeyedMark(char k) : key(k) {}
        char AccessKey() const override { return key; }
        char key;
    };
    forms::test::TestHost host;
    auto first = ole::MakeObject<ProbeWidget>();
    auto field = ole::MakeObject<ProbeWidget>();
    auto other = ole::MakeObject<ProbeWidget>();
    host.GetForm().AddControl(first, "first", nullptr, {0, 0, 20, 20});
    // The labels are windowless KeyedMarks, each followed in add order by the control it hands the
    // focus to.
    host.GetForm().AddControl(ole::MakeObject<KeyedMark>('N'), "label", nullptr, {0, 30, 40, 40});
    host.GetForm().AddControl(field, "field", nullptr, {50, 30, 90, 40});
    host.GetForm().AddControl(ole::MakeObject<KeyedMark>('N'), "label2", nullptr, {0, 50, 40, 60});
    host.GetForm().AddControl(other, "other", nullptr, {50, 50, 90, 60});
    host.GetForm().AddControl(ole::MakeObject<KeyedMark>('L'), "last", nullptr, {0, 70, 40, 80});
    host.Show();
    ASSERT_EQ(win::GetFocus(), first->Window());
    const auto alt = [](char key) {
        win::test::keyPress(key, win::test::Modifiers::Alt);
        win::test::pump();
        return win::GetFocus();
    };
    // From first, the search finds the first label with N and focuses field, the control after it.
    EXPECT_EQ(alt('N'), field->Window());
    EXPECT_EQ(alt('N'), other->Window()) << "the search starts after the focus";
    EXPECT_EQ(alt('N'), field->Window()) << "and wraps";
    // last is the final control, so the focus it passes on wraps round to first.
    EXPECT_EQ(alt('L'), first->Window()) << "the last label passes the focus round";
}

} // namespace hosttest

namespace hosttest {

TEST_F(FormTest, EnterAndEscPressTheDefaultAndCancelButtonsUnlessTheFocusWantsThem) {
    // One class serves as both buttons: isDefault set makes it the default button, and clear makes
    // it the cancel button.
    struct Button : ProbeWidget {
        bool isDefault = false;
        int presses = 0;
        bool IsDefaultButton() const override { return isDefault; }
        bool IsCancelButton() const override { return !isDefault; }
        void PressFromKeyboard() override { ++presses; }
    };
    struct Greedy : ProbeWidget {
        // Answering WM_GETDLGCODE with DLGC_WANTALLKEYS claims Enter and Esc for this control.
        win::LRESULT WindowProc(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) override {
            if (msg == win::WM_GETDLGCODE)
                return win::DLGC_WANTALLKEYS;
            return ProbeWidget::WindowProc(msg, wParam, lParam);
        }
    };
    forms::test::TestHost host;
    auto field = ole::MakeObject<ProbeWidget>();
    auto ok = ole::MakeObject<Button>();
    ok->isDefault = true;
    auto cancel = ole::MakeObject<Button>();
    auto greedy = ole::MakeObject<Greedy>();
    host.GetForm().AddControl(field, "field", nullptr, {0, 0, 20, 20});
    host.GetForm().AddControl(ok, "ok", nullptr, {30, 0, 50, 20});
    host.GetForm().AddControl(cancel, "cancel", nullptr, {60, 0, 80, 20});
    host.GetForm().AddControl(greedy, "greedy", nullptr, {90, 0, 110, 20});
    host.Show();
    ASSERT_EQ(win::GetFocus(), field->Window());
    // With the focus on field, which does not claim the keys, Enter presses ok and Esc presses
    // cancel.
    win::test::keyPress(win::VK_RETURN);
    win::test::keyPress(win::VK_ESCAPE);
    win::test::pump();
    EXPECT_EQ(ok->presses, 1);
    EXPECT_EQ(cancel->presses, 1);

    greedy->SetFocus();
    win::test::keyPress(win::VK_RETURN);
    win::test::pump();
    // Focused greedy keeps Enter, so ok's count stays at 1.
    EXPECT_EQ(ok->presses, 1);
}

} // namespace hosttest
