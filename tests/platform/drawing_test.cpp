/*
 * Checks what ends up on screen: camera scale, text fitting, image meshes, composed materials,
 * texture memory and the decision whether a frame needs drawing at all. Mesh and picture tests
 * call the builders directly and measure vertices or pixels. Scene tests go through the engine,
 * with a recording renderer where the draw calls themselves matter. Window coordinates grow
 * downwards, while rows of a mask or picture count from the bottom.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/animation/particles.h"
#include "platform/render/material.h"
#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

TEST(CameraTest, OrthographicSizeDecidesTheScaleAndAWideWindowIsCentred) {
    // One window and camera size, with the part of the window the view should cover and its scale.
    struct Case {
        int width, height;
        float size;
        RectF screen;
        float pixelsPerUnit;
    };
    // The visible height is size × 200 units, and the scale is window height over that: 2340 /
    // 1300 = 1.8. In the landscape case the view is 1080 × 9 / 16 = 607.5 wide, which leaves (1920
    // - 607.5) / 2 = 656.25 on the left.
    const Case cases[] = {
        {540, 960, 4.8f, {0, 0, 540, 960}, 1},
        {1080, 1920, 4.8f, {0, 0, 1080, 1920}, 2},
        {1080, 2340, 6.5f, {0, 0, 1080, 2340}, 1.8f},      // 1300 units tall, 600 wide
        {1920, 1080, 5.4f, {656.25f, 0, 607.5f, 1080}, 1}, // landscape: the portrait view in the middle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto view = Camera(c.size).ViewFor(c.width, c.height);
        ExpectNear(view.screen, c.screen, 0.05f);
        EXPECT_NEAR(view.pixelsPerUnit, c.pixelsPerUnit, 1e-4);
        EXPECT_NEAR(view.layout.height, c.size * 200, 1e-3);
    }
}

TEST_F(SceneTest, EachCameraDrawsItsOwnSubtreeAtItsOwnScaleInDepthOrder) {
    auto& canvas = Load();
    // A rig like a scene's: a background camera behind, and the canvas camera found inside it too.
    auto& background = canvas.AddChild("Background Camera");
    // Twice the canvas camera's size shows twice the units in the same window, so 100 units become
    // 50 pixels. The lower depth makes it draw first.
    background.AddComponent<Camera>(9.6f, -1); // half the scale of the canvas
    auto& far = background.AddChild("Far");
    far.Rect().Place({0, 0}, {0, 0}, {100, 100});
    far.AddComponent<Image>();
    auto& near = canvas.AddChild("Near");
    near.Rect().Place({0, 0}, {0, 0}, {100, 100});
    near.AddComponent<Image>();
    RecordingRenderer renderer;
    engine.Draw(renderer);
    // Two meshes, not three: the canvas camera has to leave out the subtree of the camera nested
    // in it, or Far would be drawn twice.
    ASSERT_EQ(renderer.meshes.size(), 2u);
    EXPECT_NEAR(renderer.meshes[0].vertices[2].position.x, 50, 1e-3); // the background first, half size
    EXPECT_NEAR(renderer.meshes[1].vertices[2].position.x, 100, 1e-3);
    // The point lies beyond Far's 50 drawn pixels but inside Near's 100.
    EXPECT_EQ(engine.HitAt({75, 75}), &near);
}

TEST_F(SceneTest, TextShrinksToFitAndReportsOverflowAndBadText) {
    auto& canvas = Load();
    auto add = [&](std::string name, std::string text, Vec2 size, bool bestFit) -> Text& {
        auto& o = canvas.AddChild(std::move(name));
        o.Rect().Place({0, 0}, {0, 0}, size);
        auto& t = o.AddComponent<Text>(std::move(text), 40);
        t.SetBestFit(bestFit, 10);
        return t;
    };
    auto& roomy = add("Roomy", "7 + 5", {400, 100}, true);
    auto& shrunk = add("Shrunk", "a rather long sentence that must wrap", {200, 100}, true);
    // The same words and box as "Shrunk" but without best fit, so the text stays at size 40 and
    // overflows.
    auto& cut = add("Cut", "a rather long sentence that must wrap", {200, 100}, false);
    // 0xC3 needs a continuation byte but is followed by "(", and 0xFF never occurs in UTF-8. The
    // "(" is itself valid and survives between the two replacements.
    auto& invalid = add("Invalid", std::string("ab\xC3\x28\xFF"), {400, 100}, true);
    // The look lays the texts out, and the sizes and fits read below come from that.
    engine.Look();
    EXPECT_EQ(roomy.ShownSizePixels(), 40);
    EXPECT_TRUE(roomy.Fits());
    EXPECT_LT(shrunk.ShownSizePixels(), 40);
    EXPECT_GE(shrunk.ShownSizePixels(), 10);
    EXPECT_TRUE(shrunk.Fits());
    EXPECT_FALSE(cut.Fits());
    EXPECT_FALSE(invalid.Fits());

    RecordingRenderer renderer;
    engine.SetTextMeasurer(&renderer);
    engine.Draw(renderer);
    ASSERT_EQ(renderer.texts.size(), 4u);
    // What reaches the renderer is always valid UTF-8: the bad bytes became U+FFFD.
    EXPECT_EQ(renderer.texts[3].utf8, "ab\xEF\xBF\xBD(\xEF\xBF\xBD");
}

TEST_F(SceneTest, LookReportsTextsThatLeaveTheWindowAsNotFitting) {
    auto& canvas = Load();
    auto& o = canvas.AddChild("Off");
    // The box runs from x 500 to 700 in a window 540 wide, so the text is reported even though it
    // is short enough for its own box.
    o.Rect().Place({0, 0}, {500, 0}, {200, 80});
    o.AddComponent<Text>("Hi", 20);
    const auto look = engine.Look();
    ASSERT_EQ(look.texts.size(), 1u);
    EXPECT_FALSE(look.texts[0].fits);
}

TEST(ImageMeshTest, SlicedKeepsCornersAndSkipsTheCentreWhenAsked) {
    auto texture = Texture::Create(30, 30);
    Image image(Sprite::Whole(texture, {10, 10, 10, 10}), Image::Type::Sliced);
    image.SetFillCenter(false);
    const Mesh mesh = image.BuildMesh({0, 0, 200, 100}, 2, 1);
    // A sliced image has nine quads of six indices; without the centre eight remain.
    ASSERT_EQ(mesh.indices.size(), 8u * 6u);
    // The top-left corner: 10 texture pixels at 2 pixels a unit are 20 window pixels.
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{20, 20}));
    // The border is 10 of the texture's 30 pixels, hence a third.
    EXPECT_NEAR(mesh.vertices[2].uv.x, 1.0 / 3, 1e-6);
    // Borders larger than a small rect shrink to fit it.
    const Mesh tight = image.BuildMesh({0, 0, 20, 20}, 2, 1);
    for (const auto& v : tight.vertices)
        EXPECT_LE(v.position.x, 20.0f);
}

TEST(ImageMeshTest, FilledRadialCoversTheFilledShareOfTheRect) {
    // Sums half the cross product of each triangle's edges. The absolute value makes winding
    // irrelevant, and overlapping triangles would be counted twice and show up as too much area.
    auto area = [](const Mesh& m) {
        double sum = 0;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const auto a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                       c = m.vertices[m.indices[i + 2]].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return sum;
    };
    Image image;
    image.SetType(Image::Type::Filled);
    // The amount is a share of the full turn; on a square every eighth of a turn is an eighth of the area.
    for (const float amount : {0.125f, 0.25f, 0.625f, 1.0f}) {
        // On this square of 10000, an amount of 0.125 has to cover 1250.
        image.SetFillAmount(amount);
        EXPECT_NEAR(area(image.BuildMesh({0, 0, 100, 100}, 1, 1)), amount * 10000, 1) << amount;
    }
    // Clockwise from the top: 0.6 of a turn ends at 216 degrees, left of straight down.
    image.SetFillAmount(0.6f);
    const Mesh partial = image.BuildMesh({0, 0, 100, 100}, 1, 1);
    const Vec2 end = partial.vertices.back().position;
    // With y growing downwards, atan2(x, -y) measures clockwise from the top, but it gives
    // negative angles on the left half. 216 degrees comes out as -144, and adding a full turn
    // brings it back.
    EXPECT_NEAR(std::atan2(end.x - 50, -(end.y - 50)) + 2 * std::numbers::pi, 216 * std::numbers::pi / 180,
                1e-3);
    // An amount of zero yields a mesh without triangles, not a sliver.
    image.SetFillAmount(0);
    EXPECT_TRUE(image.BuildMesh({0, 0, 100, 100}, 1, 1).indices.empty());
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.3f);
    EXPECT_NEAR(area(image.BuildMesh({0, 0, 100, 100}, 1, 1)), 3000, 1);
}

TEST(MaterialTest, RevealByMaskShowsTheOpenedPictureWhereTheMaskIsPaintedBlack) {
    auto closed = Texture::Create(10, 12);
    // One pixel for each cell of the 10 by 12 grid, so a pixel's colour tells directly whether its
    // cell is open.
    auto opened = Texture::Create(10, 12);
    closed->SetPixels(0, 0, 10, 12, {255, 255, 255, 255});
    opened->SetPixels(0, 0, 10, 12, {255, 0, 0, 255});
    // The game's layout: 42-pixel cells over columns 0-419 and rows 8-511 of a 512 x 512 mask.
    auto mask = Texture::Create(512, 512);
    mask->SetPixels(0 * 42, 0 * 42 + 8, 42, 42, {0, 0, 0, 255});       // cell (0, 0): open
    mask->SetPixels(9 * 42, 11 * 42 + 8, 42, 42, {0, 0, 0, 255});      // cell (9, 11): open
    mask->SetPixels(1 * 42, 0 * 42 + 8, 42, 42, {255, 255, 255, 255}); // cell (1, 0): closed again
    auto material = Material::Create(Material::Kind::RevealByMask);
    material->SetTexture("_AltTex", opened);
    material->SetTexture("_SeeTex", mask);
    // Maps the picture onto the used part of the mask: 420 / 10 and 504 / 12 both give cells of
    // 42. Without the offset of 8 rows, pixels would read the wrong cells near the edges.
    material->SetMaskRegion({0, 8, 420, 504});
    const auto out = Compose(*closed, {0, 0, 10, 12}, material.get());
    auto red = [&](int x, int y) { return out->GetPixel(x, y) == Color32{255, 0, 0, 255}; };
    EXPECT_TRUE(red(0, 0));  // bottom-left cell
    EXPECT_TRUE(red(9, 11)); // top-right cell
    EXPECT_FALSE(red(1, 0)); // painted white
    // A mask pixel that was never painted is transparent, and only painted black opens.
    EXPECT_FALSE(red(5, 5)); // never painted: closed
    // A texture name the material does not know logs one failure, which is cleared so that it does
    // not count against another test.
    material->SetTexture("_Nope", opened);
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
    DebugLog::ClearFailures();
}

// A changed mask is composed again only where it changed: the patched picture equals a whole composition.
TEST(MaterialTest, OnlyThePictureUnderAChangedMaskIsComposedAgain) {
    // Odd sizes and an offset source region, so that no pixel lines up with a cell by chance.
    auto closed = Texture::Create(97, 131);
    auto opened = Texture::Create(61, 83);
    // Every pixel stores its own coordinates in its colour, so a row or column copied to the wrong
    // place changes the bytes and is caught.
    for (int y = 0; y < 131; ++y)
        for (int x = 0; x < 97; ++x)
            closed->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    for (int y = 0; y < 83; ++y)
        for (int x = 0; x < 61; ++x)
            opened->SetPixel(x, y, {200, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255});
    const RectF source{3, 5, 89, 113};
    const RectF region{0, 8, 420, 504};
    auto mask = Texture::Create(512, 512);
    auto material = Material::Create(Material::Kind::RevealByMask);
    material->SetTexture("_AltTex", opened);
    material->SetTexture("_SeeTex", mask);
    material->SetMaskRegion(region);
    const auto cell = [&](int x, int y, bool open) {
        mask->SetPixels(x * 42, y * 42 + 8, 42, 42,
                        open ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255});
    };
    // Opened before the first step so that the second step has something to close.
    cell(4, 4, true);
    const struct {
        const char* change;
        std::function<void()> apply;
        // anyShown says whether the change should reach the picture; oneCell says that the
        // recomposed area must also be no larger than about one cell.
        bool anyShown, oneCell;
    } steps[] = {
        {"one cell opened", [&] { cell(0, 0, true); }, true, true},
        {"one closed again", [&] { cell(4, 4, false); }, true, true},
        {"two far apart", [&] { cell(9, 11, true), cell(1, 2, true); }, true, false},
        {"painted outside the grid",
         [&] {
             // Columns 430 to 479 and rows 0 to 7 lie outside the region, so the mask changes but
             // the picture does not.
             mask->SetPixels(430, 0, 50, 8, {0, 0, 0, 255});
         },
         false, false},
        {"painted the same", [&] { cell(9, 11, true); }, false, false},
    };
    auto shown = Compose(*closed, source, material.get());
    for (const auto& step : steps) {
        // The map has to be taken before the step paints, since the changed area is found by
        // comparing the two.
        const auto before = MaskOpenMap(*mask);
        step.apply();
        const PixelArea area = ChangedArea(before, MaskOpenMap(*mask), 512, 512, region, source);
        EXPECT_EQ(!area.Empty(), step.anyShown) << step.change;
        std::vector<std::uint8_t> patch;
        ComposeArea(*closed, source, material.get(), area, patch);
        std::vector<std::uint8_t> patched = shown->Data();
        // The patch is packed to the area's own width, while the picture has a longer row, so rows
        // are copied one at a time. In a picture 89 wide, an area at (5, 2) starts at byte (2 × 89
        // + 5) × 4 = 732.
        for (int row = 0; row < area.height; ++row)
            std::copy_n(&patch[static_cast<std::size_t>(row) * area.width * 4], area.width * 4,
                        &patched[(static_cast<std::size_t>(area.y + row) * shown->Width() + area.x) * 4]);
        // The full composition is both the expected result and the starting picture for the next
        // step.
        shown = Compose(*closed, source, material.get());
        EXPECT_EQ(patched, shown->Data()) << step.change;
        if (step.oneCell) {
            // A cell is 8.9 pixels wide here and can touch ten columns when it starts inside a
            // pixel: 89 / 10 in whole numbers is 8, plus 2.
            EXPECT_LE(area.width, shown->Width() / 10 + 2) << step.change;
            EXPECT_LE(area.height, shown->Height() / 12 + 2) << step.change;
        }
    }
}

TEST(TextureTest, ADecodedImageLetsGoOfItsPixelsUntilAskedForThem) {
    int decodes = 0;
    std::vector<std::uint8_t> file{1, 2, 3, 4, 5, 6, 7, 8};
    auto loaded = Texture::FromRgba(2, 1, file);
    // The decoder refers to the two locals above, which are declared before the texture and so
    // outlive it.
    loaded->SetDecoder([&] {
        ++decodes;
        return file;
    });
    loaded->ReleasePixels();
    EXPECT_FALSE(loaded->HoldsPixels());
    EXPECT_EQ(loaded->GetPixel(1, 0), (Color32{5, 6, 7, 8})); // decoded again
    EXPECT_EQ(loaded->Data(), file);
    // GetPixel decoded the file and Data used the same pixels, so the count stays at one.
    EXPECT_EQ(decodes, 1);

    // Two ways a texture comes to hold on to its pixels although it has a decoder. Decoding a
    // painted one again would lose the paint.
    const struct {
        const char* kind;
        std::function<void(Texture&)> use;
    } kept[] = {
        {"read on the CPU", [](Texture& t) { t.KeepPixels(); }},
        {"painted",
         [](Texture& t) {
             t.SetPixel(0, 0, {9, 9, 9, 9});
         }},
    };
    for (const auto& k : kept) {
        auto t = Texture::FromRgba(2, 1, file);
        t->SetDecoder([&] { return file; });
        k.use(*t);
        t->ReleasePixels();
        EXPECT_TRUE(t->HoldsPixels()) << k.kind;
    }
    // One that cannot be decoded again keeps its pixels; one whose file is gone reads as transparent.
    auto painted = Texture::FromRgba(2, 1, file);
    painted->ReleasePixels();
    EXPECT_TRUE(painted->HoldsPixels());
    auto gone = Texture::FromRgba(2, 1, file);
    // An empty result stands for a file that can no longer be read; the pixel read must still
    // return a value.
    gone->SetDecoder([] { return std::vector<std::uint8_t>(); });
    gone->ReleasePixels();
    EXPECT_EQ(gone->GetPixel(0, 0), Color32{});
}

TEST(MaterialTest, GreyscaleKeepsAlpha) {
    auto t = Texture::Create(1, 1);
    t->SetPixel(0, 0, {255, 0, 0, 128});
    auto grey = Material::Create(Material::Kind::Greyscale);
    // Pure red turns into grey at roughly 0.3 of its value, 76 of 255, and the alpha of 128 passes
    // through.
    EXPECT_EQ(Compose(*t, {0, 0, 1, 1}, grey.get())->GetPixel(0, 0), (Color32{76, 76, 76, 128}));
}

TEST_F(SceneTest, StillScreenNeedsNoRedraw) {
    auto& canvas = Load();
    auto& label = canvas.AddChild("Label").AddComponent<Text>("5", 40);
    auto& fx = canvas.AddChild("Fx").AddComponent<ParticleSystem>();
    // The first frame after loading is not checked; the one after it has to be still.
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(engine.Frame(1.0 / 60));
    label.SetText("5"); // the same value is no change
    EXPECT_FALSE(engine.Frame(1.0 / 60));
    label.SetText("6");
    EXPECT_TRUE(engine.Frame(1.0 / 60));
    EXPECT_FALSE(engine.Frame(1.0 / 60));
    // Pressing and releasing each ask for one redraw, even when no value has changed.
    engine.PointerDown(0, {1, 1});
    EXPECT_TRUE(engine.Frame(1.0 / 60));
    engine.PointerUp(0, {1, 1});
    EXPECT_TRUE(engine.Frame(1.0 / 60));
    EXPECT_FALSE(engine.Frame(1.0 / 60));
    // A particle effect keeps the screen moving until it has died out, and reports it.
    fx.Play();
    EXPECT_TRUE(fx.IsPlaying());
    int frames = 0;
    // Counts frames until the first still one. The cap of 600, ten seconds, keeps an effect that
    // never ends from hanging the test.
    while (engine.Frame(1.0 / 60) && frames < 600)
        ++frames;
    EXPECT_TRUE(fx.IsStopped());
    // 1.1 s is about 66 frames, so 30 is a loose lower bound that only rules out an effect ending
    // at once.
    EXPECT_GT(frames, 30); // 0.5 s of emission plus 0.6 s of life
    EXPECT_LT(frames, 600);
    // A new window size needs a redraw although nothing in the scene has changed.
    engine.SetWindowSize(1080, 1920);
    EXPECT_TRUE(engine.Frame(1.0 / 60));
}

} // namespace
} // namespace zk::platform::testing

namespace zk::platform::testing {
namespace {

TEST(RoundedBoxTest, EdgeFadesOverItsSoftnessAroundTheRect) {
    for (const float softness : {1.0f, 12.0f}) {
        SCOPED_TRACE(softness);
        const Mesh mesh = RoundedBox::BuildMesh({10, 20, 200, 100}, 16, Color::White(), softness);
        // Starts with the extremes reversed, so the first transparent vertex replaces them;
        // without such a vertex the checks below fail.
        float left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const auto& v : mesh.vertices) {
            if (v.colour.a == 0) {
                left = std::min(left, v.position.x), right = std::max(right, v.position.x);
                top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
            } else {
                // Vertices with any opacity stay within the rect, and the extra 0.01 lets points
                // exactly on the right and bottom edges count as inside.
                EXPECT_TRUE((RectF{10, 20, 200.01f, 100.01f}).Contains(v.position));
            }
        }
        // The fade is centred on the edge, half inside and half outside. With softness 12 the
        // transparent rim runs from x 4 to 216 around a rect from 10 to 210.
        EXPECT_NEAR(left, 10 - softness / 2, 1e-3);
        EXPECT_NEAR(right, 210 + softness / 2, 1e-3);
        EXPECT_NEAR(top, 20 - softness / 2, 1e-3);
        EXPECT_NEAR(bottom, 120 + softness / 2, 1e-3);
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
    }
}

} // namespace
} // namespace zk::platform::testing
