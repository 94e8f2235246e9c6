#pragma once
// The two surfaces of the look: a card (a rounded face with a thin rim and a soft shadow under it) and a
// button face (a rounded face over a deeper rim, which sinks onto the rim while its button is pressed).
#include "platform/ui/graphic.h"

namespace zk::ui {

class CardBox : public platform::Graphic {
public:
    explicit CardBox(platform::Color face, float radiusUnits);
    void Draw(platform::DrawContext& context) override;

private:
    float radius;
};

class ButtonFace : public platform::Graphic {
public:
    ButtonFace(platform::Color face, platform::Color rim, float radiusUnits);
    void SetColours(platform::Color face, platform::Color rim);
    void Draw(platform::DrawContext& context) override;

private:
    platform::Color rim;
    float radius;
};

} // namespace zk::ui
