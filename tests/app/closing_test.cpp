// The game left at any moment: closed as the window's close does (a stop signal takes the same way), or
// sent to the background and ended there unseen. The file, read back by the profile reader, and the next
// start agree with what the child saw: every answer on screen counted once, every award reached paid
// once, the cells shown, the level, and an ended lesson run handed over.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/profile/player_data_file.h"
#include "menu_fixture.h"
#include "picture_fixture.h"
#include "play/single/example_control.h"
#include "play/single/play_single_player.h"
#include "tutorial/play_tutorial.h"
#include "tutorial/tutorial_control.h"

namespace zk {
namespace {

using picturetest::PictureGame;
using picturetest::Puzzle;
using pilot::TestGame;
using platform::Seconds;

enum class Away { Closed, EndedInTheBackground };

const char* Name(Away how) { return how == Away::Closed ? "closed" : "ended in the background"; }

// The game goes as `how` says and is gone: nothing of it runs after.
void GoAway(std::unique_ptr<TestGame>& game, Away how) {
    if (how == Away::Closed) {
        game->Close();
    } else {
        game->GetApp().GoingToBackground();
    }
    game.reset();
}

constexpr int PictureIndex = 4;

std::filesystem::path File(const pilot::TemporaryFolder& data) {
    return data.Path() / PlayerDataFile::FileName;
}

std::unique_ptr<TestGame> StartPicture(const pilot::TemporaryFolder& data, const PlayerModel& model) {
    EXPECT_TRUE(PlayerDataFile::SaveData(File(data), model));
    auto game = std::make_unique<TestGame>(picturetest::Options(data.Path()));
    game->Wait(Seconds(1.5));
    EXPECT_EQ(game->Screen().scene, "PlayLocal");
    return game;
}

PlaySinglePlayer& Driver() {
    return *platform::GameObject::Find("Cameras/Canvas")->GetComponent<PlaySinglePlayer>();
}

// What the child has seen of the picture: answers given, right ones, and the points of the right ones.
struct Seen {
    int answers = 0, right = 0;
    double points = 0;
    std::set<int> open;
};

// Answers as a child does and notes it; the sum's points are its rule's, as the presenter shows it.
void Answer(PictureGame& play, Seen& seen, bool right) {
    auto* presenter = platform::GameObject::Find("Cameras/Canvas/Game/Presenter");
    ASSERT_NE(presenter, nullptr);
    const double points = presenter->GetComponent<ExampleControl>()->Current().Score;
    play.Answer(right);
    seen.answers += 1;
    seen.right += right ? 1 : 0;
    seen.points += right ? points : 0;
}

void Play(PictureGame& play, Seen& seen, int right, int wrong = 0) {
    for (int i = 0; i < right + wrong && !::testing::Test::HasFatalFailure(); ++i) {
        Answer(play, seen, i < right);
        play.Settle();
    }
}

double AwardPoints(const PlayerModel& saved) {
    double points = 0;
    for (const auto& [index, award] : saved.Achievements)
        points += award.Score;
    return points;
}

// The stored picture, today's row and the score agree with what was seen; then a new start shows it so.
void ExpectKept(const pilot::TemporaryFolder& data, const Seen& seen) {
    auto saved = PlayerDataFile::LoadData(File(data));
    ASSERT_TRUE(saved);
    const ImageModel& image = saved->Images[PictureIndex];
    EXPECT_EQ(image.TotalCount, seen.answers);
    EXPECT_EQ(image.CorrectCount, seen.right);
    EXPECT_EQ(std::set<int>(image.ViewData.begin(), image.ViewData.end()), seen.open);
    ASSERT_FALSE(saved->Stats.empty());
    const StatisticsModel& today = saved->Stats.back();
    EXPECT_EQ(today.TotalCount, seen.answers);
    EXPECT_EQ(today.CorrectCount, seen.right);
    EXPECT_GT(seen.points, 0);
    EXPECT_DOUBLE_EQ(today.Score, seen.points + AwardPoints(*saved));
    EXPECT_DOUBLE_EQ(image.ScoreCount, today.Score);

    saved->Ticket = picturetest::WithTicket(PictureIndex).Ticket;
    auto again = StartPicture(data, *saved);
    PictureGame play(*again);
    EXPECT_EQ(Puzzle().Mask().Opened(), seen.open);
    EXPECT_EQ(play.game.TextAt("UI_ShowHelpPopup 1/Content/Count/Text"), std::to_string(seen.right));
    EXPECT_EQ(play.game.TextAt("UI_ShowHelpPopup 2/Content/Count/Text"),
              std::to_string(seen.answers - seen.right));
}

// A picture game from a fresh profile (or the one given), after some right answers.
struct PictureRun {
    explicit PictureRun(int rightAnswers, const PlayerModel& model = picturetest::WithTicket(PictureIndex))
        : game(StartPicture(data, model)), play(*game) {
        Play(play, seen, rightAnswers);
    }
    void Answer(bool right) { zk::Answer(play, seen, right); }
    // The child sees the cells open now and leaves as `how` says.
    void GoAway(Away how) {
        seen.open = Puzzle().Mask().Opened();
        zk::GoAway(game, how);
    }
    // Back from the background: left by the pause menu, and the menu is reached.
    void LeaveByThePauseMenu() {
        ASSERT_TRUE(game->Tap("UI_Pause"));
        ASSERT_TRUE(game->Tap("UI_BackToMainMenu"));
    }
    void ReachTheMenu() {
        seen.open = Puzzle().Mask().Opened();
        game->Wait(Seconds(3));
        EXPECT_EQ(game->Screen().scene, "Menu");
        game.reset();
    }
    // The answer's countdown of 45 s runs out, a cell closes, and "Time is up!" shows.
    void TimeIsUp() {
        game->Wait(Seconds(46));
        ASSERT_TRUE(play.game.Has("UI_ContinueUnsolved"));
        seen.answers += 1;
    }

    pilot::TemporaryFolder data;
    std::unique_ptr<TestGame> game;
    PictureGame play;
    Seen seen;
};

TEST(Closing, OnTheFirstOfTwoAwardCards) {
    for (const Away how : {Away::Closed, Away::EndedInTheBackground}) {
        SCOPED_TRACE(Name(how));
        PictureRun run(49);
        // The fiftieth right answer: the first fifty, and fifty in a row.
        run.Answer(true);
        run.game->Wait(Seconds(0.7));
        ASSERT_TRUE(run.play.game.Has("UI_CloseAchievement"));
        ASSERT_GE(Driver().Queue().size(), 2u);
        run.GoAway(how);
        ExpectKept(run.data, run.seen);
    }
}

TEST(Closing, SentAwayOnTheFirstOfTwoCardsAndBackEachCardPaysOnce) {
    PictureRun run(49);
    run.Answer(true);
    run.game->Wait(Seconds(0.7));
    ASSERT_GE(Driver().Queue().size(), 2u);
    run.game->GetApp().GoingToBackground();
    run.play.Settle(); // back: every card is shown and closed
    run.LeaveByThePauseMenu();
    run.ReachTheMenu();
    ExpectKept(run.data, run.seen);
}

TEST(Closing, DuringTimeIsUp) {
    for (const Away how : {Away::Closed, Away::EndedInTheBackground}) {
        SCOPED_TRACE(Name(how));
        PictureRun run(3);
        run.TimeIsUp();
        run.GoAway(how);
        EXPECT_EQ(run.seen.open.size(), 2u);
        ExpectKept(run.data, run.seen);
    }
}

// Sent away with "Time is up!" on screen and back: the timeout is counted once, whichever way it is left.
TEST(Closing, SentAwayDuringTimeIsUpAndBack) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "goes on" : "stops for now");
        PictureRun run(3);
        run.TimeIsUp();
        run.game->GetApp().GoingToBackground();
        ASSERT_TRUE(run.game->Tap(goOn ? "UI_ContinueUnsolved" : "UI_CancelUnsolved"));
        if (goOn) {
            run.game->Wait(Seconds(1));
            Play(run.play, run.seen, 1);
            run.LeaveByThePauseMenu();
        }
        run.ReachTheMenu();
        ExpectKept(run.data, run.seen);
    }
}

TEST(Closing, RightAfterAnAnswer) {
    for (const double delay : {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}) {
        for (const Away how : {Away::Closed, Away::EndedInTheBackground}) {
            SCOPED_TRACE(std::to_string(delay) + " s after the answer, " + Name(how));
            PictureRun run(4);
            Play(run.play, run.seen, 0, 1);
            run.Answer(true);
            if (delay > 0) run.game->Wait(Seconds(delay));
            run.GoAway(how);
            ExpectKept(run.data, run.seen);
        }
    }
}

PlayerModel JustShortOfTheFirstRank() {
    PlayerModel model = picturetest::WithTicket(PictureIndex);
    // A day earlier brought the score just short of the first rank's 1500 points.
    StatisticsModel yesterday;
    yesterday.Since = *pilot::ParseLocalTime("2027-03-04T10:00:00");
    yesterday.Score = 1499;
    model.Stats.push_back(yesterday);
    return model;
}

TEST(Closing, DuringTheLevelUpCard) {
    for (const Away how : {Away::Closed, Away::EndedInTheBackground}) {
        SCOPED_TRACE(Name(how));
        PictureRun run(0, JustShortOfTheFirstRank());
        run.Answer(true);
        run.game->Wait(Seconds(0.7));
        // The quick first answer's award card comes first, then the new rank's.
        for (int card = 0; card < 5 && !Driver().Queue().empty() && Driver().Queue().front() != 1000;
             ++card) {
            ASSERT_TRUE(run.game->Tap("UI_CloseAchievement"));
            run.game->Wait(Seconds(0.7));
        }
        ASSERT_FALSE(Driver().Queue().empty());
        ASSERT_EQ(Driver().Queue().front(), 1000);
        run.GoAway(how);

        const auto saved = PlayerDataFile::LoadData(File(run.data));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->UserLevel, 1);
        EXPECT_EQ(saved->Stats.back().UserLevel, 1);
        EXPECT_DOUBLE_EQ(saved->Stats.back().Score, run.seen.points + AwardPoints(*saved));
        EXPECT_EQ(saved->Images[PictureIndex].TotalCount, 1);
    }
}

TEST(Closing, WhileThePictureIsLeft) {
    for (const Away how : {Away::Closed, Away::EndedInTheBackground}) {
        SCOPED_TRACE(Name(how));
        PictureRun run(3);
        run.TimeIsUp();
        ASSERT_TRUE(run.game->Tap("UI_CancelUnsolved")); // "Stop for now"
        run.game->Wait(Seconds(0.2));                    // the closing animation runs
        ASSERT_EQ(run.game->Screen().scene, "PlayLocal");
        run.GoAway(how);
        ExpectKept(run.data, run.seen);
    }
}

// ----- the lessons

using menutest::Go;

// A new player's lessons, from the menu: five right answers, then four wrong ones end the run on step 5,
// rule-table row 7.
std::unique_ptr<TestGame> EndALessonRun(const pilot::TemporaryFolder& data) {
    auto game = std::make_unique<TestGame>(menutest::Options(data.Path()));
    menutest::ReachMenu(*game);
    for (const char* tap : {"OnLocaleSelected 1", "SaveShortSettings", "Play"})
        EXPECT_TRUE(Go(*game, tap)) << tap;
    game->Wait(Seconds(2));
    EXPECT_TRUE(Go(*game, "UI_StartTutorial"));
    for (int i = 0; i < 9; ++i) {
        auto* view = platform::GameObject::Find("Cameras/Canvas/Tutorial");
        if (!view) break;
        const auto* tutorial = view->GetComponent<TutorialControl>();
        const int correct = tutorial->Current().CorrectAnswerIndex;
        game->Wait(Seconds(0.3));
        EXPECT_TRUE(Go(*game, "UI_OptionPressed " + std::to_string(i < 5 ? correct : (correct + 1) % 4)));
    }
    return game;
}

PlayTutorial* Lessons() {
    auto* canvas = platform::GameObject::Find("Cameras/Canvas");
    return canvas ? canvas->GetComponent<PlayTutorial>() : nullptr;
}

// The saved profile has the lessons done at row 7, and the next start's Play goes to the pictures.
void ExpectHandedOver(const pilot::TemporaryFolder& data, bool complete, int row) {
    const auto saved = PlayerDataFile::LoadData(File(data));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->TutorialComplete, complete);
    EXPECT_EQ(saved->DifficultyLevel, row);
    EXPECT_EQ(saved->Stats.back().DifficultyLevel, row);

    TestGame again(menutest::Options(data.Path()));
    menutest::ReachMenu(again);
    ASSERT_TRUE(Go(again, "Play"));
    again.Wait(Seconds(2));
    EXPECT_EQ(again.Screen().scene == "PlayTutorial", !complete);
}

TEST(Closing, OnTheLessonsEndPanelAndWhileTheyAreLeft) {
    for (const bool leaving : {false, true}) {
        for (const Away how : {Away::Closed, Away::EndedInTheBackground}) {
            SCOPED_TRACE(std::string(leaving ? "while leaving, " : "on the end panel, ") + Name(how));
            pilot::TemporaryFolder data;
            auto game = EndALessonRun(data);
            ASSERT_NE(Lessons(), nullptr);
            ASSERT_EQ(Lessons()->Mode(), TutorialMenuModeType::GameOver);
            if (leaving) {
                ASSERT_TRUE(game->TapControl("UI_ExitMenu").empty());
                game->Wait(Seconds(0.1)); // before the closing animation has finished
                ASSERT_EQ(game->Screen().scene, "PlayTutorial");
            }
            GoAway(game, how);
            ExpectHandedOver(data, true, 7);
        }
    }
}

// Sent away on the end panel and back, the child restarts and leaves by the leave question: nothing is
// handed over after all, also when the game is closed while that leaving is under way.
TEST(Closing, SentAwayOnTheLessonsEndPanelAndThenLeftByTheLeaveQuestion) {
    for (const bool closedWhileLeaving : {false, true}) {
        SCOPED_TRACE(closedWhileLeaving ? "closed while leaving" : "left");
        pilot::TemporaryFolder data;
        auto game = EndALessonRun(data);
        game->GetApp().GoingToBackground();
        ASSERT_TRUE(PlayerDataFile::LoadData(File(data))->TutorialComplete);
        for (const char* tap :
             {"UI_StartNewTutorial", "UI_ContinueWithAction", "UI_PauseGame", "UI_StopTutorial"})
            ASSERT_TRUE(Go(*game, tap)) << tap;
        if (closedWhileLeaving) {
            ASSERT_TRUE(game->TapControl("UI_ContinueWithAction").empty());
            game->Wait(Seconds(0.1));
            GoAway(game, Away::Closed);
        } else {
            ASSERT_TRUE(Go(*game, "UI_ContinueWithAction"));
            menutest::ReachMenu(*game);
            game.reset();
        }
        ExpectHandedOver(data, false, 0);
    }
}

} // namespace
} // namespace zk
