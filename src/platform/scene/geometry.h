/*
 * Points, rectangles and colours as small values, with the arithmetic on them usable in constant
 * expressions. Operations return new values and leave their operands alone. Sizes, channels and
 * blend factors are taken as given, with no clamping on the way in.
 */
#pragma once
// Plain values shared by layout, drawing and input. Layout coordinates grow to the right and downwards,
// like window pixels: (0, 0) is the top-left corner.
#include <algorithm>
#include <cstdint>

namespace zk::platform {

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct RectF {
    float x = 0, y = 0, width = 0, height = 0; // top-left corner and size
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Half-open: the left and top edges are inside, the right and bottom ones are not. With x 0
    // and width 10, a point at 10 is outside and belongs to a neighbour that starts there. An
    // empty rect contains no point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

// Rects that don't meet give a zero size, not a negative one: spans 0..10 and 20..25 give left 20,
// right 10, width 0. The corner is still set then, so test the result with Empty().
constexpr RectF Intersect(const RectF& a, const RectF& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// A colour with channels 0..1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// One 8-bit RGBA pixel, as stored in textures.
struct Color32 {
    // Starts as transparent black, whereas a default Color is opaque white.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// Values of t outside 0..1 extrapolate: Lerp(10, 20, 1.5) is 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color p, Color q, float t) {
    return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

} // namespace zk::platform
