/*
 * Holds an edit's text as UTF-32 code points, with anchor and caret indices and a length limit,
 * and converts to and from UTF-8 at the window boundary. The selection is the range between anchor
 * and caret in either order. Insertions and deletions all go through ReplaceSelection, which
 * applies the limit and collapses the selection after the edit.
 */
#include "platform/win/controls/edit/EditText.h"

#include "platform/base/Utf8.h"

#include <algorithm>

namespace win::controls {

std::u32string DecodeText(std::string_view utf8) {
    std::u32string out;
    for (size_t offset = 0; offset < utf8.size();) {
        const base::Utf8Step step = base::DecodeUtf8(utf8, offset);
        out.push_back(step.code);
        offset += step.length;
    }
    return out;
}

// A 16-bit value that was sign-extended is masked back to 16 bits; for example, 0xFFFFFFFFFFFF8000
// becomes 0x8000. Values above U+10FFFF and surrogates become U+FFFD.
char32_t TypedChar(uint64_t param) {
    constexpr uint64_t kSignExtended16 = ~uint64_t{0x7FFF};
    if (param >= kSignExtended16) {
        param &= 0xFFFF;
    }
    if (param > 0x10FFFF || (param >= 0xD800 && param <= 0xDFFF)) {
        return 0xFFFD;
    }
    return static_cast<char32_t>(param);
}

std::string EncodeText(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        base::AppendUtf8(out, c);
    }
    return out;
}

std::string EditText::Utf8() const {
    return EncodeText(m_text);
}

void EditText::SetUtf8(std::string_view text) {
    m_text = DecodeText(text);
    m_anchor = m_caret = 0;
}

void EditText::MoveCaret(size_t position, bool extend) {
    m_caret = std::min(position, m_text.size());
    if (!extend) {
        m_anchor = m_caret;
    }
}

void EditText::Select(size_t anchor, size_t caret) {
    m_anchor = std::min(anchor, m_text.size());
    m_caret = std::min(caret, m_text.size());
}

EditText::Edit EditText::ReplaceSelection(std::u32string_view text) {
    const size_t start = SelectionStart();
    const size_t end = SelectionEnd();
    const size_t kept = m_text.size() - (end - start);
    // Room is the limit minus the code points kept outside the selection. For example, with limit
    // 5, "abcd" and one character selected, 3 are kept and room is 2, so "xyz" inserts "xy" and
    // truncated is set.
    const size_t room = m_limit > kept ? m_limit - kept : 0;
    Edit result;
    if (text.size() > room) {
        text = text.substr(0, room);
        result.truncated = true;
    }
    result.changed = end > start || !text.empty();
    m_text.replace(start, end - start, text);
    m_anchor = m_caret = start + text.size();
    return result;
}

bool EditText::DeleteBackward() {
    if (!HasSelection()) {
        if (m_caret == 0) {
            return false;
        }
        // Without a selection, the anchor is moved one step to select a single code point, and
        // ReplaceSelection deletes it.
        m_anchor = m_caret - 1;
    }
    return ReplaceSelection({}).changed;
}

bool EditText::DeleteForward() {
    if (!HasSelection()) {
        if (m_caret >= m_text.size()) {
            return false;
        }
        m_anchor = m_caret + 1;
    }
    return ReplaceSelection({}).changed;
}

namespace {
bool IsWordChar(char32_t c) {
    // ASCII letters, digits, underscore and every code point from 0x80 up count as word
    // characters.
    return c == U'_' || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') ||
           (c >= U'a' && c <= U'z') || c >= 0x80;
}
} // namespace

size_t EditText::WordStart(size_t position) const {
    position = std::min(position, m_text.size());
    while (position > 0 && IsWordChar(m_text[position - 1])) {
        --position;
    }
    return position;
}

size_t EditText::WordEnd(size_t position) const {
    position = std::min(position, m_text.size());
    while (position < m_text.size() && IsWordChar(m_text[position])) {
        ++position;
    }
    return position;
}

} // namespace win::controls
