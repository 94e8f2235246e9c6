#pragma once
// A sprite in its object's rect, tinted by the colour.
//   Simple: stretched over the rect (or fitted inside it with its aspect kept).
//   Sliced: 9-slice by the sprite's borders (each border pixel is one layout unit times
//           PixelsPerUnitMultiplier); the centre is drawn only with FillCenter.
//   Filled: only FillAmount (0..1) of it, cut horizontally, vertically or radially (Radial360 around the
//           centre, starting at the origin and going clockwise by default).
// Without a sprite it draws a plain rect of its colour.
#include <memory>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace zk::platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: Top/Right/Bottom/Left.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Image() = default;
    explicit Image(Sprite shown, Type drawType = Type::Simple) : sprite(std::move(shown)), type(drawType) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    Type GetType() const { return type; }
    void SetType(Type value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);
    float PixelsPerUnitMultiplier() const { return borderScale; }
    void SetPixelsPerUnitMultiplier(float value);

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value);
    bool FillClockwise() const { return clockwise; }
    void SetFillClockwise(bool value);
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    // Shared: changing the material's textures shows on every image that uses it.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);

    // Window-pixel triangles of this image for a rect (what Draw hands to the renderer).
    Mesh BuildMesh(RectF rectPixels, float pixelsPerUnit, float alpha) const;
    void Draw(DrawContext& context) override;

private:
    Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Top;
    bool clockwise = true;
    float fillAmount = 1;
    std::shared_ptr<Material> material;
};

// A rounded rectangle of one colour, drawn smooth at the window's pixel size; radius in layout units.
// Softness (layout units) fades the edge out over that width, half inside and half outside the rect:
// a dark, soft, slightly offset box under a card is its shadow.
class RoundedBox : public Graphic {
public:
    explicit RoundedBox(float radiusUnits = 16) : radius(radiusUnits) {}
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Softness() const { return softness; }
    void SetSoftness(float units);
    void Draw(DrawContext& context) override;
    // Window-pixel triangles; the edge fades over softnessPixels (at least one pixel).
    static Mesh BuildMesh(RectF rectPixels, float radiusPixels, Color colour, float softnessPixels = 1);

private:
    float radius;
    float softness = 0;
};

} // namespace zk::platform
