/*
 * Exercises Extender, the site object that wraps a hosted control: its members with fixed ids,
 * geometry expressed in the container's scale, identity members, fall-through to the wrapped
 * control's own members, and the Container property with its refusals. Each test starts with one
 * ProbeControl hosted as ctlProbe at pixel bounds {10, 20, 110, 70}. The fixture keeps both the
 * Extender pointer and a Variant over it, so members can be called directly and also by late
 * binding, by name or by id. TearDown releases the variant, the site and the probe before it
 * destroys the host.
 */
#include "HostFixture.h"

#include "platform/forms/controls/picturebox/PictureBox.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "testsupport/ErrorOf.h"

#include <limits>

namespace hosttest {

using forms::test::TestHost;

namespace {

using testsupport::ErrorOf;

} // namespace

class ExtenderTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        host.emplace();
        probe = ProbeControl::Create();
        // Pixel bounds 10,20 to 110,70; at 15 twips per pixel this reads as Left 150, Top 300,
        // Width 1500 and Height 750 under the default scale.
        site = host->Host(probe, "ctlProbe", {10, 20, 110, 70});
        ext = ole::Variant(site);
    }
    void TearDown() override {
        // References are released in reverse order of creation, and the host goes last, after
        // nothing outside it holds its site or control.
        ext = ole::Variant();
        site.Reset();
        probe.Reset();
        host.reset();
        HostTest::TearDown();
    }

    std::optional<TestHost> host;
    ole::Ptr<ProbeControl> probe;
    ole::Ptr<Extender> site;
    ole::Variant ext;
};

// A ProbeControl made by another copy of its code, as a control library's copy is: the same
// class to dynamic_cast, another class table.
class LibraryCopy : public ProbeControl {
public:
    // Its own static ClassInfo gives it a class table different from ProbeControl's, even though a
    // dynamic_cast to ProbeControl still succeeds; InnerAs<ProbeControl> returns null for it.
    const ole::ClassInfo& GetClassInfo() const override {
        static const ole::ClassInfo info =
            ole::ClassBuilder<LibraryCopy>("ProbeControl").Library("ProbeLib").Build();
        return info;
    }
};

TEST_F(ExtenderTest, InnerAsGivesTheSitedControlsOwnClass) {
    // Works both from the Extender held directly and from the object that FindControl returns for
    // the same name.
    EXPECT_EQ(forms::InnerAs<ProbeControl>(site), probe);
    EXPECT_EQ(forms::InnerAs<ProbeControl>(host->GetForm().FindControl("ctlProbe")), probe);
    // A bare control that is not a site yields null.
    EXPECT_EQ(forms::InnerAs<ProbeControl>(ole::Ptr<ole::Object>(probe)), nullptr);
    // Asking for a class the wrapped control is not yields null.
    EXPECT_EQ(forms::InnerAs<forms::Form>(site), nullptr);
    const auto copy = host->Host(ole::MakeObject<LibraryCopy>(), "ctlCopy", {10, 80, 110, 120});
    EXPECT_EQ(forms::InnerAs<ProbeControl>(copy), nullptr);
    host->Unload();
    // After Unload the site no longer reaches its control.
    EXPECT_EQ(forms::InnerAs<ProbeControl>(site), nullptr);
}

TEST_F(ExtenderTest, ContractIdsAndNamesReachTheSameMembers) {
    // Visible has the fixed id 0x80010007 and Move has 0x80011002; name lookup ignores case, as
    // the lowercase "move" shows.
    EXPECT_EQ(site->GetIDsOfNames("Visible"), static_cast<ole::DISPID>(0x80010007));
    EXPECT_EQ(site->GetIDsOfNames("move"), static_cast<ole::DISPID>(0x80011002));
    for (const char* name : {"Name",
                             "Left",
                             "Top",
                             "Width",
                             "Height",
                             "Container",
                             "Parent",
                             "object",
                             "Tag",
                             "Index",
                             "Enabled",
                             "TabIndex",
                             "TabStop",
                             "ToolTipText",
                             "HelpContextID",
                             "WhatsThisHelpID",
                             "DragIcon",
                             "DragMode",
                             "CausesValidation",
                             "Align",
                             "Cancel",
                             "Default"}) {
        // Every extender member listed here resolves to an id inside the extender's range,
        // 0x80010000 to 0x80011FFF.
        const ole::DISPID id = site->GetIDsOfNames(name);
        EXPECT_GE(static_cast<uint32_t>(id), 0x80010000u) << name;
        EXPECT_LE(static_cast<uint32_t>(id), 0x80011FFFu) << name;
    }

    host->Show();
    // Reading by the fixed id reports Visible after Show, and writing false by id hides the window
    // and reaches the probe as Hide.
    EXPECT_TRUE(ole::GetPropertyById(ext, 0x80010007).AsBool());
    ole::LetPropertyById(ext, 0x80010007, ole::Variant(false));
    EXPECT_FALSE(win::IsWindowVisible(site->Window()));
    EXPECT_EQ(probe->log.back(), "Hide");
    ole::LetProperty(ext, "Visible", ole::Variant(true));
    EXPECT_EQ(probe->log.back(), "Show");

    // Left 300, Top 450, Width 750 and Height 300 in twips, divided by 15, give 20, 30, 50 and 20
    // pixels, hence the RECT {20, 30, 70, 50}.
    ole::Variant moveArgs[] = {ole::Variant(300.0f), ole::Variant(450.0f), ole::Variant(750.0f),
                               ole::Variant(300.0f)};
    ole::CallMethodById(ext, 0x80011002, moveArgs);
    EXPECT_EQ(site->PixelBounds(), (win::RECT{20, 30, 70, 50}));
}

TEST_F(ExtenderTest, GeometryIsInTheContainersUnits) {
    EXPECT_FLOAT_EQ(ole::GetProperty(ext, "Left").AsR4(), 150.0f);
    EXPECT_FLOAT_EQ(ole::GetProperty(ext, "Top").AsR4(), 300.0f);
    EXPECT_FLOAT_EQ(ole::GetProperty(ext, "Width").AsR4(), 1500.0f);
    EXPECT_FLOAT_EQ(ole::GetProperty(ext, "Height").AsR4(), 750.0f);

    // Scale mode 3 reports in pixels: Left 10, Width 100.
    host->GetForm().SetScaleMode(3);
    EXPECT_FLOAT_EQ(site->Left(), 10.0f);
    EXPECT_FLOAT_EQ(site->Width(), 100.0f);
    host->GetForm().SetScaleMode(5);
    // Scale mode 5 counts 96 pixels to a unit, so 100 pixels is 100/96.
    EXPECT_FLOAT_EQ(site->Width(), 100.0f / 96.0f);

    // A user system on the form: 0..10 across the client area.
    host->GetForm().SetScaleMode(1);
    // Read in twips before the user scale replaces it, so it is the client width in twips.
    const float clientTwips = host->GetForm().ScaleWidth();
    host->GetForm().SetScaleLeft(0);
    host->GetForm().SetScaleWidth(10);
    ole::LetProperty(ext, "Left", ole::Variant(5.0f));
    // Left 5 on a 0..10 scale is half the client width: clientTwips / 15 pixels, halved.
    EXPECT_EQ(site->PixelBounds().left, forms::RoundToPixels(clientTwips / 15.0 / 2));

    // Half-even to pixels: 22.5 twips is 1.5 px, 37.5 twips 2.5 px; both land on 2.
    host->GetForm().SetScaleMode(1);
    site->Move(22.5f, ole::Variant(37.5f), ole::Variant::Missing(), ole::Variant::Missing());
    EXPECT_EQ(site->PixelBounds().left, 2);
    EXPECT_EQ(site->PixelBounds().top, 2);
    // A negative width, a NaN height and an infinite left are each refused with the same error.
    EXPECT_EQ(ErrorOf([&] { site->SetWidth(-1); }), ole::ERR_INVALID_PROPERTY_VALUE);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ErrorOf([&] { site->SetHeight(nan); }), ole::ERR_INVALID_PROPERTY_VALUE);
    EXPECT_EQ(ErrorOf([&] { site->SetLeft(std::numeric_limits<float>::infinity()); }),
              ole::ERR_INVALID_PROPERTY_VALUE);
    EXPECT_EQ(site->PixelBounds().left, 2) << "refused before anything moved";
}

TEST_F(ExtenderTest, MoveIsRelativeToTheWindowsCurrentParent) {
    host->Show();
    const win::HWND grid =
        win::CreateWindowExA(0, "Static", "", win::WS_CHILD | win::WS_VISIBLE, 100, 100, 200, 200,
                             host->GetForm().Window(), {}, {}, nullptr);
    ASSERT_TRUE(grid);
    // Reparents the control's window directly to a Static child placed at 100,100, leaving the
    // extender's container unchanged.
    win::SetParent(site->Window(), grid);
    // Move places the window relative to the parent it has now: its corner lands at the grid's
    // client origin, and Left reads 0.
    site->Move(0, ole::Variant(0.0f), ole::Variant(600.0f), ole::Variant(300.0f));
    win::RECT r;
    win::GetWindowRect(site->Window(), &r);
    win::POINT corner{r.left, r.top};
    win::ScreenToClient(grid, &corner);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    EXPECT_FLOAT_EQ(site->Left(), 0.0f);
}

TEST_F(ExtenderTest, IdentityMembersAndReadOnlyName) {
    const auto form = host->FormObject();
    EXPECT_TRUE(ole::Is(ole::GetObjectProperty(ext, "Container"), ole::Variant(form)));
    EXPECT_TRUE(ole::Is(ole::GetObjectProperty(ext, "Parent"), ole::Variant(form)));
    // "object" returns the wrapped probe, while Container and Parent both return the form.
    EXPECT_TRUE(ole::Is(ole::GetObjectProperty(ext, "object"), ole::Variant(probe)));
    // The extender passes for the control it wraps.
    EXPECT_EQ(ole::TypeName(ext), "ProbeControl");
    // The form's Controls hold the extender itself, by position and by name.
    const ole::Variant controls = ole::GetObjectProperty(ole::Variant(form), "Controls");
    EXPECT_EQ(ole::GetProperty(controls, "Count").AsI4(), 1);
    ole::Variant zero[] = {ole::Variant(int32_t{0})};
    EXPECT_TRUE(ole::Is(ole::GetObjectProperty(controls, "Item", zero), ext));
    // Item also looks up by name, and the uppercase "CTLPROBE" still finds ctlProbe.
    ole::Variant byName[] = {ole::Variant("CTLPROBE")};
    EXPECT_TRUE(ole::Is(ole::GetObjectProperty(controls, "Item", byName), ext));

    EXPECT_EQ(ole::GetProperty(ext, "Name").AsString(), "ctlProbe");
    EXPECT_EQ(ErrorOf([&] { ole::LetProperty(ext, "Name", ole::Variant("x")); }),
              ole::ERR_READ_ONLY);
    // Index on a control that is not in an array raises ERR_NOT_AN_ARRAY.
    EXPECT_EQ(ErrorOf([&] { ole::GetProperty(ext, "Index"); }), ole::ERR_NOT_AN_ARRAY);
    ole::LetProperty(ext, "Tag", ole::Variant("note"));
    EXPECT_EQ(ole::GetProperty(ext, "Tag").AsString(), "note");
    ole::LetProperty(ext, "Enabled", ole::Variant(false));
    EXPECT_FALSE(win::IsWindowEnabled(site->Window()));
    // A DragMode of 2 is refused as an invalid property value.
    EXPECT_EQ(ErrorOf([&] { ole::LetProperty(ext, "DragMode", ole::Variant(int16_t{2})); }),
              ole::ERR_INVALID_PROPERTY_VALUE);
}

TEST_F(ExtenderTest, UnknownMembersFallThroughToTheInnerControl) {
    ole::LetProperty(ext, "Caption", ole::Variant("via extender"));
    EXPECT_EQ(probe->GetCaption(), "via extender");
    // A name the extender lacks resolves to the inner control's own id, ProbeControl::Caption, and
    // that id works for later calls through the extender.
    const ole::DISPID captionId = site->GetIDsOfNames("Caption");
    EXPECT_EQ(captionId, ProbeControl::Caption);
    EXPECT_EQ(ole::GetPropertyById(ext, captionId).AsString(), "via extender");
    ole::CallMethod(ext, "Bump");
    EXPECT_EQ(ole::GetProperty(ext, "Value").AsI4(), 1);
    // ScaleMode comes from the inner control because it has one.
    EXPECT_EQ(ole::GetProperty(ext, "ScaleMode").AsI2(), 1);
    // HasMember also answers for the inner control's ids.
    EXPECT_TRUE(site->HasMember(ProbeControl::Bump));

    // Members neither has fail with 438, by name and by id.
    EXPECT_EQ(ErrorOf([&] { ole::GetProperty(ext, "IntegralHeight"); }), ole::ERR_NO_MEMBER);
    // 0x7777 belongs neither to the extender's range nor to the probe.
    EXPECT_EQ(ErrorOf([&] { ole::GetPropertyById(ext, 0x7777); }), ole::ERR_NO_MEMBER);
}

TEST_F(ExtenderTest, ContainerMovesTheControlIntoAnotherContainer) {
    // A plain ProbeControl, which is not a control container, kept for the refusal at the end.
    auto holder = ProbeControl::Create();
    struct HolderControl : ProbeControl {
        // Declaring itself a control container is what lets a site be moved into this control.
        bool IsControlContainer() const override { return true; }
    };
    auto outer = ole::MakeObject<HolderControl>();
    auto outerSite = host->Host(outer, "ctlHolder", {100, 100, 300, 250});
    site->SetContainer(outerSite);
    EXPECT_TRUE(ole::Is(site->Container(), outerSite));
    // The control's window is reparented to the holder's site window.
    EXPECT_EQ(win::GetParent(site->Window()), outerSite->Window());
    // Same position in container units, now measured in the holder.
    EXPECT_FLOAT_EQ(site->Left(), 150.0f);
    // The holder's ContainedControls list holds the moved control's extender.
    const ole::Variant contained(outer->ContainedControlsObject());
    ASSERT_EQ(ole::GetProperty(contained, "Count").AsI4(), 1);
    ole::Variant zero[] = {ole::Variant(int32_t{0})};
    EXPECT_TRUE(ole::Is(ole::GetObjectProperty(contained, "Item", zero), ext));
    // The user control itself stands for the holder as well as its extender does.
    site->SetContainer(ole::Ptr<ole::Object>(outer));
    // Naming the same holder by its control rather than its site leaves the count at 1, so the
    // control is not listed twice.
    EXPECT_EQ(ole::GetProperty(contained, "Count").AsI4(), 1);
    // A control that is not a container is refused with ERR_INVALID_CALL.
    EXPECT_EQ(ErrorOf([&] { site->SetContainer(ole::Ptr<ole::Object>(holder)); }),
              ole::ERR_INVALID_CALL);
}

TEST_F(ExtenderTest, ContainerRefusesTheControlAndWhatLiesInsideItHoweverItIsGiven) {
    struct HolderControl : ProbeControl {
        bool IsControlContainer() const override { return true; }
    };
    auto outer = ole::MakeObject<HolderControl>();
    auto outerSite = host->Host(outer, "ctlHolder", {100, 100, 300, 250});
    auto nested = ole::MakeObject<HolderControl>();
    auto nestedSite = host->Host(nested, "ctlNested", {0, 0, 80, 80});
    nestedSite->SetContainer(outerSite);
    // A PictureBox added as a constituent inside outer, so it lies inside the holder without being
    // a sited control.
    const auto part =
        outer->AddConstituent(forms::PictureBox::Create(), "picPart", {90, 10, 150, 60});
    host->Show();
    win::test::pump();
    // The holder itself by control and by site, its constituent, and a nested holder by control
    // and by site: each would place the holder inside itself.
    const ole::Ptr<ole::Object> refused[] = {ole::Ptr<ole::Object>(outer), outerSite, part,
                                             ole::Ptr<ole::Object>(nested), nestedSite};
    const ole::Variant holder(outerSite);
    // Captured once so that each refusal can be shown to leave the Container unchanged.
    const ole::Variant container = ole::GetObjectProperty(holder, "Container");
    for (const auto& candidate : refused) {
        EXPECT_EQ(ErrorOf([&] { ole::SetProperty(holder, "Container", ole::Variant(candidate)); }),
                  ole::ERR_INVALID_CALL);
        // A refused assignment leaves Container where it was.
        EXPECT_TRUE(ole::Is(ole::GetObjectProperty(holder, "Container"), container));
    }
    // The host runs on: nothing holds itself.
    win::test::mouseMove(outerSite->Window(), {5, 5});
    EXPECT_TRUE(win::test::pump());
}

} // namespace hosttest
