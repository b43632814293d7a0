/*
 * Provides the font calls. Fonts are created from LOGFONTA requests and stored in the GDI object
 * table, whose handles become HFONTs. Text queries find the DC through DcTable and its selected
 * font through Font::Resolve. Stock fonts are made on demand by a factory registered while this
 * file's statics initialise. The face list for pickers combines the mapped face names with the
 * three family names, and sizes come from a fixed list.
 */
#include "platform/win/text/Fonts.h"

#include "platform/base/TextCase.h"
#include "platform/base/Utf8.h"
#include "platform/win/WinConstants.h"
#include "platform/win/gdi/detail/DcTable.h"
#include "platform/win/gdi/detail/GdiObjects.h"
#include "platform/win/text/Font.h"

#include <algorithm>
#include <cstring>

namespace win {

namespace {

std::unique_ptr<gdi::GdiObject> MakeStockFont(int index) {
    // The four proportional stock fonts share the default sans font, and the three fixed ones
    // share an 11-pixel-em Courier New; other indices have no stock font.
    switch (index) {
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
    case ANSI_VAR_FONT:
    case DEVICE_DEFAULT_FONT:
        return text::Font::CreateStock();
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: {
        LOGFONTA request;
        request.lfHeight = -11;
        request.lfWeight = FW_NORMAL;
        std::strcpy(request.lfFaceName, "Courier New");
        return text::Font::Create(request);
    }
    default:
        return nullptr;
    }
}

// The stock fonts exist from the moment the platform is loaded, so every new DC starts with one.
const bool kStockFontsRegistered = [] {
    // The flag exists only so this registration runs during static initialisation.
    gdi::GdiObjects::SetStockFontFactory(MakeStockFont);
    return true;
}();

} // namespace

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
    if (!logFont) {
        return {};
    }
    return HFONT(gdi::GdiObjects::Add(text::Font::Create(*logFont)));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA request;
    request.lfHeight = height;
    request.lfWidth = width;
    request.lfEscapement = escapement;
    request.lfOrientation = orientation;
    request.lfWeight = weight;
    // Non-zero style arguments become 1, and the DWORD settings are truncated to bytes.
    request.lfItalic = italic ? 1 : 0;
    request.lfUnderline = underline ? 1 : 0;
    request.lfStrikeOut = strikeOut ? 1 : 0;
    request.lfCharSet = static_cast<BYTE>(charSet);
    request.lfOutPrecision = static_cast<BYTE>(outPrecision);
    request.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    request.lfQuality = static_cast<BYTE>(quality);
    request.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (faceName) {
        // Cut where a character starts, so the name holds no broken sequence.
        const std::string_view face(faceName, strnlen(faceName, LF_FACESIZE));
        // At most 31 bytes are copied, stopping before a partial character.
        std::memcpy(request.lfFaceName, faceName, base::Utf8PrefixLength(face, LF_FACESIZE - 1));
    }
    return CreateFontIndirectA(&request);
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
    gdi::DeviceContext* dc = gdi::DcTable::Find(hdc);
    // Only a missing DC or a null output fails; an unknown selected font still yields metrics,
    // those of the fallback Resolve picks.
    if (!dc || !metrics) {
        return FALSE;
    }
    *metrics = text::Font::Resolve(dc->SelectedFont()).Metrics();
    return TRUE;
}

int GetTextFaceA(HDC hdc, int count, LPSTR name) {
    gdi::DeviceContext* dc = gdi::DcTable::Find(hdc);
    if (!dc) {
        return 0;
    }
    const std::string_view face = text::Font::Resolve(dc->SelectedFont()).FaceName();
    if (!name) {
        // A null buffer asks for the size needed, terminator included.
        return static_cast<int>(face.size()) + 1;
    }
    if (count <= 0) {
        return 0;
    }
    // At most count - 1 bytes are copied, ending on a whole character, followed by a NUL; the
    // return value excludes the NUL. With count 4 and face Arial, the buffer gets Ari and 3 is
    // returned.
    const size_t copied = base::Utf8PrefixLength(face, static_cast<size_t>(count - 1));
    std::memcpy(name, face.data(), copied);
    name[copied] = '\0';
    return static_cast<int>(copied);
}

bool GetFontLogFont(HFONT font, LOGFONTA* logFont) {
    const text::Font* object = gdi::GdiObjects::Find<text::Font>(font);
    if (!object || !logFont) {
        return false;
    }
    *logFont = object->LogFont();
    return true;
}

std::vector<std::string> ListFontFaces() {
    std::vector<std::string> faces;
    for (const std::string_view name : text::MappedFaceNames()) {
        faces.emplace_back(name);
    }
    for (const text::FontFamily family :
         {text::FontFamily::Sans, text::FontFamily::Serif, text::FontFamily::SansMono}) {
        faces.emplace_back(text::FamilyName(family));
    }
    // Sorted ignoring case, with duplicates kept: a name that is both mapped and a family name
    // appears twice.
    std::sort(faces.begin(), faces.end(), base::LessNoCase{});
    return faces;
}

std::vector<int> ListFontSizes() {
    // Every face gets the same fixed list.
    return {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
}

} // namespace win
