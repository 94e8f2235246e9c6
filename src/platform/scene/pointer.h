#pragma once
// Pointer notifications. A behaviour that wants them also derives from one of these interfaces.
// A pointer going down is given to the top-most raycast target under it, and from there to the nearest
// object (itself or an ancestor) with a down handler. Its pointer-up goes to that same object, wherever it
// is released. A click is a down and an up whose targets lead to the same click handler.
// Disabled behaviours and inactive objects get nothing.
#include "platform/scene/geometry.h"

namespace zk::platform {

struct PointerEvent {
    int pointerId = 0;
    Vec2 positionPixels;            // window pixels from the top-left corner
    Vec2 pressPixels;               // where it went down
    bool releasedOverPress = false; // on up: the pointer is still over the object it went down on
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

} // namespace zk::platform
