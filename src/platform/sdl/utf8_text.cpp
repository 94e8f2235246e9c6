/*
 * Converts text between UTF-8 bytes and code points. Decoding never rejects its input: a byte that
 * starts no valid sequence becomes one ReplacementCharacter, and decoding resumes at the byte
 * after it. Repairing and erasing both decode the whole text and encode it again, so bad bytes
 * come out replaced in either result.
 */
#include "platform/sdl/utf8_text.h"

#include <cstdint>

namespace zk::platform {
namespace {

// Decodes one code point at text[i]; returns its length in bytes, or 0 for an invalid sequence.
std::size_t DecodeOne(std::string_view text, std::size_t i, char32_t& out) {
    // char may be signed; without the cast, bytes from 0x80 up could be negative and pass the
    // ASCII test below.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    // Must precede the loop, which reads up to length bytes without checking the end.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeOne(text, i, codePoint);
        if (length == 0) {
            result.push_back(ReplacementCharacter);
            // Skips one byte only, so valid text after a broken lead survives: E2 41 gives a
            // replacement, then 'A'.
            ++i;
        } else {
            result.push_back(codePoint);
            i += length;
        }
    }
    return result;
}

// Does not check c: surrogates and values past U+10FFFF must be kept out by the caller.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string RepairUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : DecodeUtf8(text))
        AppendUtf8(result, c);
    return result;
}

std::string EraseLastCodePoint(std::string_view text) {
    std::u32string codePoints = DecodeUtf8(text);
    // Removes one code point, not one visible character: a letter followed by a combining accent
    // loses just the accent.
    if (!codePoints.empty()) codePoints.pop_back();
    std::string result;
    for (char32_t c : codePoints)
        AppendUtf8(result, c);
    return result;
}

} // namespace zk::platform
