/*
 * Keeps a camera's settings and computes from them the layout rect and window area of its view.
 * The setters mark the engine as changed only for a new value, so repeated calls cost no new
 * layout.
 */
#include "platform/scene/camera.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace zk::platform {

void Camera::SetOrthographicSize(float value) {
    if (value == size || value <= 0) return;
    size = value;
    Engine::MarkChanged();
}
void Camera::SetDepth(int value) {
    if (value == depth) return;
    depth = value;
    Engine::MarkChanged();
}
void Camera::SetMaxAspect(float widthOverHeight) {
    if (widthOverHeight <= 0 || widthOverHeight == maxAspect) return;
    maxAspect = widthOverHeight;
    Engine::MarkChanged();
}
void Camera::SetClearColor(Color value) {
    if (value == clearColor) return;
    clearColor = value;
    Engine::MarkChanged();
}

// Size 4.8 in a 1920 x 1080 window: the layout is 960 high, the aspect 1.78 is cut to 0.5625, so
// it is 540 wide. At 1.125 pixels per unit it covers 607.5 pixels, with 656.25 left on each side.
Camera::View Camera::ViewFor(int windowWidthPixels, int windowHeightPixels) const {
    // A window of zero size counts as one pixel, which keeps the divisions below defined.
    const float w = static_cast<float>(std::max(1, windowWidthPixels));
    const float h = static_cast<float>(std::max(1, windowHeightPixels));
    const float layoutHeight = 2 * size * LayoutUnitsPerWorldUnit;
    const float layoutWidth = std::min(w / h, maxAspect) * layoutHeight;
    const float pixelsPerUnit = h / layoutHeight;
    const float screenWidth = layoutWidth * pixelsPerUnit;
    return {{0, 0, layoutWidth, layoutHeight}, {(w - screenWidth) / 2, 0, screenWidth, h}, pixelsPerUnit};
}

} // namespace zk::platform
