/*
 * Composes a sprite region and its material into top-first RGBA pixels, and finds which part needs
 * composing again after the mask changes. Compose is ComposeArea over the full size, and
 * ComposeArea takes its sample positions from SamplingFor. ChangedArea compares two maps from
 * MaskOpenMap and repeats SamplingFor's mask sums, so the two must change together. The material's
 * setters raise its version and mark the engine changed.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/system/debug_log.h"

namespace zk::platform {

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (property == "_AltTex") {
        altTexture = std::move(texture);
    } else if (property == "_SeeTex") {
        mask = std::move(texture);
    } else {
        DebugLog::Failure("a material has no texture \"" + std::string(property) + "\"");
        return;
    }
    ++version;
    Engine::MarkChanged();
}

void Material::SetMaskRegion(RectF regionPixels) {
    maskRegion = regionPixels;
    ++version;
    Engine::MarkChanged();
}

RectF Material::MaskRegion() const {
    // Without a mask there is no size to fall back on, so an empty region is returned as it is.
    if (!maskRegion.Empty() || !mask) return maskRegion;
    return {0, 0, static_cast<float>(mask->Width()), static_cast<float>(mask->Height())};
}

// Comparing the sum with 384 tests the mean without a division: an opaque 127, 127, 127 sums to
// 381 and is open, while 128, 128, 128 reaches 384 and is closed.
bool MaskOpen(Color32 p) { return p.a >= 128 && (p.r + p.g + p.b) < 3 * 128; }

namespace {
// Where each column and row of a composition samples its inputs; the same sums as a pixel-by-pixel
// reading of the composition, worked out once a column and once a row. -1: outside the mask.
struct Sampling {
    std::vector<int> sourceX, sourceY, maskX, maskRow, altX, altY;
};

Sampling SamplingFor(const Texture& source, RectF region, const Material* material) {
    const PixelArea size = ComposedSize(region);
    const int w = size.width, h = size.height;
    const int rx = static_cast<int>(std::lround(region.x)), ry = static_cast<int>(std::lround(region.y));
    Sampling s;
    s.sourceX.resize(static_cast<std::size_t>(w));
    s.sourceY.resize(static_cast<std::size_t>(h));
    // A region reaching past the texture repeats the edge pixels: with a texture 10 wide and rx =
    // 8, columns 0 to 3 read 8, 9, 9, 9.
    for (int col = 0; col < w; ++col)
        s.sourceX[static_cast<std::size_t>(col)] = std::clamp(rx + col, 0, source.Width() - 1);
    for (int row = 0; row < h; ++row)
        s.sourceY[static_cast<std::size_t>(row)] = std::clamp(ry + row, 0, source.Height() - 1);
    // Leaves the mask and alt vectors empty, which ComposeArea takes to mean that nothing is
    // revealed.
    if (!material || material->GetKind() != Material::Kind::RevealByMask || !material->AltTexture() ||
        !material->Mask())
        return s;
    const RectF maskRegion = material->MaskRegion();
    const Texture& mask = *material->Mask();
    const Texture& alt = *material->AltTexture();
    s.maskX.resize(static_cast<std::size_t>(w));
    s.altX.resize(static_cast<std::size_t>(w));
    s.maskRow.resize(static_cast<std::size_t>(h));
    s.altY.resize(static_cast<std::size_t>(h));
    for (int col = 0; col < w; ++col) {
        // Half a pixel is added to sample at the column's centre: 4 columns over a region of 8
        // mask pixels give u = 0.125, 0.375, 0.625, 0.875 and mx = 1, 3, 5, 7.
        const float u = (col + 0.5f) / w;
        // floor, not a bare cast: -0.5 must become -1, outside the mask, where a cast would give
        // column 0.
        const int mx = static_cast<int>(std::floor(maskRegion.x + u * maskRegion.width));
        s.maskX[static_cast<std::size_t>(col)] = mx >= 0 && mx < mask.Width() ? mx : -1;
        s.altX[static_cast<std::size_t>(col)] =
            std::clamp(static_cast<int>(u * alt.Width()), 0, alt.Width() - 1);
    }
    for (int row = 0; row < h; ++row) {
        const float v = (row + 0.5f) / h; // from the top
        // The region counts from the bottom while rows are stored from the top, hence two flips.
        // With 4 rows over a whole mask 8 high, row 0 has v = 0.125, so my = 7 and the stored row
        // is 8 - 1 - 7 = 0.
        const int my = static_cast<int>(std::floor(maskRegion.y + (1 - v) * maskRegion.height));
        s.maskRow[static_cast<std::size_t>(row)] =
            my >= 0 && my < mask.Height() ? mask.Height() - 1 - my : -1;
        s.altY[static_cast<std::size_t>(row)] =
            std::clamp(static_cast<int>(v * alt.Height()), 0, alt.Height() - 1);
    }
    return s;
}
} // namespace

// The minimum of 1 also keeps the divisions by width and height in the sampling defined.
PixelArea ComposedSize(RectF region) {
    return {0, 0, std::max(1, static_cast<int>(std::lround(region.width))),
            std::max(1, static_cast<int>(std::lround(region.height)))};
}

void ComposeArea(const Texture& source, RectF region, const Material* material, PixelArea area,
                 std::vector<std::uint8_t>& rgba) {
    const PixelArea size = ComposedSize(region);
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.width, size.width),
              y1 = std::min(area.y + area.height, size.height);
    // Sized by the area as asked, not as clipped, so the caller's row stride stays area.width;
    // pixels outside the composition remain transparent black.
    rgba.assign(static_cast<std::size_t>(std::max(0, area.width)) * std::max(0, area.height) * 4, 0);
    if (x1 <= x0 || y1 <= y0) return;
    const Sampling s = SamplingFor(source, region, material);
    const bool reveal = !s.maskX.empty();
    const bool grey = material && material->GetKind() == Material::Kind::Greyscale;
    const std::uint8_t* src = source.Data().data();
    const std::uint8_t* maskPixels = reveal ? material->Mask()->Data().data() : nullptr;
    const std::uint8_t* altPixels = reveal ? material->AltTexture()->Data().data() : nullptr;
    const std::size_t sourceWidth = static_cast<std::size_t>(source.Width());
    const std::size_t maskWidth = reveal ? static_cast<std::size_t>(material->Mask()->Width()) : 0;
    const std::size_t altWidth = reveal ? static_cast<std::size_t>(material->AltTexture()->Width()) : 0;
    for (int row = y0; row < y1; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Skips the clipped columns: with area.x = -2 writing starts two pixels into the row.
        std::uint8_t* q = &rgba[(static_cast<std::size_t>(row - area.y) * area.width + (x0 - area.x)) * 4];
        const std::uint8_t* sourceRow = src + static_cast<std::size_t>(s.sourceY[r]) * sourceWidth * 4;
        for (int col = x0; col < x1; ++col, q += 4) {
            const auto c = static_cast<std::size_t>(col);
            // The closed picture goes in first, so every path below that writes nothing leaves it
            // showing.
            std::copy_n(sourceRow + static_cast<std::size_t>(s.sourceX[c]) * 4, 4, q);
            if (reveal) {
                const int mx = s.maskX[c], mr = s.maskRow[r];
                // Outside the mask counts as closed.
                if (mx < 0 || mr < 0) continue;
                const std::uint8_t* m = maskPixels + (static_cast<std::size_t>(mr) * maskWidth + mx) * 4;
                if (MaskOpen({m[0], m[1], m[2], m[3]})) {
                    std::copy_n(altPixels + (static_cast<std::size_t>(s.altY[r]) * altWidth + s.altX[c]) * 4,
                                4, q);
                }
            } else if (grey) {
                // Rounded, not cut off: pure red 255 gives 76.245 and so 76. The alpha in q[3] is
                // left alone.
                const auto l =
                    static_cast<std::uint8_t>(std::lround(0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]));
                q[0] = q[1] = q[2] = l;
            }
        }
    }
}

std::shared_ptr<Texture> Compose(const Texture& source, RectF region, const Material* material) {
    const PixelArea size = ComposedSize(region);
    std::vector<std::uint8_t> rgba;
    ComposeArea(source, region, material, size, rgba);
    return Texture::FromRgba(size.width, size.height, std::move(rgba));
}

std::vector<std::uint8_t> MaskOpenMap(const Texture& mask) {
    const auto& data = mask.Data();
    std::vector<std::uint8_t> open(data.size() / 4);
    for (std::size_t i = 0; i < open.size(); ++i)
        open[i] = MaskOpen({data[4 * i], data[4 * i + 1], data[4 * i + 2], data[4 * i + 3]}) ? 1 : 0;
    return open;
}

// Finds the bounding block of differing mask pixels, then the columns and rows that sample it. The
// result is a rectangle, so it may hold unchanged pixels too. Pass maskRegion as MaskRegion()
// returns it, because an empty one is not widened to the whole mask here.
PixelArea ChangedArea(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                      int maskWidth, int maskHeight, RectF maskRegion, RectF region) {
    const PixelArea size = ComposedSize(region);
    const auto pixels = static_cast<std::size_t>(maskWidth) * std::max(0, maskHeight);
    // Maps that do not fit the mask's size, such as an empty first one or one from a mask of
    // another size, cannot be compared, so everything counts as changed.
    if (maskWidth <= 0 || before.size() != pixels || after.size() != pixels) return size;
    // The changed block of the mask, in its top-first rows.
    int left = maskWidth, right = -1, top = maskHeight, bottom = -1;
    for (int row = 0; row < maskHeight; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * maskWidth;
        for (int col = 0; col < maskWidth; ++col) {
            if (before[at + col] != after[at + col]) {
                left = std::min(left, col), right = std::max(right, col);
                top = std::min(top, row), bottom = std::max(bottom, row);
            }
        }
    }
    if (right < 0) return {};
    // The composition's columns and rows that sample that block, by the same sums as the composing.
    int x0 = size.width, x1 = -1, y0 = size.height, y1 = -1;
    for (int col = 0; col < size.width; ++col) {
        const float u = (col + 0.5f) / size.width;
        const int mx = static_cast<int>(std::floor(maskRegion.x + u * maskRegion.width));
        // Continuing the example of 4 columns over 8 mask pixels: a change in mask column 3 alone
        // is sampled by column 1 only, so x0 = x1 = 1.
        if (mx >= left && mx <= right) x0 = std::min(x0, col), x1 = std::max(x1, col);
    }
    for (int row = 0; row < size.height; ++row) {
        const float v = (row + 0.5f) / size.height;
        const int my = static_cast<int>(std::floor(maskRegion.y + (1 - v) * maskRegion.height));
        const int maskRow = maskHeight - 1 - my;
        if (maskRow >= top && maskRow <= bottom) y0 = std::min(y0, row), y1 = std::max(y1, row);
    }
    // The mask changed only where no composed pixel samples it: outside the region, or in pixels
    // skipped when the picture is smaller than the region, such as mask column 2 in that example.
    if (x1 < 0 || y1 < 0) return {};
    // The bounds are inclusive, hence the added 1.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace zk::platform
