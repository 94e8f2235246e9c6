// The single-player driver after an answer: which hub events it raises, in which order, and when play goes
// on. The tracker's answers are raised by hand, so each chain can be walked step by step.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "awards/achievement_data.h"
#include "awards/profile_tables.h"
#include "play/single/play_single_player.h"
#include "play_fixture.h"

namespace zk {
namespace {

using H = GameEventManager;
using Mode = SinglePlayerMenuModeType;

class DriverTest : public testing::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        awards = AchievementData::Build();
        AchievementData::Use(&awards);
        PlayerData::UseTables(GameProfileTables());
        player->OnEnable(); // the profile books first, as it does from the start-up scene
        auto plain = [this](auto& event, std::string name) {
            event.Subscribe(this, name, [this, name] { events.push_back(name); });
        };
        plain(H::OnStartGame, "StartGame");
        plain(H::OnLeaveGame, "LeaveGame");
        plain(H::OnPauseGame, "PauseGame");
        plain(H::OnResumeGame, "ResumeGame");
        plain(H::OnEndGame, "EndGame");
        plain(H::OnPuzzleSolved, "PuzzleSolved");
        plain(H::OnUserLevelChanged, "UserLevelChanged");
        H::OnExampleUnsolvedAndCancelled.Subscribe(this, "Cancelled", [this](double s) {
            events.push_back("ExampleUnsolvedAndCancelled(" + Number(s) + ")");
        });
    }
    void TearDown() override {
        PlayTest::TearDown();
        AchievementData::Use(nullptr);
    }

    PlaySinglePlayer& Start() {
        // Leaving loads the menu; here it is an empty scene that is never shown.
        platform::Scenes::Register("Menu", [](platform::Scene&) {});
        auto& canvas = Load([](platform::GameObject& root) { root.AddComponent<PlaySinglePlayer>(); });
        PlaySinglePlayer& driver = *canvas.GetComponent<PlaySinglePlayer>();
        Frames(1); // its Start: the game is set up from the profile
        EXPECT_EQ(Take(), std::vector<std::string>{"StartGame"});
        return driver;
    }
    // What was raised since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    AchievementData::Table awards;
};

TEST_F(DriverTest, AnAnswerThatReachesNothingPlaysOnAtOnce) {
    PlaySinglePlayer& driver = Start();
    driver.UI_OptionPressed(1);
    EXPECT_TRUE(driver.ProcessingUserAnswer());
    H::Event_NoAchievementsReached();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ExampleComplete", "UnBlockUI"}));
    EXPECT_FALSE(driver.ProcessingUserAnswer());
    EXPECT_EQ(driver.Mode(), Mode::Playing);
}

TEST_F(DriverTest, ALevelUpByScoreIsOnePopupAndTheCheckRunsAgainWhenItCloses) {
    player->TotalScore = 1500; // the threshold of user level 1
    PlaySinglePlayer& driver = Start();
    driver.UI_OptionPressed(0);
    H::Event_NoAchievementsReached();
    EXPECT_EQ(Take(), std::vector<std::string>{"UserLevelChanged"});
    EXPECT_EQ(player->UserLevel(), 1);
    EXPECT_EQ(driver.Mode(), Mode::Achievement);
    EXPECT_EQ(driver.Queue(), std::list<int>{1000});

    driver.UI_CloseAchievement();
    EXPECT_EQ(Take(), (std::vector<std::string>{"UnBlockUI", "ExampleComplete"}));
    EXPECT_EQ(driver.Mode(), Mode::Playing);
    EXPECT_FALSE(driver.ProcessingUserAnswer());
}

// Rows 33 and 34 straddle a rule difficulty (2 and 3): a level-1 award pays 8 at the one, 10 at the other.
TEST_F(DriverTest, AwardsArePaidAtTheLevelOfTheAnswerAndADifficultyRiseComesAfterThem) {
    player->SetDifficultyLevel(33);
    PlaySinglePlayer& driver = Start();
    driver.UI_OptionPressed(0);
    H::Event_GameDifficultyChanged(34); // raised while the answer is judged
    H::Event_AchievementReached({9, 37});
    EXPECT_EQ(Take(), std::vector<std::string>{"Score(8)"}); // the first card is filled at once
    driver.UI_CloseAchievement();
    driver.PrepareNextAchievementPopup(); // the animation's call while the popup is hidden
    EXPECT_EQ(Take(), std::vector<std::string>{"Score(8)"});
    EXPECT_EQ(player->Model().Achievements.at(9).Score, 8); // the profile prices them alike

    driver.UI_CloseAchievement(); // the last award: now the difficulty rise
    EXPECT_EQ(driver.Queue(), std::list<int>{1001});
    EXPECT_TRUE(Take().empty());
    driver.PrepareNextAchievementPopup();
    driver.UI_CloseAchievement();
    EXPECT_EQ(Take(), (std::vector<std::string>{"UnBlockUI", "ExampleComplete"}));

    // A drop is taken without a popup, and later awards are paid at the new level.
    driver.UI_OptionPressed(2);
    H::Event_GameDifficultyChanged(33);
    H::Event_NoAchievementsReached();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ExampleComplete", "UnBlockUI"}));
    driver.UI_OptionPressed(0);
    H::Event_AchievementReached({10});
    EXPECT_EQ(Take(), std::vector<std::string>{"Score(15)"}); // award 10 is of medal level 2
}

// A quick child closes again before the animation has filled the next card: that close closes nothing, so
// every card is shown. A card filled twice (the animation may call twice) still pays once.
TEST_F(DriverTest, ACloseBeforeTheNextCardIsFilledClosesNothingAndEveryAwardPaysOnce) {
    PlaySinglePlayer& driver = Start();
    driver.UI_OptionPressed(0);
    H::Event_AchievementReached({9, 37, 38}); // medal levels 1, 1 and 2 at rule difficulty 1
    driver.UI_CloseAchievement();
    driver.UI_CloseAchievement(); // 37 is not on the card yet
    EXPECT_EQ(driver.Queue(), (std::list<int>{37, 38}));
    driver.PrepareNextAchievementPopup();
    driver.PrepareNextAchievementPopup();
    driver.UI_CloseAchievement();
    driver.PrepareNextAchievementPopup();
    driver.UI_CloseAchievement();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Score(5)", "Score(5)", "Score(10)", "UnBlockUI",
                                                "ExampleComplete"}));
    EXPECT_DOUBLE_EQ(player->TotalScore, 20);
    int booked = 0;
    for (const auto& [index, award] : player->Model().Achievements)
        booked += award.Score;
    EXPECT_EQ(booked, 20);
}

TEST_F(DriverTest, TheLastCellLeadsOnceThroughThePictureAwardsToTheResults) {
    PlaySinglePlayer& driver = Start();
    driver.UI_OptionPressed(0);
    H::Event_PuzzleEmpty();
    H::Event_AchievementReached({37}); // the answer's own award
    driver.UI_CloseAchievement();
    EXPECT_EQ(Take(), (std::vector<std::string>{"PuzzleEmpty", "Score(5)", "PuzzleSolved"}));
    H::Event_AchievementReached({0}); // the picture's award, into the popup that is still up
    driver.PrepareNextAchievementPopup();
    driver.UI_CloseAchievement();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Score(5)", "EndGame"}));
    EXPECT_EQ(driver.Mode(), Mode::GameOver);
    EXPECT_TRUE(player->Images()[0].Solved);

    // Leaving a finished picture is no leaving of a game.
    driver.UI_BackToMainMenu();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(driver.Mode(), Mode::Unknown);
}

TEST_F(DriverTest, AFinishedPictureWithNothingReachedStillChecksThePictureOnce) {
    PlaySinglePlayer& driver = Start();
    driver.UI_OptionPressed(0);
    H::Event_PuzzleEmpty();
    H::Event_NoAchievementsReached();
    H::Event_NoAchievementsReached(); // the picture check's answer
    EXPECT_EQ(Take(), (std::vector<std::string>{"PuzzleEmpty", "PuzzleSolved", "EndGame"}));
    EXPECT_EQ(driver.Mode(), Mode::GameOver);
}

// A child taps twice: the second tap reaches the button while its popup is still closing.
TEST_F(DriverTest, ASecondTapWhileItsPopupClosesDoesNothing) {
    PlaySinglePlayer& driver = Start();
    driver.UI_Pause();
    driver.UI_Pause();
    driver.UI_Continue();
    driver.UI_Continue();
    driver.UI_UserCard();
    driver.UI_UserCard();
    driver.UI_Continue();
    driver.UI_ShowHelpPopup(1);
    driver.UI_ShowHelpPopup(1);
    driver.UI_Continue();
    EXPECT_EQ(Take(), (std::vector<std::string>{"PauseGame", "ResumeGame", "PauseGame", "ResumeGame",
                                                "PauseGame", "ResumeGame"}));

    H::Event_TimerStopped(25);
    H::Event_ExampleUnsolved(25);
    driver.UI_ContinueUnsolved();
    driver.UI_ContinueUnsolved(); // would close the popup a second time, and open the pause menu
    EXPECT_EQ(driver.Mode(), Mode::Playing);
    driver.EndUnsolvedExample();
    H::Event_NoAchievementsReached();

    H::Event_TimerStopped(25);
    H::Event_ExampleUnsolved(25);
    (void)Take();
    driver.UI_CancelUnsolved();
    driver.UI_CancelUnsolved();
    driver.UI_BackToMainMenu();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ExampleUnsolvedAndCancelled(25)", "LeaveGame"}));
    EXPECT_EQ(player->Images()[0].TotalCount, 2); // one booked on going on, one on leaving
}

TEST_F(DriverTest, TheTimeoutPopupBooksTheCountdownOnceWhetherThePlayerGoesOnOrLeaves) {
    PlaySinglePlayer& driver = Start();
    H::Event_TimerStopped(25);
    H::Event_ExampleUnsolved(25);
    EXPECT_EQ(driver.Mode(), Mode::Unsolved);
    driver.UI_ContinueUnsolved();
    driver.EndUnsolvedExample(); // the popup's closing animation
    driver.EndUnsolvedExample();
    H::Event_NoAchievementsReached();
    EXPECT_EQ(Take(), (std::vector<std::string>{"TimerStopped(25)", "ExampleUnsolved(25)",
                                                "ExampleSolving(2,25)", "ExampleComplete", "UnBlockUI"}));

    H::Event_TimerStopped(25);
    H::Event_ExampleUnsolved(25);
    driver.UI_CancelUnsolved();
    EXPECT_EQ(Take(), (std::vector<std::string>{"TimerStopped(25)", "ExampleUnsolved(25)",
                                                "ExampleUnsolvedAndCancelled(25)", "LeaveGame"}));
    const ImageModel& picture = player->Images()[0];
    EXPECT_EQ(picture.TotalCount, 2);
    EXPECT_EQ(picture.CorrectCount, 0);
    EXPECT_DOUBLE_EQ(picture.PlayedTime, 50);
}

// The game closed or sent away on the first of three cards: the two to come pay then, and when the game
// goes on and shows them, they pay nothing more.
TEST_F(DriverTest, GoingAwayOnTheFirstCardPaysTheOthersOnceWhateverFollows) {
    PlaySinglePlayer& driver = Start();
    driver.UI_OptionPressed(0);
    H::Event_AchievementReached({9, 37, 38});
    EXPECT_EQ(Take(), std::vector<std::string>{"Score(5)"});
    player->SaveBeforeInterruption();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Score(5)", "Score(10)"}));
    player->SaveBeforeInterruption();
    EXPECT_TRUE(Take().empty());
    for (int card = 0; card < 3; ++card) {
        if (card > 0) driver.PrepareNextAchievementPopup();
        driver.UI_CloseAchievement();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"UnBlockUI", "ExampleComplete"}));
    EXPECT_DOUBLE_EQ(player->TotalScore, 20);
}

// "Time is up!" on screen when the game goes away: the timeout is booked then, and not again when the
// child goes on (or stops) afterwards.
TEST_F(DriverTest, ATimeoutShownWhenTheGameGoesAwayIsBookedOnce) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "goes on" : "stops for now");
        PlaySinglePlayer& driver = Start();
        const int before = player->TotalCount;
        H::Event_TimerStopped(25);
        H::Event_ExampleUnsolved(25);
        Take();
        player->SaveBeforeInterruption();
        EXPECT_EQ(Take(), std::vector<std::string>{"ExampleUnsolvedAndCancelled(25)"});
        EXPECT_EQ(player->TotalCount, before + 1);
        if (goOn) {
            driver.UI_ContinueUnsolved();
            driver.EndUnsolvedExample(); // the popup's clip has ended: the award check follows
            EXPECT_EQ(Take(), (std::vector<std::string>{"ExampleComplete", "UnBlockUI"}));
        } else {
            driver.UI_CancelUnsolved();
            EXPECT_EQ(Take(), std::vector<std::string>{"LeaveGame"});
        }
        EXPECT_EQ(player->TotalCount, before + 1);
    }
}

// A timeout that lowered the level, left by "Stop for now", has no award check after it; the next award,
// in the next picture, is stored at the price its card pays: the new level's.
TEST_F(DriverTest, AnAwardAfterATimeoutLeftByStopForNowIsStoredAtThePricePaid) {
    player->SetDifficultyLevel(34);
    PlaySinglePlayer& first = Start();
    H::Event_TimerStopped(25);
    H::Event_GameDifficultyChanged(33); // the timeout was one wrong answer too many at row 34
    H::Event_ExampleUnsolved(25);
    first.UI_CancelUnsolved();
    Frames(200); // the menu is loaded
    Take();
    PlaySinglePlayer& next = Start();
    next.UI_OptionPressed(0);
    H::Event_AchievementReached({9});
    EXPECT_EQ(Take(), std::vector<std::string>{"Score(8)"}); // rule difficulty 2, row 33
    EXPECT_EQ(player->Model().Achievements.at(9).Score, 8);
}

} // namespace
} // namespace zk
