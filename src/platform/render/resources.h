#pragma once
// Sprites and other resources by name, from the share folder (Device::Info().shareFolder).
//   Resources::LoadSprite("Puzzle/Opened/05/07") -> <share>/Puzzle/Opened/05/07.png
// A sprite may come with 9-slice borders in a text file beside it, "<name>.slice", holding four
// integers: left top right bottom, in pixels.
// A loaded image is shared by every caller while any of them holds it, and loaded again after all have
// let it go; a missing one logs a failure (unless asked to be quiet) and gives an empty sprite, which
// image controls draw as nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace zk::platform {

// The backend's image decoder. Null when the file is missing or unreadable.
class ResourceLoader {
public:
    virtual ~ResourceLoader() = default;
    virtual std::shared_ptr<Texture> LoadImage(const std::filesystem::path& file) = 0;
};

class Resources {
public:
    enum class Missing { Failure, Quiet };
    static Sprite LoadSprite(std::string_view name, Missing missing = Missing::Failure);
    static bool Exists(std::string_view name);
    static void SetLoader(std::shared_ptr<ResourceLoader> loader);
    static void ClearCache();
    // The share folder path of a resource file: share folder / relative name.
    static std::filesystem::path PathOf(std::string_view relativeName);
};

} // namespace zk::platform
