#pragma once
// The game's font, opened at each pixel size it is drawn at, so that text is rasterised at the
// window's true pixel size rather than scaled.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the font library's own name for its faces
struct SDL_Surface;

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

    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    int LineHeight(int pixelSize, bool bold);

    // One line of text (line breaks count as spaces).
    TextExtent MeasureLine(std::string_view utf8, int pixelSize, bool bold);
    // Breaks the text into lines no wider than maxWidthPixels: at spaces where it can, inside a word
    // only when the word alone is too wide; '\n' always breaks. maxWidthPixels <= 0 breaks only at '\n'.
    // Lines of at most maxWidthPixels, broken between words; a word wider than that is broken between
    // code points, and brokeWord (when given) says so.
    std::vector<std::string> WrapLines(std::string_view utf8, int pixelSize, bool bold, int maxWidthPixels,
                                       bool* brokeWord = nullptr);
    // The wrapped block: the widest line, lines times line height, and whether every glyph exists.
    TextExtent MeasureBlock(std::string_view utf8, int pixelSize, bool bold, int maxWidthPixels);

    // A white, alpha-blended rendering of the wrapped block (aligned: 0 left, 1 centre, 2 right), 32-bit
    // ARGB. Null only when the text has no visible line.
    SurfacePtr Render(std::string_view utf8, int pixelSize, bool bold, int maxWidthPixels, int align);

    bool HasAllGlyphs(std::string_view utf8, bool bold);

private:
    // The face at an em size in pixels (clamped to 1..512); never null.
    _TTF_Font* Face(int pixelSize, bool bold);

    struct FontFile {
        std::vector<unsigned char> bytes;
    };
    struct FaceDeleter {
        void operator()(_TTF_Font* font) const;
    };
    using FacePtr = std::unique_ptr<_TTF_Font, FaceDeleter>;

    int Width(_TTF_Font* face, const std::string& line);

    FontFile regular;
    FontFile bold;
    struct OpenFace {
        FacePtr face;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::pair<int, bool>, OpenFace> faces;
    std::uint64_t uses = 0;
};

} // namespace zk::platform
