/*
 * Tests the binary form that PropertyBag writes and BagFormat::Parse reads. It is a header of
 * magic text, a 16-bit version and a 32-bit entry count, then for each entry a 16-bit name length,
 * the name, a 16-bit variant type and a payload. Expected byte vectors pin the encoding field by
 * field. The Stored builder writes raw fields, so the tests can hand the parser headers, types and
 * payloads that PropertyBag itself would not produce. Every malformed input must raise
 * ERR_UNSUPPORTED_TYPE (458) from parsing, while text that is not UTF-8 is refused earlier, on
 * write, with ERR_INVALID_CALL.
 */
#include "testsupport/CleanPlatform.h"
#include "testsupport/ErrorOf.h"

#include "platform/base/ByteWriter.h"
#include "platform/ole/bag/BagFormat.h"
#include "platform/ole/bag/PropertyBag.h"
#include "platform/ole/font/Font.h"
#include "platform/ole/picture/Picture.h"

#include <string_view>
#include <vector>

using namespace ole;
using testsupport::ErrorOf;

namespace {

// Passing Missing as the default means there is none, so every write stores its value.
const Variant kNoDefault = Variant::Missing();

// Stored bytes built field by field, as the format describes them.
class Stored {
public:
    // Writes only the header. The count is not checked against the entries appended afterwards, so
    // a test can state more or fewer than it writes, and version lets tests try values the writer
    // never emits.
    explicit Stored(uint32_t count, uint16_t version = 1) {
        m_out.Text("PBG1");
        m_out.U16(version);
        m_out.U32(count);
    }
    // The length prefix is the name's byte count cut to 16 bits; returning *this lets
    // Name(...).Out() chain into the entry's type and payload.
    Stored& Name(std::string_view name) {
        m_out.U16(static_cast<uint16_t>(name.size()));
        m_out.Text(name);
        return *this;
    }
    base::ByteWriter& Out() { return m_out; }
    std::vector<uint8_t> Bytes() { return m_out.Take(); }

private:
    base::ByteWriter m_out;
};

// Gives the error number Parse raised, or 0 when it accepted the bytes, as Stored(0) shows.
int32_t ParseError(std::vector<uint8_t> bytes) {
    return ErrorOf([&] { BagFormat::Parse(bytes); });
}

// Holds one entry of each payload form, including a font and every picture type, so the truncation
// test cuts through each of them. With no Nothing in it, the bag is written as version 1.
std::vector<uint8_t> FullBag() {
    auto bag = PropertyBag::Create();
    bag->WriteProperty("I2", Variant(int16_t{1}), kNoDefault);
    bag->WriteProperty("Text", Variant("abc"), kNoDefault);
    bag->WriteProperty("Bool", Variant(true), kNoDefault);
    bag->WriteProperty("Cy", Variant(Currency{5}), kNoDefault);
    bag->WriteProperty("Bytes", Variant::FromBytes({9, 8}), kNoDefault);
    bag->WriteProperty("Font", Variant(Font::Create()), kNoDefault);
    bag->WriteProperty(
        "Pic", Variant(Picture::FromImage(Image{2, 1, {0xFF000000, 0xFFFFFFFF}}, PICTYPE_BITMAP)),
        kNoDefault);
    bag->WriteProperty("Icon", Variant(Picture::FromImage(Image{1, 1, {0xFF123456}}, PICTYPE_ICON)),
                       kNoDefault);
    bag->WriteProperty("None", Variant(Picture::CreateEmpty()), kNoDefault);
    bag->WriteProperty("Meta", Variant(Picture::FromMetafile(PICTYPE_METAFILE, 300, 200)),
                       kNoDefault);
    return bag->ToBytes();
}

class BagFormatTest : public testsupport::CleanPlatform {};

TEST_F(BagFormatTest, BytesFollowTheFormatExactly) {
    auto bag = PropertyBag::Create();
    bag->WriteProperty("A", Variant(int16_t{-2}), kNoDefault);
    bag->WriteProperty("Bo", Variant(true), kNoDefault);
    bag->WriteProperty("S", Variant("hi"), kNoDefault);
    bag->WriteProperty("N", Variant::Null(), kNoDefault);
    // Multi-byte fields are little-endian, as the I2 value -2 stored as 0xFE 0xFF shows. True is
    // stored as 0xFFFF, a string as a 32-bit byte length followed by its bytes, and Null as a type
    // with no payload.
    const std::vector<uint8_t> expected = {
        'P', 'B', 'G', '1', 1,  0,    4,    0,    0, 0,        // magic, version, count
        1,   0,   'A', 2,   0,  0xFE, 0xFF,                    // I2 -2
        2,   0,   'B', 'o', 11, 0,    0xFF, 0xFF,              // BOOL True
        1,   0,   'S', 8,   0,  2,    0,    0,    0, 'h', 'i', // BSTR
        1,   0,   'N', 1,   0,                                 // NULL
    };
    EXPECT_EQ(bag->ToBytes(), expected);

    auto fonts = PropertyBag::Create();
    const auto font = Font::Create();
    font->SetName("Ab");
    font->SetItalic(true);
    font->SetStrikethrough(true);
    fonts->WriteProperty("F", Variant(font), kNoDefault);
    // After type 9, a payload starting with 1 is a font: a 32-bit name length and the name, the
    // size in ten-thousandths as 64 bits, a 16-bit weight and charset, then one flags byte.
    const std::vector<uint8_t> expectedFont = {
        'P',  'B',  'G',  '1', 1,   0,   1, 0, 0, 0, 1, 0, 'F', 9, 0,
        1,                                     // font
        2,    0,    0,    0,   'A', 'b',       // name
        0x44, 0x42, 0x01, 0,   0,   0,   0, 0, // 8.25 as 82500
        0x90, 0x01, 0,    0,                   // weight 400, charset 0
        0x0A,                                  // italic | strikethrough
    };
    EXPECT_EQ(fonts->ToBytes(), expectedFont);

    auto pictures = PropertyBag::Create();
    pictures->WriteProperty("P", Variant(Picture::CreateEmpty()), kNoDefault);
    // Subtype 2 is a picture: a type byte, a 32-bit width and height, then a 32-bit image length
    // and the image bytes. An empty picture is all zeros.
    const std::vector<uint8_t> expectedPicture = {
        'P', 'B', 'G', '1', 1, 0, 1, 0, 0, 0, 1, 0, 'P', 9, 0,
        2,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,   0, // picture: type 0, 0 x 0, no bytes
    };
    EXPECT_EQ(pictures->ToBytes(), expectedPicture);
    auto metafiles = PropertyBag::Create();
    metafiles->WriteProperty("P", Variant(Picture::FromMetafile(PICTYPE_ENHMETAFILE, 300, 258)),
                             kNoDefault);
    // Metafiles carry only their size, here 300 as 44 1 0 0 and 258 as 2 1 0 0, and no image
    // bytes.
    const std::vector<uint8_t> expectedMetafile = {
        'P', 'B', 'G', '1', 1, 0, 1, 0, 0, 0, 1, 0, 'P', 9, 0, // header, name, VT_DISPATCH
        2,   4,   44,  1,   0, 0, 2, 1, 0, 0, 0, 0, 0,   0,    // type 4, 300 x 258, no bytes
    };
    EXPECT_EQ(metafiles->ToBytes(), expectedMetafile);
}

TEST_F(BagFormatTest, EveryTruncationRaises458) {
    const std::vector<uint8_t> full = FullBag();
    // The whole bag must parse, or the failures below would prove nothing.
    ASSERT_NO_THROW(BagFormat::Parse(full));
    // Every prefix fails, from zero bytes up to one short of the whole. A bag must end exactly at
    // its last payload, so one extra byte fails too.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        ASSERT_EQ(ParseError(std::vector<uint8_t>(full.begin(), full.begin() + length)),
                  ERR_UNSUPPORTED_TYPE);
    }
    auto longer = full;
    longer.push_back(0);
    EXPECT_EQ(ParseError(longer), ERR_UNSUPPORTED_TYPE);
}

TEST_F(BagFormatTest, CorruptFieldsRaise458) {
    // Header.
    EXPECT_EQ(ParseError({'P', 'B', 'G', '2', 1, 0, 0, 0, 0, 0}), ERR_UNSUPPORTED_TYPE);
    // Versions 3 and 0 are refused, and so is the wrong magic above; only versions 1 and 2 are
    // read.
    EXPECT_EQ(ParseError(Stored(0, 3).Bytes()), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(Stored(0, 0).Bytes()), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(Stored(0).Bytes()), 0);
    EXPECT_EQ(ParseError(Stored(1).Bytes()), ERR_UNSUPPORTED_TYPE); // fewer entries than counted
    // A count far beyond the entries present is refused.
    EXPECT_EQ(ParseError(Stored(0xFFFFFFFF).Bytes()), ERR_UNSUPPORTED_TYPE);

    // Builds a one-entry bag named X with the given type and raw payload bytes, so each case below
    // changes one thing.
    const auto one = [](uint16_t vt, std::initializer_list<uint8_t> payload) {
        Stored s(1);
        s.Name("X").Out().U16(vt);
        s.Out().Bytes(std::vector<uint8_t>(payload));
        return s.Bytes();
    };
    // A four-byte I4 is accepted. Eight-byte integers, unsigned four-byte ones and arrays other
    // than byte arrays are not types the format stores.
    EXPECT_EQ(ParseError(one(VT_I4, {1, 2, 3, 4})), 0);
    EXPECT_EQ(ParseError(one(VT_I8, {1, 2, 3, 4, 5, 6, 7, 8})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(one(VT_UI4, {1, 2, 3, 4})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(one(VT_ARRAY | VT_I2, {0, 0, 0, 0})), ERR_UNSUPPORTED_TYPE);
    // A boolean payload of 1 is refused. String and byte-array lengths that run past the end fail,
    // including 0xFFFFFFFF.
    EXPECT_EQ(ParseError(one(VT_BOOL, {1, 0})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(one(VT_BSTR, {5, 0, 0, 0, 'a'})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(one(VT_BSTR, {0xFF, 0xFF, 0xFF, 0xFF})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(one(VT_ARRAY | VT_UI1, {2, 0, 0, 0, 1})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(one(VT_DISPATCH, {0})), ERR_UNSUPPORTED_TYPE); // Nothing in version 1
    // 3 is not a known payload subtype.
    EXPECT_EQ(ParseError(one(VT_DISPATCH, {3})), ERR_UNSUPPORTED_TYPE);
    // Font flags: an unknown bit, or bold disagreeing with the weight.
    const auto font = [&](uint16_t weight, uint8_t flags) {
        return one(VT_DISPATCH,
                   {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(weight),
                    static_cast<uint8_t>(weight >> 8), 0, 0, flags});
    };
    // The lambda above lays out a font with an empty name and zero size, varying only the weight
    // and the flags byte, where value 1 is bold. Bold with weight 700 passes; 700 without bold,
    // 400 with bold and the unknown bit 0x10 are refused.
    EXPECT_EQ(ParseError(font(700, 1)), 0);
    EXPECT_EQ(ParseError(font(700, 0)), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(font(400, 1)), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(font(400, 0x10)), ERR_UNSUPPORTED_TYPE);
    // Pictures: unknown type, an empty one with content, an image that is not what the type
    // says, sizes that disagree with the image.
    const auto picture = [&](uint8_t type, int32_t width, int32_t height,
                             const std::vector<uint8_t>& image) {
        // Writes a picture payload field by field. The image length is taken from the vector, so
        // it always matches the bytes that follow.
        Stored s(1);
        s.Name("P").Out().U16(VT_DISPATCH);
        s.Out().U8(2);
        s.Out().U8(type);
        s.Out().I32(width);
        s.Out().I32(height);
        s.Out().U32(static_cast<uint32_t>(image.size()));
        s.Out().Bytes(image);
        return s.Bytes();
    };
    const auto bitmap = Picture::FromImage(Image{1, 1, {0xFF000000}}, PICTYPE_BITMAP);
    // 26 by 26 is the size this one-pixel bitmap's file bytes are accepted with; 27 by 26 below is
    // refused.
    const auto bmp = bitmap->ToFileBytes();
    EXPECT_EQ(ParseError(picture(1, 26, 26, bmp)), 0);
    // Metafiles by size alone: image bytes, no size or an unknown type are refused.
    EXPECT_EQ(ParseError(picture(2, 26, 26, {})), 0);
    // Types 2 and 4 are accepted with positive sizes and no image. They are refused with image
    // bytes or with a zero or negative size, and type 5 is unknown.
    EXPECT_EQ(ParseError(picture(4, 2001, 999, {})), 0);
    EXPECT_EQ(ParseError(picture(2, 26, 26, bmp)), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(4, 26, 26, {0})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(2, 0, 26, {})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(4, 26, -1, {})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(5, 26, 26, {})), ERR_UNSUPPORTED_TYPE);
    // An icon type given bitmap bytes, a bitmap whose size does not match, and a bitmap with no
    // bytes are all refused.
    EXPECT_EQ(ParseError(picture(3, 26, 26, bmp)), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(1, 27, 26, bmp)), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(1, 26, 26, {})), ERR_UNSUPPORTED_TYPE);
    // Type 0, the empty picture, is accepted only with a zero size and no bytes.
    EXPECT_EQ(ParseError(picture(0, 0, 0, bmp)), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(0, 1, 0, {})), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(picture(0, 0, 0, {})), 0);
    auto badBitmap = bmp;
    // The image bytes themselves are checked, not only the sizes around them.
    badBitmap[28] = 7; // bits per pixel
    EXPECT_EQ(ParseError(picture(1, 26, 26, badBitmap)), ERR_UNSUPPORTED_TYPE);

    // Text that is not UTF-8: a name, a string, a font name.
    Stored badName(1);
    // Names are checked as UTF-8 too, even for an Empty entry with no payload.
    badName.Name("A\xC3").Out().U16(VT_EMPTY);
    EXPECT_EQ(ParseError(badName.Bytes()), ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(ParseError(one(VT_BSTR, {2, 0, 0, 0, 0xC0, 0x80})), ERR_UNSUPPORTED_TYPE);
    // The font's name length is 1 and its one byte is 0xFF, while weight 400 and clear flags
    // agree, so only the name can fail.
    EXPECT_EQ(ParseError(one(VT_DISPATCH,
                             {1, 1, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0x90, 1, 0, 0, 0})),
              ERR_UNSUPPORTED_TYPE);

    // The same name twice, in any case.
    Stored twice(2);
    // Entry names compare without case, so Name and NAME clash.
    twice.Name("Name").Out().U16(VT_EMPTY);
    twice.Name("NAME").Out().U16(VT_EMPTY);
    EXPECT_EQ(ParseError(twice.Bytes()), ERR_UNSUPPORTED_TYPE);
}

// A bag holding Nothing is written as version 2, Nothing as subtype 0 with no payload; the first
// version's empty picture still reads as an empty picture.
TEST_F(BagFormatTest, NothingHasAFormOfItsOwnInVersionTwo) {
    // Holding Nothing raises the written version to 2, while the empty picture beside it keeps its
    // version-1 form.
    auto bag = PropertyBag::Create();
    bag->WriteProperty("N", Variant::Nothing(), kNoDefault);
    bag->WriteProperty("P", Variant(Picture::CreateEmpty()), kNoDefault);
    const std::vector<uint8_t> bytes = bag->ToBytes();
    const std::vector<uint8_t> expected = {
        'P', 'B', 'G', '1', 2, 0, 2, 0, 0, 0,                            // version 2, two entries
        1,   0,   'N', 9,   0, 0,                                        // Nothing
        1,   0,   'P', 9,   0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // empty picture
    };
    EXPECT_EQ(bytes, expected);
    const auto read = PropertyBag::FromBytes(bytes);
    // Both survive a round trip as distinct values: Nothing stays Nothing and the picture stays an
    // empty picture.
    EXPECT_TRUE(read->ReadProperty("N", kNoDefault).IsNothing());
    EXPECT_TRUE(PtrCast<Picture>(read->ReadProperty("P", kNoDefault).AsObject())->IsEmpty());
    // A version-2 header with no Nothing in it reads as well.
    Stored second(1, 2);
    second.Name("I").Out().U16(VT_I2);
    second.Out().I16(7);
    EXPECT_EQ(PropertyBag::FromBytes(second.Bytes())->ReadProperty("I", kNoDefault).AsI2(), 7);
}

// What the parser would refuse never gets in.
TEST_F(BagFormatTest, TextThatIsNotUtf8IsRefusedOnWrite) {
    auto bag = PropertyBag::Create();
    const auto font = Font::Create();
    // The font is given a broken name before the writes, because WriteProperty checks a font's
    // name as well as plain text and entry names.
    font->SetName("\xE2\x82");
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("S", Variant("a\xFF"), kNoDefault); }),
              ERR_INVALID_CALL);
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("\xED\xA0\x80", Variant(1), kNoDefault); }),
              ERR_INVALID_CALL);
    EXPECT_EQ(ErrorOf([&] { bag->WriteProperty("F", Variant(font), kNoDefault); }),
              ERR_INVALID_CALL);
    // None of the refused writes left an entry behind.
    EXPECT_EQ(bag->Entries().Size(), 0u);
}

TEST_F(BagFormatTest, FailedContentsLeaveTheBagAsItWas) {
    auto bag = PropertyBag::Create();
    bag->WriteProperty("Keep", Variant("me"), kNoDefault);
    // Flipping a middle byte and cutting three bytes off makes the contents invalid, so
    // SetContents must fail while the old entry survives intact.
    auto corrupt = FullBag();
    corrupt[corrupt.size() / 2] ^= 0xFF;
    corrupt.resize(corrupt.size() - 3);
    EXPECT_EQ(ErrorOf([&] { bag->SetContents(Variant::FromBytes(corrupt)); }),
              ERR_UNSUPPORTED_TYPE);
    // Reading back in another case finds the kept entry, and the count shows nothing was added.
    EXPECT_EQ(bag->ReadProperty("keep", kNoDefault).AsString(), "me");
    EXPECT_EQ(bag->Entries().Size(), 1u);
}

} // namespace
