// Fitting the menu's cameras to the window's shape.
#include <gtest/gtest.h>

#include "platform/scene_fixture.h"
#include "platform/system/device.h"
#include "ui/cover_background.h"
#include "ui/screen_fitting.h"

namespace zk {
namespace {

using namespace platform;

TEST(ScreenHelper, CutsTheRatioToHundredthsWhicheverSideIsLonger) {
    struct Case {
        int w, h, hundredths;
    };
    for (const Case c :
         {Case{1080, 1920, 177}, Case{1920, 1080, 177}, Case{1080, 2340, 216}, Case{768, 1024, 133},
          Case{540, 960, 177}, Case{720, 1280, 177}, Case{1000, 1000, 100}, Case{0, 960, 0}})
        EXPECT_EQ(ScreenHelper::GetPortratRatioHundredths(c.w, c.h), c.hundredths) << c.w << " x " << c.h;
}

TEST(MainCameraHelper, ChoosesTheRowOfAShape) {
    struct Case {
        int aspect, row;
    };
    // Exact rows; between rows only from 2.00 on; none past 2.17; none below 2.00 without a match.
    for (const Case c :
         {Case{216, 21}, Case{133, 1}, Case{177, -1}, Case{202, 11}, Case{209, 16}, Case{213, 19},
          Case{222, -1}, Case{200, 10}, Case{217, 22}, Case{150, 4}, Case{160, -1}})
        EXPECT_EQ(MainCameraHelper::RowFor(c.aspect), c.row) << c.aspect;
}

class FittingTest : public platform::testing::SceneTest {
protected:
    void Build() {
        Load([this](GameObject& root) {
            auto& cameras = root.AddChild("Cameras");
            background = &cameras.AddChild("Background Camera").AddComponent<Camera>(4.8f, 1);
            sprite = &background->Object().AddChild("Sprite");
            sprite->AddComponent<Image>();
            sprite->Rect().SetScale({2, 2});
            main = &cameras.AddChild("Main Camera").AddComponent<Camera>(5.33f, 2);
            cameras.AddComponent<MainCameraHelper>();
        });
    }
    void Resize(int w, int h) {
        engine.SetWindowSize(w, h);
        engine.Frame(1.0 / 60);
    }
    Camera *background = nullptr, *main = nullptr;
    GameObject* sprite = nullptr;
};

TEST_F(FittingTest, FitsTheCamerasAgainWhenTheWindowChanges) {
    Build();
    // 540 x 960 (1.77): no row, the scene's own sizes.
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 5.33f);
    EXPECT_FLOAT_EQ(background->OrthographicSize(), 4.8f);
    Resize(1080, 2340);
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 6.5f);
    EXPECT_FLOAT_EQ(background->OrthographicSize(), 5.1f);
    EXPECT_EQ(sprite->Rect().Scale(), (Vec2{1, 1}));
    Resize(768, 1024);
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 5.3f);
    EXPECT_FLOAT_EQ(background->OrthographicSize(), 4.25f);
    // Past the table only the main camera changes, from the scene's sizes.
    Resize(1000, 2220);
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 6.5f);
    EXPECT_FLOAT_EQ(background->OrthographicSize(), 4.8f);
    EXPECT_EQ(sprite->Rect().Scale(), (Vec2{2, 2}));
    Resize(720, 1280);
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 5.33f);
}

TEST(CoverBackground, TakesTheWidePictureWhereThePortraitOneWouldLoseItsHills) {
    struct Case {
        float w, h;
        bool wide;
    };
    // A 1080 x 2340 portrait picture: phones keep it (cut at the bottom), tablets and desktops do not.
    for (const Case c :
         {Case{1080, 2340, false}, Case{540, 960, false}, Case{1000, 2400, false}, Case{768, 1024, true},
          Case{1280, 720, true}, Case{1000, 1000, true}, Case{0, 0, false}})
        EXPECT_EQ(CoverBackground::WantsWide(c.w, c.h, 1080, 2340), c.wide) << c.w << " x " << c.h;
    // Without a portrait picture only a landscape window asks for the wide one.
    EXPECT_TRUE(CoverBackground::WantsWide(1280, 720, 0, 0));
    EXPECT_FALSE(CoverBackground::WantsWide(768, 1024, 0, 0));
}

TEST(CoverBackground, AWidePictureCutMuchAtItsSidesKeepsItsLeftEdge) {
    struct Case {
        bool wide;
        float areaWidth, shownWidth, anchor;
    };
    // A 2340 x 1080 picture covering 1280 x 720 is cut by 18 % and centred; covering 768 x 1024 by 65 %.
    for (const Case c : {Case{true, 1280, 1560, 0.5f}, Case{true, 768, 2219, 0}, Case{true, 960, 1300, 0},
                         Case{true, 1000, 1000, 0.5f}, Case{false, 540, 1080, 0.5f}})
        EXPECT_EQ(CoverBackground::HorizontalAnchor(c.wide, c.areaWidth, c.shownWidth), c.anchor)
            << c.areaWidth << " of " << c.shownWidth;
}

} // namespace
} // namespace zk
