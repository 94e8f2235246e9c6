/*
 * Stores a group's settings and works out their combined effect on an object by walking from it up
 * to the root. Nothing is cached, so a changed setting or parent shows in the next query. Setters
 * mark the engine changed only when the value really differs.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace zk::platform {

void CanvasGroup::SetAlpha(float value) {
    // Clamped before the comparison, so setting 1.5 on an opaque group changes nothing.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == alpha) return;
    alpha = value;
    Engine::MarkChanged();
}
void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    Engine::MarkChanged();
}
void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts) return;
    blocksRaycasts = value;
    Engine::MarkChanged();
}

namespace {
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    // Starts at the object itself, so its own groups count too; disabled ones are skipped.
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (std::size_t i = 0; i < o->BehaviourCount(); ++i)
            if (auto* g = dynamic_cast<const CanvasGroup*>(&o->BehaviourAt(i)); g && g->Enabled()) visit(*g);
    }
}
} // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.Alpha(); });
    return a;
}
bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.Interactable(); });
    return on;
}
bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.BlocksRaycasts(); });
    return on;
}

} // namespace zk::platform
