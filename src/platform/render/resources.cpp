/*
 * Loads sprites by name through a replaceable image loader and remembers the outcome for each
 * name. LoadSprite asks the cache first: a name is known to be missing, still held by someone, or
 * expired, in which case image and borders are read again. Loader and cache share one state.
 */
#include "platform/render/resources.h"

#include <fstream>
#include <map>

#include "platform/system/debug_log.h"
#include "platform/system/device.h"

namespace zk::platform {
namespace {
// Sprites are kept only while something holds them, so that a run through all the pictures does not
// keep every one in memory; names found missing are remembered for the run.
struct CachedSprite {
    std::weak_ptr<Texture> texture;
    SliceBorders borders;
    bool missing = false;
};
struct ResourceState {
    std::shared_ptr<ResourceLoader> loader;
    std::map<std::string, CachedSprite, std::less<>> cache;
};
ResourceState& State() {
    static ResourceState state;
    return state;
}

SliceBorders ReadBorders(const std::filesystem::path& file) {
    SliceBorders b;
    std::ifstream in(file);
    // A file that breaks off or holds something other than numbers gives the default borders, not
    // a half-read mixture.
    if (in && !(in >> b.left >> b.top >> b.right >> b.bottom)) b = {};
    return b;
}
} // namespace

std::filesystem::path Resources::PathOf(std::string_view relativeName) {
    return Device::Info().shareFolder / std::filesystem::path(std::string(relativeName));
}

Sprite Resources::LoadSprite(std::string_view name, Missing missing) {
    auto& s = State();
    if (const auto it = s.cache.find(name); it != s.cache.end()) {
        // Answered without asking the loader again, though each caller still chooses whether the
        // miss is logged.
        if (it->second.missing) {
            if (missing == Missing::Failure) DebugLog::Failure("no sprite \"" + std::string(name) + "\"");
            return {};
        }
        if (auto texture = it->second.texture.lock())
            return Sprite::Whole(std::move(texture), it->second.borders);
    }
    Sprite sprite;
    // A name climbing out of the share folder is never looked up.
    const bool safe = name.find("..") == std::string_view::npos && !name.empty() && name.front() != '/';
    if (safe && s.loader) {
        const auto base = PathOf(name);
        auto file = base;
        // Appended instead of replacing an extension, so a name with a dot keeps it: "a.b" becomes
        // "a.b.png".
        file += ".png";
        if (auto texture = s.loader->LoadImage(file)) {
            auto slice = base;
            slice += ".slice";
            sprite = Sprite::Whole(std::move(texture), ReadBorders(slice));
        }
    }
    if (sprite.IsEmpty() && missing == Missing::Failure)
        DebugLog::Failure("no sprite \"" + std::string(name) + "\"");
    s.cache[std::string(name)] = {sprite.texture, sprite.borders, sprite.IsEmpty()};
    return sprite;
}

bool Resources::Exists(std::string_view name) {
    auto file = PathOf(name);
    file += ".png";
    // With an error code a failed query gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

void Resources::SetLoader(std::shared_ptr<ResourceLoader> loader) {
    State().loader = std::move(loader);
    // Names asked for while no loader was set are cached as missing, so they must be forgotten for
    // the new loader to be tried.
    State().cache.clear();
}

void Resources::ClearCache() { State().cache.clear(); }

} // namespace zk::platform
