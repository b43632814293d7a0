// The bar in its container's bag: what a save writes, that a load through the stored bytes gives
// the same bar back, and that bags with missing, wrong-typed or refused entries still give a
// working bar.

#include "BarFixture.h"

#include "testsupport/ErrorOf.h"

#include "platform/ole/bag/BagEntries.h"
#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/collection/Collection.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/convert/Equality.h"
#include "platform/ole/error/UnhandledError.h"
#include "platform/ole/event/ConnectionPoint.h"
#include "platform/ole/event/EventSink.h"
#include "platform/ole/font/Font.h"
#include "platform/ole/picture/PictureType.h"
#include "platform/win/Win.h"
#include "platform/win/gdi/DcGuards.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace shelfstrip::test {
namespace {

using ole::Variant;
using B = KSButtonBar;

class PersistenceTest : public BarFixture {
protected:
    // Collects the entry names in the order the bag holds them, so comparing against an expected
    // vector checks the order of the keys as well as which keys are there.
    static std::vector<std::string> Keys(const ole::PropertyBag& bag) {
        std::vector<std::string> keys;
        for (const auto& [name, value] : bag.Entries().Entries())
            keys.push_back(name);
        return keys;
    }
    // Each call saves the hosted bar into a fresh bag through the test host's extender and lists
    // that bag's keys. Nothing is kept between calls.
    std::vector<std::string> SavedKeys() { return Keys(*forms::test::TestHost::Save(*m_extender)); }
    // The type number goes in front of the text, so tags with equal text but different types
    // differ. For example, Variant(int16_t{7}) and Variant("7") give different strings. CStr is
    // not called on Null, so Null gives "<type>:" with nothing after the colon.
    static std::string Value(const Variant& value) {
        return std::to_string(value.Type()) + ":" + (value.IsNull() ? "" : ole::CStr(value));
    }
    // Fingerprints a picture as type, size and the sum of its pixels. A null pointer gives "none",
    // which keeps it apart from any picture. A 1x1 image of 0xFFFFFFFF gives
    // "<type>:1x1:4294967295". The sum is 64-bit, so 256 pixels of 0xFF00FF00 fit with room to
    // spare.
    static std::string Image(const ole::Ptr<ole::Picture>& picture) {
        if (!picture)
            return "none";
        uint64_t sum = 0;
        for (const uint32_t pixel : picture->GetImage().pixels)
            sum += pixel;
        return std::to_string(picture->Type()) + ":" + std::to_string(picture->Width()) + "x" +
               std::to_string(picture->Height()) + ":" + std::to_string(sum);
    }
    // Every stored member of the groups and their buttons, one line each.
    static std::string Describe(const CGroups& groups) {
        std::string text;
        // The collections index from 1, so the loop runs from 1 to Count inclusive.
        for (int32_t i = 1; i <= groups.Count(); ++i) {
            const ole::Ptr<CGroup> g = groups.At(i);
            // Group lines carry caption, tooltip, key, visibility, background layout, tag and
            // background picture, joined with "|". A change to any one of them changes the text.
            text += g->GetCaption() + "|" + g->GetTooltipText() + "|" + g->GetKey() + "|" +
                    std::to_string(g->GetVisible()) + "|" +
                    std::to_string(g->GetButtonBackgroundLayout()) + "|" + Value(g->GetTag()) +
                    "|" + Image(g->GetButtonBackgroundPicture()) + "\n";
            // Button lines are indented two spaces under their group. A button that comes back
            // under another group therefore changes the description.
            const ole::Ptr<CButtons> buttons = g->GetButtons();
            for (int32_t j = 1; j <= buttons->Count(); ++j) {
                const ole::Ptr<CButton> b = buttons->At(j);
                text += "  " + b->GetCaption() + "|" + b->GetTooltipText() + "|" + b->GetKey() +
                        "|" + b->GetPrompt() + "|" + std::to_string(b->GetVisible()) + "|" +
                        Value(b->GetTag()) + "|" + Image(b->GetPicture()) + "\n";
            }
        }
        return text;
    }
};

// The keys a freshly hosted bar writes for its single group, in the order they are written. Tests
// that change settings append these after the setting keys, because group keys follow every
// setting. No GRP1Visible entry appears for the shown group.
const std::vector<std::string> kOneGroupKeys = {"GroupCount",
                                                "GRP1Caption",
                                                "GRP1Tooltip",
                                                "GRP1Key",
                                                "GRP1ButtonBackgroundLayout",
                                                "GRP1ButtonBackgroundPicture",
                                                "GRP1Tag",
                                                "GRP1IsCurrent",
                                                "GRP1ButtonCount"};

TEST_F(PersistenceTest, ANewBarWritesItsGroupAndNoSettingOfItsOwn) {
    // Only the group keys are expected. None of the bar's own settings differs from its default.
    HostBar();
    EXPECT_EQ(SavedKeys(), kOneGroupKeys);
}

// A setting equal to its default is not written, whatever it holds: a font equal to the
// container's, whose name no bag stores as it is, is neither made storable nor reported.
TEST_F(PersistenceTest, ASettingEqualToItsDefaultIsNeitherWrittenNorReported) {
    // The host is made before HostBar so that the form's font can be set first. The bar then meets
    // that font as the container's.
    m_host = std::make_unique<forms::test::TestHost>(HostMode::User);
    const ole::Ptr<ole::Font> font = ole::Font::Create();
    font->SetName("Caf\xE9");
    m_host->GetForm().SetFont(font);
    HostBar();
    EXPECT_EQ(SavedKeys(), kOneGroupKeys);
    // An empty report shows that the font name, with its byte that is not UTF-8, never reached the
    // bag.
    EXPECT_TRUE(ole::TakeReportedErrors().empty());
}

TEST_F(PersistenceTest, DefaultsThatNameAnotherPropertyFollowItOnSaveAndLoad) {
    KSButtonBar& bar = HostBar();
    int32_t back = 0x123456;
    int32_t fore = 0x654321;
    bar.LetButtonBackColor(back);
    bar.LetSelectedButtonBackColor(back);
    bar.LetButtonGradientColor(back);
    bar.LetButtonForeColor(fore);
    bar.LetSelectedButtonForeColor(fore);
    // Only two setting keys are expected. The three colours set equal to the colour they default
    // to are skipped like any other default.
    std::vector<std::string> expected = {"ButtonBackColor", "ButtonForeColor"};
    expected.insert(expected.end(), kOneGroupKeys.begin(), kOneGroupKeys.end());
    EXPECT_EQ(SavedKeys(), expected);

    // The three dependent colours were never written. They come back only because each follows the
    // colour it defaults to, once that colour is read.
    KSButtonBar& loaded = Reload();
    EXPECT_EQ(loaded.GetSelectedButtonBackColor(), back);
    EXPECT_EQ(loaded.GetButtonGradientColor(), back);
    EXPECT_EQ(loaded.GetSelectedButtonForeColor(), fore);
}

TEST_F(PersistenceTest, EveryChangedSettingIsWrittenInTheStoredFormsOrder) {
    KSButtonBar& bar = HostBar();
    // The settings are put in nearly the reverse of the stored order. The order of the saved keys
    // therefore comes from the bar, not from the order of the changes.
    const std::pair<ole::DISPID, Variant> settings[] = {
        {B::IdLockRefresh, Variant(true)},
        {B::IdButtonGradientColor, Variant(0x0B0B0B)},
        {B::IdButtonGradientType, Variant(1)},
        {B::IdGroupGradientColor, Variant(0x0A0A0A)},
        {B::IdGroupGradientType, Variant(1)},
        {B::IdMousePointer, Variant(2)},
        {B::IdShowCloseButton, Variant(false)},
        {B::IdShowCaptionBar, Variant(true)},
        {B::IdShowButtonInfo, Variant(0)},
        {B::IdSelectedButtonForeColor, Variant(0x090909)},
        {B::IdSelectedButtonBackColor, Variant(0x080808)},
        {B::IdSelectedButtonAppearance, Variant(0)},
        {B::IdHighlightedButtonForeColor, Variant(0x070707)},
        {B::IdHighlightedButtonBackColor, Variant(0x060606)},
        {B::IdGroupForeColor, Variant(0x050505)},
        {B::IdGroupFlow, Variant(1)},
        {B::IdGroupBackColor, Variant(0x040404)},
        {B::IdGroupAppearance, Variant(0)},
        {B::IdCaption, Variant("Tools")},
        {B::IdButtonWidth, Variant(900)},
        {B::IdButtonTextPosition, Variant(0)},
        {B::IdButtonSize, Variant(1)},
        {B::IdButtonLayout, Variant(0)},
        {B::IdButtonHighlightZone, Variant(1)},
        {B::IdButtonHeight, Variant(600)},
        {B::IdButtonForeColor, Variant(0x030303)},
        {B::IdButtonFlow, Variant(1)},
        {B::IdButtonPictureMaskColor, Variant(0x020202)},
        {B::IdButtonBackColor, Variant(0x010101)},
        {B::IdButtonAppearance, Variant(1)},
        {B::IdBorderStyle, Variant(1)},
        {B::IdAppearance, Variant(0)},
    };
    for (const auto& [id, value] : settings)
        Put(id, value);
    // Font and MouseIcon are changed through their objects rather than Put. Setting bold on the
    // bar's own font makes it differ from the default. The 1x1 icon gives MouseIcon a value to
    // write.
    bar.GetFont()->SetBold(true);
    bar.SetMouseIcon(ole::Picture::FromImage(ole::Image{1, 1, {0xFFFFFFFF}}, ole::PICTYPE_ICON));
    // The keys are joined into one string with trailing spaces. A missing, extra or misplaced key
    // then shows up as a single readable mismatch.
    std::string keys;
    for (const std::string& key : SavedKeys())
        keys += key + " ";
    EXPECT_EQ(keys, "Appearance BorderStyle ButtonAppearance ButtonBackColor "
                    "ButtonPictureMaskColor ButtonFlow ButtonForeColor ButtonHeight "
                    "ButtonHighlightZone ButtonLayout ButtonSize ButtonTextPosition ButtonWidth "
                    "Caption Font GroupAppearance GroupBackColor GroupFlow GroupForeColor "
                    "HighlightedButtonBackColor HighlightedButtonForeColor "
                    "SelectedButtonAppearance SelectedButtonBackColor SelectedButtonForeColor "
                    "ShowButtonInfo ShowCaptionBar ShowCloseButton MouseIcon MousePointer "
                    "GroupGradientType GroupGradientColor ButtonGradientType ButtonGradientColor "
                    "LockRefresh GroupCount GRP1Caption GRP1Tooltip GRP1Key "
                    "GRP1ButtonBackgroundLayout GRP1ButtonBackgroundPicture GRP1Tag GRP1IsCurrent "
                    "GRP1ButtonCount ");
}

TEST_F(PersistenceTest, AFullBarComesBackEqualThroughTheStoredBytes) {
    KSButtonBar& bar = HostBar();
    const std::pair<ole::DISPID, Variant> settings[] = {
        {B::IdAppearance, Variant(0)},
        {B::IdBorderStyle, Variant(1)},
        {B::IdButtonLayout, Variant(0)},
        {B::IdButtonSize, Variant(1)},
        {B::IdButtonHeight, Variant(600)},
        {B::IdButtonWidth, Variant(900)},
        {B::IdCaption, Variant("Tools")},
        {B::IdShowCaptionBar, Variant(true)},
        {B::IdGroupFlow, Variant(1)},
        {B::IdGroupGradientType, Variant(3)},
        {B::IdGroupForeColor, Variant(0x0000FF)},
        {B::IdLockRefresh, Variant(true)},
    };
    for (const auto& [id, value] : settings)
        Put(id, value);
    // A new font object is given to the bar rather than changing the bar's own. Name and boldness
    // must both survive the round trip.
    ole::Ptr<ole::Font> font = ole::Font::Create();
    font->SetName("DejaVu Serif");
    font->SetBold(true);
    bar.SetFont(font);

    const ole::Ptr<CGroups> groups = bar.GetGroups();
    // Add takes caption, tooltip and key in that order. The third group gets an empty tooltip,
    // which must come back empty and not take a default.
    const ole::Ptr<CGroup> second = groups->Add("Second", "Tip 2", "g2");
    const ole::Ptr<CGroup> third = groups->Add("Third", "", "g3");
    second->SetButtonBackgroundPicture(Bitmap(8));
    second->LetButtonBackgroundLayout(ksPictureTiled);
    second->LetTag(Variant(2.5));
    third->LetVisible(false);
    const ole::Ptr<ole::Picture> icon = ole::Picture::FromImage(
        ole::Image{16, 16, std::vector<uint32_t>(256, 0xFF00FF00)}, ole::PICTYPE_ICON);
    // One tag per button, each of a different kind: Empty, Null, a 16-bit integer, text, a boolean
    // and a byte. Value puts the type number in front, so a tag that returns as another type fails
    // the comparison.
    const Variant tags[] = {Variant(),        Variant::Null(), Variant(int16_t{7}),
                            Variant("seven"), Variant(true),   Variant(uint8_t{200})};
    const ole::Ptr<CButtons> buttons = second->GetButtons();
    // Odd indexes share the one 16x16 icon. Even indexes each get a bitmap built with a different
    // argument. Both the kind of picture and which button holds it are checked through Image.
    for (size_t i = 0; i < std::size(tags); ++i) {
        const ole::Ptr<CButton> button =
            buttons->Add("b" + std::to_string(i), i % 2 ? icon : Bitmap(12 + static_cast<int>(i)),
                         "tip" + std::to_string(i), "prompt", "k" + std::to_string(i));
        button->LetTag(tags[i]);
    }
    // Button 2 loses its picture, so Describe records "none" for it. Button 3 gets a metafile
    // instead, so a bitmap, an icon, a metafile and no picture all appear in the same group.
    buttons->At(2)->SetPicture(nullptr);
    buttons->At(3)->SetPicture(ole::Picture::FromMetafile(ole::PICTYPE_METAFILE, 500, 500));
    buttons->At(4)->LetVisible(false);
    // Key keeps outer spaces, which Add would trim away onto a key already taken.
    third->LetKey(" g2 ");
    // " k1 " differs from the "k1" given to button 1 only by its spaces. It must be stored and
    // read back untrimmed to stay distinct.
    buttons->At(5)->LetKey(" k1 ");
    bar.SetActiveGroup(second);

    // Every persisted property's value is recorded through its dispatch id before the reload.
    // MatchesDefault then serves as the equality test afterwards, and each failure is tagged with
    // its stored key.
    std::vector<Variant> before;
    for (const ole::PersistedProperty& stored : B::Info().Persisted())
        before.push_back(Get(stored.id));
    // The description is taken before Reload, while the groups are still those of the original
    // bar.
    const std::string model = Describe(*groups);
    KSButtonBar& loaded = Reload();
    EXPECT_EQ(ole::TakeReportedErrors().size(), 0U);
    size_t k = 0;
    for (const ole::PersistedProperty& stored : B::Info().Persisted())
        EXPECT_TRUE(ole::BagEntries::MatchesDefault(Get(stored.id), before[k++])) << stored.key;

    // The second group sits at index 2 after the default group. The active group must be restored
    // by position through its stored IsCurrent flag.
    EXPECT_EQ(loaded.GetActiveGroup(), loaded.GetGroups()->At(2));
    EXPECT_EQ(Describe(*loaded.GetGroups()), model);
    EXPECT_TRUE(loaded.GetLockRefresh());
}

// Values the bag refuses (text that is not UTF-8, an error value, an object of no stored class)
// anywhere in the bar are stored as the nearest value it takes; every key after them is still
// written, and the save reports once. Keys are not among them: one the bag cannot store is
// refused when it is set.
TEST_F(PersistenceTest, RefusedValuesAreStoredAsTheNearestAndNothingAfterThemIsLost) {
    KSButtonBar& bar = HostBar();
    // Caption, font name, one group tag and one button's text all hold a byte that cannot stand as
    // UTF-8 alone. GroupForeColor is set after them so that a key written later can be checked.
    Put(B::IdCaption, Variant("caf\xE9"));
    const ole::Ptr<ole::Font> font = ole::Font::Create();
    font->SetName("Caf\xE9");
    font->SetBold(true);
    bar.SetFont(font);
    Put(B::IdGroupForeColor, Variant(0x0000FF));
    const ole::Ptr<CGroups> groups = bar.GetGroups();
    groups->At(1)->LetTag(Variant("\xFF"));
    const ole::Ptr<CGroup> second = groups->Add("Second");
    // An error value comes back as its number, read with AsI4 below. The Collection tag of the
    // third group is an object of no stored class and comes back as Nothing.
    second->LetTag(Variant::FromError(5));
    // The key "k" is plain text. A key the bag cannot store is refused when it is set, so it
    // cannot take part in the save.
    second->GetButtons()->Add("b\xE9", Bitmap(), "t\xE9", "p\xE9", "k")->LetTag(Variant("\xFF"));
    groups->Add("Third")->LetTag(Variant(ole::Collection::Create()));

    KSButtonBar& loaded = Reload();
    const std::vector<ole::Error> errors = ole::TakeReportedErrors();
    // Five kinds of refused value go into the save, yet exactly one error is expected, and it is
    // ERR_INVALID_CALL.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Number(), ole::ERR_INVALID_CALL);
    // Each lone high byte comes back as two bytes, as the expected strings show. Letters without
    // such bytes, such as the key "k", are unchanged.
    EXPECT_EQ(loaded.GetCaption(), "caf\xC3\xA9");
    EXPECT_EQ(loaded.GetFont()->Name(), "Caf\xC3\xA9");
    EXPECT_TRUE(loaded.GetFont()->Bold());
    EXPECT_EQ(loaded.GetGroupForeColor(), 0x0000FF);
    const ole::Ptr<CGroups> read = loaded.GetGroups();
    ASSERT_EQ(read->Count(), 3);
    EXPECT_EQ(read->At(1)->GetTag().AsString(), "\xC3\xBF");
    EXPECT_EQ(read->At(2)->GetTag().AsI4(), 5);
    EXPECT_TRUE(read->At(3)->GetTag().IsNothing());
    ASSERT_EQ(read->At(2)->GetButtons()->Count(), 1);
    const ole::Ptr<CButton> button = read->At(2)->GetButtons()->At(1);
    EXPECT_EQ(button->GetCaption() + button->GetTooltipText() + button->GetPrompt() +
                  button->GetKey() + button->GetTag().AsString(),
              "b\xC3\xA9t\xC3\xA9p\xC3\xA9k\xC3\xBF");
}

// Text read as raw bytes from a stored bag is saved as the nearest text too.
TEST_F(PersistenceTest, TextReadAsBytesFromAStoredBagIsSavedAsTheNearest) {
    // The first caption is stored as raw bytes, one of which cannot stand alone as UTF-8. The
    // second caption is ordinary text.
    Load({{"GroupCount", Variant(2)},
          {"GRP1Caption", Variant::FromBytes({'c', 0xFF})},
          {"GRP2Caption", Variant("Second")}});
    const ole::Ptr<CGroups> groups = Reload().GetGroups();
    // The single report comes from the save that Reload makes. There the caption read from bytes
    // is converted into text the bag takes.
    EXPECT_EQ(ole::TakeReportedErrors().size(), 1U);
    ASSERT_EQ(groups->Count(), 2);
    EXPECT_EQ(groups->At(1)->GetCaption(), "c\xC3\xBF");
    // The second group's caption is untouched by the conversion of the first.
    EXPECT_EQ(groups->At(2)->GetCaption(), "Second");
}

// A font set to Nothing is stored as Nothing in the bytes a container keeps, not as an empty
// picture that loads as the container's font.
TEST_F(PersistenceTest, FontSetToNothingComesBackThroughTheStoredBytes) {
    HostBar();
    // PutRef assigns the font by reference, so Nothing reaches the property itself rather than
    // being converted to an empty font.
    PutRef(B::IdFont, Variant::Nothing());
    // A null pointer after Reload shows that Nothing was read back as Nothing. Loading the
    // container's font in its place would give a non-null pointer.
    EXPECT_FALSE(Reload().GetFont());
    EXPECT_TRUE(ole::TakeReportedErrors().empty());
}

// The stored form's version: 2 only where Nothing must be told apart from an empty picture, so
// a bar the host never gave Nothing opens in a reader of the first version.
TEST_F(PersistenceTest, OnlyABarHoldingNothingIsStoredInTheSecondVersion) {
    const struct {
        const char* what;
        std::function<void(KSButtonBar&)> change;
        uint16_t version;
    } cases[] = {
        {"new bar", [](KSButtonBar&) {}, 1},
        {"button picture none",
         [](KSButtonBar& bar) {
             // A button whose picture is removed holds no picture, which is not Nothing for the
             // stored form. The bar stays at version 1.
             bar.GetActiveGroup()->GetButtons()->Add("b", Bitmap())->SetPicture(nullptr);
         },
         1},
        {"font Nothing", [](KSButtonBar& bar) { bar.SetFont(nullptr); }, 2},
    };
    for (const auto& c : cases) {
        // Each case hosts a new bar and unloads it at the end. One case's change never carries
        // into the next.
        c.change(HostBar());
        const std::vector<uint8_t> bytes = forms::test::TestHost::Save(*m_extender)->ToBytes();
        // The version is read from bytes 4 and 5, so at least seven bytes must exist before they
        // are indexed.
        ASSERT_GT(bytes.size(), 6U);
        // The version is little-endian: bytes 0x02 and 0x00 give 2.
        EXPECT_EQ(bytes[4] | bytes[5] << 8, c.version) << c.what;
        Unload();
    }
}

// Black is 0, the value a colour holds before its bar is set up: saved and loaded, each colour
// still reaches the boxes and the bars it paints.
TEST_F(PersistenceTest, EveryColourSetToBlackComesBackAndPaints) {
    const ole::DISPID colours[] = {B::IdButtonBackColor,
                                   B::IdButtonPictureMaskColor,
                                   B::IdButtonForeColor,
                                   B::IdGroupBackColor,
                                   B::IdGroupForeColor,
                                   B::IdHighlightedButtonBackColor,
                                   B::IdHighlightedButtonForeColor,
                                   B::IdSelectedButtonBackColor,
                                   B::IdSelectedButtonForeColor,
                                   B::IdGroupGradientColor,
                                   B::IdButtonGradientColor};
    HostBar();
    // Every colour is put to 0. A colour left at a value from before set-up would be
    // indistinguishable from one that was loaded.
    for (const ole::DISPID id : colours)
        Put(id, Variant(0));
    KSButtonBar& bar = Reload();
    for (const ole::DISPID id : colours)
        EXPECT_EQ(ole::CLng(Get(id)), 0) << id;
    // The three boxes must take their back colours from the loaded settings, not only store them.
    EXPECT_EQ(bar.ButtonsBox()->BackColor(), 0);
    EXPECT_EQ(bar.UpperGroupsBox()->BackColor(), 0);
    EXPECT_EQ(bar.LowerGroupsBox()->BackColor(), 0);
    // The host is shown and the upper box repainted before reading its window. The pixel at x 4,
    // halfway down the group bar, must then be painted black.
    m_host->Show();
    bar.UpperGroupsBox()->Refresh();
    const win::WindowDc dc(bar.UpperGroupsBox()->Window());
    EXPECT_EQ(win::GetPixel(dc.Get(), 4, bar.Layout().groupBarHeight / 2), 0U);
}

TEST_F(PersistenceTest, MissingAndWrongTypedEntriesReadAsTheirDefaults) {
    // Each entry holds a type its property cannot take, or Null. GroupCount is text that still
    // reads as a number, and GRP1 stores no caption at all.
    KSButtonBar& bar = Load({
        {"ButtonBackColor", Variant("red")},
        {"ShowCaptionBar", Variant::Null()},
        {"Font", Variant(3)},
        {"GroupCount", Variant("2")},
        {"GRP1IsCurrent", Variant("yes")},
        {"GRP2Caption", Variant::Null()},
        {"GRP2IsCurrent", Variant(true)},
        {"GRP2Visible", Variant("maybe")},
        {"GRP2ButtonCount", Variant(1)},
        {"GRP2BTN1Picture", Variant(12)},
    });
    // Wrong types and missing entries fall back silently; nothing is reported.
    EXPECT_EQ(ole::TakeReportedErrors().size(), 0U);
    // The text "red" is not taken, and the colour keeps its default value.
    EXPECT_EQ(bar.GetButtonBackColor(), static_cast<int32_t>(0x80000011U));
    EXPECT_FALSE(bar.GetShowCaptionBar());
    // The text "2" is read as the number 2. Both groups are made, and each one without a usable
    // caption is called "General".
    ASSERT_EQ(bar.GetGroups()->Count(), 2);
    EXPECT_EQ(bar.GetGroups()->At(1)->GetCaption(), "General");
    EXPECT_EQ(bar.GetGroups()->At(2)->GetCaption(), "General");
    // "yes" does not mark group 1 current, while true marks group 2. The number 12 stored as a
    // picture gives no picture.
    EXPECT_EQ(bar.GetActiveGroup(), bar.GetGroups()->At(2));
    EXPECT_EQ(ActiveGroup()->GetButtons()->At(1)->GetPicture(), nullptr);
}

// A stored key the bar cannot take (taken already, in a bag written elsewhere, or text that is
// not UTF-8) loads its group or button without it: the rest of the bar loads, and the load
// reports the first refusal once.
TEST_F(PersistenceTest, AKeyTheBarCannotTakeLoadsItsItemWithoutIt) {
    const Variant picture{ole::Ptr<ole::Object>(Bitmap())};
    // "K" matches the taken "k" except for case, and "B" likewise matches "b". Both are refused as
    // duplicates. GRP3Key holds bytes that are not UTF-8. " k " differs from "k" by its spaces and
    // is accepted.
    KSButtonBar& bar = Load({{"GroupCount", Variant(4)},
                             {"GRP1Key", Variant("k")},
                             {"GRP1IsCurrent", Variant(true)},
                             {"GRP1ButtonCount", Variant(2)},
                             {"GRP1BTN1Key", Variant("b")},
                             {"GRP1BTN1Picture", picture},
                             {"GRP1BTN2Key", Variant("B")},
                             {"GRP1BTN2Picture", picture},
                             {"GRP2Key", Variant("K")},
                             {"GRP2Caption", Variant("Second")},
                             {"GRP3Key", Variant::FromBytes({'g', 0xE9})},
                             {"GRP4Key", Variant(" k ")}});
    const std::vector<ole::Error> errors = ole::TakeReportedErrors();
    // Three keys are refused, but only the first refusal is reported.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Description(), "Duplicate key specified.");
    const ole::Ptr<CGroups> groups = bar.GetGroups();
    ASSERT_EQ(groups->Count(), 4);
    // Groups 2 and 3 load with empty keys. Their other entries still load, as GRP2's caption
    // shows.
    EXPECT_EQ(groups->At(1)->GetKey() + "|" + groups->At(2)->GetKey() + "|" +
                  groups->At(3)->GetKey() + "|" + groups->At(4)->GetKey(),
              "k||| k ");
    EXPECT_EQ(groups->At(2)->GetCaption(), "Second");
    const ole::Ptr<CButtons> buttons = groups->At(1)->GetButtons();
    ASSERT_EQ(buttons->Count(), 2);
    EXPECT_EQ(buttons->At(1)->GetKey() + "|" + buttons->At(2)->GetKey(), "b|");
}

TEST_F(PersistenceTest, WhichGroupIsActiveAfterLoading) {
    // No groups stored: the one group "General".
    Load({{"GroupCount", Variant(0)}});
    ASSERT_EQ(Bar().GetGroups()->Count(), 1);
    EXPECT_EQ(ActiveGroup()->GetCaption(), "General");
    EXPECT_EQ(ActiveGroup()->GetTooltipText(), "General");
    Unload();

    // Two marked current: the later one, each activation heard.
    Load({{"GroupCount", Variant(3)},
          {"GRP1IsCurrent", Variant(true)},
          {"GRP2Caption", Variant("B")},
          {"GRP2IsCurrent", Variant(true)}});
    EXPECT_EQ(ActiveGroup(), Bar().GetGroups()->At(2));
    // Both groups marked current are activated in turn, each raising ActiveGroupChanged. The later
    // one is left active.
    EXPECT_EQ(std::count(m_loadEvents.begin(), m_loadEvents.end(), "ActiveGroupChanged"), 2);
    Unload();

    // None marked: no active group, every bar below the button area, which shows its back
    // colour alone.
    Load({{"ButtonBackColor", Variant(0x123456)},
          {"GroupCount", Variant(2)},
          {"GRP1Caption", Variant("A")},
          {"GRP2Caption", Variant("B")}});
    EXPECT_EQ(ActiveGroup(), nullptr);
    // With no active group every group bar is placed below the button area, and none above it.
    EXPECT_EQ(Captions(Bar().UpperGroups()), std::vector<std::string>{});
    EXPECT_EQ(Captions(Bar().LowerGroups()), (std::vector<std::string>{"A", "B"}));
    m_host->Show();
    Bar().ButtonsBox()->Refresh();
    const win::WindowDc dc(Bar().ButtonsBox()->Window());
    // The button area is painted only with the loaded ButtonBackColor, read back exactly at pixel
    // (2,2).
    EXPECT_EQ(win::GetPixel(dc.Get(), 2, 2), 0x123456U);
}

TEST_F(PersistenceTest, ABagWithEveryGroupHiddenLoadsWithTheFirstShown) {
    Load({{"GroupCount", Variant(2)},
          {"GRP1Visible", Variant(false)},
          {"GRP2Visible", Variant(false)},
          {"GRP2IsCurrent", Variant(true)}});
    // With every group hidden, the first is shown again and made active, even though group 2 was
    // the one marked current.
    EXPECT_TRUE(Bar().GetGroups()->At(1)->GetVisible());
    EXPECT_EQ(ActiveGroup(), Bar().GetGroups()->At(1));
}

TEST_F(PersistenceTest, AHiddenCurrentGroupSavedAtDesignTimeLoadsInUserMode) {
    // Design mode lets a hidden group be made active. The saved bag therefore marks a hidden group
    // as current.
    KSButtonBar& bar = HostBar(HostMode::Design);
    const ole::Ptr<CGroup> hidden = bar.GetGroups()->Add("Hidden");
    bar.GetGroups()->Add("Shown");
    hidden->LetVisible(false);
    bar.SetActiveGroup(hidden);
    KSButtonBar& loaded = Reload(HostMode::User);
    EXPECT_EQ(ole::TakeReportedErrors().size(), 0U);
    ASSERT_EQ(loaded.GetGroups()->Count(), 3);
    // On a user-mode load the hidden current group is not used. The first group, the default one,
    // becomes active and is shown.
    EXPECT_EQ(ActiveGroup(), loaded.GetGroups()->At(1));
    EXPECT_TRUE(ActiveGroup()->GetVisible());
}

TEST_F(PersistenceTest, ARefusedValueFailsTheLoadButLeavesAWorkingBar) {
    // A size below 1, a count no saved bar can hold, and a button count beyond the stored buttons
    // (the first loads, the second was never saved), there after the only group, stored hidden
    // and current: the load still ends with a group showing and active.
    const std::pair<std::vector<std::pair<std::string, Variant>>, std::string> bags[] = {
        {{{"ButtonWidth", Variant(0)}, {"GroupCount", Variant(1)}}, "Invalid property value."},
        {{{"GroupCount", Variant(0x7FFFFFFF)}}, "Invalid property value."},
        {{{"GroupCount", Variant(1)},
          {"GRP1IsCurrent", Variant(true)},
          {"GRP1ButtonCount", Variant(0x7FFF)},
          {"GRP1BTN1Picture", Variant(ole::Ptr<ole::Object>(Bitmap()))}},
         "Invalid Picture type"},
        {{{"GroupCount", Variant(1)},
          {"GRP1Visible", Variant(false)},
          {"GRP1IsCurrent", Variant(true)},
          {"GRP1ButtonCount", Variant(1)}},
         "Invalid Picture type"}};
    // Each bag must fail its load with exactly one error of the given description. The bar must
    // still end with a visible active group, layout resumed and refresh unlocked.
    for (const auto& [entries, description] : bags) {
        KSButtonBar& bar = Load(entries);
        const std::vector<ole::Error> errors = ole::TakeReportedErrors();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_EQ(errors[0].Description(), description);
        ASSERT_NE(ActiveGroup(), nullptr);
        EXPECT_TRUE(ActiveGroup()->GetVisible());
        EXPECT_FALSE(bar.LayoutSuspended());
        EXPECT_FALSE(bar.GetLockRefresh());
        // Adding a button and finding its bottom edge below 0 fails the test. A positive edge
        // shows the bar lays out after the failed load.
        AddButtons(1);
        EXPECT_GT(ActiveGroup()->GetButtons()->At(1)->Bounds().bottom, 0);
        // At most two buttons: the one loaded before the failure, if any, plus the one just added.
        EXPECT_LE(ActiveGroup()->GetButtons()->Count(), 2);
        Unload();
    }
}

// A host may unload its form from an event the bar raises while it is set up or loaded: the rest
// of the set-up is dropped, without a crash or an error.
TEST_F(PersistenceTest, AHostMayUnloadTheBarFromAnEventOfItsLoading) {
    const ole::Ptr<ole::PropertyBag> bag = ole::PropertyBag::Create();
    const std::pair<std::string, Variant> entries[] = {
        {"GroupCount", Variant(2)},
        {"GRP1IsCurrent", Variant(true)},
        {"GRP1ButtonCount", Variant(2)},
        {"GRP1BTN1Picture", Variant(ole::Ptr<ole::Object>(Bitmap()))},
        {"GRP1BTN2Picture", Variant(ole::Ptr<ole::Object>(Bitmap()))}};
    // The bag is filled directly, with Missing as each default, so its entries are exactly these
    // five.
    for (const auto& [name, value] : entries)
        bag->WriteProperty(name, value, Variant::Missing());
    // The first run hosts with no bag, so only set-up runs. The others load the bag and unload on
    // a different event each time: a group added, the active group changed, or a button added.
    const std::pair<ole::DISPID, ole::PropertyBag*> runs[] = {{B::EvGroupAdded, nullptr},
                                                              {B::EvGroupAdded, bag.Get()},
                                                              {B::EvActiveGroupChanged, bag.Get()},
                                                              {B::EvButtonAdded, bag.Get()}};
    for (const auto& [event, stored] : runs) {
        // A new host and bar for each run, since the previous run's host was unloaded from inside
        // an event.
        m_host = std::make_unique<forms::test::TestHost>(HostMode::User);
        const ole::Ptr<KSButtonBar> bar =
            ole::PtrCast<KSButtonBar>(ole::ClassRegistry::Create(B::kProgId));
        ole::Ptr<ole::EventSink> sink = ole::EventSink::Create();
        // The handler unloads the whole host while the bar is still raising the event.
        sink->On(event, [this](std::span<Variant>) { m_host->Unload(); });
        const uint32_t cookie = ole::ConnectEvents(bar, sink);
        m_host->Host(bar, "Bar1", kBounds, stored);
        // Pumping messages lets any work posted during the aborted set-up run after the unload. A
        // crash or report from it would fail here.
        win::test::pump();
        EXPECT_TRUE(ole::TakeReportedErrors().empty()) << event;
        // The sink is disconnected with its cookie before the host is released.
        ole::DisconnectEvents(bar, cookie);
        m_host.reset();
    }
}

// Counts are read back as Integers, so a bar with more groups is refused (6) before anything is
// written, instead of being saved in a form that can never load.
TEST_F(PersistenceTest, ABarThatCouldNotLoadAgainIsNotSaved) {
    KSButtonBar& bar = HostBar();
    // Layout is suspended so that the 32767 adds are not each laid out.
    bar.LetLayoutSuspended(true);
    // With the default group the bar reaches 0x8000 groups, one more than an Integer can hold.
    for (int32_t i = 1; i <= 0x7FFF; ++i)
        bar.GetGroups()->Add("g");
    bar.LetLayoutSuspended(false);
    const ole::Ptr<ole::PropertyBag> bag = forms::test::TestHost::Save(*m_extender);
    const std::vector<ole::Error> errors = ole::TakeReportedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Number(), ole::ERR_OVERFLOW);
    // Empty for GroupCount, read with an Empty default, shows that no group count was written.
    EXPECT_TRUE(bag->ReadProperty("GroupCount", Variant()).IsEmpty());
}

} // namespace
} // namespace shelfstrip::test
