#pragma once
// The game's font, opened at each pixel size it is drawn at, so that text is rasterised at the
// window's true pixel size rather than scaled. Backend-internal: includes SDL_ttf.
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk::platform {

struct TextExtent {
    int widthPixels = 0;
    int heightPixels = 0;
    bool allGlyphs = true; // false when a code point has no glyph in the font (or the UTF-8 was invalid)
};

class FontLibrary {
public:
    // Reads the regular and bold faces from the folder; throws std::runtime_error naming the missing file.
    explicit FontLibrary(const std::filesystem::path& fontFolder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at an em size in pixels (clamped to 1..512); never null.
    TTF_Font* Face(int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);

    // One line of text (line breaks count as spaces).
    TextExtent MeasureLine(std::string_view utf8, int pixelSize, bool bold);
    // Breaks the text into lines no wider than maxWidthPixels: at spaces where it can, inside a word
    // only when the word alone is too wide; '\n' always breaks. maxWidthPixels <= 0 breaks only at '\n'.
    std::vector<std::string> WrapLines(std::string_view utf8, int pixelSize, bool bold, int maxWidthPixels);
    // The wrapped block: the widest line, lines times line height, and whether every glyph exists.
    TextExtent MeasureBlock(std::string_view utf8, int pixelSize, bool bold, int maxWidthPixels);

    // A white, alpha-blended rendering of the wrapped block (aligned: 0 left, 1 centre, 2 right); the
    // caller owns the surface. Null only when the text has no visible line.
    SDL_Surface* Render(std::string_view utf8, int pixelSize, bool bold, int maxWidthPixels, int align);

    bool HasAllGlyphs(std::string_view utf8, bool bold);

private:
    struct FontFile {
        std::vector<unsigned char> bytes;
    };
    struct FaceDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FacePtr = std::unique_ptr<TTF_Font, FaceDeleter>;

    int Width(TTF_Font* face, const std::string& line);

    FontFile regular;
    FontFile bold;
    std::map<std::pair<int, bool>, FacePtr> faces;
};

} // namespace zk::platform
