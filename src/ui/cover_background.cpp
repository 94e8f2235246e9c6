/*
 * Fits a background picture to its parent again on each update, so a resized window needs no
 * notice. Fit measures the parent in layout units, lets WantsWide choose the picture, scales it to
 * cover and hangs it where HorizontalAnchor says. The picture sizes are read once, and sprite and
 * rect are written only when they change.
 */
#include "ui/cover_background.h"

#include <algorithm>

#include "platform/render/resources.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace zk {

// A portrait picture of 1000 by 2000 on an area of 1000 by 1600 loses 0.2 of its height and stays;
// on 1000 by 1400 it would lose 0.3, so the wide one is wanted.
bool CoverBackground::WantsWide(float areaWidth, float areaHeight, float portraitWidth,
                                float portraitHeight) {
    if (areaWidth <= 0 || areaHeight <= 0) return false;
    if (areaWidth > areaHeight) return true;
    if (portraitWidth <= 0 || portraitHeight <= 0) return false;
    // Scaled to the area's width, the picture is this much taller than the area.
    const float shownHeight = portraitHeight * areaWidth / portraitWidth;
    return shownHeight > areaHeight && 1 - areaHeight / shownHeight > MaxPortraitCut;
}

// With a shown width of 1000, an area of 800 cuts 0.2 and centres the picture; an area of 700 cuts
// 0.3 and gives 0.
float CoverBackground::HorizontalAnchor(bool wide, float areaWidth, float shownWidth) {
    if (!wide || shownWidth <= 0 || areaWidth >= shownWidth) return 0.5f;
    return 1 - areaWidth / shownWidth <= MaxCentredWideCut ? 0.5f : 0.0f;
}

void CoverBackground::Fit() {
    auto* image = Object().GetComponent<platform::Image>();
    const platform::GameObject* parent = Object().Parent();
    if (!image || !parent || parent->PixelsPerUnit() <= 0) return;
    const platform::RectF area = parent->ScreenRect();
    const float width = area.width / parent->PixelsPerUnit(), height = area.height / parent->PixelsPerUnit();
    if (portraitWidth < 0) {
        // Zero marks the sizes as read even when the portrait is missing; WantsWide then goes by
        // orientation alone.
        portraitWidth = portraitHeight = 0;
        if (platform::Resources::Exists(portrait)) {
            const platform::Sprite sprite = platform::Resources::LoadSprite(portrait);
            portraitWidth = static_cast<float>(sprite.PixelWidth());
            portraitHeight = static_cast<float>(sprite.PixelHeight());
        }
        hasWide = platform::Resources::Exists(wide);
    }
    const int wideNow = hasWide && WantsWide(width, height, portraitWidth, portraitHeight) ? 1 : 0;
    // shownWide starts at -1, so the first pass always differs and sets a sprite.
    if (wideNow != shownWide) {
        shownWide = wideNow;
        const std::string& name = wideNow ? wide : portrait;
        if (platform::Resources::Exists(name)) image->SetSprite(platform::Resources::LoadSprite(name));
    }
    const platform::Sprite& sprite = image->GetSprite();
    if (sprite.IsEmpty() || sprite.PixelWidth() <= 0 || sprite.PixelHeight() <= 0) return;
    // The larger ratio covers both sides: a 1000 by 1000 sprite on 400 by 800 takes 0.8, not 0.4,
    // and overflows sideways.
    const float scale = std::max(width / sprite.PixelWidth(), height / sprite.PixelHeight());
    const platform::Vec2 size{sprite.PixelWidth() * scale, sprite.PixelHeight() * scale};
    // Hung from the top edge, in its middle or at its left end.
    const float x = HorizontalAnchor(shownWide == 1, width, size.x);
    auto& rect = Object().Rect();
    if (!(rect.AnchorMin() == platform::Vec2{x, 0}) || !(rect.AnchorMax() == platform::Vec2{x, 0})) {
        rect.SetAnchors({x, 0}, {x, 0});
        rect.SetPivot({x, 0});
        rect.SetAnchoredPosition({0, 0});
    }
    if (!(rect.SizeDelta() == size)) rect.SetSizeDelta(size);
}

} // namespace zk
