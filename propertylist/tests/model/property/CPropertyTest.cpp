/*
 * Exercises a property of the collection both directly and through late-bound calls on a Variant
 * that holds it, with a ListStandIn as its owner and change listener. Each test starts from a
 * fresh list whose default property colours are two distinct fixed values, and the fixture
 * releases the collection before the list. The tests cover colour fallback, which lets reach the
 * list's change log, write-back to a Sizer source when it clamps, refuses, fails on read-back or
 * disappears, rebuilt boolean items, editor parameters, FormattedText for each editor type, and
 * category separator replacement.
 */
#include "propertylist/model/property/CProperties.h"
#include "propertylist/tests/model/property/ModelDoubles.h"
#include "propertylist/tests/support/ListStandIn.h"

#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/ResumeNext.h"
#include "platform/ole/event/EventSink.h"
#include "platform/ole/picture/Picture.h"
#include "testsupport/CleanPlatform.h"
#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

namespace attrgrid::test {
namespace {

using ole::Variant;

constexpr int32_t kBackDefault = static_cast<int32_t>(0x80000005);
constexpr int32_t kForeDefault = static_cast<int32_t>(0x80000008);

using testsupport::ErrorOf;

// The base SetUp runs before the list is built, and the base TearDown runs after both pointers are
// released, so the list and collection live inside the base fixture's span.
class CPropertyTest : public testsupport::CleanPlatform {
protected:
    void SetUp() override {
        CleanPlatform::SetUp();
        list = ListStandIn::Create();
        list->settings.propertyBackColor = kBackDefault;
        list->settings.propertyForeColor = kForeDefault;
        properties = list->properties;
    }
    void TearDown() override {
        properties.Reset();
        list.Reset();
        CleanPlatform::TearDown();
    }
    // Adds Width in category Position, starting at 100, bound to the given Sizer as its source,
    // with a number editor; key is a scratch string the tests never read.
    ole::Ptr<CProperty> AddWidth(const ole::Ptr<Sizer>& source, bool autoUpdate = true) {
        std::string key;
        return properties->Add("Width", Variant(100), "Position", key, source, autoUpdate,
                               shared::KSNumberEditor);
    }

    ole::Ptr<ListStandIn> list;
    ole::Ptr<CProperties> properties;
};

// Until a colour is set it reads back the list's default, and letting -1 returns it to that
// default. The log then holds two entries, one for 255 and one for -1.
TEST_F(CPropertyTest, ColoursFallBackOnTheOwnerAndOnZeroWithoutOne) {
    auto property = properties->Add("Caption", Variant("x"));
    const Variant host(property);
    EXPECT_EQ(ole::GetProperty(host, "BackColor").AsI4(), kBackDefault);
    EXPECT_EQ(ole::GetPropertyById(host, CProperty::IdForeColor).AsI4(), kForeDefault);
    ole::LetProperty(host, "BackColor", Variant(255));
    EXPECT_EQ(property->GetBackColor(), 255);
    ole::LetPropertyById(host, CProperty::IdBackColor, Variant(-1));
    EXPECT_EQ(property->GetBackColor(), kBackDefault);
    EXPECT_EQ(list->changed.size(), 2u);

    // A host keeps the property while the list and the collection go away.
    properties.Reset();
    // With no owner left, colours fall back to 0, yet lets made through the host still work and
    // FormattedText follows Value.
    list.Reset();
    EXPECT_EQ(property->GetBackColor(), 0);
    EXPECT_EQ(ole::GetProperty(host, "ForeColor").AsI4(), 0);
    ole::LetProperty(host, "Bold", Variant(true));
    EXPECT_TRUE(property->GetBold());
    ole::LetProperty(host, "Value", Variant("y"));
    EXPECT_EQ(property->GetValue().AsString(), "y");
    EXPECT_EQ(property->FormattedText(), "y");
}

// Bold let to the value it already has is not logged, while a Value let is logged even when the
// value is unchanged.
TEST_F(CPropertyTest, NotifiesOnlyVisibleChanges) {
    auto property = properties->Add("Caption", Variant("x"));
    const Variant host(property);
    ole::LetProperty(host, "Bold", Variant(false));
    EXPECT_TRUE(list->changed.empty()) << "Bold let to its current value";
    ole::LetProperty(host, "Value", Variant("x"));
    EXPECT_EQ(list->changed.size(), 1u) << "Value let always notifies";

    // The default dispatch id on the property itself renames it rather than setting Value; the
    // internal key keeps the original name behind an underscore.
    ole::LetPropertyById(host, ole::DISPID_VALUE, Variant("caption"));
    EXPECT_EQ(list->changed.size(), 2u);
    EXPECT_EQ(property->GetName(), "caption");
    EXPECT_EQ(property->GetInternalKey(), "_Caption");

    // None of the six lets that follow is logged, and each of the seven after them is logged once,
    // giving the count of 7.
    list->changed.clear();
    ole::LetProperty(host, "EditorType", Variant(int32_t{shared::KSDateEditor}));
    ole::LetProperty(host, "Tag", Variant(7));
    ole::LetProperty(host, "HelpFile", Variant("a.hlp"));
    ole::LetProperty(host, "HelpContext", Variant(3));
    ole::LetProperty(host, "EditorKey", Variant("k"));
    ole::LetProperty(host, "AutoUpdateSource", Variant(false));
    EXPECT_TRUE(list->changed.empty());
    ole::LetProperty(host, "Italic", Variant(true));
    ole::LetProperty(host, "ReadOnly", Variant(true));
    ole::LetProperty(host, "CustomDraw", Variant(true));
    ole::LetProperty(host, "Appearance", Variant(int32_t{ks3d}));
    ole::LetProperty(host, "Help", Variant("h"));
    ole::LetProperty(host, "Format", Variant("0.0"));
    ole::SetProperty(host, "Picture", Variant(ole::Picture::CreateEmpty()));
    EXPECT_EQ(list->changed.size(), 7u);

    // A listener that throws does not fail the change, and the fault is logged.
    list->onPropertyChanged = [](CProperty&) { ole::RaiseError(ole::ERR_INVALID_CALL); };
    EXPECT_NO_THROW(property->LetBold(true));
    EXPECT_TRUE(property->GetBold());
    // One skipped error is recorded, the one the listener raised. Taking them empties the record
    // for later checks.
    EXPECT_EQ(ole::TakeUnexpectedSkips().size(), 1u);
}

TEST_F(CPropertyTest, WritesBackToTheSourceAndKeepsWhatItReports) {
    auto source = Sizer::Create();
    auto width = AddWidth(source);
    const Variant host(width);

    // 5000 goes to the source, which clamps it to 1000, and the property keeps the value read back
    // from the source rather than the value it was given.
    ole::LetProperty(host, "Value", Variant(5000));
    EXPECT_EQ(width->GetValue().AsI4(), 1000) << "the clamped value read back";
    EXPECT_EQ(source->GetWidth(), 1000);
    EXPECT_EQ(list->changed.size(), 1u);

    // A refused value: the old value stays, nothing is notified, the source's error reaches the
    // caller unchanged.
    try {
        // A let by id takes the same write-back path as a let by name. The source's refusal comes
        // through with its own number and source text.
        ole::LetPropertyById(host, CProperty::IdValue, Variant(-5));
        ADD_FAILURE() << "the refusal was swallowed";
    } catch (const ole::Error& error) {
        EXPECT_EQ(error.Number(), 380);
        EXPECT_EQ(error.Source(), "Sizer");
    }
    EXPECT_EQ(width->GetValue().AsI4(), 1000);
    EXPECT_EQ(source->GetWidth(), 1000);
    EXPECT_EQ(list->changed.size(), 1u);

    // Without automatic update the source is left alone.
    width->LetAutoUpdateSource(false);
    width->LetValue(Variant(-5));
    EXPECT_EQ(source->GetWidth(), 1000);
    EXPECT_EQ(width->GetValue().AsI4(), -5);
}

TEST_F(CPropertyTest, ReadBackFailureAndObjectWriteBack) {
    auto source = Sizer::Create();
    std::string key;
    auto echo = properties->Add("Echo", Variant(1), "", key, source, true, shared::ksTextEditor);
    // The source accepts the write, but reading it back raises. The error reaches the caller, the
    // property keeps the value it was given, and no change is logged.
    EXPECT_EQ(ErrorOf([&] { echo->LetValue(Variant("new")); }), ole::ERR_INVALID_CALL);
    EXPECT_EQ(echo->GetValue().AsString(), "new") << "the source took it; only the read failed";
    EXPECT_TRUE(list->changed.empty());

    auto child =
        properties->Add("Child", Variant::Nothing(), "", key, source, true, shared::ksTextEditor);
    auto picture = ole::Picture::CreateEmpty();
    // Setting an object writes it back to the source, which counts it in childSets, and the
    // property then holds that same object.
    ole::SetProperty(Variant(child), "Value", Variant(picture));
    EXPECT_EQ(source->childSets, 1);
    EXPECT_TRUE(ole::Is(child->GetValue(), Variant(picture)));
    // Setting the object the property already holds skips both the write-back and the
    // notification, so childSets and the log stay at 1.
    child->SetValue(Variant(picture));
    EXPECT_EQ(source->childSets, 1) << "the object already held never reaches the source";
    EXPECT_EQ(list->changed.size(), 1u);

    // A plain put of an object to Value is a set, by reference.
    auto other = ole::Picture::CreateEmpty();
    Variant args[] = {Variant(other)};
    // A plain put with an object argument is treated as a set, so the object is written back by
    // reference and childSets reaches 2. A put-by-reference of a number raises a type mismatch
    // instead.
    child->Invoke(CProperty::IdValue, ole::DISPATCH_PROPERTYPUT, args);
    EXPECT_TRUE(ole::Is(child->GetValue(), Variant(other)));
    EXPECT_EQ(source->childSets, 2);
    Variant plain[] = {Variant(3)};
    EXPECT_EQ(
        ErrorOf([&] { child->Invoke(CProperty::IdValue, ole::DISPATCH_PROPERTYPUTREF, plain); }),
        ole::ERR_TYPE_MISMATCH);

    // Nothing over a plain value: the value becomes Nothing, silently, without write-back.
    auto width = AddWidth(source);
    list->changed.clear();
    // The source keeps 100 because Nothing is never written back over a plain value.
    width->SetValue(Variant::Nothing());
    EXPECT_TRUE(width->GetValue().IsNothing());
    EXPECT_TRUE(list->changed.empty());
    EXPECT_EQ(source->GetWidth(), 100);
}

TEST_F(CPropertyTest, SurvivesItsSourceAndAListClearedDuringWriteBack) {
    auto source = Sizer::Create();
    auto width = AddWidth(source);
    // The source's width setter clears the collection, which drops the collection's reference to
    // the property while LetValue is still running.
    source->onWidth = [&] { properties->Clear(); };
    // Only the collection holds the property; the setter empties it while the write-back runs.
    CProperty* const held = width.Get();
    // After this the collection is the property's only holder. The test still expects the write to
    // finish, reach the source and log "Width".
    width.Reset();
    held->LetValue(Variant(7));
    EXPECT_EQ(properties->Count(), 0);
    EXPECT_EQ(source->GetWidth(), 7);
    EXPECT_EQ(list->changed, std::vector<std::string>{"Width"});

    source->onWidth = nullptr;
    auto property = AddWidth(source);
    const Variant host(property);
    // Once its source is released, the property reports no source object, and -5 is stored without
    // a refusal.
    source.Reset();
    EXPECT_TRUE(property->GetSourceObject() == nullptr);
    EXPECT_TRUE(ole::GetObjectProperty(host, "SourceObject").IsNothing());
    list->changed.clear();
    ole::LetProperty(host, "Value", Variant(-5));
    EXPECT_EQ(property->GetValue().AsI4(), -5) << "a dead source is no source";
    EXPECT_EQ(list->changed.size(), 1u);
}

// The expected 4 fixes how many ListModified events are raised after connecting by the reads that
// follow, because each read of the items rebuilds the True and False entries.
TEST_F(CPropertyTest, BooleanItemsAreRebuiltOnEveryRead) {
    auto flag = properties->Add("Visible", Variant(true), "", shared::ksBooleanEditor);
    int modified = 0;
    auto sink = ole::EventSink::Create();
    sink->On(CListItems::ListModified, [&](std::span<Variant>) { ++modified; });
    const uint32_t cookie = ole::ConnectEvents(flag->GetListItems(), sink);
    const Variant host(flag);
    // The editor type reads back the same by name and by id.
    EXPECT_EQ(ole::GetProperty(host, "EditorType").AsI4(), shared::ksBooleanEditor);
    EXPECT_EQ(ole::GetPropertyById(host, CProperty::IdEditorType).AsI4(), shared::ksBooleanEditor);
    auto items = flag->GetListItems();
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Item(1)->GetText(), "True");
    EXPECT_EQ(items->Item(1)->GetValue().ValueType(), ole::VT_BOOL);
    EXPECT_TRUE(items->Item(1)->GetValue().AsBool());
    EXPECT_EQ(items->Item(2)->GetText(), "False");
    EXPECT_EQ(modified, 4);
    EXPECT_EQ(flag->FormattedText(), "True");
    EXPECT_EQ(flag->EditorTypeField(), shared::ksBooleanEditor);
    ole::DisconnectEvents(flag->GetListItems(), cookie);
}

TEST_F(CPropertyTest, EditorParametersIgnoreCaseAndBlanks) {
    auto file = properties->Add("Path", Variant("a"), "", shared::ksFileEditor);
    const Variant host(file);
    Variant args[] = {Variant(" filter "), Variant("*.txt")};
    // The parameter name is matched after trimming and without regard to case, so " filter " and
    // "FILTER" name the same entry.
    ole::CallMethod(host, "SetEditorParam", args);
    Variant read[] = {Variant("FILTER")};
    EXPECT_EQ(ole::CallMethodById(host, CProperty::IdGetEditorParam, read).AsString(), "*.txt");
    // An unknown name reads as an empty string rather than raising.
    EXPECT_EQ(file->GetEditorParam("InitialDir"), "");
    // Setting a name already present, even in a different case, raises a duplicate key error and
    // keeps the earlier value.
    EXPECT_EQ(ErrorOf([&] { file->SetEditorParam("Filter", "*.doc"); }), ole::ERR_DUPLICATE_KEY);
    EXPECT_EQ(file->GetEditorParam("filter"), "*.txt");
    // Empty and all-blank names are refused with the same error by both get and set.
    for (const char* name : {"", "   "}) {
        try {
            file->GetEditorParam(name);
            ADD_FAILURE() << "blank name accepted";
        } catch (const ole::Error& error) {
            EXPECT_EQ(error.Number(), static_cast<int32_t>(0x80040003));
            EXPECT_EQ(error.Description(), "Invalid key specified.");
            EXPECT_EQ(error.Source(), "Attrgrid");
        }
        EXPECT_EQ(ErrorOf([&] { file->SetEditorParam(name, "x"); }),
                  static_cast<int32_t>(0x80040003));
    }
}

// A numeric colour prints as &H, eight hex digits and &. 255 gives 000000FF, 4294967295 gives
// FFFFFFFF, and 2.5 rounds half-to-even to 2. Text passes through unchanged, 1e12 prints as a
// plain number, and Null gives an empty string.
TEST_F(CPropertyTest, FormattedTextOfEachEditor) {
    auto colour = properties->Add("Colour", Variant(255), "", shared::KSColorEditor);
    EXPECT_EQ(colour->FormattedText(), "&H000000FF&");
    colour->LetValue(Variant(static_cast<int32_t>(0x8000000F)));
    EXPECT_EQ(colour->FormattedText(), "&H8000000F&");
    colour->LetValue(Variant(4294967295.0));
    EXPECT_EQ(colour->FormattedText(), "&HFFFFFFFF&");
    colour->LetValue(Variant(2.5));
    EXPECT_EQ(colour->FormattedText(), "&H00000002&") << "half to even";
    colour->LetValue(Variant("abc"));
    EXPECT_EQ(colour->FormattedText(), "abc");
    colour->LetValue(Variant(1e12));
    EXPECT_EQ(colour->FormattedText(), "1000000000000");
    colour->LetValue(Variant::Null());
    EXPECT_EQ(colour->FormattedText(), "");
    colour->LetValue(Variant(255));
    // With a Format set, the format applies instead of the hex colour form, so 255 gives 255.00.
    colour->LetFormat("0.00");
    EXPECT_EQ(colour->FormattedText(), "255.00");

    // A list editor shows the text of the item whose value equals the property value numerically,
    // ignoring Format. No match, a text "2" or Null each give an empty string.
    auto choice = properties->Add("Choice", Variant(2), "", shared::KSListEditor);
    choice->GetListItems()->Add("one", Variant(1));
    choice->GetListItems()->Add("two", Variant(int16_t{2}));
    choice->LetFormat("0.00");
    EXPECT_EQ(choice->FormattedText(), "two") << "16-bit item value matches numerically";
    choice->LetValue(Variant(3));
    EXPECT_EQ(choice->FormattedText(), "");
    choice->LetValue(Variant("2"));
    EXPECT_EQ(choice->FormattedText(), "") << "text never equals a number";
    choice->LetValue(Variant::Null());
    EXPECT_EQ(choice->FormattedText(), "");

    // Both Nothing and an empty picture show "(none)", while a picture holding a bitmap shows
    // "(Picture)".
    auto picture = properties->Add("Icon", Variant::Nothing(), "", shared::ksPictureEditor);
    EXPECT_EQ(ole::GetProperty(Variant(picture), "FormattedText").AsString(), "(none)");
    picture->SetValue(Variant(ole::Picture::CreateEmpty()));
    EXPECT_EQ(picture->FormattedText(), "(none)");
    ole::Image pixels{1, 1, {0xFF0000FFu}};
    picture->SetValue(Variant(ole::Picture::FromImage(pixels, ole::PICTYPE_BITMAP)));
    EXPECT_EQ(picture->FormattedText(), "(Picture)");

    auto plain = properties->Add("Text", Variant::Null());
    EXPECT_EQ(plain->FormattedText(), "");
    plain->LetValue(Variant(1.5));
    EXPECT_EQ(plain->FormattedText(), "1.5");
    // An object without a default member gives an empty text instead of an error.
    plain->SetValue(Variant(Sizer::Create()));
    EXPECT_EQ(plain->FormattedText(), "");
}

// Replacement matches case exactly, so "POS" leaves both "Position" and "posX" alone, and the
// by-id read returns the replaced text.
TEST_F(CPropertyTest, CategorySeparatorIsReplacedCaseSensitively) {
    auto property = properties->Add("Left", Variant(1), "Layout|Position|posX");
    property->ReplaceCategorySeparator("|", "\\");
    EXPECT_EQ(property->GetCategory(), "Layout\\Position\\posX");
    property->ReplaceCategorySeparator("POS", "x");
    EXPECT_EQ(property->GetCategory(), "Layout\\Position\\posX");
    EXPECT_EQ(ole::GetPropertyById(Variant(property), CProperty::IdCategory).AsString(),
              "Layout\\Position\\posX");
}

} // namespace
} // namespace attrgrid::test
