/*
 * Turns the window's size into camera sizes. The shape becomes a whole number of hundredths,
 * RowFor looks it up in the table, and Fit applies that row, or values based on the scene's own
 * sizes where no row applies. Awake remembers those own sizes before the first fit, and Update
 * fits again when the window differs from the last fitted size. FittedCameras builds the objects
 * in the order Awake expects.
 */
#include "ui/screen_fitting.h"

#include <algorithm>

#include "platform/render/resources.h"
#include "platform/system/device.h"
#include "platform/ui/image.h"
#include "ui/cover_background.h"
#include "ui/theme.h"

namespace zk {

int ScreenHelper::GetPortratRatioHundredths(int widthPixels, int heightPixels) {
    // Widened so that multiplying by 100 can't overflow an int. Either orientation gives the same
    // ratio, and a side of 0 gives 0, which matches no row.
    const long long longSide = std::max(widthPixels, heightPixels);
    const long long shortSide = std::min(widthPixels, heightPixels);
    if (shortSide <= 0) return 0;
    // Whole arithmetic cuts exactly where a binary fraction might fall just below a hundredth.
    return static_cast<int>(longSide * 100 / shortSide);
}

int ScreenHelper::GetPortratRatioHundredths() {
    return GetPortratRatioHundredths(platform::Device::ScreenWidth(), platform::Device::ScreenHeight());
}

int MainCameraHelper::RowFor(int a) {
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i].Aspect == a) return static_cast<int>(i);
    if (a < 200) return -1;
    // Needs rows in ascending order: 209 falls back to the row of 208. The last row has none after
    // it, so 218 gives -1 and is left to Fit.
    for (std::size_t i = 0; i + 1 < devices.size(); ++i)
        if (devices[i].Aspect <= a && a < devices[i + 1].Aspect) return static_cast<int>(i);
    return -1;
}

void MainCameraHelper::Awake() {
    // Told apart by order alone: the first camera found is the background's, the second the main
    // one.
    const auto cameras = Object().GetComponentsInChildren<platform::Camera>();
    if (!cameras.empty()) backgroundCamera = cameras[0];
    if (cameras.size() > 1) mainCamera = cameras[1];
    if (auto* sprite = Object().GetComponentInChildren<platform::Image>())
        backgroundSprite = &sprite->Object();
    // These must be read before Fit, which overwrites them on the objects.
    if (mainCamera) sceneMainSize = mainCamera->OrthographicSize();
    if (backgroundCamera) sceneBackgroundSize = backgroundCamera->OrthographicSize();
    if (backgroundSprite) sceneBackgroundScale = backgroundSprite->Rect().Scale();
    Fit(platform::Device::ScreenWidth(), platform::Device::ScreenHeight());
}

void MainCameraHelper::Update() {
    const int w = platform::Device::ScreenWidth(), h = platform::Device::ScreenHeight();
    if (w != fittedWidth || h != fittedHeight) Fit(w, h);
}

void MainCameraHelper::Fit(int widthPixels, int heightPixels) {
    fittedWidth = widthPixels;
    fittedHeight = heightPixels;
    // Each fit starts from the scene's own sizes, so that a window resized back gets them again.
    float mainSize = SceneMainSize(widthPixels, heightPixels), backgroundSize = sceneBackgroundSize;
    platform::Vec2 backgroundScale = sceneBackgroundScale;
    const int a = ScreenHelper::GetPortratRatioHundredths(widthPixels, heightPixels);
    const int row = RowFor(a);
    if (row >= 0) {
        const CameraSize& size = devices[static_cast<std::size_t>(row)];
        mainSize = size.PrefferedSize;
        backgroundSize = size.PrefferedBackgroundSize;
        backgroundScale = {size.PrefferedBackgroundScale, size.PrefferedBackgroundScale};
    } else if (a > devices.back().Aspect) {
        // Beyond the last row, as 2400 x 1080 with 222, only the main size changes; the background
        // keeps the scene's values.
        mainSize = CAMERA_FALLBACK_SIZE;
    }
    if (mainCamera && mainCamera->OrthographicSize() != mainSize) mainCamera->SetOrthographicSize(mainSize);
    if (backgroundCamera && backgroundCamera->OrthographicSize() != backgroundSize)
        backgroundCamera->SetOrthographicSize(backgroundSize);
    if (backgroundSprite && !(backgroundSprite->Rect().Scale() == backgroundScale))
        backgroundSprite->Rect().SetScale(backgroundScale);
}

float MainCameraHelper::SceneMainSize(int widthPixels, int heightPixels) const {
    if (keepWidth <= 0 || !mainCamera || widthPixels <= 0 || heightPixels <= 0) return sceneMainSize;
    // Units across are the height times this aspect, so 540 across at 0.5 needs a height of 1080;
    // the camera's size is half the height, in world units. The cap stands for a window wider than
    // the camera's view may be.
    const float aspect =
        std::min(static_cast<float>(widthPixels) / static_cast<float>(heightPixels), mainCamera->MaxAspect());
    return std::max(sceneMainSize, keepWidth / (2 * platform::LayoutUnitsPerWorldUnit * aspect));
}

platform::GameObject& FittedCameras(platform::Scene& scene, const CameraSetup& setup) {
    using platform::Camera;
    // The background camera must be added before the canvas, and the fitting after both, as its
    // Awake looks for them once.
    auto& cameras = scene.AddRoot(setup.rootName);
    auto& backgroundCamera = cameras.AddChild("Background Camera");
    auto& back = backgroundCamera.AddComponent<Camera>(setup.mainSize, 0);
    // Raises the aspect limit far enough for the background to span a wide window.
    if (!setup.wideBackdrop.empty()) back.SetMaxAspect(100);
    back.SetClearColor(ui::theme::Paper);
    auto& background = backgroundCamera.AddChild("Background");
    background.AddComponent<platform::Image>(platform::Resources::LoadSprite(setup.backdrop))
        .SetRaycastTarget(false);
    background.AddComponent<CoverBackground>(setup.backdrop, setup.wideBackdrop);

    auto& canvas = cameras.AddChild(setup.canvasName);
    canvas.AddComponent<Camera>(setup.mainSize, 1).SetClearColor(ui::theme::Paper);
    canvas.Rect().Stretch();
    // Acts at once on the cameras just made.
    cameras.AddComponent<MainCameraHelper>(setup.keepWidthUnits);
    return canvas;
}

} // namespace zk
