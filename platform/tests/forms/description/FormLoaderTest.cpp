/*
 * Checks that FormLoader::Realise turns a static FormDescription into a form, and that the form's
 * LoadForm then applies the form properties, builds the menu tree and sites the controls. Before
 * each test the fixture registers LiteralControl as a control class. Its Load helper passes
 * Realise a picture resolver, so the font and picture literals in a control's bag reach that
 * control's OnReadProperties as real objects. Realise only creates the form object: the tests call
 * LoadForm afterwards, and the load errors shown here come from LoadForm or BuildBag, not from
 * Realise. TearDown unloads any form that is still loaded.
 */
#include "platform/forms/description/FormLoader.h"
#include "platform/forms/Forms.h"
#include "platform/forms/controls/buttons/CommandButton.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/ole/Ole.h"
#include "platform/win/Win.h"
#include "platform/win/menu/MenuConstants.h"

#include "testsupport/CleanPlatform.h"
#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

// Keeps what its ReadProperties found, to show the literal arrived through the bag.
class LiteralControl : public UserControl {
public:
    static constexpr const char* kProgId = "LiteralLib.LiteralControl";
    static const ole::ClassInfo& Info() {
        static const ole::ClassInfo info =
            ole::ClassBuilder<LiteralControl>("LiteralControl").Library("LiteralLib").Build();
        return info;
    }
    const ole::ClassInfo& GetClassInfo() const override { return Info(); }

    // Caption and count start at values unlike their read defaults ("General" and 0), so a test
    // can tell a value that was read from one that was never touched.
    std::string caption = "unset";
    int32_t count = -1;
    bool shown = false;
    bool userMode = false;
    // Set only by OnInitProperties; the loader test expects it false for m_Bar, whose entry has a
    // bag, and true for m_Fresh, which has none.
    bool initialised = false;
    ole::Ptr<ole::Object> font;
    ole::Ptr<ole::Object> picture;

protected:
    void OnInitProperties() override { initialised = true; }
    // ReadProperty returns the given default only when the bag lacks the name, so each default
    // here marks an absent property rather than an empty one.
    void OnReadProperties(ole::PropertyBag& bag) override {
        // Records the ambient UserMode as seen during the read; the loader is expected to report
        // user mode.
        userMode = GetAmbient()->UserMode();
        caption = bag.ReadProperty("Caption", ole::Variant("General")).AsString();
        count = bag.ReadProperty("Count", ole::Variant(int32_t{0})).AsI4();
        shown = bag.ReadProperty("Shown", ole::Variant(false)).AsBool();
        font = bag.ReadProperty("Font", ole::Variant::Nothing()).AsObject();
        picture = bag.ReadProperty("Picture", ole::Variant::Nothing()).AsObject();
    }
};

// A plain form with a three-level menu, two LiteralControls (m_Bar with a bag, m_Fresh without), a
// Frame, and a CommandButton sited inside that Frame by its name. The control order here is the
// order the tests expect in ControlList, with TabIndex 0 to 3.
const FormDescription kDescription{
    .kind = FormKind::Plain,
    .name = "frmSample",
    .caption = "Sample",
    .clientWidth = 3000,
    .clientHeight = 1500,
    .borderStyle = 3,
    .keyPreview = true,
    .menus = {{.name = "mnuFormat",
               .caption = "For&mat",
               .children = {{.name = "mnuAlign",
                             .caption = "&Align",
                             .children = {{.name = "mnuAlignLeft", .caption = "&Left"}}},
                            {.name = "mnuSep", .caption = "-"},
                            {.name = "mnuShrink",
                             .caption = "Horz Shrink ",
                             .shortcutModifiers = win::FVIRTKEY | win::FCONTROL,
                             .shortcutKey = 'S',
                             .checked = true}}}},
    .controls = {{.classId = LiteralControl::kProgId,
                  .name = "m_Bar",
                  .width = 3000,
                  .height = 375,
                  .align = 1,
                  .bag = std::vector<PropertyLiteral>{{"Caption", ole::Variant("")},
                                                      {"Count", ole::Variant(int32_t{4})},
                                                      {"Shown", ole::Variant(true)},
                                                      {"Font", FontLiteral{.name = "MS Sans Serif",
                                                                           .size = 8.25}},
                                                      {"Picture", PictureLiteral{7}}}},
                 {.classId = LiteralControl::kProgId,
                  .name = "m_Fresh",
                  .top = 375,
                  .width = 600,
                  .height = 600,
                  .visible = false},
                 {.classId = "VB.Frame",
                  .name = "fraBox",
                  .left = 750,
                  .top = 450,
                  .width = 1500,
                  .height = 900},
                 {.classId = "VB.CommandButton",
                  .name = "cmdGo",
                  .container = "fraBox",
                  .left = 150,
                  .top = 300,
                  .width = 1050,
                  .height = 345,
                  .properties = {{"Caption", ole::Variant("&Go")}}}}};

class FormLoaderTest : public testsupport::CleanPlatform {
protected:
    void SetUp() override {
        CleanPlatform::SetUp();
        // Registered after the base SetUp so that the class exists before any Realise; the factory
        // makes a new LiteralControl for each entry naming kProgId, and the control option marks
        // the class as a control.
        ole::RegisterClass(LiteralControl::kProgId,
                           ole::Guid::FromString("{3B0C9A1E-2D4F-4E6A-8B7C-1D2E3F4A5B6C}"),
                           [] { return ole::Ptr<ole::Object>(ole::MakeObject<LiteralControl>()); },
                           &LiteralControl::Info(), {.control = true});
        // An empty picture that the resolver in Load hands back for literal id 7, so a test can
        // compare identities.
        m_picture = ole::Picture::CreateEmpty();
    }
    void TearDown() override {
        // Guarded because a test may have unloaded the form itself, or LoadForm may have thrown
        // before the form loaded.
        if (m_form && m_form->IsLoaded())
            m_form->UnloadForm();
        m_form = nullptr;
        m_picture = nullptr;
        CleanPlatform::TearDown();
    }
    ole::Ptr<Form> Load(const FormDescription& description) {
        // Picture literal id 7 resolves to m_picture and any other id resolves to null.
        m_form = FormLoader::Realise(description,
                                     [this](int id) { return id == 7 ? m_picture : nullptr; });
        m_form->LoadForm();
        return m_form;
    }
    // Finds the site by name, casts it to Extender and takes the wrapped control through Inner;
    // the static_cast assumes the entry named a LiteralControl.
    LiteralControl& Literal(std::string_view name) {
        return static_cast<LiteralControl&>(
            *ole::PtrCast<Extender>(m_form->FindControl(name))->Inner());
    }

    ole::Ptr<Form> m_form;
    ole::Ptr<ole::Picture> m_picture;
};

TEST_F(FormLoaderTest, SitesTheControlsInOrderWithTheirGeometryContainersAndProperties) {
    Load(kDescription);
    EXPECT_EQ(m_form->Caption(), "Sample");
    EXPECT_EQ(m_form->BorderStyle(), 3);
    EXPECT_TRUE(m_form->KeyPreview());
    EXPECT_FLOAT_EQ(m_form->ScaleWidth(), 3000);
    EXPECT_FLOAT_EQ(m_form->ScaleHeight(), 1500);

    const auto& controls = m_form->ControlList();
    ASSERT_EQ(controls.size(), 4u);
    const char* names[] = {"m_Bar", "m_Fresh", "fraBox", "cmdGo"};
    for (int16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(controls[static_cast<size_t>(i)]->Name(), names[i]);
        // TabIndex follows description order: m_Bar 0, m_Fresh 1, fraBox 2, cmdGo 3.
        EXPECT_EQ(controls[static_cast<size_t>(i)]->TabIndex(), i);
    }
    const auto button = ole::PtrCast<CommandButton>(m_form->FindControl("cmdGo"));
    EXPECT_EQ(button->Caption(), "&Go");
    // The entry's container name "fraBox" makes the Frame, not the form, the button's Container.
    EXPECT_EQ(button->Container().Get(), m_form->FindControl("fraBox").Get());
    EXPECT_FLOAT_EQ(button->Left(), 150);
    EXPECT_FLOAT_EQ(button->Width(), 1050);
    EXPECT_FALSE(m_form->FindControl("m_Fresh")->Visible());
    EXPECT_EQ(ole::PtrCast<Extender>(m_form->FindControl("m_Bar"))->Align(), 1);
}

TEST_F(FormLoaderTest, AUserControlReadsItsLiteralThroughItsOwnPersistenceInUserMode) {
    Load(kDescription);
    const auto& bar = Literal("m_Bar");
    // A control given a bag is read through ReadProperties, so InitProperties never ran for it.
    EXPECT_FALSE(bar.initialised);
    EXPECT_TRUE(bar.userMode);
    EXPECT_EQ(bar.caption, ""); // present though empty: not the read default
    EXPECT_EQ(bar.count, 4);
    EXPECT_TRUE(bar.shown);
    const auto font = ole::PtrCast<ole::Font>(bar.font);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name(), "MS Sans Serif");
    // Size 8.25 is held scaled by 10000, giving 82500.
    EXPECT_EQ(font->Size().scaled, 82500);
    // PictureLiteral{7} went through the resolver and arrived as the very same picture object.
    EXPECT_EQ(bar.picture.Get(), m_picture.Get());
    EXPECT_TRUE(Literal("m_Fresh").initialised);
}

TEST_F(FormLoaderTest, BuildsTheMenuTreeOnceAndTheControlsAtEveryLoad) {
    Load(kDescription);
    auto& bar = m_form->MenuBar();
    // One top-level item, mnuFormat; Find reaches nested items such as mnuShrink at the second
    // level and mnuAlignLeft at the third.
    ASSERT_EQ(bar.Items().size(), 1u);
    const auto shrink = bar.Find("mnuShrink");
    ASSERT_TRUE(shrink);
    EXPECT_EQ(shrink->GetCaption(), "Horz Shrink ");
    EXPECT_TRUE(shrink->GetChecked());
    EXPECT_EQ(shrink->Shortcut().key, 'S');
    EXPECT_TRUE(bar.Find("mnuAlignLeft"));

    // A second load rebuilds the four controls, while the menu bar still holds a single top-level
    // item, so the tree was not added again.
    m_form->UnloadForm();
    m_form->LoadForm();
    EXPECT_EQ(m_form->ControlList().size(), 4u);
    EXPECT_EQ(bar.Items().size(), 1u);
}

TEST_F(FormLoaderTest, UnknownClassesAndPicturesEndTheLoad) {
    FormDescription unknown{.name = "frmBad",
                            .controls = {{.classId = "Nowhere.Thing", .name = "x"}}};
    // Realise without a resolver succeeds even for an unknown class; the error appears when
    // LoadForm sites the control.
    m_form = FormLoader::Realise(unknown);
    EXPECT_EQ(testsupport::ErrorOf([&] { m_form->LoadForm(); }), 711);

    const PropertyLiteral missing[] = {{"Picture", PictureLiteral{99}}};
    // With an empty resolver no picture id can be resolved, and BuildBag raises the error on its
    // own, outside any load.
    EXPECT_EQ(testsupport::ErrorOf([&] { FormLoader::BuildBag(missing, {}); }), 380);
}

// A class that is there but is no control of the kind the entry needs is named in the error.
TEST_F(FormLoaderTest, AClassThatIsNoControlEndsTheLoadNamingIt) {
    // Reuses the factory and class info of the registered "TypeInfo.Service" to make "VB.Plain",
    // registered without the control option.
    const ole::ClassRegistration* plain = ole::ClassRegistry::Find("TypeInfo.Service");
    ole::RegisterClass("VB.Plain", ole::Guid::FromString("{5C1E7A2B-3D4F-4B6A-9C8D-7E6F5A4B3C2D}"),
                       plain->factory, plain->info);
    const FormDescription descriptions[] = {
        {.name = "frmStandard", .controls = {{.classId = "VB.Plain", .name = "x"}}},
        {.name = "frmLibrary", .controls = {{.classId = "TypeInfo.Service", .name = "x"}}},
    };
    // The two class ids draw different messages: "VB.Plain" is reported as not a control,
    // "TypeInfo.Service" as not a user control.
    const std::string expected[] = {
        "711 Invalid class string: \"VB.Plain\" is not a control",
        "711 Invalid class string: \"TypeInfo.Service\" is not a user control",
    };
    for (size_t i = 0; i < std::size(descriptions); ++i) {
        m_form = FormLoader::Realise(descriptions[i]);
        EXPECT_EQ(testsupport::ErrorTextOf([&] { m_form->LoadForm(); }), expected[i]);
    }
}

} // namespace

namespace {

TEST_F(FormLoaderTest, MdiKindsMakeAFrameAndAChildLoadedInsideIt) {
    const FormDescription frame{.kind = FormKind::MdiFrame, .name = "frmMain"};
    const FormDescription child{
        .kind = FormKind::MdiChild, .name = "frmDoc", .clientWidth = 1500, .clientHeight = 900};
    // Realise of an MdiFrame description yields an MdiForm, which is kept here so it can be
    // checked and unloaded later.
    auto main = ole::PtrCast<MdiForm>(FormLoader::Realise(frame));
    ASSERT_TRUE(main);
    m_form = FormLoader::Realise(child);
    // Loading the child also loads the frame, and the child's window is parented to the frame's
    // client window.
    m_form->LoadForm();
    EXPECT_TRUE(main->IsLoaded());
    EXPECT_EQ(win::GetParent(m_form->Window()), main->ClientWindow());
    EXPECT_FLOAT_EQ(m_form->ScaleWidth(), 1500);
    m_form->UnloadForm();
    main->UnloadForm();
}

} // namespace
