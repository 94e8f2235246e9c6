/*
 * Creates RGBA textures, reads and paints them by pixel, and decodes a loaded image's bytes when
 * something first needs them. An empty pixel buffer means that the pixels are not in memory; Data,
 * GetPixel and SetPixel go through EnsurePixels, which fills it from the decoder. ReleasePixels
 * empties it again unless the texture has no decoder or is marked as kept. Painting alone does not
 * raise the version: Apply does.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>

#include "platform/scene/engine.h"

namespace zk::platform {
namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
} // namespace

Texture::Texture(int widthPixels, int heightPixels)
    : width(std::max(1, widthPixels)), height(std::max(1, heightPixels)),
      pixels(static_cast<std::size_t>(width) * height * 4, 0), id(NextTextureId()) {}

// Leaves pixels empty, which EnsurePixels reads as not decoded yet.
Texture::Texture(int widthPixels, int heightPixels, NoPixels)
    : width(std::max(1, widthPixels)), height(std::max(1, heightPixels)), id(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Deferred(int widthPixels, int heightPixels, Decoder decoder) {
    // make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<Texture> t(new Texture(widthPixels, heightPixels, NoPixels{}));
    t->decode = std::move(decoder);
    return t;
}

std::shared_ptr<Texture> Texture::FromRgba(int widthPixels, int heightPixels,
                                           std::vector<std::uint8_t> rgba) {
    auto t = Create(widthPixels, heightPixels);
    if (rgba.size() == t->pixels.size()) {
        t->pixels = std::move(rgba);
    } else {
        const auto n = std::min(rgba.size(), t->pixels.size());
        std::copy_n(rgba.begin(), n, t->pixels.begin());
    }
    return t;
}

const std::vector<std::uint8_t>& Texture::Data() const {
    EnsurePixels();
    return pixels;
}

void Texture::EnsurePixels() const {
    if (!pixels.empty()) return;
    if (decode) pixels = decode();
    // A short or empty result is padded with zeros and a long one cut, so the buffer matches the
    // texture's size.
    pixels.resize(static_cast<std::size_t>(width) * height * 4, 0);
}

void Texture::SetDecoder(Decoder decoder) { decode = std::move(decoder); }

void Texture::ReleasePixels() const {
    if (!decode || keep) return;
    // clear() would keep the capacity; the swap gives the memory back.
    std::vector<std::uint8_t>().swap(pixels);
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    EnsurePixels();
    // Painted pixels are the texture's own: they cannot be decoded again.
    keep = true;
    // Turns the bottom-up y into a top-first row: in a 4 x 3 texture, (1, 0) starts at byte (2 * 4
    // + 1) * 4 = 36.
    auto* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    EnsurePixels();
    const auto* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, Color32 c) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width, x + blockWidth), y1 = std::min(height, y + blockHeight);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col)
            SetPixel(col, row, c);
    }
}

void Texture::Apply() {
    ++version;
    Engine::MarkChanged();
}

Sprite Sprite::Whole(std::shared_ptr<Texture> texture, SliceBorders borders) {
    Sprite s;
    // The size is read before the move below empties the pointer.
    if (texture)
        s.source = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s.texture = std::move(texture);
    s.borders = borders;
    return s;
}

} // namespace zk::platform
