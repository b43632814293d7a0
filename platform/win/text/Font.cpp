/*
 * Turns a LOGFONTA request into a Font. The face name is cut to a whole-character prefix and
 * mapped to a family, and weight and italic pick the font file. The height becomes pixels per em,
 * and a FontFace for that size supplies the TEXTMETRICA fields. Resolve turns any HFONT into a
 * usable Font, falling back to the stock system font and then to a built-in default. Underline and
 * strike-out positions and line thickness are derived from the size and metrics.
 */
#include "platform/win/text/Font.h"

#include "platform/base/Rounding.h"
#include "platform/base/Utf8.h"
#include "platform/win/WinConstants.h"
#include "platform/win/gdi/detail/GdiObjects.h"

#include <algorithm>
#include <cstring>

namespace win::text {

namespace {

constexpr int kDefaultPpem = 11;
// Beyond this a glyph bitmap stops being a sensible thing to cache.
constexpr int kMaxPpem = 1000;

int CellHeight(const FontFile& file, int ppem) {
    // Without cell metrics for this size, the cell height is taken to equal ppem.
    int ascent = 0;
    int descent = 0;
    if (!FontFace::CellMetrics(file, ppem, &ascent, &descent)) {
        return ppem;
    }
    return ascent + descent;
}

// lfHeight > 0 asks for a cell height: the largest size whose cell is not taller.
int PpemForCellHeight(const FontFile& file, int cellHeight) {
    // The search runs upward from 1, so the result is at least 1 even when ppem 1's cell is
    // already taller, and at most kMaxPpem. If ppem 12 has a 14-pixel cell and ppem 13 a 16-pixel
    // one, a request for 15 gives 12.
    int ppem = 1;
    while (ppem < kMaxPpem && CellHeight(file, ppem + 1) <= cellHeight) {
        ++ppem;
    }
    return ppem;
}

BYTE FamilyBits(FontFamily family) {
    switch (family) {
    case FontFamily::Serif:
        return FF_ROMAN;
    case FontFamily::SansMono:
        return FF_MODERN;
    case FontFamily::Sans:
        break;
    }
    return FF_SWISS;
}

} // namespace

std::unique_ptr<Font> Font::Create(const LOGFONTA& request) {
    return std::unique_ptr<Font>(new Font(request));
}

std::unique_ptr<Font> Font::CreateStock() {
    LOGFONTA request;
    request.lfHeight = -kDefaultPpem;
    request.lfWeight = FW_NORMAL;
    std::strcpy(request.lfFaceName, "MS Sans Serif");
    return Create(request);
}

Font& Font::Resolve(HFONT font) {
    // An unknown handle falls back to the stock system font. If that is missing too, a default
    // built once and kept for the process's life is used.
    if (Font* selected = gdi::GdiObjects::Find<Font>(font)) {
        return *selected;
    }
    if (Font* stock = gdi::GdiObjects::Find<Font>(gdi::GdiObjects::Stock(SYSTEM_FONT))) {
        return *stock;
    }
    static const std::unique_ptr<Font> fallback = CreateStock();
    return *fallback;
}

Font::Font(const LOGFONTA& request) : GdiObject(gdi::GdiObjectKind::Font), m_logFont(request) {
    // The face name is read up to the first NUL, at most 31 bytes cut where a character starts.
    const size_t nameLength = base::Utf8PrefixLength(
        std::string_view(request.lfFaceName, strnlen(request.lfFaceName, LF_FACESIZE)),
        LF_FACESIZE - 1);
    std::memset(m_logFont.lfFaceName, 0, LF_FACESIZE);
    std::memcpy(m_logFont.lfFaceName, request.lfFaceName, nameLength);
    // The remainder keeps its sign: 4500 becomes 900 and -900 stays -900.
    m_logFont.lfEscapement = request.lfEscapement % 3600;

    m_family = MapFaceName(FaceName());
    // A weight of 0 means normal; semibold and above pick the bold file.
    const LONG weight = request.lfWeight == 0 ? FW_NORMAL : request.lfWeight;
    const bool bold = weight >= FW_SEMIBOLD;
    const bool italic = request.lfItalic != 0;
    const FontFile& file = FindFontFile(m_family, bold, italic);

    if (request.lfHeight < 0) {
        // A negative height is the em size itself, capped at kMaxPpem. The negation is done in 64
        // bits so the most negative LONG does not overflow.
        m_ppem = static_cast<int>(std::min<int64_t>(-int64_t{request.lfHeight}, kMaxPpem));
    } else if (request.lfHeight > 0) {
        m_ppem = PpemForCellHeight(file, request.lfHeight);
    } else {
        m_ppem = kDefaultPpem;
    }
    // Rounds the escapement to the nearest quarter turn, giving 0 to 3; adding 3600 makes the
    // signed remainder non-negative. -900 gives 3150 / 900 = 3, 1350 gives 2, 449 gives 0 and 450
    // gives 1.
    const int turns = (m_logFont.lfEscapement + 3600 + 450) % 3600 / 900;
    m_quarterTurns = turns;
    m_face = FontFace::Get(file, m_ppem);

    TEXTMETRICA& tm = m_metrics;
    if (m_face) {
        tm.tmAscent = m_face->Ascent();
        tm.tmDescent = m_face->Descent();
        tm.tmAveCharWidth = m_face->Advance(U'x');
        tm.tmMaxCharWidth = m_face->MaxAdvance();
    } else {
        // Without a face, a fifth of the em goes below the baseline: ppem 11 gives ascent 9 and
        // descent 2.
        tm.tmAscent = m_ppem - m_ppem / 5;
        tm.tmDescent = m_ppem / 5;
    }
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Internal leading is whatever the cell adds above the em size.
    tm.tmInternalLeading = tm.tmHeight - m_ppem;
    tm.tmExternalLeading = 0;
    tm.tmWeight = weight;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = italic ? 1 : 0;
    tm.tmUnderlined = request.lfUnderline ? 1 : 0;
    tm.tmStruckOut = request.lfStrikeOut ? 1 : 0;
    const bool fixed = m_face && m_face->FixedPitch();
    // TMPF_FIXED_PITCH is set only when the face is not fixed-pitch, as TEXTMETRIC defines that
    // bit.
    tm.tmPitchAndFamily = static_cast<BYTE>(FamilyBits(m_family) | TMPF_TRUETYPE | TMPF_VECTOR |
                                            (fixed ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = request.lfCharSet;
}

int Font::Describe(int size, void* out) const {
    constexpr int kSize = static_cast<int>(sizeof(LOGFONTA));
    if (!out) {
        return kSize;
    }
    // A null out asks for the full size. Otherwise at most sizeof(LOGFONTA) bytes are copied, and
    // a negative size copies nothing.
    const int bytes = std::clamp(size, 0, kSize);
    std::memcpy(out, &m_logFont, static_cast<size_t>(bytes));
    return bytes;
}

int Font::LineThickness() const {
    // The thickness is a fourteenth of the em, rounded half to even and never under 1. Ppem 11
    // gives 1, 21 gives 2 (1.5 rounds up) and 35 gives 2 (2.5 rounds down).
    return std::max(1, static_cast<int>(base::RoundHalfEvenToInt64(m_ppem / 14.0)));
}

int Font::StrikeOutTop() const {
    // The stroke's centre sits a third of the ascent above the baseline.
    const int ascent = m_metrics.tmAscent;
    // Measured from the cell top: ascent 9 and thickness 1 give 9 - round(3.5) = 9 - 4 = 5.
    return ascent -
           static_cast<int>(base::RoundHalfEvenToInt64(ascent / 3.0 + LineThickness() / 2.0));
}

int Font::UnderlineTop() const {
    // Without a face, the underline starts at the baseline.
    return m_metrics.tmAscent + (m_face ? m_face->UnderlineOffset() : 0);
}

} // namespace win::text
