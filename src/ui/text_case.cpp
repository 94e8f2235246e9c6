#include "ui/text_case.h"

namespace zk::ui {
namespace {

// Decodes one UTF-8 code point at i (advancing it); invalid bytes come back as themselves.
char32_t Next(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80 || i + 1 >= s.size()) return s[i++] & 0xFF;
    if ((b & 0xE0) == 0xC0) {
        const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
        i += 2;
        return c;
    }
    return s[i++] & 0xFF; // longer sequences are copied byte by byte by the caller
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Latin and the basic Cyrillic block (U+0400..U+045F), which are all the game's texts use.
std::string ChangeCase(std::string_view text, bool upper) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80 && (b & 0xE0) != 0xC0) {
            out += text[i++];
            continue;
        }
        char32_t c = Next(text, i);
        if (upper) {
            if ((c >= 'a' && c <= 'z') || (c >= 0x430 && c <= 0x44F)) { // Latin, and а to я
                c -= 0x20;
            } else if (c >= 0x450 && c <= 0x45F) {
                c -= 0x50;
            }
        } else {
            if ((c >= 'A' && c <= 'Z') || (c >= 0x410 && c <= 0x42F)) { // Latin, and А to Я
                c += 0x20;
            } else if (c >= 0x400 && c <= 0x40F) {
                c += 0x50;
            }
        }
        Append(out, c);
    }
    return out;
}

} // namespace

std::string ToUpperText(std::string_view text) { return ChangeCase(text, true); }
std::string ToLowerText(std::string_view text) { return ChangeCase(text, false); }

} // namespace zk::ui
