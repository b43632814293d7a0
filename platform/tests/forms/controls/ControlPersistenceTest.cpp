/*
 * Checks how controls save and load their properties through a property bag: a new control writes
 * nothing, a changed member and Tag survive the bag's byte form, entries come in a fixed order,
 * refused stored values are skipped, and a sited control's window takes the read values. Fonts are
 * checked apart: a changed font is stored and wins over a new container, a font following its form
 * is not stored, and a font name the bag cannot hold is stored in its nearest form and reported
 * once. kSamples pairs each class with one member value that is not its default; Make creates a
 * control from its class name through the class registry, unsited, and FontOf reads the Font
 * member through Invoke.
 */
#include "ControlFixture.h"

#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/convert/Equality.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/font/Font.h"
#include "platform/ole/registry/ClassRegistry.h"
#include "platform/win/controls/ControlConstants.h"

namespace controlstest {
namespace {

class ControlPersistenceTest : public ControlTest {};

// One non-default value per class, and the classes' member to carry it.
const struct {
    const char* progId;
    const char* member;
    ole::Variant value;
} kSamples[] = {
    {"VB.Frame", "Caption", ole::Variant("Options")},
    {"VB.Line", "X2", ole::Variant(300.0f)},
    {"VB.Shape", "FillStyle", ole::Variant(int16_t{3})},
    {"VB.CommandButton", "Cancel", ole::Variant(true)},
    {"VB.CheckBox", "Value", ole::Variant(int16_t{2})},
    {"VB.OptionButton", "Value", ole::Variant(true)},
    {"VB.ListBox", "Sorted", ole::Variant(true)},
    {"VB.Label", "Alignment", ole::Variant(int16_t{2})},
    {"VB.TextBox", "MaxLength", ole::Variant(int32_t{10})},
    {"VB.PictureBox", "DrawWidth", ole::Variant(int16_t{3})},
    {"VB.VScrollBar", "Max", ole::Variant(int16_t{100})},
    {"VB.HScrollBar", "LargeChange", ole::Variant(int16_t{5})},
};

ole::Ptr<forms::Control> Make(const char* progId) {
    // A null from either the registry or the cast fails the ASSERT_TRUE in the first test before
    // the control is used.
    return ole::PtrCast<forms::Control>(ole::ClassRegistry::Create(progId));
}

TEST_F(ControlPersistenceTest, ANewControlStoresNothingAndAChangedOneComesBack) {
    for (const auto& sample : kSamples) {
        const auto fresh = Make(sample.progId);
        ASSERT_TRUE(fresh) << sample.progId;
        const auto empty = ole::PropertyBag::Create();
        // Only values that differ from the defaults are written, so a new control leaves the bag
        // empty.
        fresh->WriteProperties(*empty);
        EXPECT_EQ(empty->Entries().Size(), 0u) << sample.progId;

        const ole::Variant object{ole::Ptr<ole::Object>(fresh)};
        ole::LetProperty(object, sample.member, sample.value);
        ole::LetProperty(object, "Tag", ole::Variant("kept"));
        const auto bag = ole::PropertyBag::Create();
        fresh->WriteProperties(*bag);
        // Two entries: the sample member and Tag.
        EXPECT_EQ(bag->Entries().Size(), 2u) << sample.progId;

        // Goes through ToBytes and FromBytes, so the check covers the serialised form and not just
        // the bag in memory.
        const auto stored = ole::PropertyBag::FromBytes(bag->ToBytes());
        const auto loaded = Make(sample.progId);
        loaded->ReadProperties(*stored);
        const ole::Variant reloaded{ole::Ptr<ole::Object>(loaded)};
        // Compared with VariantEquals because the samples hold variants of several types.
        EXPECT_TRUE(ole::VariantEquals(ole::GetProperty(reloaded, sample.member), sample.value))
            << sample.progId;
        EXPECT_EQ(ole::GetProperty(reloaded, "Tag").AsString(), "kept");
    }
}

TEST_F(ControlPersistenceTest, ASharedMemberIsStoredAfterTheClasssOwnAndTagFirst) {
    const auto shape = Make("VB.Shape");
    const ole::Variant object{ole::Ptr<ole::Object>(shape)};
    ole::LetProperty(object, "DrawMode", ole::Variant(int16_t{7}));
    ole::LetProperty(object, "Shape", ole::Variant(int16_t{2}));
    ole::LetProperty(object, "Tag", ole::Variant("t"));
    const auto bag = ole::PropertyBag::Create();
    shape->WriteProperties(*bag);
    const auto& entries = bag->Entries().Entries();
    ASSERT_EQ(entries.size(), 3u);
    // Tag comes first and the class's own Shape before the shared DrawMode, although DrawMode was
    // set first.
    EXPECT_EQ(entries[0].first, "Tag");
    EXPECT_EQ(entries[1].first, "Shape");
    EXPECT_EQ(entries[2].first, "DrawMode");
}

TEST_F(ControlPersistenceTest, AStoredValueTheControlRefusesLeavesItAndTheRestAreRead) {
    const auto bag = ole::PropertyBag::Create();
    bag->WriteProperty("Max", ole::Variant(int16_t{50}), ole::Variant::Missing());
    // SmallChange 0 is refused: the control keeps 1, and the read goes on to LargeChange.
    bag->WriteProperty("SmallChange", ole::Variant(int16_t{0}), ole::Variant::Missing());
    bag->WriteProperty("LargeChange", ole::Variant(int16_t{9}), ole::Variant::Missing());
    const auto bar = Make("VB.VScrollBar");
    bar->ReadProperties(*bag);
    const ole::Variant object{ole::Ptr<ole::Object>(bar)};
    EXPECT_EQ(ole::GetProperty(object, "Max").AsI2(), 50);
    EXPECT_EQ(ole::GetProperty(object, "SmallChange").AsI2(), 1);
    EXPECT_EQ(ole::GetProperty(object, "LargeChange").AsI2(), 9);
}

ole::Ptr<ole::Font> FontOf(const ole::Ptr<forms::Control>& control) {
    return ole::PtrCast<ole::Font>(
        control->Invoke(forms::dispid::Font, ole::DISPATCH_PROPERTYGET, {}).AsObject());
}

TEST_F(ControlPersistenceTest, AChangedFontIsStoredAndWinsOverTheNewContainers) {
    const char* const fontClasses[] = {"VB.CommandButton", "VB.CheckBox", "VB.OptionButton",
                                       "VB.Frame",         "VB.ListBox",  "VB.ComboBox",
                                       "VB.Label",         "VB.TextBox",  "VB.PictureBox"};
    int serial = 0;
    for (const char* progId : fontClasses) {
        // Sited on the form, where its font follows the form's until changed, so nothing is
        // stored.
        const auto sited = m_form->Add(progId, "ctlFont" + std::to_string(serial++));
        const auto unchanged = ole::PropertyBag::Create();
        sited->WriteProperties(*unchanged);
        EXPECT_EQ(unchanged->Entries().Size(), 0u) << progId;

        FontOf(sited)->SetBold(true);
        FontOf(sited)->SetName("Courier New");
        const auto bag = ole::PropertyBag::Create();
        sited->WriteProperties(*bag);
        // Bold and Name changed together still make a single Font entry.
        ASSERT_EQ(bag->Entries().Size(), 1u) << progId;

        const auto loaded = Make(progId);
        loaded->ReadProperties(*ole::PropertyBag::FromBytes(bag->ToBytes()));
        // Sited only after the read, so the stored font must win over the font the new form would
        // give it.
        Site(loaded, "ctlLoaded" + std::to_string(serial++), {0, 0, 80, 24});
        EXPECT_TRUE(FontOf(loaded)->Bold()) << progId;
        EXPECT_EQ(FontOf(loaded)->Name(), "Courier New") << progId;
    }
}

// A control that never had a font follows its form's, whatever that font's name holds: the save
// stores no font and reports nothing, and the reloaded control follows its new form.
TEST_F(ControlPersistenceTest, AFontFollowingTheFormIsNotStoredWhateverItsName) {
    const auto latin1 = ole::Font::Create();
    // A name holding a byte above 0x7F, like the one the next test shows stored in its nearest
    // form and reported.
    latin1->SetName("Caf\xE9");
    m_form->SetFont(latin1);
    for (const char* progId : {"VB.Label", "VB.CommandButton", "VB.TextBox"}) {
        const auto sited = m_form->Add(progId, "ctlFollowing");
        const auto bag = ole::PropertyBag::Create();
        sited->WriteProperties(*bag);
        // Saving reports no error, since the following font is not written at all.
        EXPECT_TRUE(ole::TakeReportedErrors().empty()) << progId;
        EXPECT_EQ(bag->Entries().Size(), 0u) << progId;
        m_form->Remove("ctlFollowing");

        const auto other = forms::Form::Create("frmOther");
        // The new form has another font name, so the loaded control must take it.
        other->Font()->SetName("Arial");
        other->LoadForm();
        const auto loaded = Make(progId);
        loaded->ReadProperties(*ole::PropertyBag::FromBytes(bag->ToBytes()));
        other->AddControl(loaded, "ctlLoaded", {}, {0, 0, 80, 24});
        EXPECT_EQ(FontOf(loaded)->Name(), "Arial") << progId;
        other->UnloadForm();
    }
}

TEST_F(ControlPersistenceTest, AFontNameTheBagRefusesIsStoredAsItsNearestAndReportedOnce) {
    for (const char* progId : {"VB.CommandButton", "VB.Label"}) {
        const auto control = Make(progId);
        const ole::Variant object{ole::Ptr<ole::Object>(control)};
        // The caption holds the same byte as the font name below.
        ole::LetProperty(object, "Caption", ole::Variant("Caf\xE9"));
        ole::LetProperty(object, "Tag", ole::Variant("kept"));
        FontOf(control)->SetName("Caf\xE9");
        const auto bag = ole::PropertyBag::Create();
        control->WriteProperties(*bag);
        // Exactly one error for the whole write, and the write still finishes: Tag, Caption and
        // font come back below.
        EXPECT_EQ(ole::TakeReportedErrors().size(), 1u) << progId;

        const auto loaded = Make(progId);
        loaded->ReadProperties(*ole::PropertyBag::FromBytes(bag->ToBytes()));
        const ole::Variant reloaded{ole::Ptr<ole::Object>(loaded)};
        EXPECT_EQ(ole::GetProperty(reloaded, "Tag").AsString(), "kept") << progId;
        // Caption and font name come back as the same bytes, the bag's nearest form of the name
        // that was set.
        EXPECT_EQ(ole::GetProperty(reloaded, "Caption").AsString(), "Caf\xC3\xA9") << progId;
        EXPECT_EQ(FontOf(loaded)->Name(), "Caf\xC3\xA9") << progId;
    }
}

TEST_F(ControlPersistenceTest, ASitedControlReadsBackIntoItsWindow) {
    const auto bag = ole::PropertyBag::Create();
    // The third argument is the default each value is written against.
    bag->WriteProperty("Caption", ole::Variant("&Apply"), ole::Variant(""));
    bag->WriteProperty("Value", ole::Variant(int16_t{1}), ole::Variant(int16_t{0}));
    const auto check = m_form->Add("VB.CheckBox", "chkApply");
    check->ReadProperties(*bag);
    char text[16] = {};
    // Read from the window itself, so the check shows ReadProperties reached the window and not
    // just the member.
    win::GetWindowTextA(check->Window(), text, sizeof text);
    EXPECT_STREQ(text, "&Apply");
    // BM_GETCHECK gives 1 for a checked box, matching the stored Value 1.
    EXPECT_EQ(win::SendMessageA(check->Window(), win::BM_GETCHECK, 0, 0), 1);
}

} // namespace
} // namespace controlstest
