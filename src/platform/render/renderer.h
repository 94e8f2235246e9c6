#pragma once
// What a drawing backend implements. The engine lays everything out and hands over window-pixel
// geometry: textured triangles (images in all their modes, particles, shapes) and blocks of text.
// Coordinates are window pixels from the top-left corner.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/geometry.h"

namespace zk::platform {

struct Vertex {
    Vec2 position; // window pixels
    Vec2 uv;       // 0..1 over the whole texture, (0, 0) its top-left corner
    Color colour;  // multiplies the texture's pixel (tint and alpha)
};

// Triangles over one texture. A null texture means solid colour (the vertex colours alone).
struct Mesh {
    const Texture* texture = nullptr;
    const Material* material = nullptr; // null: Normal
    // The region of the texture the uvs refer to when a material composes (Compose's sourceRegion).
    RectF materialRegion;
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three a triangle
    std::optional<RectF> clip; // window pixels; nothing is drawn outside it
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int sizePixels = 24; // the font's em size at the final pixel size
    bool bold = false;
};

// What a block of text takes: wrapped at maxWidthPixels when that is above 0, else only at '\n'.
struct TextMeasure {
    float widthPixels = 0;
    float heightPixels = 0;
    bool allGlyphs = true; // false when a code point has no glyph (or the text was not valid UTF-8)
};

struct TextDraw {
    std::string utf8; // always valid UTF-8
    RectF box;        // the text is aligned inside it; it may overflow when it cannot fit
    TextStyle style;
    Color colour;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;          // wrap at the box's width
    std::optional<RectF> clip; // window pixels
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual TextMeasure Measure(std::string_view utf8, TextStyle style, float maxWidthPixels) = 0;
};

class Renderer : public TextMeasurer {
public:
    // A frame at the window's true pixel size, first filled with the clear colour.
    virtual void BeginFrame(int widthPixels, int heightPixels, Color clear) = 0;
    virtual void DrawMesh(const Mesh& mesh) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    virtual void EndFrame() = 0;
};

// Used when no renderer is attached (and in tests): every code point is 0.5 em wide and a line is
// 1.25 em high; it never lacks a glyph except U+FFFD (what invalid UTF-8 becomes).
class EstimatingTextMeasurer final : public TextMeasurer {
public:
    TextMeasure Measure(std::string_view utf8, TextStyle style, float maxWidthPixels) override;
};

} // namespace zk::platform
