/*
 * Builds small scenes with the kit's widget functions and judges them by what the engine reports:
 * operable controls, texts, hit tests and the counters raised by taps. The fixture replaces static
 * phrases, language and image loader before a test, then removes the loader and clears the cache
 * afterwards. A scene is loaded first and looked at second; a change of language needs a frame
 * before the next look.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/localization/localization.h"
#include "platform/render/resources.h"
#include "platform/scene_fixture.h"
#include "ui/kit.h"

namespace zk::ui {
namespace {

using platform::testing::SceneTest;

class KitTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        platform::Localization::Reset();
        platform::Localization::SetPhrases("English", {{"Continue", "Continue"}, {"Menu", "Menu"}});
        platform::Localization::SetPhrases("Russian", {{"Continue", "Продолжить"}, {"Menu", "Меню"}});
        platform::Localization::SetLanguage("English");
        platform::Resources::SetLoader(std::make_shared<AnyImage>());
    }
    void TearDown() override {
        // The loader and the cache are static and outlast the fixture, so without these two lines
        // a later test could be handed the white squares.
        platform::Resources::SetLoader(nullptr);
        platform::Resources::ClearCache();
        SceneTest::TearDown();
    }

    // Every icon is a small white square.
    struct AnyImage : platform::ResourceLoader {
        std::shared_ptr<platform::Texture> LoadImage(const std::filesystem::path&) override {
            // 4 x 4 pixels at 4 bytes each make the 64 bytes.
            return platform::Texture::FromRgba(4, 4, std::vector<std::uint8_t>(64, 255));
        }
    };

    bool Operable(const platform::ScreenLook& look, const std::string& name) {
        return std::any_of(look.controls.begin(), look.controls.end(),
                           [&](const auto& c) { return c.name == name; });
    }
};

TEST_F(KitTest, PopupCoversWhatLiesBelowAndStacksItsButtons) {
    int continued = 0, below = 0;
    Load([&](GameObject& root) {
        auto& under = ActionButton(root, "Under", "play", Show("Under"), [&] { ++below; });
        under.Object().Rect().Place({0.5f, 0.5f}, {0, 0}, {400, 80});
        auto& card = Popup(root, "Pause", 400);
        Title(card, "Title", Show("Paused"));
        ActionButton(card, "UI_Continue", "play", Say("Continue"), [&] { ++continued; });
        ActionButton(card, "UI_BackToMainMenu", "home", Say("Menu"), {}, Tone::Quiet);
    });
    const auto look = engine.Look();
    EXPECT_FALSE(Operable(look, "Under"));
    // Both names must stop the test when missing, because rectOf dereferences its search result
    // without comparing it to the end.
    ASSERT_TRUE(Operable(look, "UI_Continue"));
    ASSERT_TRUE(Operable(look, "UI_BackToMainMenu"));

    auto rectOf = [&](const std::string& name) {
        return std::find_if(look.controls.begin(), look.controls.end(),
                            [&](auto& c) { return c.name == name; })
            ->rect;
    };
    const auto first = rectOf("UI_Continue"), second = rectOf("UI_BackToMainMenu");
    EXPECT_LE(first.Bottom(), second.y) << "stacked buttons must not overlap";
    // 0.09 * 540 is 48.6, so a height of 48 fails and 49 passes.
    EXPECT_GE(first.height, 0.09f * 540) << "a child's finger needs 9 % of the width";

    ASSERT_NE(engine.HitAt(first.Center()), nullptr);
    EXPECT_EQ(engine.HitAt(first.Center())->Name(), "UI_Continue");
    Tap(first.Center());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(KitTest, SaidWordsFollowTheLanguageAndShownWordsStayAsTheyAre) {
    Load([&](GameObject& root) {
        ActionButton(root, "UI_Continue", "play", Say("Continue"), {});
        // "Continue" is also a phrase key, and {0} and % resemble format marks: the text would
        // come out changed if Show translated or formatted it.
        Label(root, "Name", Show("{0} 100% Continue"));
    });
    auto textOf = [&](const std::string& name) {
        for (const auto& t : engine.Look().texts)
            if (t.path.find(name) != std::string::npos) return t.text;
        return std::string("<none>");
    };
    EXPECT_EQ(textOf("UI_Continue"), "Continue");
    platform::Localization::SetLanguage("Russian");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(textOf("UI_Continue"), "Продолжить");
    EXPECT_EQ(textOf("Name"), "{0} 100% Continue");
}

TEST_F(KitTest, LongCaptionsShrinkToFit) {
    Load([&](GameObject& root) {
        auto& b = ActionButton(root, "Long", "play",
                               Show("Продолжить открывать картинку с самого начала ещё раз"), {});
        // At 300 wide the eight-word caption has to shrink, which is the case under test.
        b.Object().Rect().Place({0.5f, 0.5f}, {0, 0}, {300, theme::ButtonHeight});
    });
    for (const auto& t : engine.Look().texts)
        EXPECT_TRUE(t.fits) << t.text;
}

} // namespace
} // namespace zk::ui
