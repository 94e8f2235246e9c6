#include "platform/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
// Rows of the strips that translucent fills are copied from.
constexpr int StripRows = 64;
// Textures drawn scaled onto at least this many pixels are scaled once into a copy of that size.
constexpr int MinScaledPixels = 160 * 160;

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Row `y` of 32-bit pixels whose rows lie `pitch` bytes apart.
std::uint32_t* PixelRow(void* pixels, int pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
}

// Textures are held in the layout of the software renderer's surfaces (and one that every hardware
// renderer takes): a copy between two alike is a plain copy or the fast blend, while a copy between two
// layouts goes pixel by pixel through a general converter several times slower.
constexpr Uint32 DeviceFormat = SDL_PIXELFORMAT_ARGB8888;

// Writes RGBA pixels (rows of `width`) into a texture's rect (null: all of it), in the device's layout:
// straight into a streaming texture's own pixels, else through a copy made for the call.
void UpdateFromRgba(SDL_Texture* texture, const SDL_Rect* rect, int width, int height,
                    const std::uint8_t* rgba) {
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    void* pixels = nullptr;
    int pitch = 0;
    if (access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(texture, rect, &pixels, &pitch) == 0) {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, DeviceFormat, pixels,
                          pitch);
        SDL_UnlockTexture(texture);
        return;
    }
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(width) * height * 4);
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, DeviceFormat,
                          converted.data(), width * 4) == 0)
        SDL_UpdateTexture(texture, rect, converted.data(), width * 4);
}

// A texture of RGBA pixels. The software renderer's streaming textures are plain surfaces written in
// place; a hardware renderer's would keep a second copy of the pixels, so there they are static.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, bool software, int width, int height,
                         const std::uint8_t* rgba) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, DeviceFormat,
                          software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    UpdateFromRgba(texture, nullptr, width, height, rgba);
    return texture;
}

// Whether RGBA pixels are all fully opaque (a photo-like background): such a texture is copied without
// blending, which the software renderer does several times faster.
bool AllOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

// Whether a mesh is laid out as a rounded box: a centre, then an inner and an outer vertex for each
// point of the outline, the inner ones of the centre's colour; for each step a triangle of the fan from
// the centre, then two of the edge ring.
bool RoundedBoxRing(const Mesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    if (v.size() < 7 || v.size() % 2 == 0) return false;
    const int n = static_cast<int>(v.size() - 1) / 2;
    if (idx.size() != 9 * static_cast<std::size_t>(n)) return false;
    for (int i = 0; i < n; ++i) {
        const int a = 1 + 2 * i, b = 1 + 2 * ((i + 1) % n);
        const int expected[9] = {0, a, b, a, a + 1, b + 1, a, b + 1, b};
        if (!std::equal(expected, expected + 9, idx.begin() + 9 * static_cast<std::ptrdiff_t>(i)))
            return false;
        if (!(v[static_cast<std::size_t>(a)].colour == v[0].colour)) return false;
    }
    return true;
}

// A rounded box as RoundedBoxRing knows it, measured from its vertices: the rect of its corners'
// centres (relative to an origin), and how far from that rect its inner ring (inside it, the box is
// of one colour) and its outer ring (outside it, clear) lie.
struct RingBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    float innerRadius = 0, outerRadius = 0;
};

RingBox MeasureRing(const std::vector<Vertex>& v, float originX, float originY) {
    const std::size_t perCorner = (v.size() - 1) / 2 / 4; // outline points of each corner's arc
    const auto inner = [&](std::size_t corner, std::size_t step) {
        return v[1 + 2 * (corner * perCorner + step)].position;
    };
    const auto outer = [&](std::size_t corner, std::size_t step) {
        return v[2 + 2 * (corner * perCorner + step)].position;
    };
    RingBox box;
    box.left = inner(0, perCorner - 1).x - originX, box.top = inner(0, 0).y - originY;
    box.right = inner(2, perCorner - 1).x - originX, box.bottom = inner(2, 0).y - originY;
    box.innerRadius = inner(0, perCorner - 1).x - inner(0, 0).x;
    box.outerRadius = inner(0, perCorner - 1).x - outer(0, 0).x;
    return box;
}

// Fills `width` by `height` pixels (rows `pitch` bytes apart, in the device's layout) with a rounded box
// measured from their corner: of colour `c` inside the inner ring and fading to nothing at the outer
// one, as its triangles are shaded, without rasterising triangles (the software renderer fills large
// ones slowly). Returns its block of fully opaque pixels about the centre (empty when there is none).
SDL_Rect FillRoundedBox(const RingBox& box, SDL_Color c, int width, int height, void* pixels, int pitch) {
    const float innerRadius = box.innerRadius, outerRadius = box.outerRadius;
    const float ramp = std::max(1e-3f, outerRadius - innerRadius);
    const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const float halfWidth = (box.right - box.left) / 2, halfHeight = (box.bottom - box.top) / 2;
    const std::uint32_t rgb =
        static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
    const auto pixel = [&](float dx, float dy) {
        // Signed distance from the rect of centres.
        const float outside = dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy);
        const float coverage = std::clamp((outerRadius - outside) / ramp, 0.0f, 1.0f);
        const auto alpha = static_cast<std::uint32_t>(std::lround(coverage * static_cast<float>(c.a)));
        return alpha == 0 ? std::uint32_t{0} : alpha << 24 | rgb;
    };
    const auto row = [&](int y) { return PixelRow(pixels, pitch, y); };
    // Rows level with the rect of centres are alike when the inner ring is a proper ring: one is worked
    // out and copied to the others; they make the opaque block, as wide as that row's opaque run.
    const bool alike = innerRadius >= 0;
    int first = -1, last = -1;
    for (int y = 0; y < height; ++y) {
        const float dy = std::abs(static_cast<float>(y) + 0.5f - cy) - halfHeight;
        if (dy <= 0 && alike && first >= 0) {
            std::copy_n(row(first), width, row(y));
            last = y;
            continue;
        }
        if (dy <= 0) first = last = y;
        std::uint32_t* to = row(y);
        for (int x = 0; x < width; ++x)
            to[x] = pixel(std::abs(static_cast<float>(x) + 0.5f - cx) - halfWidth, dy);
    }
    if (!alike || first < 0) return {0, 0, 0, 0};
    const std::uint32_t* middle = row(first);
    int left = std::clamp(static_cast<int>(cx), 0, width - 1), right = left;
    if (middle[left] >> 24 != 255) return {0, 0, 0, 0};
    while (left > 0 && middle[left - 1] >> 24 == 255)
        --left;
    while (right + 1 < width && middle[right + 1] >> 24 == 255)
        ++right;
    return {left, first, right - left + 1, last - first + 1};
}

// The block of fully opaque pixels grown from the centre of RGBA pixels: the widest opaque run through
// the middle row, then every row above and below that is opaque across it. Empty when the centre is not.
SDL_Rect OpaqueCentre(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const auto opaque = [&](int x, int y) {
        return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == 255;
    };
    const int cx = width / 2, cy = height / 2;
    if (width <= 0 || height <= 0 || !opaque(cx, cy)) return {0, 0, 0, 0};
    int left = cx, right = cx;
    while (left > 0 && opaque(left - 1, cy))
        --left;
    while (right + 1 < width && opaque(right + 1, cy))
        ++right;
    const auto rowOpaque = [&](int y) {
        for (int x = left; x <= right; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    int top = cy, bottom = cy;
    while (top > 0 && rowOpaque(top - 1))
        --top;
    while (bottom + 1 < height && rowOpaque(bottom + 1))
        ++bottom;
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

void SdlRenderer::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer, FontLibrary& fontLibrary)
    : renderer(sdlRenderer), fonts(fontLibrary) {
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(int widthPixels, int heightPixels, Color clear) {
    pendingShapes.clear(); // a frame that never ended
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
    const Sampled sampled{nullptr,         nullptr,         false, {texture.Id(), texture.Version()},
                          texture.Width(), texture.Height()};
    if (entry.texture && entry.version == texture.Version()) {
        auto result = sampled;
        result.texture = entry.texture.get();
        result.opaque = entry.opaque;
        return result;
    }
    if (!entry.texture || entry.width != texture.Width() || entry.height != texture.Height()) {
        entry.texture.reset(
            MakeTexture(renderer, software, texture.Width(), texture.Height(), texture.Data().data()));
        entry.width = texture.Width();
        entry.height = texture.Height();
    } else {
        UpdateFromRgba(entry.texture.get(), nullptr, texture.Width(), texture.Height(),
                       texture.Data().data());
    }
    entry.version = texture.Version();
    entry.opaque = AllOpaque(texture.Data());
    // The device holds the pixels now; a loaded image can be decoded again if they are ever wanted.
    if (entry.texture) texture.ReleasePixels();
    auto result = sampled;
    result.texture = entry.texture.get();
    result.opaque = entry.opaque;
    return result;
}

SDL_Texture* SdlRenderer::Resolve(Sampled& sampled) {
    if (sampled.texture == nullptr && sampled.toUpload != nullptr) {
        const Sampled uploaded = Upload(*sampled.toUpload);
        sampled.texture = uploaded.texture;
        sampled.opaque = uploaded.opaque;
        sampled.toUpload = nullptr;
    }
    return sampled.texture;
}

SDL_Texture* SdlRenderer::Scaled(Sampled& sampled, const SDL_Rect& from, int width, int height,
                                 bool& opaque) {
    const ScaledKey key{
        sampled.content.first, sampled.content.second, from.x, from.y, from.w, from.h, width, height};
    ScaledCopy& copy = scaled[key];
    const bool seenBefore = copy.lastFrame != 0 && copy.lastFrame < frame;
    copy.lastFrame = frame;
    if (!copy.texture) {
        if (!seenBefore) return nullptr;
        // From the device's copy when there is one, else straight from the pixels, so that a backdrop
        // only ever drawn scaled keeps no full-size copy anywhere.
        TexturePtr temporary;
        SDL_Texture* source = sampled.texture;
        bool sourceOpaque = sampled.opaque;
        const Texture* pixels = sampled.toUpload;
        const auto uploaded = pixels ? textures.find(pixels->Id()) : textures.end();
        if (pixels && uploaded != textures.end() && uploaded->second.texture &&
            uploaded->second.version == pixels->Version()) {
            source = uploaded->second.texture.get();
            sourceOpaque = uploaded->second.opaque;
            scaledFrom.push_back(pixels->Id());
        } else if (pixels) {
            temporary.reset(
                MakeTexture(renderer, software, pixels->Width(), pixels->Height(), pixels->Data().data()));
            source = temporary.get();
            sourceOpaque = AllOpaque(pixels->Data());
            pixels->ReleasePixels();
        }
        if (source == nullptr) return nullptr;
        copy.texture.reset(
            SDL_CreateTexture(renderer, DeviceFormat, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!copy.texture) return nullptr;
        copy.opaque = sourceOpaque;
        copy.width = width;
        copy.height = height;
        SDL_SetRenderTarget(renderer, copy.texture.get());
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, source, &from, nullptr);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
    }
    opaque = copy.opaque;
    return copy.texture.get();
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
    const auto inputs = std::make_tuple(source.Version(), material.Version(), altId, altVersion, maskId,
                                        region.x, region.y, region.width, region.height);
    Composed& entry = composed[{source.Id(), &material}];
    entry.lastFrame = frame;
    const auto result = [&] {
        return Sampled{entry.texture.get(),   nullptr,     entry.opaque,
                       {0, entry.generation}, entry.width, entry.height};
    };
    if (entry.texture && entry.inputs == inputs && entry.maskVersion == maskVersion) return result();
    const bool reveal =
        material.GetKind() == Material::Kind::RevealByMask && material.AltTexture() && material.Mask();
    // A reveal's pictures are read on the CPU again whenever its mask changes: they keep their pixels.
    if (reveal) {
        source.KeepPixels();
        material.AltTexture()->KeepPixels();
    }
    if (entry.texture && entry.inputs == inputs && reveal) {
        const Texture& mask = *material.Mask();
        auto open = MaskOpenMap(mask);
        const PixelArea area =
            ChangedArea(entry.maskOpen, open, mask.Width(), mask.Height(), material.MaskRegion(), region);
        entry.maskOpen = std::move(open);
        entry.maskVersion = maskVersion;
        if (!area.Empty()) {
            ComposeArea(source, region, &material, area, composing);
            const SDL_Rect rect{area.x, area.y, area.width, area.height};
            UpdateFromRgba(entry.texture.get(), &rect, area.width, area.height, composing.data());
            entry.opaque = entry.opaque && AllOpaque(composing);
            entry.generation = ++lastGeneration;
        }
        if (composing.capacity() > (1u << 20)) std::vector<std::uint8_t>().swap(composing);
        return result();
    }
    const PixelArea size = ComposedSize(region);
    ComposeArea(source, region, &material, size, composing);
    entry.texture.reset(MakeTexture(renderer, software, size.width, size.height, composing.data()));
    entry.width = size.width;
    entry.height = size.height;
    entry.inputs = inputs;
    entry.maskVersion = maskVersion;
    entry.maskOpen = reveal ? MaskOpenMap(*material.Mask()) : std::vector<std::uint8_t>();
    entry.opaque = AllOpaque(composing);
    entry.generation = ++lastGeneration;
    // A whole composition's scratch is let go (what a mask change composes again is small), and so are
    // the pixels of a source that is never composed again.
    if (composing.capacity() > (1u << 20)) std::vector<std::uint8_t>().swap(composing);
    if (!reveal) source.ReleasePixels();
    return result();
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

void SdlRenderer::DrawQuad(Sampled& sampled, const TextureQuad& quad, const RectF& bounds) {
    const RectF shown = Intersect(quad.target, bounds);
    if (shown.Empty()) return;
    const Uint8 r = Byte(quad.colour.r), g = Byte(quad.colour.g), b = Byte(quad.colour.b),
                a = Byte(quad.colour.a);
    const SDL_FRect to{shown.x, shown.y, shown.width, shown.height};
    if (!sampled.Textured()) {
        if (software && a > 0 && a < 255 && to.w * to.h >= MinScaledPixels && DrawVeil(to, r, g, b, a))
            return;
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRectF(renderer, &to);
        return;
    }
    const int textureWidth = sampled.width, textureHeight = sampled.height;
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
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    // The software renderer places a copy at whole pixels of the truncated size; a copy already of
    // that size gives the same pixels. Only a quad that is not cut by the bounds is cached.
    const int toWidth = static_cast<int>(to.w), toHeight = static_cast<int>(to.h);
    const bool inside = quad.target.x >= bounds.x && quad.target.y >= bounds.y &&
                        quad.target.Right() <= bounds.Right() && quad.target.Bottom() <= bounds.Bottom();
    if (software && inside && (toWidth != from.w || toHeight != from.h) &&
        toWidth * toHeight >= MinScaledPixels) {
        texture = Scaled(sampled, from, toWidth, toHeight, opaque);
        if (texture != nullptr) {
            SDL_SetTextureColorMod(texture, r, g, b);
            SDL_SetTextureAlphaMod(texture, a);
            const bool copy = opaque && a == 255;
            if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopyF(renderer, texture, nullptr, &to);
            if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    // Cut by the bounds (a background covering a window of another shape): the whole quad scaled once,
    // and the part shown copied from it.
    const int fullWidth = static_cast<int>(quad.target.width),
              fullHeight = static_cast<int>(quad.target.height);
    const int fromX0 = pixel(quad.uv.x, textureWidth), fromX1 = pixel(quad.uv.Right(), textureWidth);
    const int fromY0 = pixel(quad.uv.y, textureHeight), fromY1 = pixel(quad.uv.Bottom(), textureHeight);
    if (software && !inside && fromX1 > fromX0 && fromY1 > fromY0 &&
        (fullWidth != fromX1 - fromX0 || fullHeight != fromY1 - fromY0) &&
        fullWidth * fullHeight >= MinScaledPixels &&
        static_cast<long>(fullWidth) * fullHeight <= 4L * outputWidth * outputHeight) {
        const SDL_Rect whole{fromX0, fromY0, fromX1 - fromX0, fromY1 - fromY0};
        texture = Scaled(sampled, whole, fullWidth, fullHeight, opaque);
        if (texture != nullptr) {
            const SDL_Rect at{static_cast<int>(to.x), static_cast<int>(to.y), toWidth, toHeight};
            const SDL_Rect part{at.x - static_cast<int>(quad.target.x),
                                at.y - static_cast<int>(quad.target.y), at.w, at.h};
            SDL_SetTextureColorMod(texture, r, g, b);
            SDL_SetTextureAlphaMod(texture, a);
            const bool copy = opaque && a == 255;
            if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, texture, &part, &at);
            if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    texture = Resolve(sampled);
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    const bool copy = sampled.opaque && a == 255;
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, texture, &from, &to);
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::DrawVeil(const SDL_FRect& to, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const std::uint32_t colour = static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
    Strip& strip = strips[colour];
    strip.lastFrame = frame;
    if (!strip.texture || strip.width < outputWidth) {
        // Opaque, so that its copies blend by the one alpha of the copy.
        strip.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                              outputWidth, StripRows));
        void* pixels = nullptr;
        int pitch = 0;
        if (!strip.texture || SDL_LockTexture(strip.texture.get(), nullptr, &pixels, &pitch) != 0) {
            strips.erase(colour);
            return false;
        }
        for (int row = 0; row < StripRows; ++row)
            std::fill_n(PixelRow(pixels, pitch, row), outputWidth, 0xFF000000u | colour);
        SDL_UnlockTexture(strip.texture.get());
        strip.width = outputWidth;
        strip.height = StripRows;
    }
    SDL_SetTextureBlendMode(strip.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(strip.texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(strip.texture.get(), a);
    // Whole pixels as the renderer places a fill: the copies are never scaled.
    const int x = static_cast<int>(to.x), y = static_cast<int>(to.y);
    const int width = std::min(static_cast<int>(to.w), strip.width), height = static_cast<int>(to.h);
    for (int top = 0; top < height; top += StripRows) {
        const int rows = std::min(StripRows, height - top);
        const SDL_Rect from{0, 0, width, rows};
        const SDL_Rect at{x, y + top, width, rows};
        SDL_RenderCopy(renderer, strip.texture.get(), &from, &at);
    }
    return true;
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
    int opacity = 0; // the most opaque vertex's alpha
    for (const Vertex& v : mesh.vertices) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
        opacity = std::max<int>(opacity, Byte(v.colour.a));
    }
    if (opacity == 0) return true;
    // Drawn at whole pixels, so that a shape moving by fractions of a pixel (a card sliding in) is the
    // same shape every frame; and at full opacity, the fade applied when it is copied, so that a shape
    // fading is too.
    const float x0 = std::round(left), y0 = std::round(top);
    // A shape moved by a fraction of a pixel measures a hair larger or smaller in floats.
    constexpr float Hair = 1.0f / 64;
    const int width = static_cast<int>(std::ceil(right - left - Hair)),
              height = static_cast<int>(std::ceil(bottom - top - Hair));
    if (width <= 0 || height <= 0 || width > MaxShapeSide || height > MaxShapeSide) return false;
    if (Intersect({x0, y0, static_cast<float>(width), static_cast<float>(height)}, bounds).Empty())
        return true;
    const auto alphaAtFull = [opacity](float alpha) {
        return static_cast<Uint8>(std::min(255, (Byte(alpha) * 255 + opacity / 2) / opacity));
    };

    // The key: a rounded box by its measures (in 1/16 pixel) and colour; any other shape by every vertex
    // relative to the corner (in 1/64 pixel), its colour, and the triangles.
    std::string key;
    key.reserve(mesh.vertices.size() * 12 + mesh.indices.size() * 4 + 8);
    const auto put = [&key](std::int32_t value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto colour = [&](const Color& c) {
        return static_cast<std::int32_t>(Byte(c.r) | Byte(c.g) << 8 | Byte(c.b) << 16 |
                                         static_cast<std::uint32_t>(alphaAtFull(c.a)) << 24);
    };
    const bool ring = RoundedBoxRing(mesh);
    const RingBox box = ring ? MeasureRing(mesh.vertices, left, top) : RingBox{};
    put(ring ? 1 : 0), put(width), put(height);
    if (ring) {
        for (const float measure :
             {box.left, box.top, box.right, box.bottom, box.innerRadius, box.outerRadius})
            put(static_cast<std::int32_t>(std::lround(measure * 16)));
        put(colour(mesh.vertices[0].colour));
    } else {
        for (const Vertex& v : mesh.vertices) {
            put(static_cast<std::int32_t>(std::lround((v.position.x - left) * 64)));
            put(static_cast<std::int32_t>(std::lround((v.position.y - top) * 64)));
            put(colour(v.colour));
        }
        for (int index : mesh.indices)
            put(index);
    }
    CachedShape& entry = shapes[std::hash<std::string>{}(key)];
    entry.lastFrame = frame;
    if (!entry.texture || entry.key != key) {
        // A waiting draw may use the texture about to be replaced (another shape of the same hash).
        if (entry.texture &&
            std::any_of(pendingShapes.begin(), pendingShapes.end(),
                        [&](const PendingShape& p) { return p.texture == entry.texture.get(); }))
            FlushShapes();
        entry.key = std::move(key);
        std::vector<SDL_Vertex> local;
        local.reserve(mesh.vertices.size());
        for (const Vertex& v : mesh.vertices) {
            local.push_back(SDL_Vertex{
                SDL_FPoint{v.position.x - left, v.position.y - top},
                SDL_Color{Byte(v.colour.r), Byte(v.colour.g), Byte(v.colour.b), alphaAtFull(v.colour.a)},
                SDL_FPoint{0, 0}});
        }
        ++shapesRasterised;
        entry.opaqueWidth = entry.opaqueHeight = 0;
        entry.opaqueKnown = false;
        entry.anyOpaque =
            std::any_of(local.begin(), local.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
        if (software && ring) {
            // Filled on the CPU in place; its opaque block is known at once.
            entry.texture.reset(
                SDL_CreateTexture(renderer, DeviceFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
            void* pixels = nullptr;
            int pitch = 0;
            if (!entry.texture || SDL_LockTexture(entry.texture.get(), nullptr, &pixels, &pitch) != 0) {
                entry.texture.reset();
                return false;
            }
            const SDL_Rect block = FillRoundedBox(box, local[0].color, width, height, pixels, pitch);
            SDL_UnlockTexture(entry.texture.get());
            entry.opaqueX = block.x, entry.opaqueY = block.y;
            entry.opaqueWidth = block.w, entry.opaqueHeight = block.h;
            entry.opaqueKnown = true;
        } else {
            entry.texture.reset(
                SDL_CreateTexture(renderer, DeviceFormat, SDL_TEXTUREACCESS_TARGET, width, height));
            if (!entry.texture) return false;
            SDL_SetRenderTarget(renderer, entry.texture.get());
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            // Written, not blended: the shape's triangles only meet at their edges, and its colours must
            // arrive in the texture as they are (blending into the clear texture would darken the edges).
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer, nullptr, local.data(), static_cast<int>(local.size()),
                               mesh.indices.data(), static_cast<int>(mesh.indices.size()));
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        }
        entry.createdFrame = frame;
        entry.width = width;
        entry.height = height;
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (!entry.opaqueKnown && entry.createdFrame != frame) {
        entry.opaqueKnown = true;
        if (software && entry.anyOpaque) {
            FlushShapes(); // reading the texture back makes it the target for a moment
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
            SDL_SetRenderTarget(renderer, entry.texture.get());
            if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) ==
                0) {
                const SDL_Rect block = OpaqueCentre(pixels, width, height);
                entry.opaqueX = block.x, entry.opaqueY = block.y;
                entry.opaqueWidth = block.w, entry.opaqueHeight = block.h;
            }
            SDL_SetRenderTarget(renderer, nullptr);
        }
    }
    PendingShape shape{entry.texture.get(), static_cast<int>(x0), static_cast<int>(y0), width, height};
    shape.alpha = static_cast<std::uint8_t>(opacity);
    const int clipLeft = static_cast<int>(std::lround(bounds.x)),
              clipTop = static_cast<int>(std::lround(bounds.y));
    shape.clip = {clipLeft, clipTop, static_cast<int>(std::lround(bounds.Right())) - clipLeft,
                  static_cast<int>(std::lround(bounds.Bottom())) - clipTop};
    if (opacity == 255) { // a faded shape covers nothing, and is blended all over
        shape.opaqueX = entry.opaqueX, shape.opaqueY = entry.opaqueY;
        shape.opaqueWidth = entry.opaqueWidth, shape.opaqueHeight = entry.opaqueHeight;
    }
    // Whatever waits under this shape's opaque block will be drawn over: the largest such block counts.
    const SDL_Rect unclipped{shape.x + shape.opaqueX, shape.y + shape.opaqueY, shape.opaqueWidth,
                             shape.opaqueHeight};
    SDL_Rect block{0, 0, 0, 0};
    if (!SDL_IntersectRect(&unclipped, &shape.clip, &block)) block = {0, 0, 0, 0};
    for (PendingShape& below : pendingShapes) {
        const SDL_Rect area{below.x, below.y, below.width, below.height};
        SDL_Rect covered;
        if (!SDL_IntersectRect(&area, &block, &covered)) continue;
        if (static_cast<long>(covered.w) * covered.h >
            static_cast<long>(below.coverWidth) * below.coverHeight) {
            below.coverX = covered.x, below.coverY = covered.y, below.coverWidth = covered.w,
            below.coverHeight = covered.h;
        }
    }
    pendingShapes.push_back(shape);
    return true;
}

namespace {
// The parts of a rect outside another: up to four bands.
void Subtract(const SDL_Rect& a, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    SDL_Rect cut;
    if (hole.w <= 0 || hole.h <= 0 || !SDL_IntersectRect(&a, &hole, &cut)) {
        out.push_back(a);
        return;
    }
    const auto add = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) out.push_back({x, y, w, h});
    };
    add(a.x, a.y, a.w, cut.y - a.y);
    add(a.x, cut.y + cut.h, a.w, a.y + a.h - cut.y - cut.h);
    add(a.x, cut.y, cut.x - a.x, cut.h);
    add(cut.x + cut.w, cut.y, a.x + a.w - cut.x - cut.w, cut.h);
}
} // namespace

void SdlRenderer::FlushShapes() {
    if (pendingShapes.empty()) return;
    SDL_RenderSetClipRect(renderer, nullptr);
    std::vector<SDL_Rect> parts;
    for (const PendingShape& shape : pendingShapes) {
        SDL_Texture* texture = shape.texture;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, shape.alpha);
        const SDL_Rect cover{shape.coverX, shape.coverY, shape.coverWidth, shape.coverHeight};
        // Window rects, copied one to one from the texture.
        const auto copy = [&](const SDL_Rect& part) {
            SDL_Rect shown;
            if (!SDL_IntersectRect(&part, &shape.clip, &shown)) return;
            parts.clear();
            Subtract(shown, cover, parts);
            for (const SDL_Rect& to : parts) {
                const SDL_Rect from{to.x - shape.x, to.y - shape.y, to.w, to.h};
                SDL_RenderCopy(renderer, texture, &from, &to);
            }
        };
        const SDL_Rect whole{shape.x, shape.y, shape.width, shape.height};
        if (shape.opaqueWidth <= 0 || shape.opaqueHeight <= 0) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            copy(whole);
            continue;
        }
        // The opaque block as a plain copy, the bands around it blended: the same pixels, faster.
        const SDL_Rect block{shape.x + shape.opaqueX, shape.y + shape.opaqueY, shape.opaqueWidth,
                             shape.opaqueHeight};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        copy(block);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        std::vector<SDL_Rect> bands;
        Subtract(whole, block, bands);
        for (const SDL_Rect& band : bands)
            copy(band);
    }
    pendingShapes.clear();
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
    FlushShapes();
    Sampled sampled;
    const std::vector<Vertex>* vertices = &mesh.vertices;
    if (mesh.texture != nullptr) {
        const bool composes = mesh.material != nullptr && mesh.material->GetKind() != Material::Kind::Normal;
        if (composes) {
            sampled = Compose(mesh);
            if (sampled.texture == nullptr) return;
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
        } else {
            // Uploaded when a draw needs it: a scaled copy may do instead.
            sampled.toUpload = mesh.texture;
            sampled.content = {mesh.texture->Id(), mesh.texture->Version()};
            sampled.width = mesh.texture->Width();
            sampled.height = mesh.texture->Height();
        }
    }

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
                if (!pending.empty()) {
                    SDL_Texture* texture = Resolve(sampled);
                    if (texture == nullptr && sampled.Textured()) return;
                    DrawTriangles(texture, *vertices, pending, bounds);
                }
                pending.clear();
                DrawQuad(sampled, *quad, bounds);
                t += 6;
                continue;
            }
        }
        pending.insert(pending.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(t),
                       mesh.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        t += 3;
    }
    if (!pending.empty()) {
        SDL_Texture* texture = Resolve(sampled);
        if (texture == nullptr && sampled.Textured()) return;
        DrawTriangles(texture, *vertices, pending, bounds);
    }
}

void SdlRenderer::DrawText(const TextDraw& text) {
    if (text.utf8.empty() || text.style.sizePixels <= 0 || text.colour.a <= 0) return;
    FlushShapes();
    const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(text.box.width))) : 0;
    const int align = text.horizontal == HorizontalAlign::Left     ? 0
                      : text.horizontal == HorizontalAlign::Center ? 1
                                                                   : 2;
    std::string key = text.utf8;
    key.push_back('\0');
    key += std::to_string(text.style.sizePixels) + (text.style.bold ? "b" : "r") + std::to_string(wrapWidth) +
           "/" + std::to_string(align);
    // In software the glyphs are rasterised in their colour: a copy that also tints each pixel goes
    // through a general blitter several times slower than a plain blend.
    const std::uint32_t tint = static_cast<std::uint32_t>(Byte(text.colour.r)) << 16 |
                               static_cast<std::uint32_t>(Byte(text.colour.g)) << 8 | Byte(text.colour.b);
    if (software) key += "#" + std::to_string(tint);
    auto found = texts.find(key);
    if (found == texts.end()) {
        RasterisedText entry;
        if (auto surface =
                fonts.Render(text.utf8, text.style.sizePixels, text.style.bold, wrapWidth, align)) {
            if (software && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                SDL_LockSurface(surface.get()) == 0) {
                for (int row = 0; row < surface->h; ++row) {
                    std::uint32_t* pixel = PixelRow(surface->pixels, surface->pitch, row);
                    for (int x = 0; x < surface->w; ++x)
                        pixel[x] = (pixel[x] & 0xFF000000u) | tint;
                }
                SDL_UnlockSurface(surface.get());
                entry.tinted = true;
            }
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
        entry.createdFrame = frame;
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
    if (entry.tinted) {
        SDL_SetTextureColorMod(entry.texture.get(), 255, 255, 255);
    } else {
        SDL_SetTextureColorMod(entry.texture.get(), Byte(text.colour.r), Byte(text.colour.g),
                               Byte(text.colour.b));
    }
    SDL_SetTextureAlphaMod(entry.texture.get(), Byte(text.colour.a));
    SetClip(text.clip);
    SDL_RenderCopy(renderer, entry.texture.get(), nullptr, &to);
}

void SdlRenderer::EndFrame() {
    FlushShapes();
    SDL_RenderSetClipRect(renderer, nullptr);
    Evict();
}

std::size_t SdlRenderer::CachedBytes() const {
    std::size_t bytes = 0;
    ForEachCache([&bytes](const auto& cache) {
        for (const auto& [key, entry] : cache)
            if (entry.texture) bytes += static_cast<std::size_t>(entry.width) * entry.height * 4;
    });
    return bytes;
}

std::size_t SdlRenderer::ByteBudget() const {
    // Two screens' worth, and no less than 8 MB (the frame's own textures stay whatever they take). Going
    // back to a screen seen a while ago reads its images from their files again.
    const std::size_t screen = static_cast<std::size_t>(outputWidth) * outputHeight * 4;
    return std::max<std::size_t>(8u << 20, 2 * screen);
}

void SdlRenderer::Evict() {
    const std::size_t before = CachedBytes();
    for (auto id : scaledFrom)
        textures.erase(id);
    scaledFrom.clear();
    const auto stale = [&](std::uint64_t lastFrame) { return frame - lastFrame > KeepUnusedFrames; };
    std::erase_if(textures, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    std::erase_if(composed, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    std::erase_if(texts, [&](const auto& entry) {
        const RasterisedText& text = entry.second;
        return stale(text.lastFrame) || (text.lastFrame < frame && text.lastFrame == text.createdFrame);
    });
    // A shape drawn in the frame it was made and not in the next one belonged to an animation (a card
    // fading or growing makes new ones each frame): it goes at once, or a few seconds of them add up
    // to hundreds of megabytes.
    std::erase_if(shapes, [&](const auto& entry) {
        const CachedShape& shape = entry.second;
        return stale(shape.lastFrame) || (shape.lastFrame < frame && shape.lastFrame == shape.createdFrame);
    });
    std::erase_if(scaled, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    std::erase_if(strips, [&](const auto& entry) { return stale(entry.second.lastFrame); });
    if (texts.size() > MaxTexts) {
        // Too many distinct texts in a short time (a counter running): keep only this frame's.
        std::erase_if(texts, [&](const auto& entry) { return entry.second.lastFrame != frame; });
    }
    // Over the budget, what was drawn longest ago goes first; this frame's textures always stay.
    std::size_t bytes = CachedBytes();
    while (bytes > ByteBudget()) {
        std::uint64_t oldest = frame;
        ForEachCache([&](const auto& cache) {
            for (const auto& [key, entry] : cache)
                if (entry.texture) oldest = std::min(oldest, entry.lastFrame);
        });
        if (oldest >= frame) break;
        ForEachCache([&](auto& cache) {
            std::erase_if(cache, [&](const auto& entry) { return entry.second.lastFrame == oldest; });
        });
        bytes = CachedBytes();
    }
#if defined(__GLIBC__)
    // Freed textures of a few pages each stay in the heap until it is trimmed.
    if (before > bytes + (4u << 20)) malloc_trim(0);
#endif
}

void SdlRenderer::Settle() {
    ForEachCache([this](auto& cache) {
        std::erase_if(cache, [this](const auto& entry) { return entry.second.lastFrame != frame; });
    });
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

TextMeasure SdlRenderer::Measure(std::string_view utf8, TextStyle style, float maxWidthPixels) {
    const int wrapWidth = maxWidthPixels > 0 ? std::max(1, static_cast<int>(std::floor(maxWidthPixels))) : 0;
    const TextExtent extent = fonts.MeasureBlock(utf8, style.sizePixels, style.bold, wrapWidth);
    return {static_cast<float>(extent.widthPixels), static_cast<float>(extent.heightPixels),
            extent.allGlyphs};
}

} // namespace zk::platform
