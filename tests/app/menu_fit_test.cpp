// Every screen of the menu at the window shapes of phones, a tablet and a desktop, in both languages, with
// an empty profile and a well-played one: every text fits and every control lies inside the window.
#include <cstdlib>

#include "menu_fixture.h"

namespace zk::menutest {
namespace {

struct Shape {
    int width, height;
};

// Screenshots for looking at, when ZK_MENU_SHOTS names a folder.
void MaybeShoot(TestGame& game, const std::string& name) {
    const char* folder = std::getenv("ZK_MENU_SHOTS");
    if (folder == nullptr || *folder == '\0') return;
    std::filesystem::create_directories(folder);
    (void)game.Shot(std::filesystem::path(folder) / (name + ".png"));
}

void ExpectFits(TestGame& game, const std::string& where) {
    const auto look = game.Screen();
    const float w = static_cast<float>(game.GetEngine().WindowWidth());
    const float h = static_cast<float>(game.GetEngine().WindowHeight());
    for (const auto& text : look.texts)
        EXPECT_TRUE(text.fits) << where << ": \"" << text.text << "\" at " << text.path;
    for (const auto& control : look.controls) {
        const auto& r = control.rect;
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.Right() <= w + 0.5f && r.Bottom() <= h + 0.5f)
            << where << ": control " << control.path << " leaves the window";
    }
    EXPECT_FALSE(look.controls.empty()) << where;
}

TEST(MenuFit, EveryScreenFitsAtEveryShapeInBothLanguages) {
    for (const Shape shape : {Shape{768, 1024}, Shape{540, 960}, Shape{1080, 2340}, Shape{1280, 720}})
        for (const char* language : {"en", "ru"})
            for (const bool played : {false, true}) {
                const std::string tag = std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                        "-" + language + (played ? "-played" : "-empty");
                SCOPED_TRACE(tag);
                pilot::TemporaryFolder data;
                const int country = std::string(language) == "ru" ? 0 : 1;
                if (played) {
                    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed(country)));
                }
                TestGame game(Options(data.Path(), language, shape.width, shape.height));
                ReachMenu(game);
                ASSERT_EQ(game.Screen().scene, "Menu");
                if (!played) {
                    // The first run, then on as a child who puts the lessons aside.
                    ExpectFits(game, tag + " first run");
                    MaybeShoot(game, tag + "-00-SettingsShort");
                    ASSERT_TRUE(Go(game, "SaveShortSettings"));
                    ASSERT_TRUE(Go(game, "Settings"));
                    ASSERT_TRUE(Go(game, "Tutorial"));
                    ASSERT_TRUE(Go(game, "SaveSettings"));
                }
                ExpectFits(game, tag + " main");
                MaybeShoot(game, tag + "-01-Main");
                int n = 2;
                for (const Route& route : Routes()) {
                    if (route.needsPlay && !played) continue;
                    for (const auto& tap : route.taps)
                        ASSERT_TRUE(Go(game, tap)) << tag << " " << route.screen;
                    ExpectFits(game, tag + " " + route.screen);
                    const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
                    ++n;
                    MaybeShoot(game, tag + "-" + number + "-" + route.screen);
                    for (int i = 0; i < 4 && ModeOf() != MainMenuModeType::Main; ++i)
                        Back(game);
                }
                if (played) {
                    ASSERT_TRUE(Go(game, "UI_RateUs"));
                    ExpectFits(game, tag + " rating prompt");
                    MaybeShoot(game, tag + "-30-RateUs");
                    ASSERT_TRUE(Go(game, "UI_GiveUs5"));
                    ExpectFits(game, tag + " rating thanks");
                    MaybeShoot(game, tag + "-31-RateUsThanks");
                    Back(game);
                }
                EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
            }
}

} // namespace
} // namespace zk::menutest
