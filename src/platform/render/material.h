#pragma once
// Materials change how an image's pixels are drawn. The reference composition below is what each one
// means; a backend may run it on the CPU (and cache it by the textures' versions) or do the same on a GPU.
//
// RevealByMask: the image's own sprite is the closed picture; the alt texture is the opened picture, shown
// wherever the mask is open. A mask pixel is open when it is opaque (alpha >= 128) and dark (the mean of
// red, green and blue below 128): painted black means open, painted white or never painted means closed.
// The mask region (in mask pixels, x from the left, y from the BOTTOM) is stretched over the whole
// picture; the picture's top edge meets the region's top. Nearest-pixel sampling.
// Greyscale: every pixel becomes its luminance (0.299 R + 0.587 G + 0.114 B), alpha kept.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace zk::platform {

class Material {
public:
    enum class Kind { Normal, Greyscale, RevealByMask };

    explicit Material(Kind materialKind = Kind::Normal) : kind(materialKind) {}
    static std::shared_ptr<Material> Create(Kind kind) { return std::make_shared<Material>(kind); }

    Kind GetKind() const { return kind; }

    // The two named texture slots of RevealByMask: "_AltTex" (the opened picture) and "_SeeTex" (the
    // mask). Another name is a failure and changes nothing.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& AltTexture() const { return altTexture; }
    const std::shared_ptr<Texture>& Mask() const { return mask; }

    // Empty (the default) means the whole mask texture.
    void SetMaskRegion(RectF regionPixels);
    RectF MaskRegion() const;

    // Changes whenever a slot or the region changes (the textures' own versions count separately).
    std::uint64_t Version() const { return version; }

private:
    Kind kind;
    std::shared_ptr<Texture> altTexture, mask;
    RectF maskRegion;
    std::uint64_t version = 1;
};

// The reference compositions: a new texture of the source region's size. Null material or Normal gives
// a plain copy of the region. A missing alt texture or mask draws the closed picture alone.
std::shared_ptr<Texture> Compose(const Texture& source, RectF sourceRegion, const Material* material);
// Whether a mask pixel counts as open.
bool MaskOpen(Color32 maskPixel);

// Whole pixels of a composition, x from the left and y from the TOP, as composed textures are stored.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};
// The size of the composition of a source region: its rounded size, at least 1 x 1.
PixelArea ComposedSize(RectF sourceRegion);
// Composes only `area` of what Compose gives (clipped to it) into rgba, `area`'s width * height * 4 bytes
// of top-first rows: a cell that opened is composed again without the rest of the picture.
void ComposeArea(const Texture& source, RectF sourceRegion, const Material* material, PixelArea area,
                 std::vector<std::uint8_t>& rgba);
// One byte a mask pixel, 1 where MaskOpen, top-first rows as the texture's Data().
std::vector<std::uint8_t> MaskOpenMap(const Texture& mask);
// The smallest area of a RevealByMask composition (of ComposedSize(sourceRegion)) holding every pixel
// whose mask pixel differs between two maps of MaskOpenMap; empty when none that is shown differs.
PixelArea ChangedArea(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                      int maskWidth, int maskHeight, RectF maskRegion, RectF sourceRegion);

} // namespace zk::platform
