#pragma once
// Fits a scene's cameras to the window: the main camera's size (and so its layout height) and the
// background camera and sprite are chosen from a table of screen shapes, again whenever the window changes.
// Every scene is built on FittedCameras, which makes the cameras and places the fitting on them.
#include <array>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"

namespace zk {

class ScreenHelper {
public:
    // The long side over the short side, cut (not rounded) to two decimals, in hundredths: 1920 x 1080
    // gives 177, 2340 x 1080 gives 216. Kept whole so that table rows compare exactly.
    static int GetPortratRatioHundredths(int widthPixels, int heightPixels);
    static int GetPortratRatioHundredths();
    static double GetPortratRatio() { return GetPortratRatioHundredths() / 100.0; }
};

class MainCameraHelper : public platform::Behaviour {
public:
    struct CameraSize {
        int Aspect = 0; // hundredths
        float PrefferedSize = 5.3f;
        float PrefferedBackgroundSize = 0;
        float PrefferedBackgroundScale = 1;
    };
    static constexpr float CAMERA_FALLBACK_SIZE = 6.5f;
    // clang-format off
    static constexpr std::array<CameraSize, 23> devices{{
        {132, 5.3f, 4.25f, 1}, {133, 5.3f, 4.25f, 1}, {134, 5.3f, 4.25f, 1},
        {149, 5.3f, 4.8f, 1},  {150, 5.3f, 4.8f, 1},  {151, 5.3f, 4.8f, 1},
        {189, 5.7f, 5.1f, 1},  {190, 5.7f, 5.1f, 1},  {191, 5.7f, 5.1f, 1},
        {199, 6.0f, 5.1f, 1},  {200, 6.0f, 5.1f, 1},  {201, 6.0f, 5.1f, 1},
        {204, 6.2f, 5.1f, 1},  {205, 6.2f, 5.1f, 1},  {206, 6.2f, 5.1f, 1},
        {207, 6.3f, 5.1f, 1},  {208, 6.3f, 5.1f, 1},  {210, 6.3f, 5.1f, 1},
        {211, 6.3f, 5.1f, 1},  {212, 6.3f, 5.1f, 1},  {215, 6.5f, 5.1f, 1},
        {216, 6.5f, 5.1f, 1},  {217, 6.5f, 5.1f, 1},
    }};
    // clang-format on

    // The row for a ratio: an exact match, else from 2.00 on the row below it; -1 when none applies.
    static int RowFor(int aspectHundredths);

    // keepWidthUnits: where no row applies below 2.00, the size the scene gives its main camera is the
    // one it was built with, or larger where that would show fewer units across (a shape between rows,
    // 1.85 say); 0 keeps the built size as it is.
    explicit MainCameraHelper(float keepWidthUnits = 0) : keepWidth(keepWidthUnits) {}

    void Awake() override;
    void Update() override;

    platform::Camera* BackgroundCamera() const { return backgroundCamera; }
    platform::Camera* MainCamera() const { return mainCamera; }

private:
    void Fit(int widthPixels, int heightPixels);
    float SceneMainSize(int widthPixels, int heightPixels) const;
    float keepWidth;
    platform::Camera* backgroundCamera = nullptr;
    platform::Camera* mainCamera = nullptr;
    platform::GameObject* backgroundSprite = nullptr;
    float sceneMainSize = 0, sceneBackgroundSize = 0;
    platform::Vec2 sceneBackgroundScale{1, 1};
    int fittedWidth = -1, fittedHeight = -1;
};

// The cameras of a scene, under a root (rootName) that holds the fitting: first "Background Camera" with
// "Background" (the sprite, covering the camera's view with its aspect kept), then the main camera on
// its own object (canvasName), under which the scene lays itself out. With a wide sprite the background spans
// the whole window (the wide picture where the portrait one would lose too much); without, it stays in the
// portrait column beside the canvas. The main camera shows at least keepWidthUnits across below 2.00.
struct CameraSetup {
    std::string backdrop;
    std::string wideBackdrop; // empty: the background stays in the column
    float mainSize = 4.8f;
    float keepWidthUnits = 540;
    std::string rootName = "Cameras";
    std::string canvasName = "Canvas";
};
platform::GameObject& FittedCameras(platform::Scene& scene, const CameraSetup& setup);

} // namespace zk
