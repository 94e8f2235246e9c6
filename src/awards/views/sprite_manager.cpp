/*
 * Turns codes and indexes into resource paths and loads the sprites behind them, through Load
 * alone. Whole pictures go through a single slot a side, previews and award icons through
 * FromCache, and badges straight to Load. The caches share one counter, asked, whose stamps tell
 * which entry was wanted longest ago.
 */
#include "awards/views/sprite_manager.h"

#include <algorithm>

#include "awards/achievement_data.h"
#include "awards/score_data.h"
#include "platform/render/resources.h"

namespace zk {

std::string SpriteManager::CodeToString(int code) {
    // A negative code isn't padded: -5 stays "-5".
    std::string text = std::to_string(code);
    if (code >= 0 && text.size() < 2) text.insert(0, 1, '0');
    return text;
}

// Bundle 3, code 7, opened gives "Puzzle/Opened/03/07"; the preview of it is
// "Puzzle/Opened/03/Preview/07".
std::string SpriteManager::ImagePath(const ImageModel& image, bool opened) {
    return std::string("Puzzle/") + (opened ? "Opened" : "Closed") + "/" + CodeToString(image.BundleCode) +
           "/" + CodeToString(image.Code);
}

std::string SpriteManager::PreviewPath(const ImageModel& image, bool opened) {
    return std::string("Puzzle/") + (opened ? "Opened" : "Closed") + "/" + CodeToString(image.BundleCode) +
           "/Preview/" + CodeToString(image.Code);
}

// An index outside the table gives the bare folder, so the table is never read out of range.
std::string SpriteManager::AchievementPath(int index) {
    if (index < 0 || index >= AchievementData::Count) return "Awards/";
    return "Awards/" + AchievementData::Data()[static_cast<std::size_t>(index)].Sprite;
}

std::string SpriteManager::StatusPath(int statusIndex) {
    return "Statuses/status-a" + std::to_string(statusIndex);
}

platform::Sprite SpriteManager::Load(const std::string& path) {
    ++loads;
    // A missing picture is a fault of the build, and a failure; the image control shows nothing.
    return platform::Resources::LoadSprite(path);
}

platform::Sprite SpriteManager::GetImage(const ImageModel& image, bool opened) {
    // Bundle 3, code 7 gives 3007. Keys are unique while Code stays within 0..999.
    const int key = Key(image);
    // References to one side's pair, so the update below leaves the other side's picture in place.
    // The starting key 0 matches no real picture, so the first call loads.
    int& lastKey = opened ? ImageCodeOpened : ImageCodeClosed;
    platform::Sprite& last = opened ? ImageTextureOpened : ImageTextureClosed;
    if (key != lastKey) {
        last = Load(ImagePath(image, opened));
        lastKey = key;
    }
    return last;
}

platform::Sprite SpriteManager::FromCache(Cache& cache, std::size_t most, int key, const std::string& path) {
    auto found = cache.find(key);
    if (found == cache.end()) {
        // Makes room before adding, so the cache never exceeds most, which must be at least 1: an
        // empty map has no oldest entry to erase.
        if (cache.size() >= most) {
            const auto oldest =
                std::min_element(cache.begin(), cache.end(), [](const auto& a, const auto& b) {
                    return a.second.lastAsked < b.second.lastAsked;
                });
            cache.erase(oldest);
        }
        found = cache.emplace(key, Kept{Load(path)}).first;
    }
    // Hits are stamped as well as new entries. With room for two, asking 5, 9, 5, 7 drops 9, whose
    // stamp 2 is below the 3 of key 5.
    found->second.lastAsked = ++asked;
    return found->second.sprite;
}

platform::Sprite SpriteManager::GetPreviewImage(const ImageModel& image, bool opened) {
    // Both sides of a picture have the same key, so each side needs its own cache.
    return FromCache(opened ? previewsOpened : previewsClosed, MaxPreviews, Key(image),
                     PreviewPath(image, opened));
}

platform::Sprite SpriteManager::GetAchievementImage(int index) {
    return FromCache(achievements, MaxAchievements, index, AchievementPath(index));
}

platform::Sprite SpriteManager::GetStatus(int statusIndex) {
    // The level after the last has no badge by design.
    if (statusIndex < 0 || statusIndex >= ScoreData::Levels) return {};
    return Load(StatusPath(statusIndex));
}

platform::Sprite SpriteSheetControl::Get(int index) const {
    // The size is cast to int to keep the comparison signed; a star value of 0 less one would
    // arrive as -1 and give nothing.
    if (index < 0 || index >= static_cast<int>(collection.size())) return {};
    return collection[static_cast<std::size_t>(index)];
}

} // namespace zk
