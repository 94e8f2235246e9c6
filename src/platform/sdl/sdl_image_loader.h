#pragma once
// Decodes image files (PNG) into the engine's textures; a PNG file's pixels when they are first asked for.
#include "platform/render/resources.h"

namespace zk::platform {

class SdlImageLoader final : public ResourceLoader {
public:
    SdlImageLoader();
    std::shared_ptr<Texture> LoadImage(const std::filesystem::path& file) override;
};

} // namespace zk::platform
