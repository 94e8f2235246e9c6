/*
 * Keeps the regular and bold font files in memory and opens SDL_ttf faces from them, one for each
 * pixel size and weight, in a small cache. WrapLines decides where lines end, and both
 * MeasureBlock and Render go through it, so a measured block and a drawn one agree. The pointers
 * that Face hands out are borrowed from the cache: a later call of Face for another size or weight
 * may close them.
 */
#include "platform/sdl/font_library.h"

#include "platform/sdl/utf8_text.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zk::platform {
namespace {

constexpr int MaxPixelSize = 512;
// Faces kept open at once, the one used longest ago closed first. Each holds its own glyph cache and
// shaping tables, about half a megabyte; a screen draws a dozen sizes at most, and the sizes that fitting
// a text tries on the way are seldom wanted again.
constexpr std::size_t MaxOpenFaces = 12;

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (!in || error) throw std::runtime_error("font not found: " + path.string());
    // Read at its size: grown as it is read, the buffer would be half as large again.
    std::vector<unsigned char> file(static_cast<std::size_t>(bytes));
    // A file shorter than the size asked for fails the read and ends in the exception, so a partly
    // filled buffer is not returned.
    if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size())))
        throw std::runtime_error("font not readable: " + path.string());
    return file;
}

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t'; }

} // namespace

void FontLibrary::SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void FontLibrary::FaceDeleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

FontLibrary::FontLibrary(const std::filesystem::path& fontFolder) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("fonts: ") + TTF_GetError());
    regular.bytes = ReadFile(fontFolder / "Andika-Regular.ttf");
    const auto boldPath = fontFolder / "Andika-Bold.ttf";
    // The bold file is optional: without it bold text is drawn from a copy of the regular bytes. A
    // missing regular file throws.
    bold.bytes = std::filesystem::exists(boldPath) ? ReadFile(boldPath) : regular.bytes;
}

// Open faces still read from the bytes of the font files, so they are closed while those exist.
FontLibrary::~FontLibrary() { faces.clear(); }

TTF_Font* FontLibrary::Face(int pixelSize, bool isBold) {
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const auto key = std::make_pair(pixelSize, isBold);
    if (auto found = faces.find(key); found != faces.end()) {
        found->second.lastUsed = ++uses;
        return found->second.face.get();
    }
    // Room is made before opening, so the cache does not grow past its limit. The counter in uses
    // rises with each request, so the smallest lastUsed marks the face that has gone unused the
    // longest.
    if (faces.size() >= MaxOpenFaces) {
        faces.erase(std::min_element(faces.begin(), faces.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        }));
    }
    const FontFile& file = isBold ? bold : regular;
    // SDL reads these bytes in place and does not copy them: the vector must not change or be
    // freed while a face made from it is open.
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 gives the stream to SDL_ttf, which closes it together with the face.
    TTF_Font* face = TTF_OpenFontRW(rw, 1, pixelSize);
    if (face == nullptr) throw std::runtime_error(std::string("font: ") + TTF_GetError());
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    faces.emplace(key, OpenFace{FacePtr(face), ++uses});
    return face;
}

int FontLibrary::LineHeight(int pixelSize, bool isBold) { return TTF_FontLineSkip(Face(pixelSize, isBold)); }

int FontLibrary::Width(TTF_Font* face, const std::string& line) {
    if (line.empty()) return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(face, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool FontLibrary::HasAllGlyphs(std::string_view utf8, bool isBold) {
    // Which glyphs exist does not depend on the size, so one fixed size serves each check. It goes
    // through the cache like other sizes and may therefore close a face the caller holds.
    TTF_Font* face = Face(16, isBold);
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        if (c == ReplacementCharacter || TTF_GlyphIsProvided32(face, c) == 0) return false;
    }
    return true;
}

TextExtent FontLibrary::MeasureLine(std::string_view utf8, int pixelSize, bool isBold) {
    std::string line = RepairUtf8(utf8);
    std::replace(line.begin(), line.end(), '\n', ' ');
    TTF_Font* face = Face(pixelSize, isBold);
    // Braced values are evaluated left to right, so the face is used for the last time before
    // HasAllGlyphs can push it out of the cache.
    return {Width(face, line), TTF_FontHeight(face), HasAllGlyphs(utf8, isBold)};
}

std::vector<std::string> FontLibrary::WrapLines(std::string_view utf8, int pixelSize, bool isBold,
                                                int maxWidthPixels, bool* brokeWord) {
    TTF_Font* face = Face(pixelSize, isBold);
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::string> lines;
    const auto fitsWidth = [&](const std::string& s) {
        return maxWidthPixels <= 0 || Width(face, s) <= maxWidthPixels;
    };

    std::string line;    // the line being filled
    std::u32string word; // the word being read
    std::string pendingSpace;
    // Puts the finished word on the current line, or starts a new one. With room for five equally
    // wide letters, "ab cdefghij" first gives the line "ab"; the second word fits neither behind
    // it nor alone, so it is split into "cdefg" and "hij".
    const auto flushWord = [&] {
        if (word.empty()) return;
        std::string encoded;
        for (char32_t c : word)
            AppendUtf8(encoded, c);
        std::string candidate = line.empty() ? encoded : line + pendingSpace + encoded;
        if (fitsWidth(candidate)) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            if (fitsWidth(encoded)) {
                line = encoded;
            } else {
                // A word wider than the box is broken between code points.
                if (brokeWord) *brokeWord = true;
                for (char32_t c : word) {
                    std::string grown = line;
                    AppendUtf8(grown, c);
                    // A line takes at least one code point even if that alone is too wide, so a
                    // very narrow box gives no empty lines here.
                    if (!line.empty() && !fitsWidth(grown)) {
                        lines.push_back(line);
                        line.clear();
                        AppendUtf8(line, c);
                    } else {
                        line = std::move(grown);
                    }
                }
            }
        }
        word.clear();
        // When the word went to a new line, the spaces before it are dropped with this.
        pendingSpace.clear();
    };
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            flushWord();
            lines.push_back(line);
            line.clear();
            pendingSpace.clear();
        } else if (IsBreakingSpace(c)) {
            flushWord();
            // Spaces wait here until a word follows, so several in a row are kept between words,
            // while those at the start or end of a line vanish. A tab counts as one space.
            if (!line.empty()) pendingSpace.push_back(' ');
        } else {
            word.push_back(c);
        }
    }
    flushWord();
    // Empty text still gives one empty line, but a final '\n' adds none: "a\n" is one line.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

TextExtent FontLibrary::MeasureBlock(std::string_view utf8, int pixelSize, bool isBold, int maxWidthPixels) {
    TTF_Font* face = Face(pixelSize, isBold);
    bool brokeWord = false;
    const auto lines = WrapLines(utf8, pixelSize, isBold, maxWidthPixels, &brokeWord);
    TextExtent extent;
    for (const auto& line : lines)
        extent.widthPixels = std::max(extent.widthPixels, Width(face, line));
    // A word broken in the middle does not fit: the text is as wide as that word would be.
    if (brokeWord) extent.widthPixels = std::max(extent.widthPixels, maxWidthPixels + 1);
    const int count = static_cast<int>(lines.size());
    // The last line needs only the glyph height, the ones before it the full line step: with
    // height 20 and step 24, three lines take 20 + 2 * 24 = 68 pixels.
    extent.heightPixels = count == 0 ? 0 : TTF_FontHeight(face) + (count - 1) * TTF_FontLineSkip(face);
    extent.allGlyphs = HasAllGlyphs(utf8, isBold);
    return extent;
}

FontLibrary::SurfacePtr FontLibrary::Render(std::string_view utf8, int pixelSize, bool isBold,
                                            int maxWidthPixels, int align) {
    const auto lines = WrapLines(utf8, pixelSize, isBold, maxWidthPixels);
    const TextExtent extent = MeasureBlock(utf8, pixelSize, isBold, maxWidthPixels);
    // Text made only of blank lines has height but no width, and ends here too.
    if (extent.widthPixels <= 0 || extent.heightPixels <= 0) return nullptr;
    // Taken after measuring: the glyph check opens a face of its own, which may close this one when the
    // cache of open faces is full.
    TTF_Font* face = Face(pixelSize, isBold);
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, extent.widthPixels, extent.heightPixels, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (const auto& line : lines) {
        if (!line.empty()) {
            if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, line.c_str(), white)) {
                int x = 0;
                // In a block 100 pixels wide, a line of 40 starts at 30 when centred and at 60
                // when aligned right.
                if (align == 1) x = (extent.widthPixels - rendered->w) / 2;
                if (align == 2) x = extent.widthPixels - rendered->w;
                SDL_Rect to{x, y, rendered->w, rendered->h};
                // Copies colour and alpha as they are. Blending onto the clear block would
                // multiply the white by its alpha here and darken the soft edges of the letters.
                SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(rendered, nullptr, block, &to);
                SDL_FreeSurface(rendered);
            }
        }
        // Outside the check for an empty line, so blank lines keep their height.
        y += TTF_FontLineSkip(face);
    }
    return SurfacePtr(block);
}

} // namespace zk::platform
