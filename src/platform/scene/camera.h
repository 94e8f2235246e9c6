#pragma once
// An orthographic camera draws the subtree of its own object and decides its scale.
//
// The camera shows 2 * OrthographicSize world units from the top of the window to the bottom; one world
// unit is 100 layout units. So the camera's object gets a rect of 200 * OrthographicSize layout units in
// height, and in width the window's aspect times that, but never wider than MaxAspect (width / height,
// 9 / 16 by default): a wider window shows the portrait game centred, with the clear colour beside it.
// A larger size shows everything smaller. Example: size 4.8 in a 540 x 960 window gives a 540 x 960
// layout rect at one pixel per unit; the same scene in 1080 x 1920 gets two pixels per unit.
//
// Designing a screen: portrait screens are 600 layout units wide; the height is 200 * size units, so
// anchor to the top and bottom edges rather than to fixed heights. The screen-fitting table keeps the
// width near 600 on every phone shape (size 5.3 at 4:3 and 3:2, 5.7 at 19:9, 6.0 to 6.5 on longer
// screens); a scene's own size of 5.33 gives 600 units at 16:9.
//
// Cameras draw in order of Depth (then tree order); the first camera's clear colour fills the window.
#include "platform/scene/behaviour.h"
#include "platform/scene/geometry.h"

namespace zk::platform {

inline constexpr float LayoutUnitsPerWorldUnit = 100.0f;

class Camera : public Behaviour {
public:
    explicit Camera(float orthographicSize = 4.8f, int drawDepth = 0)
        : size(orthographicSize), depth(drawDepth) {}

    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value);
    int Depth() const { return depth; }
    void SetDepth(int value);
    float MaxAspect() const { return maxAspect; }
    void SetMaxAspect(float widthOverHeight);
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color value);

    // The layout rect of the camera's view and its place in the window, for a window size in pixels.
    struct View {
        RectF layout; // in layout units, top-left at (0, 0)
        RectF screen; // in window pixels
        float pixelsPerUnit = 1;
    };
    View ViewFor(int windowWidthPixels, int windowHeightPixels) const;

private:
    float size;
    int depth;
    float maxAspect = 9.0f / 16.0f;
    Color clearColor = Color::FromBytes(0xF6, 0xEE, 0xDC);
};

} // namespace zk::platform
