#include "platform/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/utf8_text.h"

namespace zk::platform {
namespace {

// A texture or text not drawn for this many drawn frames is released.
constexpr std::uint64_t KeepUnusedFrames = 120;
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

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    Uploaded& entry = textures[texture.Id()];
    entry.lastFrame = frame;
    if (entry.texture && entry.version == texture.Version()) return entry.texture.get();
    if (!entry.texture || entry.width != texture.Width() || entry.height != texture.Height()) {
        entry.texture.reset(MakeTexture(renderer, texture.Width(), texture.Height(), texture.Data().data()));
        entry.width = texture.Width();
        entry.height = texture.Height();
    } else {
        SDL_UpdateTexture(entry.texture.get(), nullptr, texture.Data().data(), texture.Width() * 4);
    }
    entry.version = texture.Version();
    return entry.texture.get();
}

SDL_Texture* SdlRenderer::Compose(const Mesh& mesh) {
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
    if (entry.texture && entry.inputs == inputs) return entry.texture.get();
    const auto result = platform::Compose(source, region, &material);
    entry.texture.reset(MakeTexture(renderer, result->Width(), result->Height(), result->Data().data()));
    entry.width = result->Width();
    entry.height = result->Height();
    entry.inputs = inputs;
    return entry.texture.get();
}

void SdlRenderer::DrawMesh(const Mesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
    SDL_Texture* texture = nullptr;
    if (mesh.texture != nullptr) {
        const bool composes = mesh.material != nullptr && mesh.material->GetKind() != Material::Kind::Normal;
        texture = composes ? Compose(mesh) : Upload(*mesh.texture);
        if (texture == nullptr) return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        vertices.push_back(
            SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                       SDL_Color{Byte(v.colour.r), Byte(v.colour.g), Byte(v.colour.b), Byte(v.colour.a)},
                       SDL_FPoint{v.uv.x, v.uv.y}});
    }
    const int vertexCount = static_cast<int>(vertices.size());
    std::vector<int> indices;
    indices.reserve(mesh.indices.size());
    for (int index : mesh.indices)
        if (index >= 0 && index < vertexCount) indices.push_back(index);
    indices.resize(indices.size() / 3 * 3);
    if (indices.empty()) return;
    SetClip(mesh.clip);
    SDL_RenderGeometry(renderer, texture, vertices.data(), vertexCount, indices.data(),
                       static_cast<int>(indices.size()));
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
