#pragma once
// Puts a sprite into an image control in one of the two ways the screens use.
#include "platform/ui/image.h"

namespace zk {

class ImageExtension {
public:
    // keepAspect: the sprite whole, fitted with its aspect ratio kept. Otherwise nine-sliced by its
    // borders with the centre filled.
    static platform::Image& CenterSprite(platform::Image& image, platform::Sprite sprite, bool keepAspect) {
        image.SetSprite(std::move(sprite));
        if (keepAspect) {
            image.SetType(platform::Image::Type::Simple);
            image.SetPreserveAspect(true);
        } else {
            image.SetType(platform::Image::Type::Sliced);
            image.SetFillCenter(true);
        }
        return image;
    }
};

} // namespace zk
