/*
 * Tests PropertyBag as callers see it. Names ignore case, and a value is stored only when it
 * differs from its default. The bag refuses some value types, and a save falls back to the nearest
 * storable form of each. Fonts are stored as copies, and Contents is a byte array that round trips
 * every storable type. Helpers build test images, list entry names in stored order and show a read
 * value as text. Contents and the bag's methods are also driven through late binding, so the
 * dispatch members are checked alongside the direct calls.
 */
#include "testsupport/CleanPlatform.h"
#include "testsupport/ErrorOf.h"

#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/collection/Collection.h"
#include "platform/ole/convert/Conversions.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/font/Font.h"
#include "platform/ole/picture/Picture.h"

#include <string>
#include <vector>

using namespace ole;
using testsupport::ErrorOf;

namespace {

// Missing as a default means there is none: the value is always stored, and reading an absent name
// gives Empty.
const Variant kNoDefault = Variant::Missing();

// Each pixel is opaque, with a colour taken from its index, so two images of one size hold the
// same pixels; for example pixel 2 is 0xFF020406.
Image Dots(int32_t width, int32_t height) {
    Image image{width, height, {}};
    for (int32_t i = 0; i < width * height; ++i) {
        image.pixels.push_back(0xFF000000u | static_cast<uint32_t>(i * 0x010203));
    }
    return image;
}

// Lists names in the bag's stored order, with the spelling of their first write, which is how the
// tests see in-place replacement and dropped entries.
std::vector<std::string> Names(const PropertyBag& bag) {
    std::vector<std::string> names;
    for (const auto& [name, value] : bag.Entries().Entries()) {
        names.push_back(name);
    }
    return names;
}

// "Nothing", a font's name, or the value as text.
std::string Shown(const Variant& value) {
    // Nothing is tested before IsObject, and any other object is taken to be a font, which holds
    // for every case below that reaches it.
    if (value.IsNothing())
        return "Nothing";
    if (value.IsObject())
        return PtrCast<Font>(value.AsObject())->Name();
    return CStr(value);
}

class PropertyBagTest : public testsupport::CleanPlatform {};

TEST_F(PropertyBagTest, NamesIgnoreCaseAndRewritingReplacesInPlace) {
    auto bag = PropertyBag::Create();
    bag->WriteProperty("ForeColor", Variant(int32_t{255}), kNoDefault);
    bag->WriteProperty("ToolTip", Variant("tip"), kNoDefault);
    bag->WriteProperty("Caption", Variant("c"), kNoDefault);
    EXPECT_EQ(bag->ReadProperty("Forecolor", kNoDefault).AsI4(), 255);
    EXPECT_EQ(bag->ReadProperty("TOOLTIP", Variant("x")).AsString(), "tip");

    // Rewriting under another case replaces the value but keeps the first spelling and position.
    bag->WriteProperty("Tooltip", Variant(int16_t{3}), kNoDefault);
    EXPECT_EQ(Names(*bag), (std::vector<std::string>{"ForeColor", "ToolTip", "Caption"}));
    EXPECT_EQ(bag->ReadProperty("ToolTip", kNoDefault).Type(), VT_I2);

    // Absent: the default when one is given, else Empty.
    EXPECT_EQ(bag->ReadProperty("Missing", Variant(int32_t{7})).AsI4(), 7);
    EXPECT_TRUE(bag->ReadProperty("Missing", kNoDefault).IsEmpty());
}

TEST_F(PropertyBagTest, ValueEqualToTheDefaultIsNotStored) {
    auto bag = PropertyBag::Create();
    bag->WriteProperty("A", Variant(int16_t{3}), Variant(3.0)); // equal across numeric types
    bag->WriteProperty("B", Variant(true), Variant(int32_t{-1}));
    bag->WriteProperty("C", Variant::Empty(), Variant(""));
    bag->WriteProperty("D", Variant("abc"), Variant("ABC"));   // text compares with case
    bag->WriteProperty("E", Variant::Null(), Variant::Null()); // Null equals nothing
    bag->WriteProperty("F", Variant(int32_t{1}), kNoDefault);
    // Of the six entries only D, E and F are kept, because A, B and C each equal their default.
    EXPECT_EQ(Names(*bag), (std::vector<std::string>{"D", "E", "F"}));

    // Writing the default over a stored value drops it, so reading gives the default again.
    bag->WriteProperty("f", Variant(int32_t{0}), Variant(int32_t{0}));
    // The lowercase write still reached F: a value equal to its default removes the stored entry
    // rather than storing it again.
    EXPECT_EQ(Names(*bag), (std::vector<std::string>{"D", "E"}));
    EXPECT_EQ(bag->ReadProperty("F", Variant(int32_t{0})).AsI4(), 0);

    // Fonts by their attributes, pictures when both are none or the same object.
    const auto font = Font::Create();
    // A new font with default attributes equals another new one, a picture equals itself, and
    // Nothing and an empty picture equal each other both ways.
    bag->WriteProperty("Font", Variant(font), Variant(Font::Create()));
    const auto picture = Picture::FromImage(Dots(2, 2), PICTYPE_BITMAP);
    bag->WriteProperty("Same", Variant(picture), Variant(picture));
    bag->WriteProperty("None", Variant::Nothing(), Variant(Picture::CreateEmpty()));
    bag->WriteProperty("Empty", Variant(Picture::CreateEmpty()), Variant::Nothing());
    const auto metafile = Picture::FromMetafile(PICTYPE_METAFILE, 100, 100);
    bag->WriteProperty("Metafile", Variant(metafile), Variant(metafile));
    EXPECT_EQ(Names(*bag), (std::vector<std::string>{"D", "E"}));

    // Making the font bold breaks its equality with a fresh font. A second bitmap built from
    // identical pixels is still a different object, so it is stored.
    font->SetBold(true);
    bag->WriteProperty("Font", Variant(font), Variant(Font::Create()));
    bag->WriteProperty("Other", Variant(Picture::FromImage(Dots(2, 2), PICTYPE_BITMAP)),
                       Variant(picture));
    bag->WriteProperty("Picture", Variant(picture), Variant::Nothing());
    // A metafile picture is no empty one, and another of the same size is another picture.
    bag->WriteProperty("Meta", Variant(metafile), Variant(Picture::CreateEmpty()));
    bag->WriteProperty("Copy", Variant(Picture::FromMetafile(PICTYPE_METAFILE, 100, 100)),
                       Variant(metafile));
    EXPECT_EQ(Names(*bag),
              (std::vector<std::string>{"D", "E", "Font", "Other", "Picture", "Meta", "Copy"}));
}

TEST_F(PropertyBagTest, OnlyStorableValuesGetIn) {
    auto bag = PropertyBag::Create();
    bag->WriteProperty("Kept", Variant(int32_t{1}), kNoDefault);
    // A collection is an object the bag cannot store, so the write raises a type mismatch.
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("C", Variant(Collection::Create()), kNoDefault); }),
              ERR_TYPE_MISMATCH);
    // A value equal to its default is not stored, so nothing in it is refused: an object, text
    // that is not UTF-8, a font named so.
    const Variant collection(Collection::Create());
    const auto latin1 = Font::Create();
    latin1->SetName("Caf\xE9");
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("C", collection, collection); }), 0);
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("S", Variant("caf\xE9"), Variant("caf\xE9")); }), 0);
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("F", Variant(latin1), Variant(latin1->Clone())); }),
              0);
    // Eight-byte and unsigned four-byte integers and Missing are refused outright; what a save
    // stores for them instead is checked in the next test.
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("L", Variant::FromI8(1), kNoDefault); }),
              ERR_TYPE_MISMATCH);
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("U", Variant::FromUI4(1), kNoDefault); }),
              ERR_TYPE_MISMATCH);
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("M", Variant::Missing(), kNoDefault); }),
              ERR_TYPE_MISMATCH);
    // None of the refused or equal-to-default writes added an entry.
    EXPECT_EQ(Names(*bag), std::vector<std::string>{"Kept"});
}

// What a save stores for each value the bag refuses: the type and value it reads back as.
TEST_F(PropertyBagTest, NearestStorableOfEachRefusedValue) {
    const auto latin1 = Font::Create();
    latin1->SetName("Caf\xE9");
    latin1->SetBold(true);
    // Small integers widen to a larger signed type. Unsigned four-byte and eight-byte integers
    // become doubles, and an error code becomes I4. Any object other than a font becomes Nothing,
    // and text that is not UTF-8 reads back as valid UTF-8 with its valid parts unchanged.
    const struct {
        Variant value;
        VARTYPE type;
        std::string text;
    } cases[] = {
        {Variant("caf\xE9"), VT_BSTR, "caf\xC3\xA9"},
        {Variant("\xE2\x82\xAC\xFF\xC3"), VT_BSTR, "\xE2\x82\xAC\xC3\xBF\xC3\x83"},
        {Variant::FromI1(-3), VT_I2, "-3"},
        {Variant::FromUI2(65535), VT_I4, "65535"},
        {Variant::FromInt(-7), VT_I4, "-7"},
        {Variant::FromUI4(4000000000u), VT_R8, "4000000000"},
        {Variant::FromI8(-5), VT_R8, "-5"},
        {Variant::FromError(5), VT_I4, "5"},
        {Variant(Collection::Create()), VT_DISPATCH, "Nothing"},
        {Variant::FromUnknown(Collection::Create()), VT_DISPATCH, "Nothing"},
        {Variant(latin1), VT_DISPATCH, "Caf\xC3\xA9"},
        {Variant("kept"), VT_BSTR, "kept"},
    };
    // Each case goes through a real save and read, so the type checked is the one the bytes hold,
    // not only the one NearestStorable returns.
    for (const auto& c : cases) {
        const Variant nearest = BagEntries::NearestStorable(c.value);
        auto bag = PropertyBag::Create();
        bag->WriteProperty("V", nearest, kNoDefault);
        const Variant read = PropertyBag::FromBytes(bag->ToBytes())->ReadProperty("V", kNoDefault);
        EXPECT_EQ(read.Type(), c.type) << c.text;
        EXPECT_EQ(Shown(read), c.text);
    }
    // The fallback font is a copy that keeps bold and has only its name converted, while the
    // original still holds its Latin-1 name.
    const Ptr<Font> font = PtrCast<Font>(BagEntries::NearestStorable(Variant(latin1)).AsObject());
    EXPECT_TRUE(font->Bold());
    EXPECT_EQ(latin1->Name(), "Caf\xE9");
}

TEST_F(PropertyBagTest, FontsAreStoredAsCopies) {
    auto bag = PropertyBag::Create();
    const auto font = Font::Create();
    font->SetName("Tahoma");
    bag->WriteProperty("Font", Variant(font), kNoDefault);
    // Changed after the write, so a stored reference would show the new name.
    font->SetName("Changed after writing");

    const Ptr<Font> first = PtrCast<Font>(bag->ReadProperty("Font", kNoDefault).AsObject());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Tahoma");
    first->SetName("Changed after reading");
    // Each read hands out a new copy, so changing one read reaches neither the bag nor the next
    // read.
    const Ptr<Font> second = PtrCast<Font>(bag->ReadProperty("Font", kNoDefault).AsObject());
    EXPECT_EQ(second->Name(), "Tahoma");
    EXPECT_FALSE(Is(first, second));
}

TEST_F(PropertyBagTest, ContentsRoundTripsEveryStorableType) {
    auto bag = PropertyBag::Create();
    const auto font = Font::Create();
    font->SetName("Courier New");
    font->SetSize(Currency{123456});
    font->SetWeight(600);
    font->SetCharset(204);
    font->SetUnderline(true);
    font->SetStrikethrough(true);
    const auto bitmap = Picture::FromImage(Dots(3, 2), PICTYPE_BITMAP);
    const auto icon = Picture::FromImage(Dots(2, 3), PICTYPE_ICON);
    const auto metafile = Picture::FromMetafile(PICTYPE_METAFILE, 1270, 635);
    const auto enhanced = Picture::FromMetafile(PICTYPE_ENHMETAFILE, 2001, 999);
    auto inner = PropertyBag::Create();
    inner->WriteProperty("Inner", Variant("nested"), kNoDefault);

    // Holds one value per storable type, with extremes such as the lowest I2 and I4, a large
    // negative Currency, empty text and an empty byte array, so the round trip shows that no type
    // narrows or loses range.
    const std::vector<std::pair<std::string, Variant>> values = {
        {"Empty", Variant::Empty()},
        {"Null", Variant::Null()},
        {"I2", Variant(int16_t{-32768})},
        {"I4", Variant(int32_t{-2147483647 - 1})},
        {"R4", Variant(3.25f)},
        {"R8", Variant(-1.0e300)},
        {"CY", Variant(Currency{-922337203685477580})},
        {"Date", Variant::FromDate(45292.75)},
        {"Text", Variant("\xE2\x82\xAC and \"quotes\"")},
        {"EmptyText", Variant("")},
        {"True", Variant(true)},
        {"False", Variant(false)},
        {"Byte", Variant(uint8_t{255})},
        {"Bytes", Variant::FromBytes({0, 1, 254, 255})},
        {"NoBytes", Variant::FromBytes({})},
        {"Nested", inner->Contents()},
        {"Font", Variant(font)},
        {"Bitmap", Variant(bitmap)},
        {"Icon", Variant(icon)},
        {"EmptyPicture", Variant(Picture::CreateEmpty())},
        {"Metafile", Variant(metafile)},
        {"Enhanced", Variant(enhanced)},
    };
    for (const auto& [name, value] : values) {
        bag->WriteProperty(name, value, kNoDefault);
    }

    auto copy = PropertyBag::Create();
    // Contents is moved through late binding, which checks the dispatch getter and setter as well
    // as the byte form.
    LetProperty(Variant(copy), "Contents", GetProperty(Variant(bag), "Contents"));
    ASSERT_EQ(Names(*copy), Names(*bag));
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name);
        const Variant read = copy->ReadProperty(name, kNoDefault);
        ASSERT_EQ(read.Type(), value.Type());
        // Objects come back as new objects, so they are compared by attributes or image below
        // rather than by identity.
        if (!value.IsObject()) {
            EXPECT_TRUE(read.IsIdenticalTo(value));
        }
    }
    const auto readFont = PtrCast<Font>(copy->ReadProperty("Font", kNoDefault).AsObject());
    EXPECT_TRUE(readFont->SameAttributes(*font));
    // Bold follows the weight: 600 was set and bold never was, yet the font reads back bold.
    EXPECT_TRUE(readFont->Bold());
    const auto readBitmap = PtrCast<Picture>(copy->ReadProperty("Bitmap", kNoDefault).AsObject());
    // The bitmap comes back as a new object holding the same image.
    EXPECT_FALSE(Is(readBitmap, bitmap));
    EXPECT_TRUE(readBitmap->SameImage(*bitmap));
    const auto readIcon = PtrCast<Picture>(copy->ReadProperty("Icon", kNoDefault).AsObject());
    EXPECT_TRUE(readIcon->SameImage(*icon));
    EXPECT_EQ(readIcon->Width(), icon->Width());
    // Both metafile kinds keep their type and size through the bytes.
    for (const auto& original : {metafile, enhanced}) {
        const auto read = PtrCast<Picture>(
            copy->ReadProperty(original->Type() == PICTYPE_METAFILE ? "Metafile" : "Enhanced",
                               kNoDefault)
                .AsObject());
        EXPECT_TRUE(read->SameImage(*original));
        EXPECT_EQ(read->Type(), original->Type());
        EXPECT_EQ(read->Width(), original->Width());
        EXPECT_EQ(read->Height(), original->Height());
    }
    const auto readEmpty =
        PtrCast<Picture>(copy->ReadProperty("EmptyPicture", kNoDefault).AsObject());
    EXPECT_TRUE(readEmpty && readEmpty->IsEmpty());
    // A nested bag is stored as the byte array its Contents returned and is read back with
    // FromBytes; its entry name still ignores case.
    const Variant nested = copy->ReadProperty("Nested", kNoDefault);
    EXPECT_EQ(
        PropertyBag::FromBytes(nested.AsBytes())->ReadProperty("inner", kNoDefault).AsString(),
        "nested");

    // Nothing comes back as Nothing, not as an empty picture.
    bag->WriteProperty("Nothing", Variant::Nothing(), kNoDefault);
    // Checked both in memory and after a round trip through the bytes.
    EXPECT_TRUE(bag->ReadProperty("Nothing", kNoDefault).IsNothing());
    EXPECT_TRUE(
        PropertyBag::FromBytes(bag->ToBytes())->ReadProperty("Nothing", kNoDefault).IsNothing());
}

TEST_F(PropertyBagTest, ContentsLetAcceptsOnlyByteArrays) {
    auto bag = PropertyBag::Create();
    bag->WriteProperty("A", Variant(int32_t{1}), kNoDefault);
    const Variant saved = bag->Contents();

    // An empty byte array and empty text both clear the bag, while any other string is refused,
    // even one spelling the magic.
    bag->SetContents(Variant::FromBytes({}));
    EXPECT_EQ(bag->Entries().Size(), 0u);
    bag->SetContents(saved);
    bag->SetContents(Variant(""));
    EXPECT_EQ(bag->Entries().Size(), 0u);

    bag->SetContents(saved);
    // Empty, non-empty text, a number and Null (through dispatch) are type mismatches, while a
    // short byte array fails parsing with 458.
    EXPECT_EQ(ErrorOf([&] { bag->SetContents(Variant::Empty()); }), ERR_TYPE_MISMATCH);
    EXPECT_EQ(ErrorOf([&] { bag->SetContents(Variant("PBG1")); }), ERR_TYPE_MISMATCH);
    EXPECT_EQ(ErrorOf([&] { bag->SetContents(Variant(int32_t{0})); }), ERR_TYPE_MISMATCH);
    EXPECT_EQ(ErrorOf([&] {
                  bag->SetContents(Variant::FromBytes({'P', 'B', 'G'}));
              }),
              ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ErrorOf([&] { LetProperty(Variant(bag), "Contents", Variant::Null()); }),
              ERR_TYPE_MISMATCH);
    // A failed let leaves the bag as it was.
    EXPECT_EQ(bag->ReadProperty("A", kNoDefault).AsI4(), 1);
}

TEST_F(PropertyBagTest, MembersThroughDispatch) {
    const Variant bag(PropertyBag::Create());
    std::vector<Variant> write{Variant("Caption"), Variant("Hello")};
    // With two arguments there is no default, so Caption is stored.
    CallMethod(bag, "WriteProperty", write);
    std::vector<Variant> writeDefault{Variant("Count"), Variant(int32_t{5}), Variant(int16_t{5})};
    // 5 as I4 equals a default of 5 as I2 across types, so Count is not stored, and the read below
    // returns its own default.
    CallMethod(bag, "WriteProperty", writeDefault);
    std::vector<Variant> read{Variant("caption")};
    EXPECT_EQ(CallMethod(bag, "ReadProperty", read).AsString(), "Hello");
    std::vector<Variant> readDefault{Variant("Count"), Variant(int32_t{5})};
    EXPECT_EQ(CallMethod(bag, "ReadProperty", readDefault).AsI4(), 5);
    // A collection is refused through dispatch with the same type mismatch as the direct call.
    std::vector<Variant> bad{Variant("X"), Variant(Collection::Create())};
    EXPECT_EQ(ErrorOf([&] { CallMethod(bag, "WriteProperty", bad); }), ERR_TYPE_MISMATCH);
    EXPECT_TRUE(GetProperty(bag, "Contents").IsBytes());
}

} // namespace
