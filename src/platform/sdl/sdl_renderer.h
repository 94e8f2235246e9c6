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

#include <SDL2/SDL_rect.h>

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
    // The screen has gone still: every texture the last frame did not draw is let go, and the freed
    // memory given back, so that a still screen holds only what it shows.
    void Settle();

    // Shapes rasterised since the start (one that only moves or fades is not rasterised again).
    std::uint64_t ShapesRasterised() const { return shapesRasterised; }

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
    // A composition is made whole once; when only its mask's pixels change, the part of the picture
    // under the changed mask pixels is composed again and uploaded alone.
    struct Composed {
        TexturePtr texture;
        std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t, float, float,
                   float, float>
            inputs; // all but the mask's version
        std::uint64_t maskVersion = 0;
        std::vector<std::uint8_t> maskOpen; // the mask as last composed (MaskOpenMap)
        int width = 0, height = 0;
        bool opaque = false;
        std::uint64_t generation = 0; // new whenever its pixels change
        std::uint64_t lastFrame = 0;
    };
    // A large texture drawn at another size, frame after frame (a backdrop, the picture): scaled once
    // into a texture of the size it is drawn at, and copied from there. The software renderer's scaling
    // costs about as much as the rest of the frame. Keyed by what is drawn, not where.
    using ScaledKey = std::tuple<std::uint64_t, std::uint64_t, int, int, int, int, int, int>;
    struct ScaledCopy {
        TexturePtr texture; // made the second frame it is asked for: a size that animates is not cached
        bool opaque = false;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    // A shape of many untextured triangles (rounded cards, shadows), drawn once into a texture of its own
    // and copied from there while it stays the same: the software renderer fills triangles slowly.
    struct CachedShape {
        TexturePtr texture;
        std::string key; // the triangles relative to the texture's corner
        // Its largest block of fully opaque pixels found about the centre (texture pixels; empty when
        // none): copied without blending, which is most of a card's area.
        // Looked for the second frame it is drawn in: a shape that animates is drawn once only.
        int opaqueX = 0, opaqueY = 0, opaqueWidth = 0, opaqueHeight = 0;
        bool opaqueKnown = false;
        bool anyOpaque = false; // some vertex is fully opaque
        int width = 0, height = 0;
        std::uint64_t createdFrame = 0;
        std::uint64_t lastFrame = 0;
    };
    // Shapes wait here to be drawn, in order and within their clip, so that the part of each that a later
    // shape's opaque block will cover is not drawn at all (a card's shadows and rim under its face).
    struct PendingShape {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, width = 0, height = 0;                         // window pixels
        int opaqueX = 0, opaqueY = 0, opaqueWidth = 0, opaqueHeight = 0; // texture pixels
        int coverX = 0, coverY = 0, coverWidth = 0, coverHeight = 0;     // window pixels, drawn over later
        std::uint8_t alpha = 255; // the texture holds the shape at full opacity
        SDL_Rect clip{};          // window pixels: nothing outside is drawn
    };
    // A strip of one opaque colour, the width of the output: a large translucent fill (a popup's dim) is
    // drawn as copies of it at the fill's alpha, which the software renderer blends several times faster
    // than it fills a rect with blending.
    struct Strip {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    struct RasterisedText {
        TexturePtr texture;  // null for a text with nothing visible
        bool tinted = false; // its pixels are of the text's colour, not white
        int width = 0, height = 0;
        std::uint64_t createdFrame = 0;
        std::uint64_t lastFrame = 0;
    };

    // What a mesh samples: an uploaded or composed texture, or a texture to upload when first needed
    // (a scaled copy may stand in for it). The content key tells its pixels apart from any other's.
    struct Sampled {
        SDL_Texture* texture = nullptr;
        const Texture* toUpload = nullptr;
        bool opaque = false;
        std::pair<std::uint64_t, std::uint64_t> content{0, 0};
        int width = 0, height = 0;
        bool Textured() const { return texture != nullptr || toUpload != nullptr; }
    };
    Sampled Upload(const Texture& texture);
    SDL_Texture* Resolve(Sampled& sampled);
    SDL_Texture* Scaled(Sampled& sampled, const SDL_Rect& from, int width, int height, bool& opaque);
    void DrawQuad(Sampled& texture, const TextureQuad& quad, const RectF& bounds);
    bool DrawCachedShape(const Mesh& mesh, const RectF& bounds);
    bool DrawVeil(const SDL_FRect& to, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices, const RectF& bounds);
    Sampled Compose(const Mesh& mesh);
    void SetClip(const std::optional<RectF>& clip);
    void FlushShapes();
    void Evict();
    // Calls `visit` with each cache of textures; their entries all have a texture, its size and the
    // frame it was last drawn in.
    template <typename Visit>
    void ForEachCache(Visit&& visit) {
        visit(textures), visit(composed), visit(texts), visit(shapes), visit(scaled), visit(strips);
    }
    template <typename Visit>
    void ForEachCache(Visit&& visit) const {
        visit(textures), visit(composed), visit(texts), visit(shapes), visit(scaled), visit(strips);
    }
    // Bytes held in textures of every cache, and the most they keep (the frame's own textures stay over it).
    std::size_t CachedBytes() const;
    std::size_t ByteBudget() const;

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    bool software = false;
    std::uint64_t lastGeneration = 0;
    std::uint64_t frame = 0;
    std::uint64_t shapesRasterised = 0;
    int outputWidth = 0, outputHeight = 0;
    std::unordered_map<std::uint64_t, Uploaded> textures;
    std::map<std::pair<std::uint64_t, const Material*>, Composed> composed;
    std::unordered_map<std::string, RasterisedText> texts;
    std::unordered_map<std::size_t, CachedShape> shapes; // by the key's hash
    std::map<ScaledKey, ScaledCopy> scaled;
    std::unordered_map<std::uint32_t, Strip> strips; // by colour
    std::vector<PendingShape> pendingShapes;
    std::vector<std::uint8_t> composing;
    // Uploads a scaled copy was made from this frame: let go at its end.
    std::vector<std::uint64_t> scaledFrom;
    // Reused from mesh to mesh.
    std::vector<Vertex> remapped;
    std::vector<int> pending;
    std::vector<Vertex> clipped;
    std::vector<int> clippedIndices;
    std::vector<SDL_Vertex> sdlVertices;
};

} // namespace zk::platform
