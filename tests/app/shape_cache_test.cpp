// The software renderer's rounded boxes: filled with the right pixels, and drawn again from the same
// texture while they only move or fade (a popup coming in), not made anew every frame.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "app/app_options.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/image.h"

namespace zk::platform {
namespace {

class ShapeCache : public testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        fonts = std::make_unique<FontLibrary>(FindShareFolder() / "fonts");
        renderer = std::make_unique<SdlRenderer>(sdl, *fonts);
    }
    void TearDown() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // One frame on white with a box, its colour's alpha scaled by `alpha`.
    void Draw(RectF box, float alpha) {
        renderer->BeginFrame(320, 240, Color::White());
        renderer->DrawMesh(RoundedBox::BuildMesh(box, 20, Colour.WithAlpha(alpha)));
        renderer->EndFrame();
        SDL_RenderFlush(sdl);
    }
    SDL_Color Pixel(int x, int y) const {
        const auto value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    static constexpr Color Colour = Color::FromBytes(40, 120, 200);
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(ShapeCache, ARoundedBoxIsFilledInsideItsEdgeAndCutAtItsCorners) {
    Draw({40, 30, 200, 120}, 1);
    const struct {
        int x, y;
        bool inside;
    } points[] = {
        {140, 90, true},   {41, 90, true},   {238, 90, true}, {140, 31, true}, {140, 148, true},
        {38, 90, false},   {242, 90, false}, {41, 31, false}, // the corner lies outside its arc
        {238, 148, false}, {47, 37, true},                    // ... and a little way in, inside it
    };
    for (const auto& p : points) {
        const SDL_Color c = Pixel(p.x, p.y);
        if (p.inside) {
            EXPECT_EQ(c.r, 40) << p.x << "," << p.y;
            EXPECT_EQ(c.b, 200) << p.x << "," << p.y;
        } else {
            EXPECT_EQ(c.r, 255) << p.x << "," << p.y;
        }
    }
}

TEST_F(ShapeCache, ABoxMovingByFractionsOfAPixelOrFadingIsDrawnFromOneTexture) {
    Draw({40, 30, 200, 120}, 1);
    const auto made = renderer->ShapesRasterised();
    for (int frame = 1; frame <= 10; ++frame) {
        const auto f = static_cast<float>(frame);
        Draw({40 + 0.37f * f, 30 + 0.21f * f, 200, 120}, 1 - 0.08f * f);
    }
    EXPECT_EQ(renderer->ShapesRasterised(), made);
    // Faded to 0.2 over white: a fifth of the way from white to the colour.
    const SDL_Color c = Pixel(144, 92);
    EXPECT_NEAR(c.r, 255 - (255 - 40) * 0.2, 2);
    EXPECT_NEAR(c.b, 255 - (255 - 200) * 0.2, 2);
    // Another size is another shape.
    Draw({40, 30, 180, 120}, 1);
    EXPECT_EQ(renderer->ShapesRasterised(), made + 1);
}

} // namespace
} // namespace zk::platform
