#pragma once
// Pictures and icons by resource path. Each owner keeps its own loader for its lifetime: only the last
// whole picture of each side is held, the previews asked for last (up to MaxPreviews of each side) and
// the award icons asked for last (up to MaxAchievements), rank badges are loaded on every call. A
// missing resource is a failure and gives an empty sprite, kept like any other; the level after the
// last has no badge, and asks for none.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/models/player_model.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace zk {

class SpriteManager {
public:
    // Width over height of every picture (840 x 1008) and of its previews: a view of one keeps this shape.
    static constexpr float PictureAspect = 840.0f / 1008.0f;
    // BundleCode * 1000 + Code; never 0 for a real picture.
    static int Key(const ImageModel& image) { return image.BundleCode * 1000 + image.Code; }
    // At least two digits: 5 gives "05", 123 gives "123".
    static std::string CodeToString(int code);

    static std::string ImagePath(const ImageModel& image, bool opened);
    static std::string PreviewPath(const ImageModel& image, bool opened);
    static std::string AchievementPath(int index);
    static std::string StatusPath(int statusIndex);

    platform::Sprite GetImage(const ImageModel& image, bool opened);
    platform::Sprite GetPreviewImage(const ImageModel& image, bool opened);
    platform::Sprite GetAchievementImage(int index);
    // A user level 0..14; level 15 has no badge and gives an empty sprite.
    platform::Sprite GetStatus(int statusIndex);

    // How many sprites were asked of the resources (for tests of the caches).
    int Loads() const { return loads; }
    // Kept of each side, and of award icons: the two pages of a list that a flip shows (12 a page); the
    // one asked for longest ago goes first. A list's icons keep their pixels while kept (they are drawn
    // through a material), about half a megabyte each.
    static constexpr std::size_t MaxPreviews = 24;
    static constexpr std::size_t MaxAchievements = 24;

    int ImageCodeOpened = 0;
    int ImageCodeClosed = 0;
    platform::Sprite ImageTextureOpened;
    platform::Sprite ImageTextureClosed;

private:
    platform::Sprite Load(const std::string& path);
    struct Kept {
        platform::Sprite sprite;
        std::uint64_t lastAsked = 0;
    };
    using Cache = std::map<int, Kept>;
    platform::Sprite FromCache(Cache& cache, std::size_t most, int key, const std::string& path);
    Cache previewsOpened, previewsClosed, achievements;
    std::uint64_t asked = 0;
    int loads = 0;
};

// Hands out sprites from a fixed list by index.
class SpriteSheetControl : public platform::Behaviour {
public:
    SpriteSheetControl() = default;
    explicit SpriteSheetControl(std::vector<platform::Sprite> sprites) : collection(std::move(sprites)) {}
    // Nothing (an empty sprite) outside 0..size-1.
    platform::Sprite Get(int index) const;
    std::vector<platform::Sprite> collection;
};

} // namespace zk
