/*
 * Checks the GDI font calls: the metrics of created fonts, how heights and face names map onto the
 * bundled families, and what a LOGFONT keeps. It also covers stock and stale font handles and the
 * font files chosen for each style. Tests select a font into the fixture's DC only around a
 * measurement, then select the stock system font back so the font can be deleted. MetricsOf and
 * FaceOf follow the same select, query and restore pattern. The last test works below GDI,
 * directly on font files and rasterised glyphs.
 */
#include "platform/win/text/Font.h"
#include "platform/base/TextCase.h"
#include "platform/tests/win/text/TextFixture.h"

#include <algorithm>

namespace texttest {

namespace {

TEXTMETRICA MetricsOf(HDC dc, HFONT font) {
    // Restoring the old selection leaves the DC as the caller had it.
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm;
    EXPECT_TRUE(GetTextMetricsA(dc, &tm));
    SelectObject(dc, old);
    return tm;
}

std::string FaceOf(HDC dc, HFONT font) {
    const HGDIOBJ old = SelectObject(dc, font);
    // Zero-filled so the result is a valid string even if nothing is written.
    char name[LF_FACESIZE] = {};
    GetTextFaceA(dc, LF_FACESIZE, name);
    SelectObject(dc, old);
    return name;
}

} // namespace

// An 11 px em (negative height) gives a 13 px cell: ascent 10 plus descent 3, with 13 - 11 = 2 of
// internal leading.
TEST_F(TextTest, MetricsFollowTheWindowsAscentAndDescent) {
    const HFONT font = MakeFont("DejaVu Sans", -11);
    const TEXTMETRICA tm = MetricsOf(Dc(), font);
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmAscent, 10);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmInternalLeading, 2);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    SelectObject(Dc(), font);
    // The average width equals the width of "x".
    EXPECT_EQ(tm.tmAveCharWidth, Extent("x").cx);
    // Extent height is the cell height whatever the characters, even for nothing.
    EXPECT_EQ(Extent("Qp").cy, 13);
    EXPECT_EQ(Extent("").cy, 13);
    EXPECT_EQ(Extent("").cx, 0);
    // Selects the stock font back before the delete, so the DC no longer holds the font.
    SelectObject(Dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST_F(TextTest, HeightRulesPickThePixelSize) {
    // 0 is the default size; a positive height is the largest cell not taller than asked.
    const HFONT byDefault = MakeFont("Arial", 0);
    const HFONT cell13 = MakeFont("Arial", 13);
    const HFONT cell14 = MakeFont("Arial", 14);
    const HFONT em12 = MakeFont("Arial", -12);
    EXPECT_EQ(MetricsOf(Dc(), byDefault).tmHeight, 13);
    EXPECT_EQ(MetricsOf(Dc(), cell13).tmHeight, 13);
    // A 13 px cell has an 11 px em, and a 14 px cell has a 12 px em. A request of -12 therefore
    // gives the same 14 px cell as a request of 14.
    EXPECT_EQ(MetricsOf(Dc(), cell13).tmHeight - MetricsOf(Dc(), cell13).tmInternalLeading, 11);
    EXPECT_EQ(MetricsOf(Dc(), cell14).tmHeight, 14);
    EXPECT_EQ(MetricsOf(Dc(), em12).tmHeight, 14);
    EXPECT_EQ(MetricsOf(Dc(), cell14).tmHeight - MetricsOf(Dc(), cell14).tmInternalLeading, 12);
    for (const HFONT font : {byDefault, cell13, cell14, em12}) {
        DeleteObject(font);
    }
}

TEST_F(TextTest, FaceNamesMapOntoDejaVuButReportTheRequest) {
    const HFONT sans = MakeFont("ms SANS serif", -11);
    const HFONT mono = MakeFont("Courier New", -11);
    const HFONT serif = MakeFont("times new roman", -11);
    const HFONT unknown = MakeFont("No Such Face", -11);
    // The face reported is the request as given, case included, even for a face that does not
    // exist.
    EXPECT_EQ(FaceOf(Dc(), sans), "ms SANS serif");
    EXPECT_EQ(FaceOf(Dc(), unknown), "No Such Face");
    // Mapping ignores case: COURIER goes to the monospaced family, Georgia to serif and Segoe UI
    // to sans.
    EXPECT_EQ(win::text::MapFaceName("COURIER"), win::text::FontFamily::SansMono);
    EXPECT_EQ(win::text::MapFaceName("Georgia"), win::text::FontFamily::Serif);
    EXPECT_EQ(win::text::MapFaceName("Segoe UI"), win::text::FontFamily::Sans);

    // The monospaced family has one advance for every character; the others do not.
    const auto widths = [&](HFONT font) {
        SelectObject(Dc(), font);
        const std::pair result{Extent("i").cx, Extent("W").cx};
        SelectObject(Dc(), GetStockObject(SYSTEM_FONT));
        return result;
    };
    EXPECT_EQ(widths(mono).first, widths(mono).second);
    EXPECT_LT(widths(sans).first, widths(sans).second);
    // Unknown faces use the sans family, so their widths match.
    EXPECT_EQ(widths(unknown), widths(sans));
    // TMPF_FIXED_PITCH is set for variable-pitch fonts and clear for fixed pitch, as in GDI.
    EXPECT_EQ(MetricsOf(Dc(), mono).tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    EXPECT_NE(MetricsOf(Dc(), sans).tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    // The high nibble holds the family, and serif faces report FF_ROMAN.
    EXPECT_EQ(MetricsOf(Dc(), serif).tmPitchAndFamily & 0xF0, FF_ROMAN);
    for (const HFONT font : {sans, mono, serif, unknown}) {
        DeleteObject(font);
    }
}

TEST_F(TextTest, LogFontIsKeptAsRequested) {
    LOGFONTA request;
    request.lfHeight = -15;
    request.lfWeight = FW_BOLD;
    request.lfItalic = 1;
    request.lfCharSet = SYMBOL_CHARSET;
    request.lfEscapement = 4500;
    // All 32 bytes are filled. The stored name keeps 31 of them and ends with a NUL.
    std::memset(request.lfFaceName, 'a', LF_FACESIZE); // no terminating NUL
    const HFONT font = CreateFontIndirectA(&request);
    ASSERT_TRUE(font);
    LOGFONTA back;
    ASSERT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(std::string(back.lfFaceName), std::string(31, 'a'));
    EXPECT_EQ(back.lfHeight, -15);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    // Unlike the other fields, the escapement is not stored unchanged.
    EXPECT_EQ(back.lfEscapement, 900);
    const TEXTMETRICA tm = MetricsOf(Dc(), font);
    EXPECT_EQ(tm.tmCharSet, SYMBOL_CHARSET);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_NE(tm.tmItalic, 0);
    // A null LOGFONT pointer fails instead of creating a font.
    EXPECT_FALSE(CreateFontIndirectA(nullptr));
    DeleteObject(font);
}

// A face name longer than a font holds, or read into a short buffer, is cut where a character
// starts.
TEST_F(TextTest, FaceNamesAreCutBetweenCharacters) {
    std::string face;
    for (int i = 0; i < 16; ++i)
        face += "\xC3\xA9";
    // 16 two-byte sequences make 32 bytes. A face holds 31 bytes, which would end mid-sequence, so
    // 30 bytes (15 sequences) are kept.
    std::string fifteen = face.substr(0, 30);
    LOGFONTA request{};
    // The same overlong name as 32 bytes with no NUL, for the CreateFontIndirectA path.
    std::memcpy(request.lfFaceName, face.data(), LF_FACESIZE); // no terminating NUL
    for (const HFONT font : {MakeFont(face.c_str(), -11), CreateFontIndirectA(&request)}) {
        LOGFONTA back;
        ASSERT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
        EXPECT_EQ(std::string(back.lfFaceName), fifteen);
        EXPECT_EQ(FaceOf(Dc(), font), fifteen);
        SelectObject(Dc(), font);
        // Four bytes leave room for three, which would split the second sequence. So only one
        // sequence and the NUL are written, and 2 is returned.
        char name[4] = {};
        EXPECT_EQ(GetTextFaceA(Dc(), sizeof name, name), 2);
        EXPECT_STREQ(name, "\xC3\xA9");
        SelectObject(Dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

// All three stock fonts share the default face, a 13 px cell and normal weight.
TEST_F(TextTest, StockFontsAreTheDefaultFace) {
    for (const int index : {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_VAR_FONT}) {
        const HFONT stock = HFONT(GetStockObject(index));
        ASSERT_TRUE(stock);
        EXPECT_EQ(FaceOf(Dc(), stock), "MS Sans Serif");
        const TEXTMETRICA tm = MetricsOf(Dc(), stock);
        EXPECT_EQ(tm.tmHeight, 13);
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    }
    // A new DC starts with the system font.
    EXPECT_EQ(GetCurrentObject(Dc(), OBJ_FONT), GetStockObject(SYSTEM_FONT));
}

TEST_F(TextTest, BoldAndItalicChangeTheGlyphs) {
    const HFONT regular = MakeFont("Arial", -11);
    const HFONT bold = MakeFont("Arial", -11, FW_BOLD);
    const HFONT semibold = MakeFont("Arial", -11, FW_SEMIBOLD);
    const HFONT medium = MakeFont("Arial", -11, FW_MEDIUM);
    const auto width = [&](HFONT font) {
        SelectObject(Dc(), font);
        const LONG cx = Extent("Hello world").cx;
        SelectObject(Dc(), GetStockObject(SYSTEM_FONT));
        return cx;
    };
    EXPECT_GT(width(bold), width(regular));
    // FW_SEMIBOLD draws as bold and FW_MEDIUM as regular.
    EXPECT_EQ(width(semibold), width(bold));
    EXPECT_EQ(width(medium), width(regular));
    for (const HFONT font : {regular, bold, semibold, medium}) {
        DeleteObject(font);
    }
}

TEST_F(TextTest, StaleFontsFallBackToTheStockFont) {
    // Baseline object count, used to show that the deleted font is really freed.
    const size_t objects = test::LiveGdiObjectCount();
    const HFONT big = MakeFont("Arial", -30);
    SelectObject(Dc(), big);
    DeleteObject(big); // deferred while selected
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(Dc(), &tm));
    // The deleted font still measures, and its cell is taller than its 30 px em.
    EXPECT_GT(tm.tmHeight, 30);
    SelectObject(Dc(), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(test::LiveGdiObjectCount(), objects) << "deleted once selected out";
    // A handle that names nothing draws with the stock font instead of failing.
    EXPECT_EQ(win::text::Font::Resolve(HFONT::FromValue(0x7FFFFFF0)).Metrics().tmHeight, 13);
    // A handle freed earlier also resolves to the stock font.
    EXPECT_EQ(win::text::Font::Resolve(big).FaceName(), "MS Sans Serif");
}

TEST_F(TextTest, FontListsOfferMappedFacesAndSizes) {
    // The face list includes requested names such as Arial and family names such as DejaVu Sans
    // Mono.
    const auto faces = ListFontFaces();
    for (const char* face : {"Arial", "Courier New", "MS Sans Serif", "DejaVu Sans Mono"}) {
        EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
    }
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end(), base::LessNoCase{}));
    const auto sizes = ListFontSizes();
    EXPECT_EQ(sizes.front(), 8);
    EXPECT_EQ(sizes.back(), 72);
}

} // namespace texttest

namespace texttest {

// FindFontFile picks a file by family, bold flag and italic flag. The bold sans file is a real
// bold, so it is not marked as synthesised.
TEST(FontFilesTest, StylesComeFromTheirOwnFilesOrAreSynthesised) {
    using win::text::FontFamily;
    const auto& regular = win::text::FindFontFile(FontFamily::Sans, false, false);
    const auto& bold = win::text::FindFontFile(FontFamily::Sans, true, false);
    const auto& italic = win::text::FindFontFile(FontFamily::Serif, false, true);
    const auto& mono = win::text::FindFontFile(FontFamily::SansMono, true, true);
    EXPECT_TRUE(regular.path.ends_with("DejaVuSans.ttf")) << regular.path;
    EXPECT_TRUE(bold.path.ends_with("DejaVuSans-Bold.ttf")) << bold.path;
    EXPECT_TRUE(italic.path.ends_with("DejaVuSerif-Italic.ttf")) << italic.path;
    EXPECT_TRUE(mono.path.ends_with("DejaVuSansMono-BoldOblique.ttf")) << mono.path;
    EXPECT_FALSE(bold.syntheticBold);

    // Without a bold file the regular one is emboldened: wider strokes, wider advances.
    win::text::FontFile emboldened = regular;
    emboldened.syntheticBold = true;
    win::text::FontFile slanted = regular;
    slanted.syntheticOblique = true;
    // All three faces must load at size 20 before their glyphs are compared.
    const auto plain = win::text::FontFace::Get(regular, 20);
    const auto heavy = win::text::FontFace::Get(emboldened, 20);
    const auto leaning = win::text::FontFace::Get(slanted, 20);
    ASSERT_TRUE(plain && heavy && leaning);
    // Counts the coverage entries that are exactly 1.
    const auto inked = [](const win::text::Glyph& glyph) {
        return std::count(glyph.coverage.begin(), glyph.coverage.end(), 1);
    };
    EXPECT_GT(inked(heavy->GlyphFor(U'l')), inked(plain->GlyphFor(U'l')));
    // Emboldening may widen the advance but does not narrow it.
    EXPECT_GE(heavy->Advance(U'l'), plain->Advance(U'l'));
    // A slanted 'l' leans right: its bitmap is wider than the upright stem.
    EXPECT_GT(leaning->GlyphFor(U'l').width, plain->GlyphFor(U'l').width);
    // Slanting changes the bitmap only, not the advance.
    EXPECT_EQ(leaning->Advance(U'l'), plain->Advance(U'l'));
}

} // namespace texttest
