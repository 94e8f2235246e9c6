#include "platform/sdl/sdl_image_loader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/system/debug_log.h"

namespace zk::platform {

SdlImageLoader::SdlImageLoader() { IMG_Init(IMG_INIT_PNG); }

namespace {
// Top-first RGBA rows; false when the file is missing or unreadable. The file's pixels are converted
// straight into the rows, so that a large image is held twice at most while it is decoded.
bool Decode(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& pixels) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return false;
    width = loaded->w;
    height = loaded->h;
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(loaded);
    bool converted = SDL_ConvertPixels(width, height, loaded->format->format, loaded->pixels, loaded->pitch,
                                       SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0;
    SDL_UnlockSurface(loaded);
    if (!converted) {
        // A palette (which a pixel conversion cannot read): through a converted surface.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba != nullptr) {
            SDL_LockSurface(rgba);
            for (int row = 0; row < height; ++row) {
                std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width * 4,
                            static_cast<const std::uint8_t*>(rgba->pixels) +
                                static_cast<std::size_t>(row) * rgba->pitch,
                            static_cast<std::size_t>(width) * 4);
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            converted = true;
        }
    }
    SDL_FreeSurface(loaded);
    return converted;
}

// The size a PNG file states in its header; false when it is no PNG (or unreadable).
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
    // The signature, then the header chunk: its length, "IHDR", the width and the height (big-endian).
    constexpr std::array<unsigned char, 16> Start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (!std::equal(Start.begin(), Start.end(), head.begin())) return false;
    const auto bigEndian = [&head](std::size_t at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    const std::uint32_t w = bigEndian(16), h = bigEndian(20);
    // A header beyond this is taken as damaged: the file is decoded at once, and its failure found now.
    constexpr std::uint32_t MaxSide = 16384;
    if (w == 0 || h == 0 || w > MaxSide || h > MaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

std::shared_ptr<Texture> SdlImageLoader::LoadImage(const std::filesystem::path& file) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    // A PNG is decoded when first drawn: the lists and screens that are built but never shown cost
    // nothing. Any other file is decoded now.
    const bool deferred = PngSize(file, width, height);
    if (!deferred && !Decode(file, width, height, pixels)) return nullptr;
    // Only a file of the same size stands in for the pixels; anything else reads as transparent.
    Texture::Decoder decoder = [file, width, height] {
        int w = 0, h = 0;
        std::vector<std::uint8_t> again;
        if (!Decode(file, w, h, again) || w != width || h != height) {
            DebugLog::Failure("the image " + file.string() + " could not be read");
            return std::vector<std::uint8_t>();
        }
        return again;
    };
    if (deferred) return Texture::Deferred(width, height, std::move(decoder));
    auto texture = Texture::FromRgba(width, height, std::move(pixels));
    texture->SetDecoder(std::move(decoder));
    return texture;
}

} // namespace zk::platform
