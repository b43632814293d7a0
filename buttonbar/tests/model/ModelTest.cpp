// The groups-and-buttons model: keys and numbering, lookups, reordering, what it tells its
// control, and objects a host keeps after they left the model or the control went.

#include "ModelFixture.h"

#include "buttonbar/library/ShelfstripErrors.h"

#include "testsupport/ErrorOf.h"

#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/object/TypeName.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace shelfstrip::test {
namespace {

using ole::Variant;
using testsupport::ErrorOf;

// The number every model-defined error carries; ModelError pairs it with a source and an error's
// text, so one string comparison checks number, source and description together.
constexpr int32_t kModelError = errors::kNumber;

// "number source: text" of what `call` raises.
std::string Raised(const std::function<void()>& call) {
    // Only an ole::Error is caught and formatted; any other exception passes through to the test.
    // A call that raises nothing yields an empty string, so an expected error that never comes
    // fails the comparison.
    try {
        call();
    } catch (const ole::Error& error) {
        return std::to_string(error.Number()) + " " + error.Source() + ": " + error.Description();
    }
    return {};
}

// Builds the string Raised would produce for a model error from that source, for example
// kModelError, then kTitle, then ": " and the text of DuplicateKey.
std::string ModelError(const char* source, const ole::DefinedError& error) {
    return std::to_string(kModelError) + " " + source + ": " + error.text;
}

class ModelTest : public ModelFixture {
protected:
    // A group holding buttons "b1".."bn".
    ole::Ptr<CGroup> GroupWith(int n, const std::string& key = {}) {
        // Each call adds a group captioned "G" with no tooltip, keyed only if `key` is given; its
        // buttons are captioned b1..bn in order, each with the fixture's Bitmap and no user key.
        ole::Ptr<CGroup> group = Groups().Add("G", "", key);
        for (int i = 1; i <= n; ++i)
            group->GetButtons()->Add("b" + std::to_string(i), Bitmap());
        return group;
    }
};

TEST_F(ModelTest, InternalKeysCountOnAndAreNeverIssuedTwice) {
    const ole::Ptr<CGroup> group = GroupWith(3);
    CButtons& buttons = *group->GetButtons();
    // Groups and buttons are numbered by separate counters, so the first of each is INTERNAL_1.
    EXPECT_EQ(group->InternalKey(), "INTERNAL_1");
    EXPECT_EQ(buttons.At(1)->InternalKey(), "INTERNAL_1");
    buttons.Remove(Variant(2));
    // Removing the second button frees no number: after b1..b3 the counter stands at 3, so the
    // next Add is INTERNAL_4.
    EXPECT_EQ(buttons.Add("x", Bitmap())->InternalKey(), "INTERNAL_4");
    // A refused Add numbers nothing; Clear keeps the numbering.
    EXPECT_NE(ErrorOf([&] { buttons.Add("x", nullptr); }), 0);
    buttons.Clear();
    EXPECT_EQ(buttons.Count(), 0);
    // Neither the refused Add nor Clear moved the counter, so after INTERNAL_4 comes INTERNAL_5.
    EXPECT_EQ(buttons.Add("y", Bitmap())->InternalKey(), "INTERNAL_5");
    // Each group numbers its own buttons.
    EXPECT_EQ(GroupWith(1)->GetButtons()->At(1)->InternalKey(), "INTERNAL_1");

    // With the counter at the int32 maximum, the next number cannot be formed. Add must fail
    // before it inserts or notifies, so Count stays 1 and nothing is heard.
    ModelTestAccess::SetCounter(buttons, std::numeric_limits<int32_t>::max());
    // Drains the notifications so far, so the later empty check sees only what the refused Add
    // told.
    Heard();
    EXPECT_EQ(ErrorOf([&] { buttons.Add("z", Bitmap()); }), ole::ERR_OVERFLOW);
    EXPECT_EQ(buttons.Count(), 1);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ModelTest, UserKeysAreTrimmedAndCompareWithoutCase) {
    const ole::Ptr<CGroup> group = GroupWith(0);
    CButtons& buttons = *group->GetButtons();
    // " Key " is stored trimmed as "Key", and the lookup by "KEY" ignores case.
    const ole::Ptr<CButton> button = buttons.Add("a", Bitmap(), "", "", " Key ");
    EXPECT_EQ(button->GetKey(), "Key");
    EXPECT_EQ(buttons.Item(Variant("KEY")), button);
    // Both refusals name DuplicateKey, but Add reports kModuleName as its source while LetKey
    // reports kTitle. Either way the button keeps "Key".
    EXPECT_EQ(Raised([&] { buttons.Add("b", Bitmap(), "", "", "key"); }),
              ModelError(errors::kModuleName, errors::DuplicateKey));
    EXPECT_EQ(Raised([&] { button->LetKey("KEY"); }),
              ModelError(errors::kTitle, errors::DuplicateKey));
    EXPECT_EQ(button->GetKey(), "Key");
    EXPECT_EQ(buttons.Add("b", Bitmap(), "", "", "other")->GetKey(), "other");

    // An empty key drops the user key: the old key no longer finds the button, while its internal
    // key and its position still do.
    button->LetKey("");
    EXPECT_EQ(ErrorOf([&] { buttons.Item(Variant("Key")); }), ole::ERR_INVALID_CALL);
    EXPECT_EQ(buttons.Item(Variant("INTERNAL_1")), button);
    EXPECT_EQ(buttons.Item(Variant(1)), button);
    // The freed key is free again, for groups through the control's answer as well.
    EXPECT_EQ(buttons.Add("c", Bitmap(), "", "", "key")->GetKey(), "key");
    group->LetKey("g");
    // "G" is the caption, but the lookup succeeds through the key "g", compared without case.
    EXPECT_EQ(Groups().Item(Variant("G")), group);
    EXPECT_EQ(Raised([&] { Groups().Add("H", "", " g"); }),
              ModelError(errors::kModuleName, errors::DuplicateKey));
}

// A key is an identity the bar must store and read back as it is: text that is not UTF-8 (bytes
// from a host) has no stored form, so every way a key is set refuses it and changes nothing.
TEST_F(ModelTest, AKeyThatCannotBeStoredIsRefused) {
    const ole::Ptr<CGroup> group = GroupWith(1, "g");
    const ole::Ptr<CButton> button = group->GetButtons()->At(1);
    const std::string refused = ModelError(errors::kTitle, errors::InvalidPropertyValue);
    // Drains the earlier Add notifications so the final check covers only the refused sets.
    Heard();
    EXPECT_EQ(Raised([&] { Groups().Add("H", "", "g\xE9"); }), refused);
    EXPECT_EQ(Raised([&] { group->GetButtons()->Add("b", Bitmap(), "", "", "k\xE9 "); }), refused);
    EXPECT_EQ(Raised([&] { group->LetKey("g\xE9"); }), refused);
    EXPECT_EQ(Raised([&] { button->LetKey("\xC3"); }), refused);
    EXPECT_EQ(Groups().Count(), 1);
    EXPECT_EQ(group->GetButtons()->Count(), 1);
    // The group keeps "g" and the button its empty key, since GroupWith gives buttons no user key.
    EXPECT_EQ(group->GetKey() + "|" + button->GetKey(), "g|");
    EXPECT_TRUE(Heard().empty());
    // UTF-8 of any script is a key like any other.
    button->LetKey("g\xC3\xA9");
    EXPECT_EQ(group->GetButtons()->Item(Variant("g\xC3\xA9")), button);
}

TEST_F(ModelTest, LookupDecidesPositionOrKeyByTheArgumentsType) {
    const ole::Ptr<CGroup> group = GroupWith(3);
    CButtons& buttons = *group->GetButtons();
    const ole::Ptr<CButton> twelve = buttons.Add("12", Bitmap(), "", "", "12");
    // Numbers are positions, rounded half to even, so 1.5 and 2.5 both land on 2. Strings are
    // keys, internal or user, so "12" finds the fourth button by its user key and not position 12.
    const std::pair<Variant, int32_t> found[] = {
        {Variant(2), 2},
        {Variant(1.5), 2},
        {Variant(2.5), 2}, // fractions half to even
        {Variant("INTERNAL_3"), 3},
        {Variant("12"), 4},
    };
    for (const auto& [index, position] : found)
        EXPECT_EQ(buttons.Item(index), buttons.At(position)) << ole::TypeName(index);
    // True, 0 and 5 are positions outside 1..4. "2" is a string that no button holds as a key. An
    // empty Variant and an object are neither a position nor a key.
    const std::pair<Variant, int32_t> refused[] = {
        {Variant(true), ole::ERR_SUBSCRIPT}, // True is -1
        {Variant(0), ole::ERR_SUBSCRIPT},
        {Variant(5), ole::ERR_SUBSCRIPT},
        {Variant("2"), ole::ERR_INVALID_CALL},
        {Variant(), ole::ERR_INVALID_CALL},
        {Variant(ole::Ptr<ole::Object>(group)), ole::ERR_INVALID_CALL},
    };
    for (const auto& [index, error] : refused) {
        // The named reference gives the lambda a plain variable to capture in place of the
        // structured binding.
        const Variant& argument = index;
        EXPECT_EQ(ErrorOf([&] { buttons.Item(argument); }), error) << ole::TypeName(index);
    }
    buttons.Remove(Variant("12"));
    EXPECT_EQ(buttons.Count(), 3);
    EXPECT_FALSE(buttons.Holds(*twelve));
}

TEST_F(ModelTest, SetNewIndexMovesOrRefuses) {
    const ole::Ptr<CGroup> group = GroupWith(4);
    const ole::Ptr<CGroup> other = GroupWith(1);
    CButtons& buttons = *group->GetButtons();
    const ole::Ptr<CButton> first = buttons.At(1);
    Heard();
    // Moving the first of four buttons to 4 shifts the others up. A move to the position it
    // already holds still succeeds and still notifies, as the two logged entries show.
    EXPECT_TRUE(buttons.SetNewIndex(first, 4));
    EXPECT_EQ(buttons.At(4), first);
    EXPECT_TRUE(buttons.SetNewIndex(first, 4));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ButtonReIndexed INTERNAL_1",
                                                 "ButtonReIndexed INTERNAL_1"}));
    EXPECT_TRUE(buttons.SetNewIndex(first, 2));
    EXPECT_EQ(buttons.At(2), first);

    const std::string invalidIndex = ModelError(errors::kTitle, errors::InvalidIndex);
    // Positions outside 1..Count are refused with InvalidIndex.
    EXPECT_EQ(Raised([&] { buttons.SetNewIndex(first, 0); }), invalidIndex);
    EXPECT_EQ(Raised([&] { buttons.SetNewIndex(first, 5); }), invalidIndex);
    EXPECT_EQ(Raised([&] { buttons.SetNewIndex(nullptr, 1); }),
              ModelError(errors::kTitle, errors::InvalidButtonObject));
    // Another group's INTERNAL_1 is an alien; its INTERNAL_7 is just not here.
    EXPECT_EQ(Raised([&] { buttons.SetNewIndex(other->GetButtons()->At(1), 1); }),
              ModelError(errors::kTitle, errors::AlienButton));
    // After seven more Adds, other's eighth button carries an internal key this group does not
    // hold. The refusal is then a plain ERR_INVALID_CALL, not AlienButton.
    for (int i = 0; i < 7; ++i)
        other->GetButtons()->Add("f", Bitmap());
    EXPECT_EQ(ErrorOf([&] { buttons.SetNewIndex(other->GetButtons()->At(8), 1); }),
              ole::ERR_INVALID_CALL);
    EXPECT_EQ(Raised([&] { Groups().SetNewIndex(nullptr, 1); }),
              ModelError(errors::kTitle, errors::InvalidGroupObject));
    EXPECT_TRUE(Groups().SetNewIndex(other, 1));
    EXPECT_EQ(Groups().At(1), other);
}

TEST_F(ModelTest, SettersTellTheControlAsEachPropertyAsks) {
    const ole::Ptr<CGroup> group = GroupWith(1);
    const ole::Ptr<CButton> button = group->GetButtons()->At(1);
    const ole::Ptr<ole::Picture> picture = Bitmap();
    Heard();
    // Buttons tell on every set, Visible only on a change.
    for (int i = 0; i < 2; ++i) {
        button->LetCaption("c");
        button->SetPicture(picture);
        button->LetTooltipText("t");
        button->LetTag(Variant(1));
        button->LetPrompt("p");
        // In the second pass LetVisible(false) changes nothing, so Visible is told once, while
        // every other button set is told again.
        button->LetVisible(false);
    }
    EXPECT_EQ(Heard(), (std::vector<std::string>{
                           "ButtonPropertyChanged Caption", "ButtonPropertyChanged Picture",
                           "ButtonPropertyChanged TooltipText", "ButtonPropertyChanged Tag",
                           "ButtonPropertyChanged Prompt", "ButtonPropertyChanged Visible",
                           "ButtonPropertyChanged Caption", "ButtonPropertyChanged Picture",
                           "ButtonPropertyChanged TooltipText", "ButtonPropertyChanged Tag",
                           "ButtonPropertyChanged Prompt"}));
    // Groups tell only on a change, the picture by identity, Tag never.
    for (int i = 0; i < 2; ++i) {
        group->LetCaption("c");
        group->LetTooltipText("t");
        group->LetButtonBackgroundLayout(ksPictureTiled);
        group->SetButtonBackgroundPicture(picture);
        group->LetVisible(false);
        group->LetTag(Variant(2));
    }
    // A new Bitmap is a different object, so the group tells again even after the identical set
    // above was ignored.
    group->SetButtonBackgroundPicture(Bitmap());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"GroupPropertyChanged Caption",
                                                 "GroupPropertyChanged TooltipText",
                                                 "GroupPropertyChanged ButtonBackgroundLayout",
                                                 "GroupPropertyChanged ButtonBackgroundPicture",
                                                 "GroupPropertyChanged Visible",
                                                 "GroupPropertyChanged ButtonBackgroundPicture"}));
    // "C" differs from "c", so the caption comparison is case-sensitive and the set is told.
    group->LetCaption("C");
    EXPECT_EQ(Heard().size(), 1U);
}

TEST_F(ModelTest, AddRemoveAndClearTellTheControlAfterTheChange) {
    Groups().Add("A");
    const ole::Ptr<CGroup> group = GroupWith(2);
    // Group "A" is INTERNAL_1 and "G" INTERNAL_2; the buttons are numbered within "G".
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"GroupAdded INTERNAL_1", "GroupAdded INTERNAL_2",
                                        "ButtonAdded INTERNAL_1", "ButtonAdded INTERNAL_2"}));
    group->GetButtons()->Remove(Variant("INTERNAL_1"));
    // Clear tells once, naming the group's internal key rather than each button.
    group->GetButtons()->Clear();
    Groups().Remove(Variant(1));
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"ButtonRemoved INTERNAL_1", "ButtonsCleared INTERNAL_2",
                                        "GroupRemoved INTERNAL_1"}));
    // Removing group "A" left one group, and the last group cannot be removed.
    EXPECT_EQ(Raised([&] { Groups().Remove(Variant(1)); }),
              ModelError(errors::kTitle, errors::LastGroup));
    EXPECT_EQ(Groups().Count(), 1);
}

TEST_F(ModelTest, AddRefusesAMissingPictureOrAMetafile) {
    CButtons& buttons = *GroupWith(0)->GetButtons();
    const ole::Ptr<ole::Picture> metafile =
        ole::Picture::FromMetafile(ole::PICTYPE_METAFILE, 100, 100);
    // Add reports errors under its own source, kButtonsAddSource.
    const std::string refused = ModelError(errors::kButtonsAddSource, errors::InvalidPictureType);
    EXPECT_EQ(Raised([&] { buttons.Add("a", nullptr); }), refused);
    EXPECT_EQ(Raised([&] { buttons.Add("a", metafile, "", "", "k"); }), refused);
    // An icon picture is accepted by Add and takes the first internal number.
    EXPECT_EQ(buttons
                  .Add("a",
                       ole::Picture::FromImage(ole::Image{1, 1, {0xFF000000}}, ole::PICTYPE_ICON),
                       "", "", "k")
                  ->InternalKey(),
              "INTERNAL_1");
    // SetPicture accepts both a metafile and nullptr, which Add refuses.
    buttons.At(1)->SetPicture(metafile);
    buttons.At(1)->SetPicture(nullptr);
    EXPECT_EQ(buttons.At(1)->GetPicture(), nullptr);
}

TEST_F(ModelTest, ARemovedObjectsKeyLeavesTheLiveKeysAlone) {
    CButtons& buttons = *GroupWith(0)->GetButtons();
    const ole::Ptr<CButton> removed = buttons.Add("a", Bitmap(), "", "", "A");
    buttons.Remove(Variant("A"));
    const ole::Ptr<CButton> live = buttons.Add("b", Bitmap(), "", "", "A");
    // A removed button's key is checked against nothing and reserves nothing: "B" is set, the live
    // "A" stays found, and a new "B" is still free.
    removed->LetKey("B");
    EXPECT_EQ(removed->GetKey(), "B");
    EXPECT_EQ(buttons.Item(Variant("A")), live);
    EXPECT_EQ(buttons.Add("c", Bitmap(), "", "", "B")->GetKey(), "B");

    Groups().Add("keep");
    const ole::Ptr<CGroup> group = Groups().Add("gone", "", "K");
    Groups().Remove(Variant("K"));
    const ole::Ptr<CGroup> next = Groups().Add("next", "", "K");
    // The same holds for a removed group: its new key "L" neither disturbs "K" nor blocks a live
    // "L".
    group->LetKey("L");
    EXPECT_EQ(Groups().Item(Variant("K")), next);
    EXPECT_EQ(Groups().Add("l", "", "L")->GetKey(), "L");
}

TEST_F(ModelTest, ObjectsKeptAfterTheControlIsGoneStayInert) {
    const ole::Ptr<CGroup> group = GroupWith(1, "g");
    const ole::Ptr<CButton> button = group->GetButtons()->At(1);
    // Cuts the fixture's links to the groups and the control, leaving only the objects the test
    // still holds.
    m_bar->groups = nullptr;
    m_bar = nullptr;
    EXPECT_EQ(group->ButtonBar(), nullptr);
    group->LetCaption("c");
    group->LetVisible(false);
    button->LetCaption("c");
    button->LetVisible(false);
    // A button's key is set without a control, whereas a group's key is refused as DuplicateKey.
    button->LetKey("k");
    EXPECT_EQ(button->GetKey(), "k");
    // Without a control nobody can vouch for a group key.
    EXPECT_EQ(Raised([&] { group->LetKey("h"); }),
              ModelError(errors::kTitle, errors::DuplicateKey));
    // A button added after the control is gone has no bar either, and the kept button still knows
    // its parent group.
    EXPECT_EQ(group->GetButtons()->Add("n", Bitmap())->ButtonBar(), nullptr);
    EXPECT_EQ(button->GetParentGroup(), group);
}

TEST_F(ModelTest, HostsReachTheModelByIdAndByName) {
    const Variant groups(ole::Ptr<ole::Object>(m_bar->groups));
    Variant addArgs[] = {Variant("Tools"), Variant(""), Variant("t")};
    const Variant group = ole::CallMethod(groups, "Add", addArgs);
    const Variant buttons = ole::GetObjectPropertyById(group, CGroup::IdButtons);
    Variant buttonArgs[] = {Variant("Pointer"), Variant(ole::Ptr<ole::Object>(Bitmap())),
                            Variant("tip"), Variant("prompt"), Variant("12")};
    const Variant button = ole::CallMethodById(buttons, CButtons::IdAdd, buttonArgs);
    EXPECT_EQ(ole::CStr(ole::GetPropertyById(button, CButton::IdTooltipText)), "tip");
    EXPECT_EQ(ole::CStr(ole::GetProperty(button, "Prompt")), "prompt");
    const Variant byKey[] = {Variant("12")};
    EXPECT_TRUE(ole::GetObjectPropertyById(buttons, CButtons::IdItem, byKey).IsIdenticalTo(button));
    EXPECT_EQ(ole::CLng(ole::GetProperty(groups, "Count")), 1);
    ole::LetProperty(button, "Caption", Variant("Arrow"));
    EXPECT_EQ(ole::CStr(ole::GetPropertyById(button, CButton::IdCaption)), "Arrow");
    EXPECT_TRUE(ole::GetObjectProperty(button, "ParentGroup").IsIdenticalTo(group));
    const Variant tag{ole::Ptr<ole::Object>(Bitmap())};
    // The tag is set by reference with an object, and the same object is read back.
    ole::SetPropertyById(button, CButton::IdTag, tag);
    EXPECT_TRUE(ole::GetObjectPropertyById(button, CButton::IdTag).IsIdenticalTo(tag));
}

} // namespace
} // namespace shelfstrip::test
