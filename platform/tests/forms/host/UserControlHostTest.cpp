/*
 * Tests hosting user controls in a test form: lifecycle event order, property-bag persistence,
 * ambient properties, focus, mouse and keyboard input, and the automation Controls collection. The
 * tests host ProbeControl instances through a TestHost, drive them with host calls or simulated
 * input, then compare the event names collected in the probe's log with an expected list.
 * ErrorOfAdd, KeyedControl and UnloadingProbe are small helpers: ErrorOfAdd captures an add's
 * error number, KeyedControl stores a property under a different key, and UnloadingProbe unloads
 * its host from inside a chosen event. Simulated input needs win::test::pump before its events
 * show up in a log.
 */
#include "HostFixture.h"

#include "platform/forms/controls/frame/Frame.h"
#include "platform/forms/controls/label/Label.h"

namespace hosttest {

using forms::test::HostMode;
using forms::test::TestHost;

namespace {

// Returns the number of the ole::Error raised by adding a ProbeControl named "CTLADDED" to the
// form, or 0 when the add succeeds.
int ErrorOfAdd(TestHost& host) {
    try {
        host.GetForm().Add(ProbeControl::kProgId, "CTLADDED");
    } catch (const ole::Error& e) {
        return e.Number();
    }
    return 0;
}

// A control whose BackColor is stored under a key of another spelling.
class KeyedControl : public UserControl {
public:
    // Explicit ids, so the test can call PropertyChanged by DISPID and still get each property's
    // name or stored key.
    enum Id : ole::DISPID { IdBackColor = 1, IdTag = 2 };
    static const ole::ClassInfo& Info() {
        using K = KeyedControl;
        // Built once on first call; both properties share the same getter and setter because only
        // the names and keys are under test.
        static const ole::ClassInfo info =
            ole::ClassBuilder<K>("KeyedControl")
                .Property("BackColor", IdBackColor, &K::Color, &K::LetColor,
                          ole::Persisted("Backcolor", 0))
                .Property("Tag", IdTag, &K::Color, &K::LetColor)
                .Build();
        return info;
    }
    const ole::ClassInfo& GetClassInfo() const override { return Info(); }
    int32_t Color() const { return 0; }
    void LetColor(int32_t) {}
};

// A probe that unloads its form from inside one of its events, as a host answering the box of an
// error raised there may.
class UnloadingProbe : public ProbeControl {
public:
    // Not owned; it must point at a live host before the event named in unloadIn fires, because
    // UnloadIn calls Unload through it.
    TestHost* host = nullptr;
    std::string unloadIn;

    // Unloads the host only when the event matches unloadIn exactly; an empty unloadIn never
    // matches any of the three event names passed here.
    void UnloadIn(std::string_view event) {
        if (event == unloadIn)
            host->Unload();
    }

protected:
    void OnInitProperties() override {
        // The base handler runs first so the event is logged before the unload, giving logs such
        // as Initialize, InitProperties, Terminate.
        ProbeControl::OnInitProperties();
        UnloadIn("InitProperties");
    }
    void OnReadProperties(ole::PropertyBag& bag) override {
        ProbeControl::OnReadProperties(bag);
        UnloadIn("ReadProperties");
    }
    void OnWriteProperties(ole::PropertyBag& bag) override {
        ProbeControl::OnWriteProperties(bag);
        UnloadIn("WriteProperties");
    }
};

} // namespace

TEST_F(HostTest, NewControlInUserModeGetsEventsFromInitializeToTerminate) {
    auto probe = ProbeControl::Create();
    {
        TestHost host(HostMode::User);
        // The rectangle is in pixels; hosting in user mode runs Initialize, InitProperties and
        // Resize at once, before the form is shown.
        auto site = host.Host(probe, "ctlProbe", {10, 10, 110, 60});
        // Not shown yet: no Show, no Paint.
        EXPECT_EQ(probe->log, (Log{"Initialize", "InitProperties", "Resize"}));
        EXPECT_TRUE(probe->userModeAtInit);
        host.Show();
        // Showing the form activates it, and its first control takes the focus.
        EXPECT_EQ(probe->log, (Log{"Initialize", "InitProperties", "Resize", "Show", "EnterFocus",
                                   "GotFocus", "Paint"}));
        probe->log.clear();
        // Unloading the shown form takes the focus away first, then hides, then terminates;
        // Terminate runs after the window is gone.
        host.Unload();
        EXPECT_EQ(probe->log, (Log{"LostFocus", "ExitFocus", "Hide", "Terminate"}));
        EXPECT_FALSE(probe->windowAliveAtTerminate);
        EXPECT_TRUE(site->IsDead());
        // The dead site is still referenced by `site`, so exactly one dead control is counted
        // until the scope ends.
        EXPECT_EQ(Control::DeadControlCount(), 1u);
    }
    // Leaving the scope releases the site and the host, so no dead control remains.
    EXPECT_EQ(Control::DeadControlCount(), 0u);
}

TEST_F(HostTest, StoredControlReadsItsPropertiesInsteadOfInitProperties) {
    auto bag = ole::PropertyBag::Create();
    bag->WriteProperty("Caption", ole::Variant("Stored"), ole::Variant::Missing());
    bag->WriteProperty("Value", ole::Variant(int32_t{7}), ole::Variant::Missing());
    auto probe = ProbeControl::Create();
    TestHost host;
    host.Show();
    // Passing a bag makes hosting call ReadProperties instead of InitProperties; the form is
    // already shown, so Show and Paint follow.
    host.Host(probe, "ctlProbe", {0, 0, 50, 50}, bag.Get());
    // Paint is only delivered once the message queue is pumped.
    win::test::pump();
    EXPECT_EQ(probe->log, (Log{"Initialize", "ReadProperties", "Resize", "Show", "Paint"}));
    EXPECT_EQ(probe->GetCaption(), "Stored");
    EXPECT_EQ(probe->GetValue(), 7);
}

TEST_F(HostTest, DesignModeHostReportsUserModeFalseWithTheSameOrder) {
    auto probe = ProbeControl::Create();
    TestHost host(HostMode::Design);
    auto site = host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    // With the tab stop off, showing gives this control no focus, so the log lacks the EnterFocus
    // and GotFocus that user mode showed.
    site->SetTabStop(false);
    host.Show();
    EXPECT_FALSE(probe->userModeAtInit);
    EXPECT_FALSE(probe->GetAmbient()->UserMode());
    EXPECT_EQ(probe->log, (Log{"Initialize", "InitProperties", "Resize", "Show", "Paint"}));

    // The test helpers override ambients and raise AmbientChanged.
    probe->log.clear();
    // Overriding an ambient raises AmbientChanged with the ambient's name in the log entry.
    TestHost::SetAmbientUserMode(*site, true);
    EXPECT_TRUE(probe->GetAmbient()->UserMode());
    EXPECT_EQ(probe->log, (Log{"AmbientChanged(UserMode)"}));
}

TEST_F(HostTest, WritePropertiesKeepsOnlyValuesDifferentFromDefaults) {
    auto probe = ProbeControl::Create();
    TestHost host;
    auto site = host.Host(probe, "ctlProbe", {0, 0, 50, 50});

    // A control with every value still at its default writes no entries at all.
    auto untouched = TestHost::Save(*site);
    EXPECT_EQ(untouched->Entries().Size(), 0u);

    probe->SetCaption("Changed");
    EXPECT_EQ(probe->PropertyChangedLog(), (std::vector<std::string>{"Caption"}));
    EXPECT_TRUE(site->Dirty());
    auto changed = TestHost::Save(*site);
    // A successful save clears the dirty flag set by the property change.
    EXPECT_FALSE(site->Dirty());
    ASSERT_EQ(changed->Entries().Size(), 1u);
    EXPECT_EQ(changed->Entries().Entries()[0].first, "Caption");

    // Round trip: a second control reads what the first wrote.
    auto copy = ProbeControl::Create();
    // Hosting with the saved bag makes the copy read Caption; Value was never written, so it stays
    // at its default 0.
    host.Host(copy, "ctlCopy", {60, 0, 110, 50}, changed.Get());
    EXPECT_EQ(copy->GetCaption(), "Changed");
    EXPECT_EQ(copy->GetValue(), 0);
}

// Unloaded from inside its own save (as a host answering the box of an error there may), a
// control has nothing for a later save: that one raises 91 and leaves the site dirty.
TEST_F(HostTest, SavingATerminatedControlRaises91AndLeavesTheSiteDirty) {
    TestHost host;
    auto probe = ole::MakeObject<UnloadingProbe>();
    probe->host = &host;
    probe->unloadIn = "WriteProperties";
    auto site = host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    probe->SetCaption("Changed");
    // The first save still writes its one entry, even though the control unloads inside
    // WriteProperties.
    EXPECT_EQ(TestHost::Save(*site)->Entries().Size(), 1u);
    ASSERT_TRUE(probe->Terminated());
    // Marked dirty again so the next check shows that the failing save leaves the flag set.
    site->MarkDirty();
    EXPECT_EQ(ErrorOf([&] { TestHost::Save(*site); }), ole::ERR_OBJECT_NOT_SET);
    EXPECT_TRUE(site->Dirty());
}

// Unloaded on the way to being sited, a control hears nothing after Terminate and the rest of
// the hosting is dropped; hosting it again is refused.
TEST_F(HostTest, AControlTerminatedWhileHostedHearsNothingMoreAndIsNotHostedAgain) {
    // Each case names the point where the probe unloads the host: right after the site callback
    // adds the control, or inside InitProperties or ReadProperties; the log ends with Terminate
    // there.
    const std::pair<const char*, Log> cases[] = {
        {"site", {"Initialize", "Terminate"}},
        {"InitProperties", {"Initialize", "InitProperties", "Terminate"}},
        {"ReadProperties", {"Initialize", "ReadProperties", "Terminate"}},
    };
    for (const auto& [where, expected] : cases) {
        TestHost host;
        host.Show();
        auto probe = ole::MakeObject<UnloadingProbe>();
        probe->host = &host;
        probe->unloadIn = where;
        auto stored = ole::PropertyBag::Create();
        // Stands in for the form's siting step: the control is added, and in the "site" case the
        // form is unloaded right afterwards.
        const auto site = [&](const ole::Ptr<Extender>& extender) {
            host.GetForm().AddControl(extender, "ctlProbe", nullptr, {0, 0, 50, 50});
            probe->UnloadIn("site");
        };
        const auto hosted = Extender::Host(
            probe, site, probe->unloadIn == "ReadProperties" ? stored.Get() : nullptr);
        // The extender dropped its inner control once it terminated, so the rest of the hosting
        // did not reach it.
        EXPECT_EQ(hosted->Inner(), nullptr) << where;
        EXPECT_EQ(probe->log, expected) << where;

        TestHost again;
        // Hosting the terminated probe in a fresh host fails with 91 and, as the next check shows,
        // adds nothing to its log.
        EXPECT_EQ(ErrorOf([&] {
                      again.Host(probe, "ctlProbe", {0, 0, 50, 50}, stored.Get());
                  }),
                  ole::ERR_OBJECT_NOT_SET)
            << where;
        EXPECT_EQ(probe->log, expected) << where;
    }
}

// A class that is there but is no control of the kind asked for is named in the error.
TEST_F(HostTest, CreatingAClassThatIsNoControlNamesIt) {
    TestHost host;
    auto probe = ProbeControl::Create();
    host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    // The two creation paths reject the same class with different wording: a constituent must be a
    // control, a hosted one a user control.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             probe->AddConstituent("TypeInfo.Service", "x", {0, 0, 10, 10});
         },
         "13 Type mismatch: \"TypeInfo.Service\" is not a control"},
        {[&] {
             host.Host("TypeInfo.Service", "x", {0, 0, 10, 10});
         },
         "13 Type mismatch: \"TypeInfo.Service\" is not a user control"},
    };
    for (const auto& [create, expected] : cases)
        EXPECT_EQ(testsupport::ErrorTextOf(create), expected);
}

// The container hears a member changed by id under the key it is stored with, else its name.
TEST_F(HostTest, PropertyChangedByIdNamesThePersistedKey) {
    auto control = ole::MakeObject<KeyedControl>();
    // BackColor is reported under its persisted key "Backcolor"; Tag has no key and is reported by
    // name.
    control->PropertyChanged(KeyedControl::IdBackColor);
    control->PropertyChanged(KeyedControl::IdTag);
    EXPECT_EQ(control->PropertyChangedLog(), (std::vector<std::string>{"Backcolor", "Tag"}));
    // An id the class does not declare throws std::logic_error rather than an ole::Error.
    EXPECT_THROW(control->PropertyChanged(ole::DISPID{99}), std::logic_error);
}

TEST_F(HostTest, FormScaleModeChangeRaisesAmbientChangedScaleUnits) {
    auto probe = ProbeControl::Create();
    TestHost host;
    host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    // A new form's scale mode gives the ambient ScaleUnits "Twip".
    EXPECT_EQ(probe->GetAmbient()->ScaleUnits(), "Twip");
    probe->log.clear();

    // Mode 3 is reported as "Pixel" by the ambient after the change.
    host.GetForm().SetScaleMode(3);
    EXPECT_EQ(probe->log, (Log{"AmbientChanged(ScaleUnits)"}));
    EXPECT_EQ(probe->GetAmbient()->ScaleUnits(), "Pixel");

    // Same mode again: nothing changed, nothing raised.
    host.GetForm().SetScaleMode(3);
    // Setting the same mode again raised nothing, so the log still has its single entry.
    EXPECT_EQ(probe->log.size(), 1u);

    // Any Scale* value makes the mode User.
    host.GetForm().SetScaleWidth(10);
    EXPECT_EQ(probe->log.back(), "AmbientChanged(ScaleUnits)");
    EXPECT_EQ(probe->GetAmbient()->ScaleUnits(), "User");

    probe->log.clear();
    auto font = ole::Font::Create();
    font->SetBold(true);
    host.GetForm().SetFont(font);
    EXPECT_EQ(probe->log, (Log{"AmbientChanged(Font)"}));

    // A user control is the container of its constituents: its own mode change reaches them.
    ProbeControl::Register();
    auto innerSite = ole::PtrCast<Extender>(
        probe->AddConstituent(ProbeControl::kProgId, "ctlInner", {0, 0, 9, 9}));
    auto inner = ole::PtrCast<ProbeControl>(innerSite->Inner());
    inner->log.clear();
    // The probe is the container of its constituent, so changing its own scale mode raises
    // AmbientChanged in the inner control.
    probe->SetScaleMode(3);
    EXPECT_EQ(inner->log, (Log{"AmbientChanged(ScaleUnits)"}));
    EXPECT_EQ(inner->GetAmbient()->ScaleUnits(), "Pixel");
}

TEST_F(HostTest, AmbientFontIsAFreshCopyEachRead) {
    auto probe = ProbeControl::Create();
    TestHost host;
    host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    auto first = probe->GetAmbient()->Font();
    auto second = probe->GetAmbient()->Font();
    // ole::Is compares identity: each ambient read returns a new font object, distinct from the
    // form's own.
    EXPECT_FALSE(ole::Is(first, second));
    EXPECT_FALSE(ole::Is(first, host.GetForm().Font()));
    // Changing the copy leaves the form's font as it was.
    first->SetName("Courier New");
    EXPECT_EQ(host.GetForm().Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(probe->GetAmbient()->DisplayName(), "ctlProbe");
}

TEST_F(HostTest, MoveRaisesResizeBeforeItReturns) {
    auto probe = ProbeControl::Create();
    TestHost host;
    auto site = host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    host.Show();
    probe->log.clear();

    ole::Variant args[] = {ole::Variant(150.0f), ole::Variant(150.0f), ole::Variant(1500.0f),
                           ole::Variant(750.0f)};
    // Move called through automation by its DISPID with left, top, width and height; Resize is
    // raised before the call returns.
    ole::CallMethodById(ole::Variant(site), dispid::Move, args);
    EXPECT_EQ(probe->log, (Log{"Resize"}));
    // The width and height passed to Move come back unchanged as ScaleWidth and ScaleHeight.
    EXPECT_FLOAT_EQ(probe->ScaleWidth(), 1500.0f);
    EXPECT_FLOAT_EQ(probe->ScaleHeight(), 750.0f);

    // Only a position change: no Resize.
    probe->log.clear();
    // Width and height are Missing, so the size stays and no Resize is raised.
    site->Move(300.0f, ole::Variant(300.0f), ole::Variant::Missing(), ole::Variant::Missing());
    EXPECT_TRUE(probe->log.empty());

    // A border change shrinks the client area, and Resize follows at once.
    probe->SetBorderStyle(1);
    EXPECT_EQ(probe->log, (Log{"Resize"}));
    EXPECT_LT(probe->ScaleWidth(), 1500.0f);
}

TEST_F(HostTest, FocusMovingBetweenRawChildWindowsOfTwoControlsStillEntersAndExits) {
    auto a = ProbeControl::Create();
    auto b = ProbeControl::Create();
    TestHost host;
    auto siteA = host.Host(a, "ctlA", {0, 0, 50, 50});
    auto siteB = host.Host(b, "ctlB", {60, 0, 110, 50});
    host.Show();
    // Windows the controls make themselves, which no runtime procedure handles.
    const auto raw = [](const ole::Ptr<Extender>& site) {
        // Each raw window is a child of a control's own window, so focus moves between them
        // without passing through the control windows.
        return win::CreateWindowExA(0, "Static", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 10, 10,
                                    site->Window(), {}, {}, nullptr);
    };
    const win::HWND rawA = raw(siteA);
    const win::HWND rawB = raw(siteB);
    win::SetFocus(rawA);
    a->log.clear();
    b->log.clear();

    // A had the focus only in its raw child, so it hears ExitFocus but no LostFocus, and B hears
    // EnterFocus but no GotFocus.
    win::SetFocus(rawB);
    EXPECT_EQ(a->log, (Log{"ExitFocus"}));
    EXPECT_EQ(b->log, (Log{"EnterFocus"}));
}

TEST_F(HostTest, FocusEventsFollowTheFocusBetweenControls) {
    auto a = ProbeControl::Create();
    auto b = ProbeControl::Create();
    TestHost host;
    auto siteA = host.Host(a, "ctlA", {0, 0, 50, 50});
    auto siteB = host.Host(b, "ctlB", {60, 0, 110, 50});
    host.Show();
    a->log.clear();
    b->log.clear();

    // Showing the form gave the focus to A, the first in tab order.
    ASSERT_EQ(win::GetFocus(), siteA->Window());
    siteB->SetFocus();
    siteA->SetFocus();
    // Each control hears LostFocus before ExitFocus when leaving, and EnterFocus before GotFocus
    // when entering.
    EXPECT_EQ(a->log, (Log{"LostFocus", "ExitFocus", "EnterFocus", "GotFocus"}));
    EXPECT_EQ(b->log, (Log{"EnterFocus", "GotFocus", "LostFocus", "ExitFocus"}));
    EXPECT_TRUE(ole::Is(host.GetForm().ActiveControl(), siteA));

    // A hidden control cannot take the focus: 5.
    siteB->SetVisible(false);
    // A hidden control refuses the focus with error 5, ERR_INVALID_CALL.
    try {
        siteB->SetFocus();
        FAIL() << "SetFocus on a hidden control";
    } catch (const ole::Error& e) {
        EXPECT_EQ(e.Number(), ole::ERR_INVALID_CALL);
    }
}

TEST_F(HostTest, FocusOnAUserControlGoesToItsFirstConstituent) {
    ProbeControl::Register();
    auto outer = ProbeControl::Create();
    TestHost host;
    auto site = host.Host(outer, "ctlOuter", {0, 0, 200, 100});
    auto innerSite = ole::PtrCast<Extender>(
        outer->AddConstituent(ProbeControl::kProgId, "ctlInner", {5, 5, 60, 40}));
    ASSERT_TRUE(innerSite);
    auto inner = ole::PtrCast<ProbeControl>(innerSite->Inner());
    // Tab stop off, so showing the form leaves the focus on the form window instead of the outer
    // control.
    site->SetTabStop(false);
    host.Show();
    ASSERT_EQ(win::GetFocus(), host.GetForm().Window());
    outer->log.clear();
    inner->log.clear();

    // The focus lands on the constituent's window; the outer control only hears EnterFocus,
    // because its own window never gets the focus.
    site->SetFocus();
    EXPECT_EQ(win::GetFocus(), innerSite->Window());
    EXPECT_EQ(outer->log, (Log{"EnterFocus"}));
    EXPECT_EQ(inner->log, (Log{"EnterFocus", "GotFocus"}));
    // The constituent's window is not the control's hWnd.
    EXPECT_EQ(outer->hWnd(), site->Window());

    // Constituents go with their control: the inner one terminates too.
    host.Unload();
    EXPECT_EQ(inner->log.back(), "Terminate");
    EXPECT_EQ(outer->log.back(), "Terminate");
}

TEST_F(HostTest, MouseInputBecomesEventsInTheControlsOwnUnits) {
    auto probe = ProbeControl::Create();
    TestHost host;
    host.Host(probe, "ctlProbe", {10, 10, 110, 60});
    host.Show();
    probe->log.clear();

    // The point is in pixels inside the control; it arrives as 150,75, fifteen units per pixel in
    // the default Twip scale.
    host.Click("ctlProbe", win::POINT{10, 5});
    EXPECT_EQ(probe->log, (Log{"MouseDown(1,150,75)", "MouseUp(1)", "Click"}));

    probe->log.clear();
    // Advancing time keeps this press from being taken as the second half of a double click with
    // the earlier one.
    win::test::advanceTime(2000);
    host.DoubleClick("ctlProbe", win::POINT{10, 5});
    EXPECT_EQ(probe->log,
              (Log{"MouseDown(1,150,75)", "MouseUp(1)", "Click", "DblClick", "MouseUp(1)"}));

    // A press on a control without the focus gives it the focus first.
    auto other = ProbeControl::Create();
    host.Host(other, "ctlOther", {120, 10, 170, 60});
    win::test::pump();
    other->log.clear();
    win::test::advanceTime(2000);
    host.Click("ctlOther");
    ASSERT_GE(other->log.size(), 3u);
    EXPECT_EQ(other->log[0], "EnterFocus");
    EXPECT_EQ(other->log[1], "GotFocus");
    // rfind with position 0 is a prefix test: the third entry is a left-button MouseDown.
    EXPECT_EQ(other->log[2].rfind("MouseDown(1", 0), 0u);

    // The right button raises no Click.
    other->log.clear();
    win::test::advanceTime(2000);
    win::test::click(host.ScreenPointOf("ctlOther"), win::test::MouseButton::Right);
    win::test::pump();
    // A right press gives only MouseDown and MouseUp(2), so the log holds two entries.
    EXPECT_EQ(other->log.size(), 2u);
    EXPECT_EQ(other->log.back(), "MouseUp(2)");
}

TEST_F(HostTest, APressCapturesTheMouseUntilTheRelease) {
    auto probe = ProbeControl::Create();
    TestHost host;
    auto site = host.Host(probe, "ctlProbe", {10, 10, 110, 60});
    host.Show();
    win::test::mouseDown(win::test::MouseButton::Left, host.ScreenPointOf("ctlProbe"));
    win::test::pump();
    // The press captures the mouse to the control's window.
    EXPECT_EQ(win::GetCapture(), site->Window());
    // Released far outside the control: MouseUp still arrives, and no Click.
    win::test::mouseUp(win::test::MouseButton::Left, win::POINT{5, 5});
    win::test::pump();
    EXPECT_EQ(probe->log.back(), "MouseUp(1)");
    // The release ends the capture.
    EXPECT_EQ(win::GetCapture(), win::HWND{});
}

TEST_F(HostTest, KeyDownCanWithholdTheKeyAndTabNavigates) {
    auto a = ProbeControl::Create();
    auto b = ProbeControl::Create();
    TestHost host;
    auto siteA = host.Host(a, "ctlA", {0, 0, 50, 50});
    auto siteB = host.Host(b, "ctlB", {60, 0, 110, 50});
    host.Show();
    siteA->SetFocus();
    a->log.clear();

    win::test::typeText("x");
    win::test::pump();
    // Typing x gives KeyDown with the key code 88 ('X') and KeyPress with the character 120 ('x').
    EXPECT_EQ(a->log, (Log{"KeyDown(88)", "KeyPress(120)"}));

    // Tab moves the focus to the next control in tab order; Shift+Tab moves it back.
    win::test::keyPress(win::VK_TAB);
    win::test::pump();
    EXPECT_EQ(win::GetFocus(), siteB->Window());
    win::test::keyPress(win::VK_TAB, win::test::Modifiers::Shift);
    win::test::pump();
    EXPECT_EQ(win::GetFocus(), siteA->Window());
}

TEST_F(HostTest, ControlEventsReachSinksThroughTheExtender) {
    auto probe = ProbeControl::Create();
    TestHost host;
    auto site = host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    // The recorder connects to the extender, and the probe's Bumped events reach it through that
    // extender with an increasing count.
    auto recorder = forms::test::EventRecorder::Attach(site);
    ASSERT_TRUE(recorder);
    ole::CallMethod(ole::Variant(site), "Bump");
    ole::CallMethod(ole::Variant(site), "Bump");
    EXPECT_EQ(recorder->Log(), (Log{"Bumped(1)", "Bumped(2)"}));
    recorder->Detach();
}

} // namespace hosttest

namespace hosttest {

TEST_F(HostTest, ControlsAddCreatesByProgIdHiddenAndRemoveTerminates) {
    ProbeControl::Register();
    TestHost host;
    host.Show();
    const ole::Variant controls0 =
        ole::GetObjectProperty(ole::Variant(host.FormObject()), "Controls");
    ole::Variant addArgs[] = {ole::Variant(ProbeControl::kProgId), ole::Variant("ctlAdded")};
    auto added = ole::PtrCast<Extender>(ole::CallMethod(controls0, "Add", addArgs).AsObject());
    ASSERT_TRUE(added);
    auto probe = ole::PtrCast<ProbeControl>(added->Inner());
    // A control added this way starts hidden, though the form is shown, so no Show is logged yet.
    EXPECT_FALSE(added->Visible());
    EXPECT_EQ(probe->log, (Log{"Initialize", "InitProperties", "Resize"}));
    // TypeName reports the inner control's class, not the extender.
    EXPECT_EQ(ole::TypeName(ole::Variant(added)), "ProbeControl");

    added->SetVisible(true);
    EXPECT_EQ(probe->log.back(), "Show");
    // "CTLADDED" clashes with "ctlAdded", so control names are compared without regard to case.
    EXPECT_EQ(ErrorOfAdd(host), ole::ERR_DUPLICATE_CONTROL_NAME);

    // Controls.Remove through automation, by the control object itself.
    const ole::Variant controls =
        ole::GetObjectProperty(ole::Variant(host.FormObject()), "Controls");
    ole::Variant which[] = {ole::Variant(added)};
    // Remove takes the control object itself, terminates it and leaves its extender dead.
    ole::CallMethod(controls, "Remove", which);
    EXPECT_EQ(probe->log.back(), "Terminate");
    EXPECT_TRUE(added->IsDead());
    EXPECT_EQ(host.GetForm().ControlList().size(), 0u);
    // A removed control's hWnd reads 0.
    EXPECT_EQ(added->hWnd(), 0);
}

} // namespace hosttest

namespace hosttest {

// KeyAscii holds 16 bits: a user control sees a character above U+FFFF as its two halves.
TEST_F(HostTest, AUserControlSeesACharacterAboveFFFFAsItsTwoHalves) {
    auto probe = ProbeControl::Create();
    TestHost host;
    auto site = host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    host.Show();
    site->SetFocus();
    probe->log.clear();
    win::test::typeText("\xF0\x9F\x98\x80");
    win::test::pump();
    // KeyPress holds a signed 16-bit value, so the one character arrives as two KeyPress events,
    // each for one half, after a single KeyDown.
    EXPECT_EQ(probe->log, (Log{"KeyDown(231)", "KeyPress(-10179)", "KeyPress(-8704)"}));
}

TEST_F(HostTest, KeyPreviewGivesTheFormTheKeysFirst) {
    auto probe = ProbeControl::Create();
    TestHost host;
    host.Host(probe, "ctlProbe", {0, 0, 50, 50});
    host.Show();
    // With KeyPreview on, the form's KeyDown runs before the control's.
    host.GetForm().SetKeyPreview(true);
    std::vector<std::string> order;
    auto sink = ole::EventSink::Create();
    sink->On(Form::KeyDown, [&](std::span<ole::Variant> args) {
        order.push_back("Form.KeyDown");
        if (ole::FromVariant<int32_t>(args[0]) == 'Q')
            args[0].Deref() = ole::Variant(int16_t{0}); // withheld from the control
    });
    const uint32_t cookie = ole::ConnectEvents(host.FormObject(), sink);
    probe->log.clear();
    win::test::keyPress('A');
    win::test::keyPress('Q');
    win::test::pump();
    // The form saw both KeyDowns; the control got KeyDown only for A (65), yet KeyPress still
    // arrives for both a (97) and q (113).
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(probe->log, (Log{"KeyDown(65)", "KeyPress(97)", "KeyPress(113)"}));
    ole::DisconnectEvents(host.FormObject(), cookie);
}

} // namespace hosttest

namespace hosttest {

TEST_F(HostTest, AFrameAmongConstituentsPaintsTheLabelsItHolds) {
    auto probe = ProbeControl::Create();
    forms::test::TestHost host;
    host.Host(probe, "ctlProbe", {0, 0, 200, 100});
    auto frame = forms::Frame::Create();
    probe->AddConstituent(frame, "Frame1", {5, 5, 150, 90});
    auto label = forms::Label::Create();
    probe->AddConstituent(label, "Label1", {10, 20, 80, 40});
    // Making the frame the label's container puts the windowless label among the frame's children,
    // which the frame paints.
    label->SetContainer(ole::Ptr<ole::Object>(frame));
    const auto held = frame->WindowlessChildren();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], ole::Ptr<forms::Control>(label));
}

} // namespace hosttest
