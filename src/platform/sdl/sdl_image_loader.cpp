#include "platform/sdl/sdl_image_loader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/system/debug_log.h"

namespace zk::platform {

SdlImageLoader::SdlImageLoader() { IMG_Init(IMG_INIT_PNG); }

namespace {
// Top-first RGBA rows; false when the file is missing or unreadable.
bool Decode(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& pixels) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// The size a PNG file gives in its header, without decoding it; false for any other file.
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 16> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return false;
    const auto big = [&](std::size_t at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    const std::uint32_t w = big(16), h = big(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
} // namespace

std::shared_ptr<Texture> SdlImageLoader::LoadImage(const std::filesystem::path& file) {
    int width = 0, height = 0;
    std::shared_ptr<Texture> texture;
    if (PngSize(file, width, height)) {
        // Decoded when first drawn.
        texture = Texture::Deferred(width, height, {});
    } else {
        std::vector<std::uint8_t> pixels;
        if (!Decode(file, width, height, pixels)) return nullptr;
        texture = Texture::FromRgba(width, height, std::move(pixels));
    }
    // Only a file of the same size stands in for the pixels; anything else reads as transparent.
    texture->SetDecoder([file, width, height] {
        int w = 0, h = 0;
        std::vector<std::uint8_t> again;
        if (!Decode(file, w, h, again) || w != width || h != height) {
            DebugLog::Failure("the image " + file.string() + " could not be read");
            return std::vector<std::uint8_t>();
        }
        return again;
    });
    return texture;
}

} // namespace zk::platform
