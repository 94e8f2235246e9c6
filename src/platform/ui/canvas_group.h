#pragma once
// Settings inherited by the subtree of its object: alpha multiplies, and a false Interactable or
// BlocksRaycasts anywhere above a control wins. A group whose BlocksRaycasts is false lets taps through
// its subtree to whatever lies below.
#include "platform/scene/behaviour.h"

namespace zk::platform {

class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value); // clamped to 0..1
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);

    // Over the object and its ancestors (active groups only).
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace zk::platform
