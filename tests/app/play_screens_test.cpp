// Every screen mode of the picture game at every window shape in both languages: every text fits its box
// and the screen, every control lies inside the window and no card is wider than it. With ZK_SHOT_DIR
// set, each mode is also drawn into that folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "arithmetic/rules/rule_data.h"
#include "awards/achievement_data.h"
#include "awards/views/award_views.h"
#include "core/profile/player_data_file.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "platform/ui/text.h"
#include "run_program.h"
#include "screen_checks.h"
#include "test_game.h"
#include "ui/sign_glyphs.h"

namespace zk {
namespace {

using pilot::TestGame;
using platform::Seconds;

using Case = testing::ShapeCase;

pilot::DriverOptions Options(const std::filesystem::path& data, const Case& c) {
    pilot::DriverOptions options;
    options.dataFolder = data;
    options.size = {c.shape.width, c.shape.height};
    options.deviceLanguage = c.language;
    options.now = pilot::ParseLocalTime("2027-03-05T10:00:00");
    options.randomSeed = 5;
    return options;
}

PlayerModel Ticketed(int picture) {
    PlayerModel model;
    model.Initialized = true;
    model.Ticket.IsValid = true;
    model.Ticket.IsSinglePlayer = true;
    model.Ticket.PuzzleIndex = picture;
    model.Ticket.Since = *pilot::ParseLocalTime("2027-03-05T10:00:00");
    return model;
}

void ExpectAllFits(TestGame& game, const std::string& mode) {
    testing::ExpectScreenFits(game, mode);
    if (const char* folder = std::getenv("ZK_SHOT_DIR"))
        game.Shot(std::filesystem::path(folder) / (mode + ".png"));
}

// Taps the option that makes the shown sum true.
void TapRight(TestGame& game) {
    ASSERT_TRUE(game.TapAnswer(true)) << "no right option for " << game.Text("Example");
}

class PlayScreens : public ::testing::TestWithParam<Case> {};

TEST_P(PlayScreens, EveryModeFitsAndTheLastCellLeadsThroughEveryPopupToTheResults) {
    const Case& c = GetParam();
    const std::string tag = c.Tag();
    pilot::TemporaryFolder data;
    PlayerModel model = Ticketed(0);
    // One cell short of the whole picture, one right answer from a new level and a harder rule.
    model.Images[0].TotalCount = 130;
    model.Images[0].CorrectCount = 125;
    for (int cell = 0; cell < 119; ++cell)
        model.Images[0].ViewData.push_back(cell);
    StatisticsModel today;
    today.Since = DayOf(*pilot::ParseLocalTime("2027-03-05T10:00:00"));
    today.Score = 1499;
    model.Stats = {today};
    model.DifficultyCorrectCount = 500;
    ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, model));

    TestGame game(Options(data.Path(), c));
    game.Wait(Seconds(1.5));
    ASSERT_EQ(game.Screen().scene, "PlayLocal");
    ExpectAllFits(game, tag + "-playing");

    const std::pair<const char*, const char*> popups[] = {{"UI_Pause", "pause"},
                                                          {"UI_UserCard", "card"},
                                                          {"UI_ShowHelpPopup 1", "help-right"},
                                                          {"UI_ShowHelpPopup 2", "help-wrong"}};
    for (const auto& [button, mode] : popups) {
        ASSERT_TRUE(game.Tap(button));
        game.Wait(Seconds(0.6));
        ExpectAllFits(game, tag + "-" + mode);
        // The popup dims the whole window, beside the portrait column too.
        testing::ExpectWindowCovered(game.Screen(), static_cast<float>(c.shape.width),
                                     static_cast<float>(c.shape.height), tag + "-" + mode, true);
        ASSERT_TRUE(game.Tap("UI_Continue"));
        game.Wait(Seconds(0.4));
    }

    // The longest sums of every rule fit where the sum is shown.
    auto* example =
        platform::GameObject::Find("Cameras/Canvas/Game/Board/Sum/Example")->GetComponent<platform::Text>();
    const std::string shown = example->GetText();
    for (int row = 0; row < RuleData::Count; ++row) {
        ExampleResult sum = RuleData::Data()[static_cast<std::size_t>(row)].CreateExample(true);
        sum.A = sum.B = sum.C = sum.Result = sum.MaxResult > 0 ? sum.MaxResult : 9999;
        example->SetText(ui::ShownSigns(sum.ToString(false)));
        EXPECT_TRUE(example->Fits()) << example->GetText();
    }
    example->SetText(shown);

    TapRight(game);
    int award = 0;
    bool sawLevel = false, sawRule = false;
    for (int guard = 0; guard < 20; ++guard) {
        game.Wait(Seconds(0.8));
        if (!game.Has("UI_CloseAchievement")) break;
        const auto* panels = platform::GameObject::Find("Cameras/Canvas/Popups/Award/Award Card");
        ASSERT_NE(panels, nullptr);
        std::string mode;
        if (panels->FindChild("Award Panel")->ActiveSelf()) {
            mode = "award-" + std::to_string(++award);
            ExpectAllFits(game, tag + "-" + mode);
            if (award == 1) {
                // Every award's texts, in this language, fit the card.
                auto* card = panels->FindChild("Award Panel")->GetComponent<AchievementControl>();
                SpriteManager sprites;
                for (int index = 0; index < AchievementData::Count; ++index) {
                    card->Show(index, sprites, index == 0 ? 1 : 0, 40);
                    for (const auto& text : game.Screen().texts)
                        EXPECT_TRUE(text.fits) << "award " << index << ": " << text.text;
                    // Each goal the next block can name: an award's task, or its chain's next step.
                    const auto& row = AchievementData::Data()[static_cast<std::size_t>(index)];
                    for (const auto* goal :
                         {&row.ToDo, row.NextShortDescription ? &*row.NextShortDescription : nullptr}) {
                        if (!goal) continue;
                        card->descriptionNext->SetText(goal->GetValue());
                        EXPECT_TRUE(card->descriptionNext->Fits())
                            << "award " << index << "'s goal: " << goal->GetValue();
                    }
                }
            }
        } else if (panels->FindChild("Level Panel")->ActiveSelf()) {
            mode = "level-up";
            sawLevel = true;
        } else {
            mode = "rule";
            sawRule = true;
        }
        if (mode.rfind("award-", 0) != 0) ExpectAllFits(game, tag + "-" + mode);
        ASSERT_TRUE(game.Tap("UI_CloseAchievement"));
    }
    EXPECT_GT(award, 0);
    EXPECT_TRUE(sawLevel);
    EXPECT_TRUE(sawRule);
    ASSERT_TRUE(game.Has("UI_CreateNewGame"));
    ExpectAllFits(game, tag + "-results");
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

TEST_P(PlayScreens, TheTimeoutPopupFits) {
    const Case& c = GetParam();
    const std::string tag = c.Tag();
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, Ticketed(9)));
    TestGame game(Options(data.Path(), c));
    game.Wait(Seconds(1.5 + 46));
    ASSERT_TRUE(game.Has("UI_CancelUnsolved"));
    ExpectAllFits(game, tag + "-timeout");
    // Leaving from it books the timeout as one wrong answer.
    ASSERT_TRUE(game.Tap("UI_CancelUnsolved"));
    game.Wait(Seconds(2.5));
    EXPECT_NE(game.Screen().scene, "PlayLocal");
    const auto saved = PlayerDataFile::LoadData(data.Path() / PlayerDataFile::FileName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Images[9].TotalCount, 1);
    EXPECT_EQ(saved->Images[9].CorrectCount, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PlayScreens, ::testing::ValuesIn(testing::EveryShapeInBothLanguages()),
                         testing::ShapeCaseName);

} // namespace
} // namespace zk
