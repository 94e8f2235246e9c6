/*
 * Rewrites a text in one pass from left to right, trying the table at each position and copying a
 * single byte when nothing matches. Glyphs go straight to the output and are not looked up again,
 * so the cross made from U+261A does not turn into a dot.
 */
#include "ui/sign_glyphs.h"

#include <array>
#include <utility>

namespace zk::ui {
namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> shown{{
    {"\u00D7", "\u2219"}, // dot: the bullet operator, bolder than the middle dot
    {"\u261A", "\u00D7"}, // cross
    {"\u261B", "*"},      // star
    {"\u00F7", ":"},      // colon
    {"\u261C", "\u00F7"}, // obelus
    {"\u261D", "/"},      // slash
}};
// clang-format on

} // namespace

std::string ShownSigns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [code, glyph] : shown) {
            if (text.substr(i, code.size()) == code) {
                out += glyph;
                i += code.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = text[i++];
        // An empty output counts like a preceding blank, which drops the leading ones.
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace zk::ui
