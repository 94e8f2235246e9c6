/*
 * Turns images and rounded boxes into triangles in window pixels and hands them to the renderer.
 * Setters store a value and ask for a redraw; no mesh is kept, so each Draw builds one from the
 * current fields. Image::BuildMesh tries the sliced form first, then fits the aspect, then cuts by
 * the fill amount, and returns at the first form that applies. RoundedBox::BuildMesh needs no
 * texture: its smooth edge is a ring of triangles that fades to zero alpha.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace zk::platform {

// No comparison here, unlike the setters of plain values: setting the same sprite again still asks
// for a redraw.
void Image::SetSprite(Sprite value) {
    sprite = std::move(value);
    Changed();
}
void Image::SetType(Type value) {
    if (value == type) return;
    type = value;
    Changed();
}
void Image::SetPreserveAspect(bool value) {
    if (value == preserveAspect) return;
    preserveAspect = value;
    Changed();
}
void Image::SetFillCenter(bool value) {
    if (value == fillCenter) return;
    fillCenter = value;
    Changed();
}
void Image::SetPixelsPerUnitMultiplier(float value) {
    if (value == borderScale) return;
    borderScale = value;
    Changed();
}
void Image::SetFillMethod(FillMethod value) {
    if (value == fillMethod) return;
    fillMethod = value;
    Changed();
}
void Image::SetFillOrigin(FillOrigin value) {
    if (value == fillOrigin) return;
    fillOrigin = value;
    Changed();
}
void Image::SetFillClockwise(bool value) {
    if (value == clockwise) return;
    clockwise = value;
    Changed();
}
void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so setting 1.3 on a full image counts as no change.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == fillAmount) return;
    fillAmount = value;
    Changed();
}
void Image::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    Changed();
}

namespace {
// Adds a quad: dest rect in pixels, uv rect as fractions of the texture.
void AddQuad(Mesh& mesh, RectF d, RectF uv, Color c) {
    // Drops empty and negative quads, so callers may pass a collapsed border without checking it.
    if (d.width <= 0 || d.height <= 0) return;
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({{d.x, d.y}, {uv.x, uv.y}, c});
    mesh.vertices.push_back({{d.Right(), d.y}, {uv.Right(), uv.y}, c});
    mesh.vertices.push_back({{d.Right(), d.Bottom()}, {uv.Right(), uv.Bottom()}, c});
    mesh.vertices.push_back({{d.x, d.Bottom()}, {uv.x, uv.Bottom()}, c});
    // Two triangles over the corners, clockwise from the top left: 0-1-2 and 0-2-3, shifted by the
    // vertices already in the mesh.
    for (int i : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(base + i);
}
} // namespace

Mesh Image::BuildMesh(RectF r, float pixelsPerUnit, float alpha) const {
    Mesh mesh;
    mesh.texture = sprite.texture.get();
    mesh.material = material.get();
    mesh.materialRegion = sprite.source;
    const Color c = colour.WithAlpha(colour.a * alpha);
    RectF uv{0, 0, 1, 1};
    if (sprite.texture) {
        const float tw = static_cast<float>(sprite.texture->Width()),
                    th = static_cast<float>(sprite.texture->Height());
        uv = {sprite.source.x / tw, sprite.source.y / th, sprite.source.width / tw,
              sprite.source.height / th};
    }
    // Without a texture or borders a Sliced image falls through to the plain quad further down.
    if (type == Type::Sliced && sprite.texture && sprite.borders.Any()) {
        const auto& b = sprite.borders;
        const float k = pixelsPerUnit * borderScale;
        float l = b.left * k, t = b.top * k, rt = b.right * k, bt = b.bottom * k;
        // Borders wider than the rect shrink together, keeping their proportions.
        if (l + rt > r.width && l + rt > 0) {
            // Example: borders of 80 and 40 in a rect 100 wide give f = 100/120, so they become
            // about 67 and 33 and the middle column has no width left.
            const float f = r.width / (l + rt);
            l *= f, rt *= f;
        }
        if (t + bt > r.height && t + bt > 0) {
            const float f = r.height / (t + bt);
            t *= f, bt *= f;
        }
        const float tw = static_cast<float>(sprite.texture->Width()),
                    th = static_cast<float>(sprite.texture->Height());
        // Four grid lines each way bound nine cells. The uv lines use the full borders, not the
        // shrunk ones, so a shrunk corner still shows its whole piece of the texture.
        const float xs[4] = {r.x, r.x + l, r.Right() - rt, r.Right()};
        const float ys[4] = {r.y, r.y + t, r.Bottom() - bt, r.Bottom()};
        const float us[4] = {uv.x, uv.x + b.left / tw, uv.Right() - b.right / tw, uv.Right()};
        const float vs[4] = {uv.y, uv.y + b.top / th, uv.Bottom() - b.bottom / th, uv.Bottom()};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (row == 1 && col == 1 && !fillCenter) continue;
                AddQuad(mesh, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                        {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, c);
            }
        }
        return mesh;
    }
    if (preserveAspect && sprite.texture && sprite.source.width > 0 && sprite.source.height > 0 &&
        type != Type::Sliced) {
        const float aspect = sprite.source.width / sprite.source.height;
        // Example: a square sprite in a 200 by 100 rect has 2 > 1, so the width becomes 100 and x
        // moves by 50 to centre it. The 1e-6 keeps a rect of no height from dividing by zero.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    if (type != Type::Filled || fillAmount >= 1) {
        AddQuad(mesh, r, uv, c);
        return mesh;
    }
    if (fillAmount <= 0) return mesh;
    const float f = fillAmount;
    if (fillMethod == FillMethod::Horizontal) {
        // Any origin but Right fills from the left. The uv is cut by the same fraction as the
        // rect, so the sprite is uncovered, not squeezed: a quarter from the right of a rect 200
        // wide covers 150 to 200 and uv 0.75 to 1.
        const bool fromRight = fillOrigin == FillOrigin::Right;
        const RectF d{fromRight ? r.Right() - r.width * f : r.x, r.y, r.width * f, r.height};
        const RectF u{fromRight ? uv.Right() - uv.width * f : uv.x, uv.y, uv.width * f, uv.height};
        AddQuad(mesh, d, u, c);
        return mesh;
    }
    if (fillMethod == FillMethod::Vertical) {
        // Any origin but Top fills from the bottom.
        const bool fromTop = fillOrigin == FillOrigin::Top;
        const RectF d{r.x, fromTop ? r.y : r.Bottom() - r.height * f, r.width, r.height * f};
        const RectF u{uv.x, fromTop ? uv.y : uv.Bottom() - uv.height * f, uv.width, uv.height * f};
        AddQuad(mesh, d, u, c);
        return mesh;
    }
    // Radial: a fan from the centre to the rect's edge, exact because its corners are vertices.
    const Vec2 centre = r.Center();
    const float hw = r.width / 2, hh = r.height / 2;
    double start = 0; // angle measured clockwise from straight up, in radians
    switch (fillOrigin) {
    case FillOrigin::Top:
        start = 0;
        break;
    case FillOrigin::Right:
        start = std::numbers::pi / 2;
        break;
    case FillOrigin::Bottom:
        start = std::numbers::pi;
        break;
    case FillOrigin::Left:
        start = 3 * std::numbers::pi / 2;
        break;
    }
    const double sweep = 2 * std::numbers::pi * f * (clockwise ? 1 : -1);
    auto edgePoint = [&](double a) {
        const double dx = std::sin(a), dy = -std::cos(a); // y grows downwards
        // A ray leaves the rect at the nearer of its vertical and horizontal sides. One parallel
        // to a side never meets it, so 1e30 lets the other side win the min.
        const double tx = std::abs(dx) > 1e-9 ? hw / std::abs(dx) : 1e30;
        const double ty = std::abs(dy) > 1e-9 ? hh / std::abs(dy) : 1e30;
        const double t = std::min(tx, ty);
        return Vec2{centre.x + static_cast<float>(dx * t), centre.y + static_cast<float>(dy * t)};
    };
    std::vector<double> angles{start};
    // The directions of the rect's corners from the centre, clockwise from the top right; in a
    // square they are 45, 135, 225 and 315 degrees.
    const double cornerAngles[4] = {std::atan2(hw, hh), std::numbers::pi - std::atan2(hw, hh),
                                    std::numbers::pi + std::atan2(hw, hh),
                                    2 * std::numbers::pi - std::atan2(hw, hh)};
    // The start may be at 270 degrees and the sweep nearly a whole turn either way, so corners are
    // also tried a turn ahead and a turn back. Half a fill clockwise from Left runs from 270 to
    // 450 degrees and passes the corners at 315 and 405, which is 45 plus a turn.
    for (int turn = 0; turn < 2; ++turn) {
        for (double corner : cornerAngles) {
            const double a = corner + turn * 2 * std::numbers::pi;
            for (double candidate : {a, a - 2 * std::numbers::pi}) {
                const double along = clockwise ? candidate - start : start - candidate;
                if (along > 0 && along < std::abs(sweep) &&
                    std::find(angles.begin(), angles.end(), candidate) == angles.end())
                    angles.push_back(candidate);
            }
        }
    }
    angles.push_back(start + sweep);
    std::sort(angles.begin(), angles.end());
    // The fan joins neighbours in this list, so the angles must follow the sweep from its start to
    // its end.
    if (!clockwise) std::reverse(angles.begin(), angles.end());
    auto uvOf = [&](Vec2 p) {
        return Vec2{uv.x + (p.x - r.x) / std::max(r.width, 1e-6f) * uv.width,
                    uv.y + (p.y - r.y) / std::max(r.height, 1e-6f) * uv.height};
    };
    const int centreIndex = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({centre, uvOf(centre), c});
    for (double a : angles) {
        const Vec2 p = edgePoint(a);
        mesh.vertices.push_back({p, uvOf(p), c});
    }
    // One triangle for each pair of neighbouring angles. A quarter of a square clockwise from Top
    // has angles 0, 45 and 90 degrees, hence two triangles.
    for (int i = 1; i + 1 < static_cast<int>(angles.size()) + 1; ++i) {
        mesh.indices.push_back(centreIndex);
        mesh.indices.push_back(centreIndex + i);
        mesh.indices.push_back(centreIndex + i + 1);
    }
    return mesh;
}

void Image::Draw(DrawContext& context) {
    Mesh mesh = BuildMesh(context.rect, context.pixelsPerUnit, context.alpha);
    mesh.clip = context.clip;
    // The mesh is empty when the fill amount is 0 or the rect has no area.
    if (!mesh.indices.empty()) context.renderer.DrawMesh(mesh);
}

void RoundedBox::SetRadius(float value) {
    if (value == radius) return;
    radius = value;
    Changed();
}

Mesh RoundedBox::BuildMesh(RectF r, float radiusPixels, Color c, float softnessPixels) {
    Mesh mesh;
    const float half = std::max(1.0f, softnessPixels) / 2;
    const float rad = std::clamp(radiusPixels, 0.0f, std::min(r.width, r.height) / 2);
    // The arc's segments grow with the radius in pixels: a radius of 16 with half = 0.5 gives
    // ceil(8.25) = 9 a corner, so 40 outline points in all.
    const int steps = std::max(2, static_cast<int>(std::ceil((rad + half) / 2)));
    // The outline, clockwise from the top-left corner's arc; a ring from `half` inside it to `half`
    // outside fades to nothing, which smooths the edge at any size (or softens it for a shadow).
    std::vector<Vec2> outline, normals;
    const Vec2 centres[4] = {{r.x + rad, r.y + rad},
                             {r.Right() - rad, r.y + rad},
                             {r.Right() - rad, r.Bottom() - rad},
                             {r.x + rad, r.Bottom() - rad}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            // Corner 0 runs from pi (left) to 1.5 pi (up, as y grows downwards), and each next
            // corner goes on a quarter turn later. The normals turn even when the radius is 0 and
            // a corner's points coincide.
            const double a = std::numbers::pi * (1 + corner * 0.5 + 0.5 * i / steps);
            const Vec2 n{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
            outline.push_back(centres[corner] + n * rad);
            normals.push_back(n);
        }
    }
    const Color edge = c.WithAlpha(0);
    const int centre = 0;
    mesh.vertices.push_back({r.Center(), {0, 0}, c});
    const int n = static_cast<int>(outline.size());
    // The inner ring never crosses the centre, however soft the edge.
    const float inset = std::min(half, std::min(r.width, r.height) / 2);
    for (int i = 0; i < n; ++i) {
        mesh.vertices.push_back({outline[i] - normals[i] * inset, {0, 0}, c});
        mesh.vertices.push_back({outline[i] + normals[i] * half, {0, 0}, edge});
    }
    for (int i = 0; i < n; ++i) {
        const int a = 1 + 2 * i, b = 1 + 2 * ((i + 1) % n);
        // Odd vertices are the inner ring and the even ones after them the outer. The first
        // triangle fills from the centre to the inner ring, the other two make the fading band;
        // the modulo closes the loop.
        for (int k : {centre, a, b, a, a + 1, b + 1, a, b + 1, b})
            mesh.indices.push_back(k);
    }
    return mesh;
}

void RoundedBox::SetSoftness(float units) {
    units = std::max(0.0f, units);
    if (units == softness) return;
    softness = units;
    Changed();
}

void RoundedBox::Draw(DrawContext& context) {
    Mesh mesh = BuildMesh(context.rect, radius * context.pixelsPerUnit,
                          colour.WithAlpha(colour.a * context.alpha), softness * context.pixelsPerUnit);
    mesh.clip = context.clip;
    context.renderer.DrawMesh(mesh);
}

} // namespace zk::platform
