/*
 * Sets a graphic's colour and tap flag, asking the engine for a redraw only when the value
 * differs, and tests points against the object's screen rect.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace zk::platform {

void Graphic::SetColor(Color value) {
    if (value == colour) return;
    colour = value;
    Changed();
}

void Graphic::SetRaycastTarget(bool value) {
    if (value == raycastTarget) return;
    raycastTarget = value;
    Changed();
}

bool Graphic::Hit(Vec2 pointPixels) const { return Object().ScreenRect().Contains(pointPixels); }

void Graphic::Changed() { Engine::MarkChanged(); }

} // namespace zk::platform
