/*
 * Paints cards and buttons as stacks of rounded boxes in which a later box covers part of an
 * earlier one, so the order of the draw calls decides which rim or shadow stays visible. Measures
 * in layout units are multiplied by the context's pixelsPerUnit first, and each box takes the
 * context's alpha and clip.
 */
#include "ui/shapes.h"

#include "platform/scene/game_object.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "ui/theme.h"

namespace zk::ui {

using platform::Color;
using platform::RectF;
using platform::RoundedBox;

namespace {
Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }
RectF Offset(RectF r, float dx, float dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }
RectF Inset(RectF r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }
} // namespace

CardBox::CardBox(Color face, float radiusUnits) : radius(radiusUnits) {
    colour = face;
    framesChildren = true;
}

void CardBox::Draw(platform::DrawContext& context) {
    const float ppu = context.pixelsPerUnit;
    const float r = radius * ppu;
    const RectF rect = context.rect;
    auto draw = [&](const RectF& box, float rad, Color c, float softness = 1) {
        auto mesh = RoundedBox::BuildMesh(box, rad, Faded(c, context.alpha), softness);
        mesh.clip = context.clip;
        context.renderer.DrawMesh(mesh);
    };
    // A soft shadow under the card, fading out over about its drop.
    const float drop = theme::ShadowOffset * ppu;
    // At one pixel per unit drop is 5, so this box moves down by 4, its corners grow by 1.25 and
    // its softness is 8. It has to come first, or it would darken the card.
    draw(Offset(rect, 0, drop * 0.8f), r + drop * 0.25f, theme::Shadow.WithAlpha(theme::Shadow.a * 1.6f),
         drop * 1.6f);
    draw(rect, r, Faded(theme::CardEdge, colour.a));
    const float rim = 2 * ppu;
    // Taking the rim off the radius too keeps both corners concentric: 26 outside gives 24 inside
    // at one pixel per unit.
    draw(Inset(rect, rim), r - rim, colour);
}

ButtonFace::ButtonFace(Color face, Color rimColour, float radiusUnits) : rim(rimColour), radius(radiusUnits) {
    colour = face;
    framesChildren = true;
}

void ButtonFace::SetColours(Color face, Color rimColour) {
    rim = rimColour;
    SetColor(face);
}

void ButtonFace::Draw(platform::DrawContext& context) {
    const float ppu = context.pixelsPerUnit;
    const float depth = theme::PressDepth * ppu;
    const auto* control = Object().GetComponent<platform::Selectable>();
    const bool pressed = control && control->Pressed();
    // Without a Selectable on its object the face is drawn at rest and in its own colours.
    const bool operable = !control || control->IsOperable();
    const RectF rect = context.rect;
    // With a height of 76 and a depth of 5, face and base are both 71 tall. At rest the base shows
    // 5 below the face; pressed, the face lands exactly on the base and hides it.
    const RectF face{rect.x, rect.y + (pressed ? depth : 0), rect.width, rect.height - depth};
    const RectF base{rect.x, rect.y + depth, rect.width, rect.height - depth};
    const Color faceColour = operable ? colour : theme::Disabled;
    const Color rimColour = operable ? rim : theme::QuietDeep;
    auto draw = [&](const RectF& box, Color c) {
        auto mesh = RoundedBox::BuildMesh(box, radius * ppu, Faded(c, context.alpha));
        mesh.clip = context.clip;
        context.renderer.DrawMesh(mesh);
    };
    draw(base, rimColour);
    draw(face, faceColour);
}

} // namespace zk::ui
