#pragma once
// A graphic is a behaviour that draws into its object's rect: text, images, shapes, particles.
// A graphic with RaycastTarget set also catches taps in its rect (even when fully transparent, which is
// how a full-screen input blocker works).
#include <optional>

#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/geometry.h"

namespace zk::platform {

// Everything a graphic needs to draw itself.
struct DrawContext {
    Renderer& renderer;
    RectF rect;                // the object's rect in window pixels
    float pixelsPerUnit = 1;   // window pixels per layout unit at this object (scales included)
    float alpha = 1;           // the canvas groups' alpha above
    std::optional<RectF> clip; // window pixels
    float timeSeconds = 0;     // engine time, for caret blinking and the like
};

class Graphic : public Behaviour {
public:
    Color GetColor() const { return colour; }
    void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(colour.WithAlpha(alpha)); }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value);

    virtual void Draw(DrawContext& context) = 0;
    // Whether a point in window pixels hits this graphic (its rect by default).
    virtual bool Hit(Vec2 pointPixels) const;
    // A box whose children belong inside it (a card, a button's face): a text of theirs that runs past
    // its edge looks cut, and does not fit.
    bool FramesChildren() const { return framesChildren; }

protected:
    // Call after changing anything that changes the picture: asks for a redraw.
    void Changed();
    Color colour = Color::White();
    bool raycastTarget = true;
    bool framesChildren = false;
};

} // namespace zk::platform
