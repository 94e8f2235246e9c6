#pragma once
// What every screen owes a window of any shape: each text fits its box, its drawn parents and the window;
// each control lies inside the window and is at least 9 % of the portrait column's width each way; no
// card is wider than the window or runs off it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "test_game.h"
#include "ui/shapes.h"

namespace zk::testing {

struct WindowShape {
    int width, height;
    std::string Tag() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Tall and ordinary phones, a tablet, a desktop on its side.
inline std::vector<WindowShape> EveryShape() {
    return {{1080, 2340}, {720, 1600}, {1080, 1920}, {768, 1024}, {540, 960}, {1280, 720}};
}

inline void ExpectScreenFits(pilot::TestGame& game, const std::string& where) {
    const auto look = game.Screen();
    const float w = static_cast<float>(game.GetEngine().WindowWidth());
    const float h = static_cast<float>(game.GetEngine().WindowHeight());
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
    auto* scene = platform::Scenes::Active();
    if (scene == nullptr) return;
    for (std::size_t i = 0; i < scene->RootCount(); ++i)
        for (auto* card : scene->RootAt(i).GetComponentsInChildren<ui::CardBox>()) {
            if (!card->IsActiveAndEnabled()) continue;
            const auto r = card->Object().ScreenRect();
            EXPECT_TRUE(r.x >= -0.5f && r.Right() <= w + 0.5f)
                << where << ": card " << card->Object().Path() << " spans " << r.x << " to " << r.Right()
                << " of a " << w << " px window";
        }
}

} // namespace zk::testing
