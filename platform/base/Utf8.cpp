/*
 * Decodes, encodes, counts and slices UTF-8 byte strings. DecodeUtf8 is the one step the other
 * walkers build on. It reads a single sequence at an offset and reports any malformed one as
 * U+FFFD of length one, so the counting, checking and offset loops always move forward by at least
 * one byte and always end. AppendUtf8 goes the other way, while Utf8PrefixLength and
 * CopyUtf8ToBuffer cut text at a byte limit without splitting a sequence.
 */
#include "platform/base/Utf8.h"

#include <cstring>

namespace base {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Step DecodeUtf8(std::string_view text, size_t offset) {
    // The caller must pass offset < text.size(), since text[offset] is read unchecked. An invalid
    // result uses only the lead byte, so the next step starts at the byte after it: "\xC3"
    // followed by 'A' gives U+FFFD, then 'A'.
    const Utf8Step invalid{kReplacement, 1, false};
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // The lead byte's top bits give the length, and minimum is the smallest code point that needs
    // that length. For example, 0xC3 0xA9 starts with code 0x03, becomes (0x03 << 6) | 0x29 =
    // 0xE9, which is at least 0x80, so it is U+00E9 of length 2.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        // Stray continuation bytes (0x80 to 0xBF) and leads from 0xF8 up land here.
        return invalid;
    }
    // A sequence cut off by the end of the text.
    if (offset + length > text.size()) {
        return invalid;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            return invalid;
        }
        // Each continuation byte adds its low six bits below what came before.
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return invalid;
    }
    return {code, length, true};
}

void AppendUtf8(std::string& out, char32_t code) {
    // What is no Unicode scalar value has no sequence that decodes back to one code point.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = kReplacement;
    }
    // Each branch uses the shortest form for the value, so AppendUtf8 never writes an overlong
    // sequence.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    // Each malformed byte counts as one code point, and every step is at least one byte, so the
    // loop ends.
    for (size_t offset = 0; offset < text.size(); offset += DecodeUtf8(text, offset).length) {
        ++count;
    }
    return count;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const Utf8Step step = DecodeUtf8(text, offset);
        if (!step.valid) {
            return false;
        }
        offset += step.length;
    }
    return true;
}

size_t ByteOffsetOfCodePoint(std::string_view text, size_t index) {
    size_t offset = 0;
    // The walk stops at the end of the text, so an index past the last code point gives
    // text.size().
    for (size_t i = 0; i < index && offset < text.size(); ++i) {
        offset += DecodeUtf8(text, offset).length;
    }
    return offset;
}

size_t Utf8PrefixLength(std::string_view text, size_t limit) {
    // When the whole text fits, nothing is cut.
    if (text.size() <= limit) {
        return text.size();
    }
    size_t end = limit;
    // text[end] is the first byte left out. If it is a continuation byte, its sequence began
    // before the limit, so the cut moves back to that sequence's lead. For example, with
    // "Caf\xC3\xA9" and limit 4, text[4] is a continuation, so end becomes 3 and the result is
    // "Caf".
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    return end;
}

size_t CopyUtf8ToBuffer(std::string_view text, char* buffer, size_t capacity) {
    if (!buffer || capacity == 0) {
        return 0;
    }
    // One byte is kept for the NUL. A capacity of 1 writes only the terminator.
    const size_t count = Utf8PrefixLength(text, capacity - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

} // namespace base
