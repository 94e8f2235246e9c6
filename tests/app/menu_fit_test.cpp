// Every screen of the start-up and the menu at the window shapes of phones, a tablet and a desktop, in both
// languages, with an empty profile and a well-played one: every text fits and every control lies inside the
// window.
#include <cstdlib>

#include "app/app.h"
#include "menu_fixture.h"

namespace zk::menutest {
namespace {

constexpr const char* Shots = "ZK_MENU_SHOTS"; // names a folder for screenshots to look at

class MenuFit : public ::testing::TestWithParam<testing::ShapeCase> {};

TEST_P(MenuFit, EveryScreenFitsWithAnEmptyAndAWellPlayedProfile) {
    const auto& shape = GetParam().shape;
    const char* language = GetParam().language.c_str();
    for (const bool played : {false, true}) {
        const std::string tag = GetParam().Tag() + (played ? "-played" : "-empty");
        SCOPED_TRACE(tag);
        pilot::TemporaryFolder data;
        const int country = std::string(language) == "ru" ? 0 : 1;
        if (played) {
            // A name of twenty letters and a score of seven digits, the longest a child will see.
            PlayerModel model = WellPlayed(country);
            model.Name = "Александра Maximilia";
            model.Stats.front().Score = 1234567;
            ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), model));
        }
        TestGame game(Options(data.Path(), language, shape.width, shape.height));
        // The start-up picture, with no control to fit.
        game.Wait(Seconds(0.1));
        ASSERT_EQ(game.Screen().scene, App::StartupScene);
        testing::ExpectScreenFits(game, tag + " start-up");
        MaybeShoot(game, Shots, tag + "-start-up");
        ReachMenu(game);
        ASSERT_EQ(game.Screen().scene, "Menu");
        if (!played) {
            // The first run, then on as a child who puts the lessons aside.
            ExpectFits(game, tag + " first run");
            MaybeShoot(game, Shots, tag + "-00-SettingsShort");
            ASSERT_TRUE(Go(game, "SaveShortSettings"));
            ASSERT_TRUE(Go(game, "Settings"));
            ASSERT_TRUE(Go(game, "Tutorial"));
            ASSERT_TRUE(Go(game, "SaveSettings"));
        }
        ExpectFits(game, tag + " main");
        MaybeShoot(game, Shots, tag + "-01-Main");
        int n = 2;
        for (const Route& route : Routes()) {
            if (route.needsPlay && !played) continue;
            for (const auto& tap : route.taps)
                ASSERT_TRUE(Go(game, tap)) << tag << " " << route.screen;
            ExpectFits(game, tag + " " + route.screen);
            // The three views of one picture show it, in its own shape (checked with the fit).
            if (route.screen == "New Preview" || route.screen == "Continue Preview" ||
                route.screen == "ImageView") {
                EXPECT_EQ(testing::ExpectPicturesKeepTheirShape(game.Screen(), tag + " " + route.screen), 1)
                    << tag << " " << route.screen;
            }
            const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
            ++n;
            MaybeShoot(game, Shots, tag + "-" + number + "-" + route.screen);
            for (int i = 0; i < 4 && ModeOf() != MainMenuModeType::Main; ++i)
                Back(game);
        }
        if (played) {
            ASSERT_TRUE(Go(game, "UI_RateUs"));
            ExpectFits(game, tag + " rating prompt");
            MaybeShoot(game, Shots, tag + "-30-RateUs");
            ASSERT_TRUE(Go(game, "UI_GiveUs5"));
            ExpectFits(game, tag + " rating thanks");
            MaybeShoot(game, Shots, tag + "-31-RateUsThanks");
            Back(game);
        }
        EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, MenuFit, ::testing::ValuesIn(testing::EveryShapeInBothLanguages()),
                         testing::ShapeCaseName);

} // namespace
} // namespace zk::menutest
