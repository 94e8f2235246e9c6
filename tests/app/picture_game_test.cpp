// The picture game played as a child plays it: by taps on what the screen shows, reading each sum.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/puzzle_math_object.h"
#include "core/profile/player_data.h"
#include "core/profile/player_data_file.h"
#include "core/text/formatter.h"
#include "picture_fixture.h"
#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "play/single/example_control.h"
#include "play/single/play_single_player.h"
#include "play/single/puzzle_control.h"
#include "play/single/single_player_screens.h"
#include "run_program.h"
#include "sum_reader.h"
#include "test_game.h"

namespace zk {
namespace {

using pilot::DriverOptions;
using pilot::TestGame;
using platform::Seconds;
using testing::SumReader;

using picturetest::Now;
using picturetest::Options;
using picturetest::WithTicket;

std::filesystem::path ProfileFile(const pilot::TemporaryFolder& data) {
    return data.Path() / PlayerDataFile::FileName;
}

TEST(SumReading, EverySignStyleAndLayout) {
    struct Case {
        const char* text;
        long right, wrong;
    };
    for (const Case c :
         {Case{"7 + X = 12", 5, 4}, Case{"3 \u2219 4 = ?", 12, 7}, Case{"3 \u00D7 X = 12", 4, 9},
          Case{"2 * 3 + 1 = ?", 7, 8}, Case{"12 : 4 = ?", 3, 48}, Case{"12 \u00F7 X = 3", 4, 36},
          Case{"( 20 - 5 ) / 3 = ?", 5, 18}, Case{"20 - ( 5 + 3 ) = ?", 12, 18},
          Case{"1250 + X - 300 = 2000", 1050, 1000}}) {
        EXPECT_TRUE(SumReader(c.text).Holds(c.right)) << c.text;
        EXPECT_FALSE(SumReader(c.text).Holds(c.wrong)) << c.text;
    }
}

// ----- playing

using picturetest::PictureGame;
using picturetest::Puzzle;

TEST(PictureGame, AWholePictureByTapsWithMistakesATimeoutAPauseAndPopups) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), WithTicket(0)));
    TestGame game(Options(data.Path()));
    PictureGame play(game);
    game.Wait(Seconds(1.5));
    ASSERT_EQ(game.Screen().scene, "PlayLocal");

    int right = 0, wrong = 0;
    // Two mistakes on a closed picture are booked at once.
    for (int i = 0; i < 2; ++i) {
        play.Answer(false);
        ++wrong;
        play.Settle();
    }
    EXPECT_EQ(play.game.TextAt("UI_ShowHelpPopup 2/Content/Count/Text"), "2");
    for (int i = 0; i < 10; ++i) {
        play.Answer(true);
        ++right;
        play.Settle();
    }
    EXPECT_EQ(Puzzle().Mask().Opened().size(), 10u);

    // A pause holds the countdown; the help popup tells the right answers so far.
    game.Wait(Seconds(3));
    const std::string left = game.Text("Countdown");
    ASSERT_TRUE(game.Tap("UI_Pause"));
    game.Wait(Seconds(20));
    ASSERT_TRUE(game.Tap("UI_Continue"));
    game.Wait(Seconds(0.3));
    EXPECT_EQ(game.Text("Countdown"), left);
    ASSERT_TRUE(game.Tap("UI_ShowHelpPopup 1"));
    game.Wait(Seconds(0.5));
    EXPECT_EQ(play.game.TextAt("Help Card/Header"), "CORRECT ANSWERS");
    EXPECT_EQ(play.game.TextAt("Help Card/Text"), "Total correct answers in this puzzle: 10");
    ASSERT_TRUE(game.Tap("UI_Continue"));
    game.Wait(Seconds(0.5));
    ASSERT_TRUE(game.Tap("UI_UserCard"));
    game.Wait(Seconds(0.5));
    EXPECT_TRUE(game.TextOf("Status"));
    ASSERT_TRUE(game.Tap("UI_Continue"));
    game.Wait(Seconds(0.5));

    // The time runs out: a cell closes, the timeout popup comes, and play goes on.
    game.Wait(Seconds(46));
    ASSERT_TRUE(play.game.Has("UI_ContinueUnsolved"));
    EXPECT_FALSE(play.game.Has("UI_Pause")); // blocked until the next sum
    EXPECT_EQ(Puzzle().Mask().Opened().size(), 9u);
    ASSERT_TRUE(game.Tap("UI_ContinueUnsolved"));
    ++wrong;
    play.Settle();
    EXPECT_EQ(play.game.TextAt("UI_ShowHelpPopup 2/Content/Count/Text"), "3");

    // A wrong answer on an open picture closes a cell again.
    play.Answer(false);
    ++wrong;
    play.Settle();
    EXPECT_EQ(Puzzle().Mask().Opened().size(), 8u);

    std::string lastScore;
    for (int guard = 0; guard < 400 && !play.game.Has("UI_CreateNewGame"); ++guard) {
        lastScore = play.Score();
        play.Answer(true);
        ++right;
        play.Settle();
    }
    ASSERT_TRUE(play.game.Has("UI_CreateNewGame")) << "the picture never ended";
    EXPECT_EQ(right, 120 + 2); // every cell, and the two closed by the timeout and the last mistake
    EXPECT_EQ(play.game.TextAt("Results Card/Total/Value"), std::to_string(right + wrong));
    EXPECT_EQ(play.game.TextAt("Results Card/Correct/Value"), std::to_string(right));
    const std::string shownScore = play.Score();
    EXPECT_EQ("+" + play.game.TextAt("Results Card/Score/Value"), shownScore);
    EXPECT_GT(play.awardCards, 0);

    ASSERT_TRUE(game.Tap("UI_BackToMainMenu"));
    game.Wait(Seconds(2.5));
    EXPECT_NE(game.Screen().scene, "PlayLocal");
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});

    const auto saved = PlayerDataFile::LoadData(ProfileFile(data));
    ASSERT_TRUE(saved);
    const ImageModel& picture = saved->Images[0];
    EXPECT_TRUE(picture.Solved);
    EXPECT_EQ(picture.Counter, 1);
    EXPECT_TRUE(picture.ViewData.empty());
    EXPECT_FALSE(saved->Ticket.IsValid);
    const StatisticsModel& today = saved->Stats.back();
    EXPECT_EQ(today.TotalCount, right + wrong);
    EXPECT_EQ(today.CorrectCount, right);
    EXPECT_EQ("+" + Formatter::ToString(today.Score), shownScore);
    int reached = 0;
    for (const auto& [index, award] : saved->Achievements)
        reached += std::max(award.LastCount, 1);
    EXPECT_EQ(reached, play.awardCards);
}

TEST(PictureGame, ClosingTheWindowKeepsTheOpenCellsForTheNextStart) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), WithTicket(4)));
    std::set<int> open;
    {
        TestGame game(Options(data.Path()));
        PictureGame play(game);
        game.Wait(Seconds(1.5));
        for (int i = 0; i < 7; ++i) {
            play.Answer(true);
            play.Settle();
        }
        play.Answer(false);
        play.Settle();
        open = Puzzle().Mask().Opened();
        ASSERT_EQ(open.size(), 6u);
        game.Close();
    }
    auto saved = PlayerDataFile::LoadData(ProfileFile(data));
    ASSERT_TRUE(saved);
    const auto& kept = saved->Images[4].ViewData;
    EXPECT_EQ(std::set<int>(kept.begin(), kept.end()), open);
    EXPECT_EQ(saved->Images[4].TotalCount, 8);

    // The next start resumes the picture from a new ticket and shows the same cells open.
    saved->Ticket = WithTicket(4).Ticket;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), *saved));
    TestGame again(Options(data.Path()));
    again.Wait(Seconds(1.5));
    ASSERT_EQ(again.Screen().scene, "PlayLocal");
    EXPECT_EQ(Puzzle().Mask().Opened(), open);
    EXPECT_EQ(again.TextAt("UI_ShowHelpPopup 1/Content/Count/Text"), "7");
    EXPECT_EQ(again.TextAt("UI_ShowHelpPopup 2/Content/Count/Text"), "1");
}

TEST(PictureGame, AStoredTicketResumesItsPictureAndIsUsedUp) {
    pilot::TemporaryFolder data;
    PlayerModel model = WithTicket(17);
    model.Images[17].TotalCount = 5;
    model.Images[17].CorrectCount = 4;
    model.Images[17].ViewData = {0, 11, 119};
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), model));
    TestGame game(Options(data.Path(), "ru"));
    game.Wait(Seconds(1.5));
    ASSERT_EQ(game.Screen().scene, "PlayLocal");
    EXPECT_EQ(Puzzle().Mask().Opened(), (std::set<int>{0, 11, 119}));
    // The ticket is used up and saved at once, so a second start does not resume it again.
    const auto saved = PlayerDataFile::LoadData(ProfileFile(data));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Ticket.IsValid);
}

TEST(PictureGame, APictureStoredWithEveryCellOpenEndsOnTheNextRightAnswer) {
    pilot::TemporaryFolder data;
    PlayerModel model = WithTicket(2);
    model.Images[2].TotalCount = 130;
    model.Images[2].CorrectCount = 125;
    for (int cell = 0; cell < 120; ++cell)
        model.Images[2].ViewData.push_back(cell);
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), model));
    TestGame game(Options(data.Path()));
    PictureGame play(game);
    game.Wait(Seconds(1.5));
    play.Answer(true);
    play.Settle();
    EXPECT_TRUE(play.game.Has("UI_CreateNewGame"));
    EXPECT_EQ(play.game.TextAt("Results Card/Total/Value"), "131");
}

TEST(PictureGame, AFreshPictureDropsCellsLeftInItsProgress) {
    pilot::TemporaryFolder data;
    PlayerModel model = WithTicket(3);
    model.Images[3].ViewData = {1, 2, 3};
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), model));
    TestGame game(Options(data.Path()));
    PictureGame play(game);
    game.Wait(Seconds(1.5));
    EXPECT_TRUE(Puzzle().Mask().Opened().empty());
    play.Answer(true);
    play.Settle();
    game.Close();
    const auto saved = PlayerDataFile::LoadData(ProfileFile(data));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Images[3].ViewData.size(), 1u);
    EXPECT_EQ(std::set<int>(saved->Images[3].ViewData.begin(), saved->Images[3].ViewData.end()),
              Puzzle().Mask().Opened());
}

// The two numbers of a shown sum of two operands, in the order shown.
std::pair<int, int> Operands(const std::string& sum) {
    std::istringstream in(sum);
    std::pair<int, int> numbers;
    char sign = 0;
    in >> numbers.first >> sign >> numbers.second;
    return numbers;
}

TEST(PictureGame, NeighbouringRulesDrawNumbersOfTheirOwn) {
    // Level 1 alternates "A + B" (row 0) and "A - B" (row 1) over the same operands; were the two rules
    // to share one random sequence, every difference would repeat the numbers of the sum before it.
    pilot::TemporaryFolder data;
    PlayerModel model = WithTicket(5);
    model.DifficultyLevel = 1;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), model));
    TestGame game(Options(data.Path()));
    PictureGame play(game);
    game.Wait(Seconds(1.5));
    int pairs = 0, repeated = 0;
    std::pair<int, int> sum;
    bool sumShown = false;
    for (int i = 0; i < 24; ++i) {
        const std::string shown = game.Text("Example");
        const auto numbers = Operands(shown);
        if (shown.find('+') != std::string::npos) {
            sum = numbers;
            sumShown = true;
        } else if (sumShown) {
            ++pairs;
            if (numbers == std::pair(std::max(sum.first, sum.second), std::min(sum.first, sum.second)))
                ++repeated;
            sumShown = false;
        }
        play.Answer(true);
        play.Settle();
    }
    EXPECT_GE(pairs, 10);
    EXPECT_LE(repeated, 2) << "of " << pairs << " differences";
}

TEST(PictureGame, ASpentPoolClearsTheStoredLevelCountsAsWell) {
    // 21 right answers to row 9 are stored: one more raises level 9. The child then answers every sum of
    // the older rules right and every one of row 9 wrong, which counts toward neither step, into the next
    // pool: its counts start from 0 again, and so must the stored ones, or a reopened game steps up at once.
    pilot::TemporaryFolder data;
    PlayerModel model = WithTicket(8);
    model.DifficultyLevel = 9;
    model.DifficultyCorrectCount = 21;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), model));
    const auto newestRule = [] {
        auto* presenter = platform::GameObject::Find("Cameras/Canvas/Game/Presenter");
        return presenter && presenter->GetComponent<ExampleControl>()->Current().Level == 9;
    };
    {
        TestGame game(Options(data.Path()));
        PictureGame play(game);
        game.Wait(Seconds(1.5));
        for (int i = 0; i < PuzzleMathObject::POOL_SIZE; ++i) {
            play.Answer(!newestRule());
            play.Settle();
        }
        game.Close();
    }
    auto saved = PlayerDataFile::LoadData(ProfileFile(data));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->DifficultyLevel, 9);
    EXPECT_EQ(saved->DifficultyCorrectCount, 0);

    saved->Ticket = WithTicket(8).Ticket;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), *saved));
    TestGame again(Options(data.Path()));
    PictureGame play(again);
    again.Wait(Seconds(1.5));
    for (int guard = 0; guard < 200 && !newestRule(); ++guard) {
        play.Answer(true);
        play.Settle();
    }
    ASSERT_TRUE(newestRule()) << "no sum of row 9 in 200";
    play.Answer(true);
    play.Settle();
    EXPECT_EQ(PlayerData::Data->DifficultyLevel(), 9);
    EXPECT_EQ(PlayerData::Data->DifficultyCorrectCount(), 1);
}

TEST(PictureGame, TheBackKeyFollowsTheScreenMode) {
    pilot::TemporaryFolder data;
    PlayerModel model = WithTicket(6);
    model.Images[6].TotalCount = 4;
    model.Images[6].CorrectCount = 4;
    model.Images[6].ViewData = {1, 2, 3, 4};
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), model));
    TestGame game(Options(data.Path()));
    PictureGame play(game);
    game.Wait(Seconds(1.5));
    // While an answer is on its way the back key does not pause.
    play.Answer(true);
    game.Back();
    EXPECT_FALSE(play.game.Has("UI_Continue"));
    play.Settle();
    game.Back();
    game.Wait(Seconds(0.5));
    EXPECT_TRUE(play.game.Has("UI_BackToMainMenu")); // the pause menu
    game.Back();
    game.Wait(Seconds(0.5));
    EXPECT_TRUE(play.game.Has("UI_Pause"));
    // From the timeout popup the back key plays on, and the timeout is booked as a wrong answer.
    game.Wait(Seconds(46));
    ASSERT_TRUE(play.game.Has("UI_ContinueUnsolved"));
    game.Back();
    play.Settle();
    EXPECT_TRUE(play.game.Has("UI_Pause"));
    EXPECT_EQ(play.game.TextAt("UI_ShowHelpPopup 2/Content/Count/Text"), "1");
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

// The back key in every mode of the screens' table, each reached by taps as a child reaches it, on a
// picture one right answer from its end with awards, a new level and a harder rule to come: the mode and
// the animator state that follow. A mode that is given a row gets its way here, or the test fails.
TEST(PictureGame, TheBackKeyInEveryModeLeadsToItsNextScreen) {
    using M = SinglePlayerMenuModeType;
    auto driver = [] {
        auto* canvas = platform::GameObject::Find("Cameras/Canvas");
        return canvas ? canvas->GetComponent<PlaySinglePlayer>() : nullptr;
    };
    auto state = [] {
        auto* canvas = platform::GameObject::Find("Cameras/Canvas");
        auto* animator = canvas ? canvas->GetComponent<platform::Animator>() : nullptr;
        return animator ? animator->CurrentState() : std::string();
    };
    auto tap = [](const char* name) {
        return [name](TestGame& game, PictureGame&) {
            ASSERT_TRUE(game.Tap(name));
            game.Wait(Seconds(0.6));
        };
    };
    auto awards = [](TestGame& game, PictureGame& play) {
        play.Answer(true);
        game.Wait(Seconds(0.8));
        ASSERT_TRUE(play.game.Has("UI_CloseAchievement"));
    };
    auto results = [&](TestGame& game, PictureGame& play) {
        awards(game, play);
        play.Settle();
        ASSERT_TRUE(play.game.Has("UI_CreateNewGame"));
    };
    struct Way {
        M mode;
        std::function<void(TestGame&, PictureGame&)> reach;
        M after;
        std::string shown; // the animator state after the key
    };
    const std::vector<Way> ways{
        {M::Playing, [](TestGame&, PictureGame&) {}, M::Paused, "Pause"},
        {M::Paused, tap("UI_Pause"), M::Playing, "Game"},
        {M::Card, tap("UI_UserCard"), M::Playing, "Game"},
        {M::Helped, tap("UI_ShowHelpPopup 1"), M::Playing, "Game"},
        {M::Unsolved, [](TestGame& game, PictureGame&) { game.Wait(Seconds(46)); }, M::Playing, "Game"},
        // The answer's award card: the next card comes.
        {M::Achievement, awards, M::Achievement, "AchieveShow"},
        {M::GameOver, results, M::Unknown, "Closing"},
        {M::Unknown,
         [&](TestGame& game, PictureGame& play) {
             results(game, play);
             game.Back();
             game.Wait(Seconds(0.1));
         },
         M::Unknown, "Closing"},
    };
    for (const auto& row : SinglePlayerScreens::Rows) {
        const auto way =
            std::find_if(ways.begin(), ways.end(), [&](const Way& w) { return w.mode == row.mode; });
        if (way == ways.end()) {
            ADD_FAILURE() << "no way to the mode " << static_cast<int>(row.mode) << " (" << row.state << ")";
            continue;
        }
        SCOPED_TRACE(std::string(row.state));
        pilot::TemporaryFolder data;
        PlayerModel model = WithTicket(0);
        model.Images[0].TotalCount = 130;
        model.Images[0].CorrectCount = 125;
        for (int cell = 0; cell < 119; ++cell)
            model.Images[0].ViewData.push_back(cell);
        model.Stats = {StatisticsModel{}};
        model.Stats[0].Since = DayOf(*pilot::ParseLocalTime(Now));
        model.Stats[0].Score = 1499;
        model.DifficultyCorrectCount = 500;
        ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), model));
        TestGame game(Options(data.Path()));
        PictureGame play(game);
        game.Wait(Seconds(1.5));
        way->reach(game, play);
        ASSERT_NE(driver(), nullptr);
        ASSERT_EQ(driver()->Mode(), row.mode);
        const std::list<int> cards = driver()->Queue();
        game.Back();
        game.Wait(row.mode == M::GameOver || row.mode == M::Unknown ? Seconds(0.1) : Seconds(0.6));
        ASSERT_NE(driver(), nullptr);
        EXPECT_EQ(driver()->Mode(), way->after);
        EXPECT_EQ(state(), way->shown);
        if (row.mode == M::Achievement) {
            // Another card: the rest of the queue, or the picture's own awards after the last.
            EXPECT_NE(driver()->Queue(), cards);
        }
        if (row.mode == M::GameOver || row.mode == M::Unknown) {
            game.Wait(Seconds(2.5));
            EXPECT_EQ(game.Screen().scene, "Menu");
        }
        EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
    }
}

// The back arrows of the pause menu and of the timeout popup go on playing, as the back key does there:
// the pause's keeps the countdown where it stood, the timeout's books the sum as a wrong answer.
TEST(PictureGame, ThePopupsBackArrowsGoOnPlaying) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), WithTicket(6)));
    TestGame game(Options(data.Path()));
    PictureGame play(game);
    game.Wait(Seconds(3.2));
    const std::string left = game.Text("Countdown");
    ASSERT_TRUE(game.Tap("UI_Pause"));
    game.Wait(Seconds(10));
    ASSERT_TRUE(game.Tap("UI_MenuBack"));
    game.Wait(Seconds(0.3));
    EXPECT_TRUE(play.game.Has("UI_Pause"));
    EXPECT_EQ(game.Text("Countdown"), left);

    game.Wait(Seconds(46));
    ASSERT_TRUE(game.Tap("UI_Play"));
    play.Settle();
    EXPECT_TRUE(play.game.Has("UI_Pause"));
    EXPECT_EQ(play.game.TextAt("UI_ShowHelpPopup 2/Content/Count/Text"), "1");
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

// The top bar's popups wait for the answer: a finger lifted while it is judged opens nothing, one that
// went down then and is lifted after it opens its popup, wherever it is lifted.
TEST(PictureGame, TheBarsPopupsOpenOnlyOnceTheAnswerIsDone) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data), WithTicket(6)));
    TestGame game(Options(data.Path()));
    PictureGame play(game);
    game.Wait(Seconds(1.5));
    platform::Vec2 help{};
    if (const auto c = game.Control("UI_ShowHelpPopup 1")) help = c->rect.Center();
    ASSERT_GT(help.x, 0);
    auto& engine = game.GetEngine();

    play.Answer(true);
    game.TapAt(help.x, help.y); // while the answer is judged
    play.Settle();              // and its award (the first quick answer)
    EXPECT_TRUE(play.game.Has("UI_Pause"));
    EXPECT_FALSE(game.TextOf("Header")) << "a help popup opened";

    play.Answer(true);
    engine.PointerDown(0, help);
    game.Wait(Seconds(1));
    EXPECT_FALSE(game.TextOf("Header"));
    engine.PointerUp(0, {help.x, help.y + 200}); // slid off the button onto the picture
    game.Wait(Seconds(0.5));
    EXPECT_EQ(play.game.TextAt("Help Card/Header"), "CORRECT ANSWERS");
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

} // namespace
} // namespace zk
