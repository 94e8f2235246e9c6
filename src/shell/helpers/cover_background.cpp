/*
 * Fits the picture afresh on Start and on each Update, so a resize or a change of orientation is
 * picked up without any event. Anchors and size are written only when they differ from what is
 * already set.
 */
#include "shell/helpers/cover_background.h"

#include <algorithm>

#include "platform/render/resources.h"
#include "platform/scene/game_object.h"
#include "platform/system/device.h"
#include "platform/ui/image.h"

namespace zk {

void CoverBackground::Fit() {
    auto* image = Object().GetComponent<platform::Image>();
    const platform::GameObject* parent = Object().Parent();
    if (!image || !parent || parent->PixelsPerUnit() <= 0) return;
    const int wideNow = platform::Device::ScreenWidth() > platform::Device::ScreenHeight() ? 1 : 0;
    // shownWide starts at -1, so the first pass picks a picture too; a missing one leaves the
    // current sprite in place.
    if (wideNow != shownWide) {
        shownWide = wideNow;
        const std::string& name = wideNow ? wide : portrait;
        if (platform::Resources::Exists(name)) image->SetSprite(platform::Resources::LoadSprite(name));
    }
    const platform::Sprite& sprite = image->GetSprite();
    if (sprite.IsEmpty() || sprite.PixelWidth() <= 0 || sprite.PixelHeight() <= 0) return;
    const platform::RectF area = parent->ScreenRect();
    const float width = area.width / parent->PixelsPerUnit(), height = area.height / parent->PixelsPerUnit();
    // The larger ratio covers both sides: a 400x400 sprite in an 800x600 parent scales by max(2,
    // 1.5) = 2 to 800x800.
    const float scale = std::max(width / sprite.PixelWidth(), height / sprite.PixelHeight());
    const platform::Vec2 size{sprite.PixelWidth() * scale, sprite.PixelHeight() * scale};
    auto& rect = Object().Rect();
    if (!(rect.AnchorMin() == platform::Vec2{0.5f, 0.5f}) ||
        !(rect.AnchorMax() == platform::Vec2{0.5f, 0.5f}))
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (!(rect.SizeDelta() == size)) rect.SetSizeDelta(size);
}

} // namespace zk
