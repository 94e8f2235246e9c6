/*
 * Estimates the size of wrapped text without a font, by collecting code points into words and
 * words into lines.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/utf8_text.h"

namespace zk::platform {

TextMeasure EstimatingTextMeasurer::Measure(std::string_view utf8, TextStyle style, float maxWidthPixels) {
    const float advance = style.sizePixels * 0.5f;
    const float lineHeight = std::ceil(style.sizePixels * 1.25f);
    TextMeasure m;
    const auto text = DecodeUtf8(utf8);
    m.allGlyphs = std::find(text.begin(), text.end(), ReplacementCharacter) == text.end();
    // Greedy word wrap over equal-width code points.
    int lines = 1;
    float widest = 0, line = 0, word = 0;
    auto flushWord = [&] {
        // At size 20 each code point is 10 wide. "ab cd" within 45 has line = 30 (its space
        // included) and word = 20, so it wraps: width 30, two lines of 25, height 50.
        if (maxWidthPixels > 0 && line > 0 && line + word > maxWidthPixels) {
            widest = std::max(widest, line);
            ++lines;
            line = 0;
        }
        // A word wider than the box would be broken in the middle: it does not fit.
        if (maxWidthPixels > 0) widest = std::max(widest, word);
        line += word;
        word = 0;
    };
    for (const char32_t c : text) {
        if (c == U'\n') {
            flushWord();
            widest = std::max(widest, line);
            ++lines;
            line = 0;
        } else if (c == U' ') {
            flushWord();
            // Spaces at the start of a line take no width.
            if (line > 0) line += advance;
        } else {
            word += advance;
        }
    }
    // The last word has no separator after it, so it is still pending here.
    flushWord();
    widest = std::max(widest, line);
    m.widthPixels = widest;
    m.heightPixels = text.empty() ? 0 : lines * lineHeight;
    return m;
}

} // namespace zk::platform
