#pragma once
// Textures hold their pixels in memory (8-bit RGBA), so that materials can be composed on the CPU and
// painted textures uploaded when applied. Loaded images and painted textures are the same type.
//
// Pixel coordinates of GetPixel/SetPixel count rows from the BOTTOM (row 0 is the lowest row); Data()
// holds the rows top first, as images are stored, so a backend uploads it as it is.
//
// A loaded image can be decoded again from its file. It is decoded first when its pixels are asked for
// (an image on a screen that is never shown costs only its size); once a backend holds it, the memory
// copy is let go (ReleasePixels) and Data() decodes it again if ever asked: most images are only ever
// drawn. A texture whose pixels are read on the CPU (a composition's input) is marked KeepPixels and
// keeps them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/geometry.h"

namespace zk::platform {

class Texture {
public:
    // All pixels transparent black (0, 0, 0, 0). Sizes below 1 give a 1 x 1 texture.
    Texture(int widthPixels, int heightPixels);
    static std::shared_ptr<Texture> Create(int widthPixels, int heightPixels) {
        return std::make_shared<Texture>(widthPixels, heightPixels);
    }
    // From top-first RGBA rows of width * height * 4 bytes (a shorter buffer leaves the rest clear).
    static std::shared_ptr<Texture> FromRgba(int widthPixels, int heightPixels,
                                             std::vector<std::uint8_t> rgba);

    int Width() const { return width; }
    int Height() const { return height; }

    // Outside the texture: SetPixel does nothing, GetPixel gives transparent black.
    void SetPixel(int x, int y, Color32 colour);
    Color32 GetPixel(int x, int y) const;
    // Fills the block whose lowest, leftmost pixel is (x, y), clipped to the texture.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, Color32 colour);

    // Makes painted pixels visible: the renderer uploads again when Version() has changed.
    void Apply();
    std::uint64_t Version() const { return version; }
    // Unique for the life of the run; backends key their caches by it.
    std::uint64_t Id() const { return id; }

    const std::vector<std::uint8_t>& Data() const;

    // The pixels again, top-first RGBA rows of the texture's size; empty when they cannot be had (the
    // texture then reads as transparent).
    using Decoder = std::function<std::vector<std::uint8_t>()>;
    void SetDecoder(Decoder decoder);
    // A texture of a known size whose pixels are decoded when first asked for.
    static std::shared_ptr<Texture> Deferred(int widthPixels, int heightPixels, Decoder decoder);
    // Frees the memory copy when it can be decoded again and nobody keeps it; otherwise nothing.
    void ReleasePixels() const;
    // Decodes a deferred image now: one about to be shown (a popup filled a frame before it is drawn),
    // so that the frame that first draws it does not also decode it.
    void Prepare() const { EnsurePixels(); }
    void KeepPixels() const { keep = true; }
    bool HoldsPixels() const { return !pixels.empty(); }

private:
    struct NoPixels {};
    Texture(int widthPixels, int heightPixels, NoPixels);
    void EnsurePixels() const;
    int width, height;
    // A copy that can be freed and decoded again: the texture's content does not change with it.
    mutable std::vector<std::uint8_t> pixels;
    Decoder decode;
    mutable bool keep = false;
    std::uint64_t version = 1;
    std::uint64_t id;
};

// Pixel borders of a 9-slice sprite: the corners keep their size, the edges stretch one way, the centre
// both.
struct SliceBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    friend bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

// A region of a texture. An empty sprite (no texture) draws nothing.
struct Sprite {
    std::shared_ptr<Texture> texture;
    RectF source;         // in texture pixels, top-left origin
    SliceBorders borders; // in texture pixels
    bool IsEmpty() const { return !texture; }
    float PixelWidth() const { return source.width; }
    float PixelHeight() const { return source.height; }
    static Sprite Whole(std::shared_ptr<Texture> texture, SliceBorders borders = {});
};

} // namespace zk::platform
