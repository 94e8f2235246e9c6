/*
 * Drives a live PlayerData profile through GameEventManager events and checks its counters, day
 * rows, picture lists, awards and texts. The fixture hands the profile an award table and two rule
 * functions through UseTables, and calls TakeCharge, OnEnable, OnDisable and OnDestroy itself
 * where the engine would otherwise do so. Stored state reaches a test through the file: Store
 * writes it and the next Start loads it. PlayerData::Data, the event handlers, the tables and the
 * log sink are shared by the whole process, so TearDown has to undo them before the next test.
 */
#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "core/profile/player_data_file.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/debug_log.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zk {
namespace {
namespace fs = std::filesystem;
using testing::At;
using H = GameEventManager;

// A small stand-in for the awards table and the rule table: the rule difficulty of a level is
// level / 20 + 1, and an award is worth 100 * medal level + rule difficulty.
class PlayerDataTest : public testing::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Categories cycle through 1 to 4, so each holds 84 / 4 = 21 rows. Row 12, for example,
        // gets Code 13, Category 1 and Level 6.
        for (int i = 0; i < 84; ++i) {
            AchievementModel& row = awards[static_cast<std::size_t>(i)];
            row.Index = i;
            row.Code = i + 1;
            row.Category = 1 + i % 4;
            row.Level = 1 + i % 7;
            row.Renewal = false;
        }
        // Rows 12, 20 and 30 stand for the renewable, once-a-session and once-a-day awards; the
        // award test uses row 5 as the plain one.
        awards[12].Renewal = true;
        awards[20].RestrictionType = AchievementRestrictionType::PlaySession;
        awards[30].RestrictionType = AchievementRestrictionType::Today;
        // The span points into this fixture's own array, so what the profile writes to a row
        // (Done, LastCount, Score) can be read straight from awards.
        PlayerData::UseTables({[this] { return std::span<AchievementModel>(awards); },
                               [](int level) { return level / 20 + 1; },
                               [](int medal, int difficulty) { return 100 * medal + difficulty; }});
        platform::DebugLog::SetSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The profile ends while its tables and the log sink are still in place. Both capture this
        // fixture, so they are replaced before it is destroyed.
        End();
        H::ClearAll();
        PlayerData::UseTables({});
        platform::DebugLog::SetSink(nullptr);
        ProfileTest::TearDown();
    }

    // What the start-up scene does: create, wake and enable the one profile.
    PlayerData& Start() {
        // An instance can't take charge while another one is, so an earlier profile goes first.
        // References returned by a previous Start dangle from here on.
        End();
        profile = std::make_unique<PlayerData>();
        EXPECT_TRUE(profile->TakeCharge());
        profile->OnEnable();
        return *profile;
    }
    void End() {
        // Makes a second call harmless: tests may end the profile themselves, and TearDown calls
        // this again.
        if (!profile) return;
        profile->OnDisable();
        profile->OnDestroy();
        profile.reset();
    }
    fs::path File() const { return folder / "player.data"; }
    // ASSERT_TRUE inside a helper returns from the helper alone; the calling test records the
    // failure and still runs on.
    void Store(const PlayerModel& m) { ASSERT_TRUE(PlayerDataFile::SaveData(File(), m)); }

    std::array<AchievementModel, 84> awards{};
    std::vector<std::string> log;
    std::unique_ptr<PlayerData> profile;
};

TEST_F(PlayerDataTest, FirstStartMakesAFreshProfileWithOneRowForToday) {
    PlayerData& p = Start();
    EXPECT_EQ(PlayerData::Data, &p);
    // Comparing the whole log also proves that nothing else was reported during the start.
    EXPECT_EQ(log, std::vector<std::string>{
                       "Player data not found or corrupted! PlayerData created from scratch!"});
    EXPECT_FALSE(fs::exists(File())); // nothing is written until a save point
    ASSERT_EQ(p.Stats().size(), 1u);
    // The expected date rests on the fixture's clock, which stands on 5 March 2027.
    EXPECT_EQ(p.Today().Since, At(2027, 3, 5));
    EXPECT_EQ(p.Today().UserLevel, 0);
    EXPECT_TRUE(p.IsToday());
    EXPECT_EQ(p.TotalCount + p.TotalCorrectCount, 0);
    EXPECT_TRUE(p.SolvedImages().empty());
    EXPECT_TRUE(p.ContinueImages().empty());
    EXPECT_EQ(p.PlayerName(), "Player");
    EXPECT_EQ(p.TimerValue(), 45);
    EXPECT_EQ(p.AchievmentsCount, (std::array<int, 5>{0, 0, 0, 0, 0}));
    // Slot 0 counts the whole table, slots 1 to 4 one category each.
    EXPECT_EQ(p.AchievementsMaxCount, (std::array<int, 5>{84, 21, 21, 21, 21}));
    // In order: answers, percentage right, rule difficulty and score. The third is 1 because level
    // 0 gives 0 / 20 + 1.
    EXPECT_EQ(p.StatsText(), (std::array<std::string, 4>{"0", "0", "1", "0"}));
}

TEST_F(PlayerDataTest, TheFirstInstanceSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    using platform::GameObject;
    PlayerData* first = nullptr;
    PlayerData* copy = nullptr;
    {
        // The inner block bounds the engine's life, so that the checks after it see what is left
        // once the run has ended.
        platform::Engine engine;
        engine.SetWindowSize(540, 960);
        platform::Scenes::Register("Start", [&](platform::Scene& scene) {
            first = &scene.AddRoot("Profile").AddComponent<PlayerData>();
        });
        platform::Scenes::Register("Menu", [&](platform::Scene& scene) {
            copy = &scene.AddRoot("Profile").AddComponent<PlayerData>();
            scene.AddRoot("Board");
        });
        platform::Scenes::Load("Start");
        engine.Frame(1.0 / 60);
        ASSERT_EQ(PlayerData::Data, first);
        first->SetPlayerName("Kept");
        platform::Scenes::Load("Menu");
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        EXPECT_EQ(platform::Scenes::ActiveName(), "Menu");
        EXPECT_EQ(PlayerData::Data, first);
        EXPECT_EQ(PlayerData::Data->PlayerName(), "Kept");
        // The pointer is compared but not followed: the component it names has been removed with
        // its object.
        EXPECT_NE(copy, nullptr);
        // Menu added two roots, Profile and Board. One left means that Board stands alone and that
        // the surviving first profile is not counted among this scene's roots.
        EXPECT_EQ(platform::Scenes::Active()->RootCount(), 1u); // the copy's object is gone
        // One handler means that the copy left no subscription behind; with two, each answer would
        // be booked twice.
        EXPECT_EQ(GameEventManager::OnExampleSolving.HandlerCount(), 1u);
        EXPECT_TRUE(platform::DebugLog::Failures().empty());
    }
    EXPECT_EQ(PlayerData::Data, nullptr); // ending the run ends the profile
    EXPECT_EQ(GameEventManager::OnExampleSolving.HandlerCount(), 0u);
}

TEST_F(PlayerDataTest, ALaterInstanceLeavesTheFirstInCharge) {
    PlayerData& first = Start();
    first.SetPlayerName("First");
    PlayerData second;
    // The refusal is reported by the result. This instance is never enabled, so it is simply
    // dropped at the end of the test, with no OnDisable or OnDestroy.
    EXPECT_FALSE(second.TakeCharge());
    EXPECT_EQ(PlayerData::Data, &first);
    EXPECT_EQ(PlayerData::Data->PlayerName(), "First");
}

TEST_F(PlayerDataTest, AnUnreadableFileIsKeptAsideAndTheFreshProfileSaves) {
    std::ofstream(File(), std::ios::binary) << "not a profile";
    PlayerData& p = Start();
    EXPECT_TRUE(fs::exists(folder / "player.data.unreadable"));
    EXPECT_EQ(p.Stats().size(), 1u);
    p.SetPlayerName("Mia");
    EXPECT_TRUE(p.SaveBeforeInterruption());
    // Reading the file back shows that the new profile took over the name that the damaged file
    // had before it was moved aside.
    EXPECT_EQ(PlayerDataFile::LoadData(File())->Name, "Mia");
}

TEST_F(PlayerDataTest, AFileLargerThanAnyProfileIsKeptAsideUnread) {
    // A whole profile's header, then zeros to one byte past the bound (a sparse file: it takes no disk).
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), Busy()));
    fs::resize_file(File(), PlayerDataFile::MaxFileBytes + 1);
    PlayerData& p = Start();
    EXPECT_FALSE(fs::exists(File()));
    // The unchanged size shows that the file was moved whole, neither cut nor rewritten.
    EXPECT_EQ(fs::file_size(folder / "player.data.unreadable"), PlayerDataFile::MaxFileBytes + 1);
    EXPECT_EQ(p.PlayerName(), PlayerModel().Name); // a fresh profile

    // Real profiles stay far under it: a hundred years of daily rows come to less than a seventh.
    PlayerModel old = Busy();
    // A hundred years of 365.25 days make 36,525 rows. Pushing the vector's own last element is
    // allowed even when the push reallocates.
    while (old.Stats.size() < 36'525)
        old.Stats.push_back(old.Stats.back());
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), old));
    EXPECT_LT(fs::file_size(File()), PlayerDataFile::MaxFileBytes / 7);
    EXPECT_EQ(PlayerDataFile::LoadData(File())->Stats.size(), old.Stats.size());
}

TEST_F(PlayerDataTest, LoadAddsARowForEveryDaySinceTheLastAndSumsTheTotals) {
    PlayerModel stored = Busy(); // rows from 28 February to 5 March
    stored.Stats.resize(3);      // the last is 2 March
    stored.Stats[2].UserLevel = 4;
    stored.Stats[2].DifficultyLevel = 42;
    Store(stored);
    PlayerData& p = Start();
    ASSERT_EQ(p.Stats().size(), 6u);
    // Row 0 is 28 February and row 1 is 1 March, so from there the index equals the day of the
    // month. The rows for 3, 4 and 5 March take over the levels of the last stored row but start
    // with empty counters.
    for (int d = 3; d < 6; ++d) {
        const auto& row = p.Stats()[static_cast<std::size_t>(d)];
        EXPECT_EQ(row.Index, d);
        EXPECT_EQ(row.Since, At(2027, 3, d));
        EXPECT_EQ(row.UserLevel, 4);
        EXPECT_EQ(row.DifficultyLevel, 42);
        EXPECT_EQ(row.TotalCount, 0);
    }
    // The totals are not read from the file but summed over the day rows, here the three stored
    // ones.
    EXPECT_EQ(p.TotalCount, 0 + 10 + 20);
    EXPECT_EQ(p.TotalCorrectCount, 0 + 7 + 14);
    EXPECT_DOUBLE_EQ(p.TotalScore, 0 + 1.5 + 3.0);

    // A clock set back leaves the rows as they are.
    p.SavePlayerData();
    // The clock now reads 23 February, before the first row. Nothing is added or removed, and the
    // last row no longer counts as today.
    clock->ShiftLocal(-10 * TicksPerDay);
    // This Start destroys the profile behind p, which is why the next line goes through
    // PlayerData::Data.
    EXPECT_EQ(Start().Stats().size(), 6u);
    EXPECT_FALSE(PlayerData::Data->IsToday());
}

TEST_F(PlayerDataTest, AnswersAreBookedByTheCurrentGameType) {
    PlayerData& p = Start();
    // Single-player answers are booked on the current picture, so the index has to be set before
    // the first event.
    p.CurrentPuzzleIndex = 5;
    H::Event_ExampleSolving(AnswerResultType::Correct, 3.5);
    EXPECT_EQ(p.CurrentPuzzle().TotalCount, 1);
    EXPECT_EQ(p.CurrentPuzzle().CorrectCount, 1);
    EXPECT_DOUBLE_EQ(p.CurrentPuzzle().PlayedTime, 3.5);
    EXPECT_EQ(p.Today().TotalCount, 1);
    EXPECT_EQ(p.Today().CorrectCount, 1);
    EXPECT_DOUBLE_EQ(p.Today().PlayedTime, 3.5);
    EXPECT_EQ(p.TotalCount, 1);
    EXPECT_EQ(p.TotalCorrectCount, 1);

    // A cancelled example counts as an answer given but not as a right one: the total goes from 1
    // to 2 while the right answers stay at 1.
    H::Event_ExampleUnsolvedAndCancelled(15);
    EXPECT_EQ(p.CurrentPuzzle().TotalCount, 2);
    EXPECT_EQ(p.CurrentPuzzle().CorrectCount, 1);
    EXPECT_EQ(p.TotalCount, 2);

    // These are copies, not references; a reference would change along with the profile and the
    // later comparisons would prove nothing.
    const StatisticsModel todayBefore = p.Today();
    const ImageModel pictureBefore = p.CurrentPuzzle();
    p.CurrentGameType = GameType::Multiplayer;
    H::Event_StartGame();
    H::Event_ExampleSolving(AnswerResultType::Correct, 2);
    H::Event_ExampleSolving(AnswerResultType::Incorrect, 1);
    // In multiplayer a cancelled example is not counted: the total below is 2, from the two
    // answers, and the time is 2 + 1 = 3.
    H::Event_ExampleUnsolvedAndCancelled(15);
    H::Event_OnScoreSchanged(7);
    EXPECT_EQ(p.NetworkTotalCount, 2);
    EXPECT_EQ(p.NetworkCorrectCount, 1);
    EXPECT_DOUBLE_EQ(p.NetworkPlayTime, 3);
    EXPECT_DOUBLE_EQ(p.NetworkScore, 7);
    p.CurrentGameType = GameType::Tutorial;
    // An answer without a result still adds to the total and the time, but not to the right
    // answers.
    H::Event_ExampleSolving(AnswerResultType::None, 4);
    EXPECT_EQ(p.TutorialTotalCount, 1);
    EXPECT_EQ(p.TutorialCorrectCount, 0);
    EXPECT_DOUBLE_EQ(p.TutorialPlayTime, 4);
    EXPECT_EQ(p.Today().TotalCount, todayBefore.TotalCount);
    EXPECT_DOUBLE_EQ(p.Today().Score, todayBefore.Score + 7); // points of every mode count for the day
    EXPECT_EQ(p.CurrentPuzzle(), pictureBefore);
    EXPECT_EQ(p.TotalCount, 2);

    p.CurrentGameType = GameType::Multiplayer;
    // Starting a multiplayer game clears the counters of the match before it.
    H::Event_StartGame();
    EXPECT_EQ(p.NetworkTotalCount + p.NetworkCorrectCount, 0);
    EXPECT_DOUBLE_EQ(p.NetworkScore, 0);
}

TEST_F(PlayerDataTest, LaterHandlersSeeTheCountersAlreadyBooked) {
    PlayerData& p = Start();
    p.CurrentPuzzleIndex = 0;
    int seen = -1;
    const int tracker = 0;
    // Handlers run in order of subscription, and the profile subscribed in OnEnable, so this one
    // reads a total of 1 already. The lambda captures locals and is not unsubscribed here;
    // ClearAll in TearDown drops it.
    H::OnExampleSolving.Subscribe(&tracker, "check", [&](AnswerResultType, double) { seen = p.TotalCount; });
    H::Event_ExampleSolving(AnswerResultType::Correct, 1);
    EXPECT_EQ(seen, 1);

    // TearDown disables the profile once more through End, so OnDisable has to bear a second call.
    p.OnDisable(); // a disabled profile books nothing
    H::Event_ExampleSolving(AnswerResultType::Correct, 1);
    EXPECT_EQ(p.TotalCount, 1);
}

TEST_F(PlayerDataTest, DifficultyChangesAndCountersInSinglePlayerOnly) {
    PlayerData& p = Start();
    p.CurrentPuzzleIndex = 0;
    H::Event_GameDifficultyStatistics(true);
    H::Event_GameDifficultyStatistics(false);
    H::Event_GameDifficultyStatistics(false);
    EXPECT_EQ(p.DifficultyCorrectCount(), 1);
    EXPECT_EQ(p.DifficultyIncorrectCount(), 2);
    // A new level starts the count of right and wrong answers afresh, and is written to the
    // profile and to today's row alike.
    H::Event_GameDifficultyChanged(41);
    EXPECT_EQ(p.DifficultyLevel(), 41);
    EXPECT_EQ(p.Today().DifficultyLevel, 41);
    EXPECT_EQ(p.DifficultyCorrectCount() + p.DifficultyIncorrectCount(), 0);

    p.CurrentGameType = GameType::Tutorial; // a rule difficulty, not a level
    H::Event_GameDifficultyChanged(7);
    H::Event_GameDifficultyStatistics(true);
    EXPECT_EQ(p.DifficultyLevel(), 41);
    EXPECT_EQ(p.DifficultyCorrectCount(), 0);

    // The event carries no level; the profile raises its own by one, from 0 to 1, even though the
    // game type is still Tutorial.
    H::Event_UserLevelChanged(); // any mode
    EXPECT_EQ(p.UserLevel(), 1);
    EXPECT_EQ(p.Today().UserLevel, 1);
}

TEST_F(PlayerDataTest, AwardsArePricedAtTheLevelTheAnswerWasGivenOn) {
    // With a change on the same answer, the award is priced at the level before it. From 39 to 40
    // the price uses 39 / 20 + 1 = 2, giving 202; from 40 to 39 it uses 3, giving 203.
    struct Case {
        int from, to; // -1: no change on that answer
        int pricedDifficulty;
    };
    // Rule difficulty is level / 20 + 1, so each pair straddles a step of it.
    const Case cases[] = {{39, 40, 2}, {40, 39, 3}, {-1, 40, 3}, {20, 19, 2}};
    for (const auto& c : cases) {
        PlayerData& p = Start();
        p.CurrentPuzzleIndex = 0;
        if (c.from >= 0) {
            // The setter puts the starting level in place; the event then makes the change that
            // the pricing has to look behind.
            p.SetDifficultyLevel(c.from);
            H::Event_GameDifficultyChanged(c.to);
        } else {
            p.SetDifficultyLevel(c.to);
        }
        // A blank row wipes the score and state left by the previous case, and also the Renewal
        // flag from SetUp.
        awards[12] = AchievementModel{};
        awards[12].Level = 2;
        H::Event_AchievementReached({12});
        EXPECT_EQ(awards[12].Score, 200 + c.pricedDifficulty) << c.from << " -> " << c.to;
        EXPECT_EQ(p.Model().Achievements.at(12).Score, 200 + c.pricedDifficulty);
        End();
        // Each case has to start from a fresh profile. Removing a file that does not exist is no
        // error.
        fs::remove(File());
    }
}

TEST_F(PlayerDataTest, AwardEntriesAreBookedOnceEachSkippingMatchPairsAndPopupCodes) {
    PlayerData& p = Start();
    p.CurrentPuzzleIndex = 3;
    // All five entries count towards the picture's AchievementCount, but just 12 is a row of the
    // table and gets booked.
    H::Event_AchievementReached({-4, -2, 12, 1000, 1001});
    EXPECT_EQ(p.CurrentPuzzle().AchievementCount, 5);
    ASSERT_EQ(p.Model().Achievements.size(), 1u);
    const AchievementSaveModel& saved = p.Model().Achievements.at(12);
    EXPECT_EQ(saved.Index, 12);
    EXPECT_EQ(saved.LastCount, 1); // renewable
    EXPECT_EQ(saved.LastRestrictionDate, At(2027, 3, 5));
    EXPECT_TRUE(awards[12].Done);
    EXPECT_EQ(awards[12].LastCount, 1);
    EXPECT_EQ(p.AchievmentsCount[0], 1);
    EXPECT_EQ(p.Achievements.front(), 12); // reached ones first

    // Row 20 is also noted on the picture as reached in this session, row 30 is counted with its
    // day, and row 5 has no restriction to track.
    H::Event_AchievementReached({20, 30, 5});
    EXPECT_EQ(p.CurrentPuzzle().SessionAchievements, std::vector<int>{20});
    EXPECT_EQ(awards[30].LastCount, 1); // once a day: counted
    EXPECT_EQ(awards[5].LastCount, 0);  // neither renewable nor by day: reached and priced only
    EXPECT_EQ(awards[5].LastRestrictionDate, 0);
    EXPECT_TRUE(awards[5].Done);
    EXPECT_GT(awards[5].Score, 0);
    // 84 is one past the last row. The index is checked and throws instead of writing outside the
    // table.
    EXPECT_THROW(H::Event_AchievementReached({84}), std::out_of_range);

    // Reloading restores the live state from the saved progress.
    p.SavePlayerData();
    // The table outlives the profile, so Done is cleared by hand; finding it set again after Start
    // proves that it came from the file.
    for (auto& row : awards)
        row.Done = false;
    Start();
    EXPECT_TRUE(awards[12].Done);
    EXPECT_EQ(awards[12].LastCount, 1);
    // The four are 12, 20, 30 and 5; the rejected 84 left no trace.
    EXPECT_EQ(PlayerData::Data->AchievmentsCount[0], 4);
}

TEST_F(PlayerDataTest, AFinishedPictureIsMarkedAndItsRunCleared) {
    PlayerData& p = Start();
    p.CurrentPuzzleIndex = 7;
    H::Event_ExampleSolving(AnswerResultType::Correct, 2);
    // Both lists are filled so that the end of the game can show which one it clears: the open
    // cells go, the session awards stay.
    p.CurrentPuzzle().ViewData = {1, 2};
    p.CurrentPuzzle().SessionAchievements = {20};
    H::Event_LeaveGame();
    EXPECT_EQ(p.ContinueImages(), std::vector<int>{7});

    p.CurrentGameType = GameType::Tutorial;
    // The end of a tutorial must not mark the picture, although its index is still the current
    // one.
    H::Event_EndGame();
    EXPECT_FALSE(p.CurrentPuzzle().Solved);

    p.CurrentGameType = GameType::Singleplayer;
    p.SetUserLevel(3);
    H::Event_EndGame();
    const ImageModel& done = p.CurrentPuzzle();
    EXPECT_TRUE(done.Solved);
    EXPECT_EQ(done.Counter, 1);
    EXPECT_TRUE(done.ViewData.empty());
    EXPECT_EQ(done.TotalCount + done.CorrectCount + done.AchievementCount, 0);
    EXPECT_EQ(done.SessionAchievements, std::vector<int>{20});
    EXPECT_EQ(p.Today().UserLevel, 3);
    EXPECT_EQ(p.SolvedImages(), std::vector<int>{7});
    EXPECT_TRUE(p.ContinueImages().empty());
}

TEST_F(PlayerDataTest, PictureListsAndCategoryCounts) {
    PlayerModel stored;
    // Picture 121 is both solved and started again, so it belongs in two lists at once.
    stored.Images[121].Solved = true;
    stored.Images[120].TotalCount = 3;
    stored.Images[121].TotalCount = 1;
    Store(stored);
    PlayerData& p = Start();
    // The argument counts from zero, while GetCategoryStatText takes the category's code: 8 here
    // and 9 below mean the same twelve pictures, 120 to 131.
    p.UpdateImagesList(8);
    std::vector<int> marine;
    for (int i = 120; i < 132; ++i)
        if (i != 121) marine.push_back(i);
    // Unsolved pictures come first in index order, solved ones after them.
    marine.push_back(121);
    EXPECT_EQ(p.NewGameImages(), marine);
    EXPECT_EQ(p.SolvedImages(), std::vector<int>{121});
    EXPECT_EQ(p.ContinueImages(), (std::vector<int>{120, 121}));
    EXPECT_EQ(p.GetCategoryStatText(9), "1 / 12");
    EXPECT_EQ(p.GetCategoryStatText(1), "0 / 24");
}

TEST_F(PlayerDataTest, DayMarksAndTheStatisticsFrame) {
    PlayerModel stored;
    StatisticsModel a, b;
    a.Since = At(2027, 3, 4);
    a.UserLevel = 3;
    a.TotalCount = 100;
    a.CorrectCount = 52;
    a.DifficultyLevel = 45;
    b.Since = At(2027, 3, 5);
    b.UserLevel = 4;
    b.TotalCount = 100;
    b.CorrectCount = 53; // in single precision this would be 52 %, the same as the day before
    b.DifficultyLevel = 39;
    stored.Stats = {a, b};
    Store(stored);
    PlayerData& p = Start();
    // Each row is compared with the day before it; the first has none and is marked Equal.
    p.InvalidateStatistics();
    const auto& first = p.Stats()[0];
    const auto& second = p.Stats()[1];
    EXPECT_EQ(first.UserUp, StatisticsCompareResult::Equal);
    EXPECT_EQ(second.UserUp, StatisticsCompareResult::Lesser); // a higher level is shown as Lesser
    EXPECT_EQ(second.TotalUp, StatisticsCompareResult::Equal);
    EXPECT_EQ(second.CorrectUp, StatisticsCompareResult::Bigger);
    EXPECT_EQ(second.DifficultyUp, StatisticsCompareResult::Lesser);
    // 105 right of 200 is 52.5, cut to 52%. The difficulty comes from the profile's own level,
    // still 0, and not from the rows with 45 and 39.
    EXPECT_EQ(p.StatsText(), (std::array<std::string, 4>{"200", "52%", "1", "0"}));

    p.TotalCount = 300;
    p.TotalCorrectCount = 1;
    p.TotalScore = 1234.5;
    p.SetDifficultyLevel(60);
    // 1 of 300 cuts to zero and is shown without a percent sign. Level 60 gives 60 / 20 + 1 = 4.
    EXPECT_EQ(p.StatsText(), (std::array<std::string, 4>{"300", "0", "4", "1 234.5"}));
    p.TotalCount = 100;
    p.TotalCorrectCount = 53;
    EXPECT_EQ(p.StatsText()[1], "53%");
}

TEST_F(PlayerDataTest, TextsInDefaultTakeTheProfileLanguageElseTheDevice) {
    const LocalizedString hello("Привет", "Hello");
    EXPECT_EQ(hello.ToString(), "Hello"); // no profile yet: the device (English)
    auto device = platform::Device::Info();
    device.languageCode = "uk";
    platform::Device::SetInfo(device);
    PlayerData& p = Start();
    // The default name of a fresh profile follows the device language too.
    EXPECT_EQ(p.PlayerName(), "Игрок");
    EXPECT_EQ(hello.ToString(), "Привет"); // still Default: the Ukrainian device reads Russian
    p.SetCountry(Locale::English);
    EXPECT_EQ(hello.ToString(), "Hello");
    // Asking for a language by name bypasses both the profile and the device.
    EXPECT_EQ(hello.GetValue(Locale::Russian), "Привет");
    End();
    device.languageCode = "pl";
    platform::Device::SetInfo(device);
    // With the profile gone the device decides again, and Polish falls back to English.
    EXPECT_EQ(hello.ToString(), "Hello");
}

TEST_F(PlayerDataTest, TheFixedFolderServesWhenPlatformSettingsAreOff) {
    PlayerData p;
    // Both settings are in place before TakeCharge, and the profile is made by hand because Start
    // offers no moment to set them.
    p.usePlatformSettings = false;
    p.fixedFolder = folder / "fixed";
    ASSERT_TRUE(p.TakeCharge());
    // PlayerDataFile::SaveData fails when the folder is missing and this test does not create it,
    // so the profile has to.
    EXPECT_TRUE(p.SavePlayerData());
    EXPECT_TRUE(fs::exists(folder / "fixed" / "player.data"));
    EXPECT_FALSE(fs::exists(File()));
    // The fixture does not hold this profile, so End would not reach it. OnEnable never ran, so
    // there is nothing to disable.
    p.OnDestroy();
}

} // namespace
} // namespace zk
