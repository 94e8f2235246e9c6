// Every screen of the lessons at a small and a tall phone, a tablet and a desktop, in both languages: every
// text fits and every control lies inside the window, also with each step's sum and rule card, whose signs
// match the sum's.
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "menu_fixture.h"

namespace zk::menutest {
namespace {

constexpr const char* Shots = "ZK_TUTORIAL_SHOTS"; // names a folder for screenshots to look at

// The signs and brackets of a sum, without its numbers, letters and question mark.
std::vector<std::string> Signs(const std::string& sum) {
    std::vector<std::string> signs;
    std::istringstream in(sum);
    for (std::string word; in >> word;)
        if (word != "?" && std::isalnum(static_cast<unsigned char>(word[0])) == 0) signs.push_back(word);
    return signs;
}

void Answer(TestGame& game, bool right, double thinkSeconds = 0.3) {
    game.Wait(Seconds(thinkSeconds));
    ASSERT_TRUE(game.TapAnswer(right, 0.4)) << "no option to tap for " << game.Text("Example");
}

class TutorialScreens : public ::testing::TestWithParam<testing::ShapeCase> {};

TEST_P(TutorialScreens, EveryScreenFits) {
    const auto& shape = GetParam().shape;
    const std::string& language = GetParam().language;
    const std::string tag = GetParam().Tag();
    SCOPED_TRACE(tag);
    pilot::TemporaryFolder data;
    TestGame game(Options(data.Path(), language, shape.width, shape.height));
    ReachMenu(game);
    ASSERT_TRUE(Go(game, "SaveShortSettings"));
    ASSERT_TRUE(Go(game, "Play"));
    game.Wait(Seconds(2));
    ASSERT_EQ(game.Screen().scene, "PlayTutorial");
    const auto screen = [&](const std::string& name) {
        ExpectFits(game, tag + " " + name);
        MaybeShoot(game, Shots, tag + "-" + name);
    };
    screen("01-Welcome");
    ASSERT_TRUE(Go(game, "UI_StartTutorial"));
    screen("02-Sum");

    ASSERT_TRUE(Go(game, "UI_PauseGame"));
    screen("03-Pause");
    for (const char* ask : {"UI_StartNewTutorial", "UI_GiveupTutorial", "UI_StopTutorial"}) {
        ASSERT_TRUE(Go(game, ask));
        screen(std::string("04-Ask-") + ask);
        ASSERT_TRUE(Go(game, "UI_CloseAsk"));
    }
    ASSERT_TRUE(Go(game, "UI_ContinueGame"));
    Answer(game, true, 61);
    screen("05-Ask-TooSlow");
    ASSERT_TRUE(Go(game, "UI_CloseAsk"));

    // Each step's sum and rule card, up to the answer limit.
    for (int i = 1; i < 100 && !::testing::Test::HasFatalFailure(); ++i) {
        ExpectFits(game, tag + " step " + std::to_string(i));
        // The rule card writes its signs as the sum does, in the chosen sign style.
        EXPECT_EQ(Signs(game.Text("Generic")), Signs(game.Text("Example"))) << tag << " step " << i;
        if (i == 40 || i == 99) MaybeShoot(game, Shots, tag + "-06-Sum-" + std::to_string(i));
        Answer(game, true);
    }
    screen("07-Results");
    ASSERT_TRUE(Go(game, "UI_StartNewTutorial"));
    screen("08-Ask-Results");
    ASSERT_TRUE(Go(game, "UI_CloseAsk"));
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryShape, TutorialScreens,
                         ::testing::ValuesIn(testing::EveryShapeInBothLanguages()), testing::ShapeCaseName);

} // namespace
} // namespace zk::menutest
