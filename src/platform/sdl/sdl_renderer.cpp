#include "platform/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/sdl/mesh_clipping.h"
#include "platform/sdl/utf8_text.h"

namespace zk::platform {
namespace {

// A texture or text not drawn for this many drawn frames is released.
constexpr std::uint64_t KeepUnusedFrames = 120;
// Untextured meshes of at least this many triangles are drawn through a cached texture, up to this size.
constexpr std::size_t ShapeTriangles = 8;
constexpr int MaxShapeSide = 2048;
// Text blocks kept at most; a screen shows a few dozen.
constexpr std::size_t MaxTexts = 1024;

Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    return texture;
}

// Whether RGBA pixels are all fully opaque (a photo-like background): such a texture is copied without
// blending, which the software renderer does several times faster.
bool AllOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

} // namespace

void SdlRenderer::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer, FontLibrary& fontLibrary)
    : renderer(sdlRenderer), fonts(fontLibrary) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(int widthPixels, int heightPixels, Color clear) {
    ++frame;
    outputWidth = widthPixels;
    outputHeight = heightPixels;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::SetClip(const std::optional<RectF>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(clip->y));
    const int right = static_cast<int>(std::ceil(clip->Right()));
    const int bottom = static_cast<int>(std::ceil(clip->Bottom()));
    // An empty clip would mean "no clip" to SDL; a one-pixel rect off the output clips everything.
    SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer, &rect);
}

SdlRenderer::Sampled SdlRenderer::Upload(const Texture& texture) {
    Uploaded& entry = textures[texture.Id()];
    entry.lastFrame = frame;
    if (entry.texture && entry.version == texture.Version()) return {entry.texture.get(), entry.opaque};
    if (!entry.texture || entry.width != texture.Width() || entry.height != texture.Height()) {
        entry.texture.reset(MakeTexture(renderer, texture.Width(), texture.Height(), texture.Data().data()));
        entry.width = texture.Width();
        entry.height = texture.Height();
    } else {
        SDL_UpdateTexture(entry.texture.get(), nullptr, texture.Data().data(), texture.Width() * 4);
    }
    entry.version = texture.Version();
    entry.opaque = AllOpaque(texture.Data());
    return {entry.texture.get(), entry.opaque};
}

SdlRenderer::Sampled SdlRenderer::Compose(const Mesh& mesh) {
    const Texture& source = *mesh.texture;
    const Material& material = *mesh.material;
    const auto idAndVersion = [](const std::shared_ptr<Texture>& t) {
        return t ? std::make_pair(t->Id(), t->Version()) : std::make_pair(std::uint64_t{0}, std::uint64_t{0});
    };
    const auto [altId, altVersion] = idAndVersion(material.AltTexture());
    const auto [maskId, maskVersion] = idAndVersion(material.Mask());
    const RectF region = mesh.materialRegion;
    const auto inputs =
        std::make_tuple(source.Version(), material.Version(), altId, altVersion, maskId, maskVersion,
                        std::uint64_t{0}, region.x, region.y, region.width, region.height);
    Composed& entry = composed[{source.Id(), &material}];
    entry.lastFrame = frame;
    if (entry.texture && entry.inputs == inputs) return {entry.texture.get(), entry.opaque};
    const auto result = platform::Compose(source, region, &material);
    entry.texture.reset(MakeTexture(renderer, result->Width(), result->Height(), result->Data().data()));
    entry.width = result->Width();
    entry.height = result->Height();
    entry.inputs = inputs;
    entry.opaque = AllOpaque(result->Data());
    return {entry.texture.get(), entry.opaque};
}

// Two triangles that make an axis-aligned rectangle with axis-aligned texture coordinates and one colour:
// what images and plain rects are made of. Drawn as a copy of a texture rectangle, exact on every SDL
// renderer (the software one samples large textures badly through its triangle path).
struct TextureQuad {
    RectF target; // window pixels
    RectF uv;     // x, y: at the target's top-left corner; width, height: across it (positive)
    Color colour;
};

namespace {

std::optional<TextureQuad> AsQuad(const std::vector<Vertex>& v, const std::vector<int>& indices,
                                  std::size_t t) {
    const int count = static_cast<int>(v.size());
    std::array<int, 6> corner{};
    for (std::size_t k = 0; k < 6; ++k) {
        corner[k] = indices[t + k];
        if (corner[k] < 0 || corner[k] >= count) return std::nullopt;
    }
    float left = v[static_cast<std::size_t>(corner[0])].position.x, right = left;
    float top = v[static_cast<std::size_t>(corner[0])].position.y, bottom = top;
    for (int index : corner) {
        const Vec2 p = v[static_cast<std::size_t>(index)].position;
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    if (right <= left || bottom <= top) return std::nullopt;
    // Every corner of the rect once among the six, each with the texture coordinate of its side.
    std::array<bool, 4> seen{};
    std::optional<float> uLeft, uRight, vTop, vBottom;
    const Color colour = v[static_cast<std::size_t>(corner[0])].colour;
    const auto same = [](std::optional<float>& slot, float value) {
        if (!slot) slot = value;
        return std::abs(*slot - value) < 1e-6f;
    };
    for (std::size_t k = 0; k < 6; ++k) {
        const Vertex& x = v[static_cast<std::size_t>(corner[k])];
        const bool atLeft = x.position.x == left, atRight = x.position.x == right;
        const bool atTop = x.position.y == top, atBottom = x.position.y == bottom;
        if (!(atLeft || atRight) || !(atTop || atBottom) || !(x.colour == colour)) return std::nullopt;
        if (!same(atLeft ? uLeft : uRight, x.uv.x) || !same(atTop ? vTop : vBottom, x.uv.y))
            return std::nullopt;
        seen[(atRight ? 1 : 0) + (atBottom ? 2 : 0)] = true;
    }
    if (!(seen[0] && seen[1] && seen[2] && seen[3])) return std::nullopt;
    // Both triangles must hold the two corners of one diagonal, or they overlap instead of tiling.
    const auto cornerOf = [&](int index) {
        const Vec2 p = v[static_cast<std::size_t>(index)].position;
        return (p.x == right ? 1 : 0) + (p.y == bottom ? 2 : 0);
    };
    std::array<int, 4> uses{};
    for (int index : corner)
        ++uses[static_cast<std::size_t>(cornerOf(index))];
    const bool diagonal = (uses[0] == 2 && uses[3] == 2 && uses[1] == 1 && uses[2] == 1) ||
                          (uses[1] == 2 && uses[2] == 2 && uses[0] == 1 && uses[3] == 1);
    if (!diagonal || *uRight < *uLeft || *vBottom < *vTop) return std::nullopt;
    return TextureQuad{
        {left, top, right - left, bottom - top}, {*uLeft, *vTop, *uRight - *uLeft, *vBottom - *vTop}, colour};
}

} // namespace

void SdlRenderer::DrawQuad(Sampled sampled, int textureWidth, int textureHeight, const TextureQuad& quad,
                           const RectF& bounds) {
    const RectF shown = Intersect(quad.target, bounds);
    if (shown.Empty()) return;
    const Uint8 r = Byte(quad.colour.r), g = Byte(quad.colour.g), b = Byte(quad.colour.b),
                a = Byte(quad.colour.a);
    const SDL_FRect to{shown.x, shown.y, shown.width, shown.height};
    SDL_Texture* texture = sampled.texture;
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRectF(renderer, &to);
        return;
    }
    // The part of the texture under the shown part of the target.
    const float u0 = quad.uv.x + (shown.x - quad.target.x) / quad.target.width * quad.uv.width;
    const float u1 = quad.uv.x + (shown.Right() - quad.target.x) / quad.target.width * quad.uv.width;
    const float v0 = quad.uv.y + (shown.y - quad.target.y) / quad.target.height * quad.uv.height;
    const float v1 = quad.uv.y + (shown.Bottom() - quad.target.y) / quad.target.height * quad.uv.height;
    const auto pixel = [](float fraction, int size) {
        return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(size))), 0, size);
    };
    const int x0 = pixel(u0, textureWidth), x1 = pixel(u1, textureWidth);
    const int y0 = pixel(v0, textureHeight), y1 = pixel(v1, textureHeight);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const bool copy = sampled.opaque && a == 255;
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, texture, &from, &to);
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices, const RectF& bounds) {
    if (indices.empty()) return;
    clipped.clear();
    clippedIndices.clear();
    ClipTriangles(vertices, indices, bounds, clipped, clippedIndices);
    if (clippedIndices.empty()) return;
    sdlVertices.clear();
    for (const Vertex& v : clipped) {
        sdlVertices.push_back(
            SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                       SDL_Color{Byte(v.colour.r), Byte(v.colour.g), Byte(v.colour.b), Byte(v.colour.a)},
                       SDL_FPoint{v.uv.x, v.uv.y}});
    }
    if (texture != nullptr) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer, texture, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
                       clippedIndices.data(), static_cast<int>(clippedIndices.size()));
}

bool SdlRenderer::DrawCachedShape(const Mesh& mesh, const RectF& bounds) {
    float left = mesh.vertices[0].position.x, right = left;
    float top = mesh.vertices[0].position.y, bottom = top;
    for (const Vertex& v : mesh.vertices) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
    const float x0 = std::floor(left), y0 = std::floor(top);
    const int width = static_cast<int>(std::ceil(right) - x0),
              height = static_cast<int>(std::ceil(bottom) - y0);
    if (width <= 0 || height <= 0 || width > MaxShapeSide || height > MaxShapeSide) return false;
    if (Intersect({x0, y0, static_cast<float>(width), static_cast<float>(height)}, bounds).Empty())
        return true;

    // The key: every vertex relative to the corner (in 1/64 pixel), its colour, and the triangles.
    std::string key;
    key.reserve(mesh.vertices.size() * 12 + mesh.indices.size() * 4 + 8);
    const auto put = [&key](std::int32_t value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(width), put(height);
    for (const Vertex& v : mesh.vertices) {
        put(static_cast<std::int32_t>(std::lround((v.position.x - x0) * 64)));
        put(static_cast<std::int32_t>(std::lround((v.position.y - y0) * 64)));
        put(static_cast<std::int32_t>(Byte(v.colour.r) | Byte(v.colour.g) << 8 | Byte(v.colour.b) << 16 |
                                      static_cast<std::uint32_t>(Byte(v.colour.a)) << 24));
    }
    for (int index : mesh.indices)
        put(index);
    CachedShape& entry = shapes[std::hash<std::string>{}(key)];
    entry.lastFrame = frame;
    if (!entry.texture || entry.key != key) {
        entry.key = std::move(key);
        entry.texture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!entry.texture) return false;
        SDL_SetRenderTarget(renderer, entry.texture.get());
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        std::vector<SDL_Vertex> local;
        local.reserve(mesh.vertices.size());
        for (const Vertex& v : mesh.vertices)
            local.push_back(
                SDL_Vertex{SDL_FPoint{v.position.x - x0, v.position.y - y0},
                           SDL_Color{Byte(v.colour.r), Byte(v.colour.g), Byte(v.colour.b), Byte(v.colour.a)},
                           SDL_FPoint{0, 0}});
        // Written, not blended: the shape's triangles only meet at their edges, and its colours must
        // arrive in the texture as they are (blending into the clear texture would darken the edges).
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, nullptr, local.data(), static_cast<int>(local.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    const TextureQuad whole{
        {x0, y0, static_cast<float>(width), static_cast<float>(height)}, {0, 0, 1, 1}, Color::White()};
    DrawQuad({entry.texture.get(), false}, width, height, whole, bounds);
    return true;
}

void SdlRenderer::DrawMesh(const Mesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
    if (mesh.texture == nullptr && mesh.indices.size() >= ShapeTriangles * 3) {
        RectF bounds{0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
        if (mesh.clip) bounds = Intersect(bounds, *mesh.clip);
        if (bounds.Empty()) return;
        bool valid = true;
        for (int index : mesh.indices)
            valid = valid && index >= 0 && index < static_cast<int>(mesh.vertices.size());
        SDL_RenderSetClipRect(renderer, nullptr);
        if (valid && mesh.indices.size() % 3 == 0 && DrawCachedShape(mesh, bounds)) return;
    }
    Sampled sampled;
    const std::vector<Vertex>* vertices = &mesh.vertices;
    if (mesh.texture != nullptr) {
        const bool composes = mesh.material != nullptr && mesh.material->GetKind() != Material::Kind::Normal;
        sampled = composes ? Compose(mesh) : Upload(*mesh.texture);
        if (sampled.texture == nullptr) return;
        if (composes) {
            // The composed texture is the material region alone; the mesh's coordinates span the source.
            const RectF region = mesh.materialRegion.Empty()
                                     ? RectF{0, 0, static_cast<float>(mesh.texture->Width()),
                                             static_cast<float>(mesh.texture->Height())}
                                     : mesh.materialRegion;
            remapped = mesh.vertices;
            for (Vertex& v : remapped) {
                v.uv.x = (v.uv.x * static_cast<float>(mesh.texture->Width()) - region.x) / region.width;
                v.uv.y = (v.uv.y * static_cast<float>(mesh.texture->Height()) - region.y) / region.height;
            }
            vertices = &remapped;
        }
    }
    SDL_Texture* texture = sampled.texture;
    int textureWidth = 0, textureHeight = 0;
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);

    RectF bounds{0, 0, static_cast<float>(outputWidth), static_cast<float>(outputHeight)};
    if (mesh.clip) bounds = Intersect(bounds, *mesh.clip);
    if (bounds.Empty()) return;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    // Rectangles go as copies, the rest as triangles, in the mesh's order.
    pending.clear();
    const std::size_t count = mesh.indices.size() / 3 * 3;
    for (std::size_t t = 0; t < count;) {
        if (t + 6 <= count) {
            if (const auto quad = AsQuad(*vertices, mesh.indices, t)) {
                DrawTriangles(texture, *vertices, pending, bounds);
                pending.clear();
                DrawQuad(sampled, textureWidth, textureHeight, *quad, bounds);
                t += 6;
                continue;
            }
        }
        pending.insert(pending.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(t),
                       mesh.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        t += 3;
    }
    DrawTriangles(texture, *vertices, pending, bounds);
}

void SdlRenderer::DrawText(const TextDraw& text) {
    if (text.utf8.empty() || text.style.sizePixels <= 0 || text.colour.a <= 0) return;
    const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(text.box.width))) : 0;
    const int align = text.horizontal == HorizontalAlign::Left     ? 0
                      : text.horizontal == HorizontalAlign::Center ? 1
                                                                   : 2;
    std::string key = text.utf8;
    key.push_back('\0');
    key += std::to_string(text.style.sizePixels) + (text.style.bold ? "b" : "r") + std::to_string(wrapWidth) +
           "/" + std::to_string(align);
    auto found = texts.find(key);
    if (found == texts.end()) {
        RasterisedText entry;
        if (auto surface =
                fonts.Render(text.utf8, text.style.sizePixels, text.style.bold, wrapWidth, align)) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
        ++textsRasterised;
        found = texts.emplace(std::move(key), std::move(entry)).first;
    }
    RasterisedText& entry = found->second;
    entry.lastFrame = frame;
    if (!entry.texture) return;

    float x = text.box.x;
    if (text.horizontal == HorizontalAlign::Center)
        x += (text.box.width - static_cast<float>(entry.width)) / 2;
    if (text.horizontal == HorizontalAlign::Right) x += text.box.width - static_cast<float>(entry.width);
    float y = text.box.y;
    if (text.vertical == VerticalAlign::Middle) y += (text.box.height - static_cast<float>(entry.height)) / 2;
    if (text.vertical == VerticalAlign::Bottom) y += text.box.height - static_cast<float>(entry.height);
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    const SDL_Rect to{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), entry.width,
                      entry.height};
    SDL_SetTextureColorMod(entry.texture.get(), Byte(text.colour.r), Byte(text.colour.g),
                           Byte(text.colour.b));
    SDL_SetTextureAlphaMod(entry.texture.get(), Byte(text.colour.a));
    SetClip(text.clip);
    SDL_RenderCopy(renderer, entry.texture.get(), nullptr, &to);
}

void SdlRenderer::EndFrame() {
    SDL_RenderSetClipRect(renderer, nullptr);
    Evict();
}

void SdlRenderer::Evict() {
    const auto stale = [&](std::uint64_t lastFrame) { return frame - lastFrame > KeepUnusedFrames; };
    std::erase_if(textures, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    std::erase_if(composed, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    std::erase_if(texts, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    std::erase_if(shapes, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    if (texts.size() > MaxTexts) {
        // Too many distinct texts in a short time (a counter running): keep only this frame's.
        std::erase_if(texts, [&](const auto& entry) { return entry.second.lastFrame != frame; });
    }
}

TextMeasure SdlRenderer::Measure(std::string_view utf8, TextStyle style, float maxWidthPixels) {
    const int wrapWidth = maxWidthPixels > 0 ? std::max(1, static_cast<int>(std::floor(maxWidthPixels))) : 0;
    const TextExtent extent = fonts.MeasureBlock(utf8, style.sizePixels, style.bold, wrapWidth);
    return {static_cast<float>(extent.widthPixels), static_cast<float>(extent.heightPixels),
            extent.allGlyphs};
}

} // namespace zk::platform
