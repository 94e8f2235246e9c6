#pragma once
// What every screen owes a window of any shape: each text fits its box, its drawn parents and the window;
// each control lies inside the window and is at least 9 % of the portrait column's width each way; no
// card, panel or button face runs off the window's sides; every picture is drawn in its own shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "awards/views/sprite_manager.h"
#include "platform/scene/engine.h"
#include "test_game.h"

namespace zk::testing {

struct WindowShape {
    int width, height;
    std::string Tag() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Tall, ordinary and small phones (the smallest at 3 : 2), a tall phone of many pixels, a tablet, and
// desktop windows on their side, from a small one to a wide screen.
inline std::vector<WindowShape> EveryShape() {
    return {{1080, 2340}, {720, 1600}, {1080, 1920}, {768, 1024}, {540, 960},   {1280, 720},
            {360, 640},   {320, 480},  {960, 540},   {1024, 600}, {1440, 3200}, {2560, 1440}};
}

// A window shape and a device language: the cases of a parameterised screen test.
struct ShapeCase {
    std::string language;
    WindowShape shape;
    std::string Tag() const { return shape.Tag() + "-" + language; }
};

inline std::vector<ShapeCase> EveryShapeInBothLanguages() {
    std::vector<ShapeCase> cases;
    for (const auto& shape : EveryShape())
        for (const char* language : {"en", "ru"})
            cases.push_back({language, shape});
    return cases;
}

// How a case reads in a failure: its shape and language, not its bytes.
inline void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.Tag(); }

// The name of a case in the test's listing.
inline std::string ShapeCaseName(const ::testing::TestParamInfo<ShapeCase>& info) {
    return info.param.shape.Tag() + "_" + info.param.language;
}

// The whole window is w x h pixels; `where` names the screen in a failure.
inline void ExpectLookFits(const platform::ScreenLook& look, float w, float h, const std::string& where) {
    const float column = std::min(w, h * 9.0f / 16.0f);
    for (const auto& text : look.texts)
        EXPECT_TRUE(text.fits) << where << ": \"" << text.text << "\" at " << text.path;
    for (const auto& control : look.controls) {
        const auto& r = control.rect;
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.Right() <= w + 0.5f && r.Bottom() <= h + 0.5f)
            << where << ": control " << control.path << " leaves the window";
        EXPECT_TRUE(r.width >= 0.09f * column - 0.5f && r.height >= 0.09f * column - 0.5f)
            << where << ": control " << control.path << " is " << r.width << " x " << r.height
            << " px, under 9 % of the " << column << " px column";
    }
    for (const auto& box : look.boxes)
        EXPECT_TRUE(box.rect.x >= -0.5f && box.rect.Right() <= w + 0.5f)
            << where << ": " << box.path << " spans " << box.rect.x << " to " << box.rect.Right() << " of a "
            << w << " px window";
}

// Every image that shows a picture or its preview (a sprite of the pictures' shape) is drawn in that
// shape, not stretched to the area it is given. Gives the number of pictures on screen.
inline int ExpectPicturesKeepTheirShape(const platform::ScreenLook& look, const std::string& where) {
    int pictures = 0;
    for (const auto& image : look.images) {
        if (image.spritePixels.y <= 0 || image.drawn.height <= 0) continue;
        const float sprite = image.spritePixels.x / image.spritePixels.y;
        if (std::abs(sprite / SpriteManager::PictureAspect - 1) > 0.005f) continue;
        ++pictures;
        const float drawn = image.drawn.width / image.drawn.height;
        EXPECT_NEAR(drawn / sprite, 1, 0.01)
            << where << ": " << image.path << " is drawn " << image.drawn.width << " x " << image.drawn.height
            << " px, a picture of " << image.spritePixels.x << " x " << image.spritePixels.y;
    }
    return pictures;
}

// Some picture covers the whole window (the scene's backdrop), so that no band of bare page shows beside
// the portrait column; with `dimmed`, so does a popup's plain shade.
inline void ExpectWindowCovered(const platform::ScreenLook& look, float w, float h, const std::string& where,
                                bool dimmed = false) {
    const auto covers = [&](const platform::ScreenImage& image) {
        const auto& r = image.drawn;
        return r.x <= 0.5f && r.y <= 0.5f && r.Right() >= w - 0.5f && r.Bottom() >= h - 0.5f;
    };
    const bool backdrop = std::any_of(look.images.begin(), look.images.end(), [&](const auto& image) {
        return image.spritePixels.x > 0 && covers(image);
    });
    EXPECT_TRUE(backdrop) << where << ": no backdrop across the whole window";
    if (!dimmed) return;
    const bool shade = std::any_of(look.images.begin(), look.images.end(), [&](const auto& image) {
        return image.spritePixels.x == 0 && covers(image);
    });
    EXPECT_TRUE(shade) << where << ": the popup's dim leaves part of the window bright";
}

inline void ExpectScreenFits(pilot::TestGame& game, const std::string& where) {
    const auto look = game.Screen();
    const auto w = static_cast<float>(game.GetEngine().WindowWidth());
    const auto h = static_cast<float>(game.GetEngine().WindowHeight());
    ExpectLookFits(look, w, h, where);
    ExpectPicturesKeepTheirShape(look, where);
    ExpectWindowCovered(look, w, h, where);
}

} // namespace zk::testing
