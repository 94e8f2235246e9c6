// What the software renderer really puts into pixels: shapes at the camera's scale, the materials, and
// painted textures shown again when painted anew.
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "platform/render/material.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_image_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run_program.h"

namespace zk::platform {
namespace {

std::shared_ptr<Texture> Solid(int width, int height, Color32 colour) {
    auto texture = Texture::Create(width, height);
    texture->SetPixels(0, 0, width, height, colour);
    texture->Apply();
    return texture;
}

// The fixture holds this outside the scene, so a test can repaint `mask` or change `label` after
// the scene is built. `label` points at a component the scene owns, so use it only while the
// engine lives.
struct DrawTestScene {
    std::shared_ptr<Texture> mask = Texture::Create(1, 1);
    std::shared_ptr<Material> reveal = Material::Create(Material::Kind::RevealByMask);
    Text* label = nullptr;

    void Build(Scene& scene) {
        auto& canvas = scene.AddRoot("Canvas");
        canvas.AddComponent<Camera>(4.8f).SetClearColor(Color::White());
        // Positions are layout units from the top left, y downwards. Red, for example, covers 10
        // to 110 on both axes, which is why the tests probe 5, 60 and 112.
        const auto place = [&](const char* name, Vec2 position) -> GameObject& {
            auto& object = canvas.AddChild(name);
            object.Rect().Place({0, 0}, position, {100, 100});
            return object;
        };
        place("Red", {10, 10}).AddComponent<Image>().SetColor(Color::FromBytes(255, 0, 0));

        // The material keeps sharing `mask`, so painting it later changes this square. With a
        // single pixel in it, the whole square is either the sprite's blue or this green.
        reveal->SetTexture("_AltTex", Solid(4, 4, {0, 255, 0, 255}));
        reveal->SetTexture("_SeeTex", mask);
        auto& revealed =
            place("Reveal", {200, 10}).AddComponent<Image>(Sprite::Whole(Solid(4, 4, {0, 0, 255, 255})));
        revealed.SetMaterial(reveal);

        auto& grey =
            place("Grey", {10, 200}).AddComponent<Image>(Sprite::Whole(Solid(4, 4, {255, 0, 0, 255})));
        grey.SetMaterial(Material::Create(Material::Kind::Greyscale));

        // Half above the window: red on its upper half, blue on its lower half.
        auto halves = Solid(1, 8, {0, 0, 255, 255});
        // Texture rows count from the bottom, so rows 4 to 7 are the upper half.
        halves->SetPixels(0, 4, 1, 4, {255, 0, 0, 255});
        halves->Apply();
        auto& edge = canvas.AddChild("Edge");
        // Spans y from -100 to 100: red lies on -100 to 0, outside the window, and blue on 0 to
        // 100.
        edge.Rect().Place({0, 0}, {400, -100}, {100, 200});
        edge.AddComponent<Image>(Sprite::Whole(halves));

        auto& text = canvas.AddChild("Label");
        text.Rect().Place({0, 0}, {200, 200}, {300, 100});
        label = &text.AddComponent<Text>("7 + 5 = 12", 48);
        label->SetColor(Color::Black());
    }
};

// The parameter is the number of pixels per layout unit: 1 gives a 540x960 window, 2 gives
// 1080x1920. Tests give layout coordinates and the helpers scale them, so the same numbers hold
// for both.
class OffscreenDrawing : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ScreenSettings settings{540 * Scale(), 960 * Scale(), FindShareFolder(), "test"};
        std::string error;
        screen = OffscreenScreen::Create(settings, error);
        ASSERT_TRUE(screen) << error;
        engine = std::make_unique<Engine>();
        screen->Attach(*engine);
        // The callback captures this fixture, so each SetUp registers the scene anew before
        // loading it, and `content` must outlive the engine.
        Scenes::Register("DrawTest", [this](Scene& scene) { content.Build(scene); });
        Scenes::Load("DrawTest");
        engine->Frame(1.0 / 60);
        engine->Frame(1.0 / 60);
        ASSERT_EQ(Scenes::ActiveName(), "DrawTest");
    }
    // The engine goes before the screen that was attached to it. The members are declared in the
    // order that gives the same teardown.
    void TearDown() override {
        engine.reset();
        screen.reset();
    }
    int Scale() const { return GetParam(); }

    // The pixel at layout point (x, y), from a fresh shot.
    Color32 PixelAt(float x, float y) {
        const auto file = folder.Path() / "shot.png";
        EXPECT_EQ(screen->SavePng(*engine, file), "");
        auto shot = SdlImageLoader().LoadImage(file);
        EXPECT_TRUE(shot);
        if (!shot) return {};
        EXPECT_EQ(shot->Width(), 540 * Scale());
        const int px = static_cast<int>(x * static_cast<float>(Scale()));
        const int py = static_cast<int>(y * static_cast<float>(Scale()));
        // At scale 2, layout (60, 250) is column 120 and, in a shot 1920 high, row 1920 - 1 - 500
        // = 1419.
        return shot->GetPixel(px, shot->Height() - 1 - py); // GetPixel counts rows from the bottom
    }
    // Counts device pixels, not layout units, so the result grows with the square of the scale.
    // Red below 80 tells the black text from the white ground and skips the paler edge pixels.
    int DarkPixelsIn(const RectF& layoutRect) {
        const auto file = folder.Path() / "text.png";
        EXPECT_EQ(screen->SavePng(*engine, file), "");
        auto shot = SdlImageLoader().LoadImage(file);
        int dark = 0;
        for (int y = static_cast<int>(layoutRect.y) * Scale();
             y < static_cast<int>(layoutRect.Bottom()) * Scale(); ++y)
            for (int x = static_cast<int>(layoutRect.x) * Scale();
                 x < static_cast<int>(layoutRect.Right()) * Scale(); ++x)
                dark += shot->GetPixel(x, shot->Height() - 1 - y).r < 80 ? 1 : 0;
        return dark;
    }

    pilot::TemporaryFolder folder;
    DrawTestScene content;
    std::unique_ptr<OffscreenScreen> screen;
    std::unique_ptr<Engine> engine;
};

TEST_P(OffscreenDrawing, ShapesLandWhereTheCameraPutsThem) {
    EXPECT_EQ(PixelAt(60, 60), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(5, 60), (Color32{255, 255, 255, 255}));   // left of the red square
    EXPECT_EQ(PixelAt(112, 60), (Color32{255, 255, 255, 255})); // right of it
    const Color32 grey = PixelAt(60, 250);
    // Pure red turns to its luma: 0.299 * 255 is about 76.
    EXPECT_NEAR(grey.r, 76, 2);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
}

TEST_P(OffscreenDrawing, AnImagePartlyOffScreenKeepsItsScale) {
    // Only the blue half is inside the window; the red half must not be squeezed into view.
    EXPECT_EQ(PixelAt(450, 2), (Color32{0, 0, 255, 255}));
    // Were the image squeezed into its visible 100 units, red would reach down to y = 50 and show
    // here.
    EXPECT_EQ(PixelAt(450, 25), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(450, 102), (Color32{255, 255, 255, 255}));
}

TEST_P(OffscreenDrawing, ARepaintedMaskShowsAtTheNextDraw) {
    EXPECT_EQ(PixelAt(250, 60), (Color32{0, 0, 255, 255})); // nothing painted: closed
    content.mask->SetPixel(0, 0, {0, 0, 0, 255});
    content.mask->Apply();
    // The test runs no engine frame after painting, so the shot itself has to pick up the new
    // pixels.
    EXPECT_EQ(PixelAt(250, 60), (Color32{0, 255, 0, 255})); // painted black: open
    content.mask->SetPixel(0, 0, {255, 255, 255, 255});
    content.mask->Apply();
    EXPECT_EQ(PixelAt(250, 60), (Color32{0, 0, 255, 255}));
}

// A missing label is reported as a failure of its own, since the false returned would otherwise
// satisfy a test that expects the text not to fit.
bool LabelFits(Engine& engine) {
    for (const auto& text : engine.Look().texts)
        if (text.name == "Label") return text.fits;
    ADD_FAILURE() << "no Label on screen";
    return false;
}

TEST_P(OffscreenDrawing, TextIsDrawnAndChangesWithItsValue) {
    EXPECT_TRUE(LabelFits(*engine));
    const RectF box{200, 200, 300, 100};
    const int sum = DarkPixelsIn(box);
    // The threshold follows the pixel count: 200 at scale 1, 800 at scale 2.
    EXPECT_GT(sum, 200 * Scale() * Scale());
    content.label->SetText("");
    engine->Frame(1.0 / 60);
    EXPECT_EQ(DarkPixelsIn(box), 0);
    // The bytes FF and FE never occur in valid UTF-8. Something must still be drawn, yet the label
    // must report that it does not fit. The space also ends the hex escape, which would otherwise
    // take in the b.
    content.label->SetText("\xFF\xFE broken");
    engine->Frame(1.0 / 60);
    EXPECT_GT(DarkPixelsIn(box), 0);
    EXPECT_FALSE(LabelFits(*engine));
}

INSTANTIATE_TEST_SUITE_P(PixelsPerUnit, OffscreenDrawing, testing::Values(1, 2));

} // namespace
} // namespace zk::platform
