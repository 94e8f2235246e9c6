#pragma once
// Draws the engine's meshes and texts with an SDL renderer: a window's (hardware when there is one) or a
// software renderer on a surface. Textures are uploaded when their version changes; materials are
// composed on the CPU when one of their inputs changes; text blocks are rasterised at their pixel size
// and kept while they are drawn.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/sdl/font_library.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace zk::platform {

struct TextureQuad;

class SdlRenderer final : public Renderer {
public:
    // The SDL renderer stays the caller's; it must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~SdlRenderer() override;

    void BeginFrame(int widthPixels, int heightPixels, Color clear) override;
    void DrawMesh(const Mesh& mesh) override;
    void DrawText(const TextDraw& text) override;
    void EndFrame() override;
    TextMeasure Measure(std::string_view utf8, TextStyle style, float maxWidthPixels) override;

    // Counts for the frame figures: textures held on the device, texts rasterised since the start.
    std::size_t CachedTextureCount() const {
        return textures.size() + composed.size() + texts.size() + shapes.size();
    }
    std::uint64_t TextsRasterised() const { return textsRasterised; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct Uploaded {
        TexturePtr texture;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        bool opaque = false; // every pixel fully opaque: copied without blending
        std::uint64_t lastFrame = 0;
    };
    struct Composed {
        TexturePtr texture;
        std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t,
                   std::uint64_t, float, float, float, float>
            inputs;
        int width = 0, height = 0;
        bool opaque = false;
        std::uint64_t lastFrame = 0;
    };
    // A shape of many untextured triangles (rounded cards, shadows), drawn once into a texture of its own
    // and copied from there while it stays the same: the software renderer fills triangles slowly.
    struct CachedShape {
        TexturePtr texture;
        std::string key; // the triangles relative to the texture's corner
        std::uint64_t lastFrame = 0;
    };
    struct RasterisedText {
        TexturePtr texture; // null for a text with nothing visible
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };

    struct Sampled {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };
    Sampled Upload(const Texture& texture);
    void DrawQuad(Sampled texture, int textureWidth, int textureHeight, const TextureQuad& quad,
                  const RectF& bounds);
    bool DrawCachedShape(const Mesh& mesh, const RectF& bounds);
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, const RectF& bounds);
    Sampled Compose(const Mesh& mesh);
    void SetClip(const std::optional<RectF>& clip);
    void Evict();

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    std::uint64_t frame = 0;
    std::uint64_t textsRasterised = 0;
    int outputWidth = 0, outputHeight = 0;
    std::unordered_map<std::uint64_t, Uploaded> textures;
    std::map<std::pair<std::uint64_t, const Material*>, Composed> composed;
    std::unordered_map<std::string, RasterisedText> texts;
    std::unordered_map<std::size_t, CachedShape> shapes; // by the key's hash
    // Reused from mesh to mesh.
    std::vector<Vertex> remapped;
    std::vector<int> pending;
    std::vector<Vertex> clipped;
    std::vector<int> clippedIndices;
    std::vector<SDL_Vertex> sdlVertices;
};

} // namespace zk::platform
