/*
 * Chooses the pixel size and the string a text is drawn with, and places the result in its rect.
 * Draw and the queries ShownSizePixels, Fits and ShownRectPixels all go through Layout, so they
 * share its rules and its one-entry cache. Setters that touch the layout call Invalidate, which
 * drops that entry and asks for a redraw; the colour is no input of Layout and leaves the cache
 * alone.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/utf8_text.h"

namespace zk::platform {

void Text::Invalidate() {
    cacheValid = false;
    Changed();
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}
void Text::SetFontSize(float value) {
    if (value == size) return;
    size = value;
    Invalidate();
}
void Text::SetBold(bool value) {
    if (value == bold) return;
    bold = value;
    Invalidate();
}
void Text::SetAlignment(HorizontalAlign h, VerticalAlign v) {
    if (h == horizontal && v == vertical) return;
    horizontal = h;
    vertical = v;
    Invalidate();
}
void Text::SetEllipsis(bool value) {
    if (value == ellipsis) return;
    ellipsis = value;
    Invalidate();
}
void Text::SetWrap(bool value) {
    if (value == wrap) return;
    wrap = value;
    Invalidate();
}
void Text::SetBestFit(bool value, float minFontSize) {
    if (value == bestFit && minFontSize == minSize) return;
    bestFit = value;
    minSize = minFontSize;
    Invalidate();
}

Text::Fit Text::Layout(TextMeasurer& measurer, RectF rectPixels, float pixelsPerUnit, RectF) {
    // The measurer is part of the key, since two of them may measure the same text differently.
    // Only the last layout is kept, so asking in turn with two measurers or two box sizes lays out
    // each time.
    if (cacheValid && cacheWidth == rectPixels.width && cacheHeight == rectPixels.height &&
        cachePixelsPerUnit == pixelsPerUnit && cacheMeasurer == &measurer)
        return cache;
    std::string shownText = RepairUtf8(text);
    // However small the view, no text is drawn below the readable floor.
    const int largest = std::max(MinimumReadablePixels, static_cast<int>(std::lround(size * pixelsPerUnit)));
    // Example: size 36 and minimum 12 at 0.5 pixels a unit give largest 18 and smallest 12, as 6
    // is raised to the readable floor. The floor on largest also keeps the clamp's bounds in
    // order.
    const int smallest = bestFit ? std::clamp(static_cast<int>(std::lround(minSize * pixelsPerUnit)),
                                              MinimumReadablePixels, largest)
                                 : largest;
    const float wrapWidth = wrap ? std::max(1.0f, rectPixels.width) : 0;
    bool glyphs = true;
    TextMeasure measured;
    // Each call overwrites measured and glyphs, so they describe the size tried last. Half a pixel
    // of overflow is forgiven.
    auto fitsAt = [&](int px) {
        measured = measurer.Measure(shownText, {px, bold}, wrapWidth);
        glyphs = measured.allGlyphs;
        return measured.widthPixels <= rectPixels.width + 0.5f &&
               measured.heightPixels <= rectPixels.height + 0.5f;
    };
    Fit fit;
    if (fitsAt(largest)) {
        fit = {largest, true};
    } else if (smallest == largest) {
        fit = {smallest, false};
    } else {
        // The largest size that fits. A text's extent grows about in proportion to its size (its area, when
        // it wraps), so the size that fits is guessed from the largest one's and the search starts there:
        // each size measured first opens a font face, which costs far more than measuring in it.
        const float across = rectPixels.width / std::max(1.0f, measured.widthPixels);
        const float down = rectPixels.height / std::max(1.0f, measured.heightPixels);
        // Example without wrapping: a 400 by 40 text at size 36 in a 200 by 50 box gives min(0.5,
        // 1.25), so the guess is 18. The cap at largest - 1 skips the size already known to fail.
        const float ratio = wrap ? std::sqrt(across * down) : std::min(across, down);
        const int guess =
            std::clamp(static_cast<int>(static_cast<float>(largest) * ratio), smallest, largest - 1);
        int lo = smallest, hi = largest; // lo fits, hi does not
        bool found = true;
        if (fitsAt(guess)) {
            lo = guess;
            // If the next size up fails, the guess was exact and the bisection has nothing to do.
            if (lo + 1 < hi && !fitsAt(lo + 1)) hi = lo + 1;
        } else if (guess == smallest || !fitsAt(smallest)) {
            found = false;
        } else {
            hi = guess;
        }
        if (found) {
            // Measuring is monotone enough for a bisection.
            while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                (fitsAt(mid) ? lo : hi) = mid;
            }
            // The last size tried may be one that failed, so lo is measured again to make glyphs
            // belong to the chosen size.
            fitsAt(lo);
            fit = {lo, true};
        } else {
            fit = {smallest, false};
        }
    }
    // Repaired bytes or a missing glyph mean the text does not fit, whatever its extent; neither
    // is then tried with an ellipsis.
    fit.fits = fit.fits && glyphs && shownText == text;
    fit.shown = shownText;
    if (!fit.fits && ellipsis && glyphs && shownText == text) {
        // Shortened by whole code points until it fits at the smallest size, ending in an ellipsis.
        std::u32string points = DecodeUtf8(shownText);
        while (!points.empty()) {
            points.pop_back();
            // Spaces left at the end go too, so "Anna Maria" may become "Anna…" but not "Anna …".
            // The last attempt is the ellipsis alone; if that overflows as well, the full text
            // stays and does not fit.
            while (!points.empty() && points.back() == U' ')
                points.pop_back();
            std::string shortened;
            for (const char32_t c : points)
                AppendUtf8(shortened, c);
            shortened += "\u2026";
            const TextMeasure m = measurer.Measure(shortened, {smallest, bold}, wrapWidth);
            if (m.widthPixels <= rectPixels.width + 0.5f && m.heightPixels <= rectPixels.height + 0.5f) {
                fit = {smallest, true, std::move(shortened)};
                break;
            }
        }
    }
    cache = fit;
    cacheWidth = rectPixels.width;
    cacheHeight = rectPixels.height;
    cachePixelsPerUnit = pixelsPerUnit;
    cacheMeasurer = &measurer;
    cacheValid = true;
    return fit;
}

namespace {
// The fallback is static, so its address stays the same between calls and the cache can still
// match it.
TextMeasurer& CurrentMeasurer() {
    static EstimatingTextMeasurer estimate;
    return Engine::Exists() ? Engine::Current().Measurer() : estimate;
}
} // namespace

int Text::ShownSizePixels() {
    auto& o = Object();
    return Layout(CurrentMeasurer(), o.ScreenRect(), o.PixelsPerUnit(), {}).sizePixels;
}

bool Text::Fits() {
    auto& o = Object();
    return Layout(CurrentMeasurer(), o.ScreenRect(), o.PixelsPerUnit(), {}).fits;
}

RectF Text::ShownRectPixels() {
    auto& o = Object();
    const RectF box = o.ScreenRect();
    auto& measurer = CurrentMeasurer();
    const auto fit = Layout(measurer, box, o.PixelsPerUnit(), {});
    // An empty text has no extent: an empty rect at the box's top left, whatever the alignment.
    if (text.empty()) return {box.x, box.y, 0, 0};
    const TextMeasure m =
        measurer.Measure(fit.shown, {fit.sizePixels, bold}, wrap ? std::max(1.0f, box.width) : 0);
    RectF shown{box.x, box.y, m.widthPixels, m.heightPixels};
    // The offset goes negative for a text wider than the box: 140 in 100 starts 20 to the left of
    // it.
    if (horizontal == HorizontalAlign::Center) shown.x += (box.width - m.widthPixels) / 2;
    if (horizontal == HorizontalAlign::Right) shown.x += box.width - m.widthPixels;
    if (vertical == VerticalAlign::Middle) shown.y += (box.height - m.heightPixels) / 2;
    if (vertical == VerticalAlign::Bottom) shown.y += box.height - m.heightPixels;
    return shown;
}

void Text::Draw(DrawContext& context) {
    if (text.empty()) return;
    const auto fit = Layout(context.renderer, context.rect, context.pixelsPerUnit, {});
    TextDraw draw;
    draw.utf8 = fit.shown;
    draw.box = context.rect;
    draw.style = {fit.sizePixels, bold};
    draw.colour = colour.WithAlpha(colour.a * context.alpha);
    draw.horizontal = horizontal;
    draw.vertical = vertical;
    draw.wrap = wrap;
    draw.clip = context.clip;
    context.renderer.DrawText(draw);
}

} // namespace zk::platform
