#pragma once
// A background picture that covers its parent's rect whatever the window's shape, scaled to fill with its
// aspect kept. Its top edge stays at the top, so that the sky (the sun, the birds) is never cut; what
// overflows is cut at the bottom, or evenly at the sides. A window on which the portrait picture would
// lose more than a quarter of its height (a landscape window, a square tablet) gets the wide picture.
// A wide picture cut much at its sides keeps its left edge (see MaxCentredWideCut).
#include <string>

#include "platform/scene/behaviour.h"

namespace zk {

class CoverBackground : public platform::Behaviour {
public:
    // The share of the portrait picture's height that may be cut before the wide one is used.
    static constexpr float MaxPortraitCut = 0.25f;
    // The wide picture keeps its sun in the last quarter of its width: cut by no more than this share it
    // is centred, and the sun stays whole; cut by more, it keeps its left edge, and the sun and the birds
    // leave the window whole rather than halved.
    static constexpr float MaxCentredWideCut = 0.23f;

    CoverBackground(std::string portraitSprite, std::string wideSprite)
        : portrait(std::move(portraitSprite)), wide(std::move(wideSprite)) {}
    void Start() override { Fit(); }
    void Update() override { Fit(); }
    // Whether a window of this shape shows the wide picture, for a portrait picture of that shape.
    static bool WantsWide(float areaWidth, float areaHeight, float portraitWidth, float portraitHeight);
    // Where a picture of this width, scaled to cover, hangs: 0.5 centred, 0 by its left edge.
    static float HorizontalAnchor(bool wide, float areaWidth, float shownWidth);

private:
    void Fit();
    std::string portrait, wide;
    int shownWide = -1;
    float portraitWidth = -1, portraitHeight = -1; // pixels, read once
    bool hasWide = false;
};

} // namespace zk
