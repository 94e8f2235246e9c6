#pragma once
// A text in its object's rect. The text is UTF-8; invalid bytes are shown as U+FFFD and make the text
// not fit, never a crash. With best fit, the font shrinks (down to the minimum size) until the text
// fits its rect, wrapped when wrapping is on; Fits() is false when even the minimum overflows the rect
// or the window, or a glyph is missing.
#include <string>

#include "platform/ui/graphic.h"

namespace zk::platform {

class Text : public Graphic {
public:
    // No text is shown smaller than this, in window pixels: in a small view (a portrait column in a wide
    // window) a text grows to it, and one that then overflows its box does not fit.
    static constexpr int MinimumReadablePixels = 12;

    Text() { raycastTarget = false; }
    explicit Text(std::string initial, float fontSize = 36) : Text() {
        text = std::move(initial);
        size = fontSize;
    }

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // Font size in layout units (the em size).
    float FontSize() const { return size; }
    void SetFontSize(float value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    HorizontalAlign Horizontal() const { return horizontal; }
    VerticalAlign Vertical() const { return vertical; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    // A text that does not fit even at the minimum size is shown shortened, ending in "…" (a name a
    // player typed), and then counts as fitting.
    void SetEllipsis(bool value);
    // Best fit on (the default): shrink down to minFontSize layout units.
    bool BestFit() const { return bestFit; }
    void SetBestFit(bool value, float minFontSize = 12);

    // Laid out at the last window size: the pixel size chosen and whether the text fits.
    int ShownSizePixels();
    bool Fits();
    // Where the laid-out text is drawn, in window pixels: its lines' extent placed in the rect by the
    // alignment (past the rect when even the smallest size overflows it).
    RectF ShownRectPixels();

    void Draw(DrawContext& context) override;

private:
    struct Fit {
        int sizePixels = 0;
        bool fits = true;
        std::string shown; // what is drawn
    };
    Fit Layout(TextMeasurer& measurer, RectF rectPixels, float pixelsPerUnit, RectF windowPixels);
    void Invalidate();

    std::string text;
    float size = 36;
    float minSize = 12;
    bool bold = false;
    bool wrap = true;
    bool ellipsis = false;
    bool bestFit = true;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    // Cached layout, valid while the inputs are the same.
    bool cacheValid = false;
    float cacheWidth = 0, cacheHeight = 0; // the fit depends on the box's size, not where it is
    float cachePixelsPerUnit = 0;
    const TextMeasurer* cacheMeasurer = nullptr;
    Fit cache;
};

} // namespace zk::platform
