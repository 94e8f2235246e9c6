#pragma once
// The player's profile behaviour: one instance, kept across scenes, holds the stored profile for the whole
// run, books the game's events into it, and writes it at the save points that the screens call.
//
// The instance that takes charge first is Data; a later copy destroys its own object. The profile is given
// the award rows and the rule difficulties by whoever composes the game (UseTables), so that it needs
// neither table itself.
#include "core/events/event.h"
#include "core/models/achievement_model.h"
#include "core/models/game_type.h"
#include "core/models/player_model.h"
#include "core/text/localized_string.h"
#include "platform/scene/behaviour.h"

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zk {

struct ProfileTables {
    std::function<std::span<AchievementModel>()> Achievements; // the awards table, live state included
    std::function<int(int level)> RuleDifficulty;              // 1..15 of a rule-table row
    std::function<int(int medalLevel, int ruleDifficulty)> MedalScore;
};

class PlayerData : public platform::Behaviour {
public:
    static inline PlayerData* Data = nullptr;
    static void UseTables(ProfileTables tables);
    static constexpr std::array<int, PlayerModel::TimerSpanCount> timerValues{15, 25, 45}; // seconds

    // ----- life cycle (player_data.cpp)
    PlayerData() = default;
    ~PlayerData() override; // as OnDestroy, for an instance freed without it
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Awake without the scene: takes charge and loads when no instance has; false when another has.
    bool TakeCharge();

    bool usePlatformSettings = true;        // off: the profile lives in fixedFolder
    std::filesystem::path fixedFolder{"."}; // relative to the working folder
    std::filesystem::path FilePath() const;
    void LoadPlayerData();
    bool SavePlayerData();
    // Closing the window, a stop signal or going to the background: keeps what was played since the last
    // save point. The game may end there unseen, so whatever a scene has half done is made whole first
    // (BeforeInterruption): what is kept then agrees with what the player saw.
    bool SaveBeforeInterruption();
    // Raised before that save; a scene that can be half way through something follows it while enabled.
    static inline Event<> BeforeInterruption;

    // ----- the stored profile
    PlayerModel& Model() { return model; }
    const std::string& PlayerName() const { return model.Name; }
    void SetPlayerName(std::string name) { model.Name = std::move(name); }
    Locale Country() const { return static_cast<Locale>(model.CountryCode); }
    void SetCountry(Locale locale) { model.CountryCode = static_cast<int>(locale); }
    bool Sound() const { return model.UseSound; }
    void SetSound(bool on) { model.UseSound = on; }
    int Timer() const { return model.TimerSpan; }
    void SetTimer(int span) { model.TimerSpan = span; }
    int TimerValue() const { return timerValues.at(static_cast<std::size_t>(model.TimerSpan)); }
    DateFormatType DateFormat() const { return model.DateFormat; }
    void SetDateFormat(DateFormatType format) { model.DateFormat = format; }
    SignFormatType SignFormat() const { return model.SignFormat; }
    void SetSignFormat(SignFormatType format) { model.SignFormat = format; }
    bool SettingsApplied() const { return model.Initialized; }
    void SetSettingsApplied(bool applied) { model.Initialized = applied; }
    bool IsTutorialComplete() const { return model.TutorialComplete; }
    void SetTutorialComplete(bool complete) { model.TutorialComplete = complete; }
    bool Rated() const { return model.Rated; }
    void SetRated(bool rated) { model.Rated = rated; }
    int RateSession() const { return model.RateSession; }
    void SetRateSession(int session) { model.RateSession = session; }
    int UserLevel() const { return model.UserLevel; }
    void SetUserLevel(int level) { model.UserLevel = level; }
    int DifficultyLevel() const { return model.DifficultyLevel; }
    void SetDifficultyLevel(int level) { model.DifficultyLevel = level; }
    int DifficultyCorrectCount() const { return model.DifficultyCorrectCount; }
    void SetDifficultyCorrectCount(int count) { model.DifficultyCorrectCount = count; }
    int DifficultyIncorrectCount() const { return model.DifficultyIncorrectCount; }
    void SetDifficultyIncorrectCount(int count) { model.DifficultyIncorrectCount = count; }
    SaveTicketModel& Ticket() { return model.Ticket; }
    std::vector<ImageModel>& Images() { return model.Images; }
    // The picture at CurrentPuzzleIndex; throws std::out_of_range while none is set.
    ImageModel& CurrentPuzzle() { return model.Images.at(static_cast<std::size_t>(CurrentPuzzleIndex)); }
    std::vector<StatisticsModel>& Stats() { return model.Stats; }
    StatisticsModel& Today() { return model.Stats.at(model.Stats.size() - 1); }
    bool IsToday() const;

    // ----- picture lists
    const std::vector<int>& NewGameImages() const { return newGameImages; }
    const std::vector<int>& ContinueImages() const { return continueImages; }
    const std::vector<int>& SolvedImages() const { return solvedImages; }
    void UpdateImagesLists();
    void UpdateImagesList(int categoryIndex);
    // Solved and all pictures of a category by its code 1..9.
    void GetCategoryStat(int code, int& solved, int& total) const;
    std::string GetCategoryStatText(int code) const;

    // ----- views (player_data_views.cpp)
    void UpdateAchievements();
    void InvalidateAchievements();
    void InvalidateStatistics();
    // Answers, percent right, rule difficulty and score of all time, as the statistics frame shows them.
    std::array<std::string, 4> StatsText() const;
    std::vector<int> Achievements;             // award table positions, reached ones first
    std::vector<int> AchievementsResults;      // the awards' Index values, reached ones first
    std::array<int, 5> AchievmentsCount{};     // reached: [0] all, [1..4] by medal class
    std::array<int, 5> AchievementsMaxCount{}; // in the table, likewise

    // ----- counters of all time, of the current run or match (never stored)
    int TotalCount = 0;
    int TotalCorrectCount = 0;
    double TotalScore = 0;
    int TutorialTotalCount = 0, TutorialCorrectCount = 0;
    double TutorialPlayTime = 0;
    int NetworkCorrectCount = 0, NetworkTotalCount = 0;
    double NetworkPlayTime = 0, NetworkScore = 0;
    int NetworkPlayerPlace = 0, NetworkPlayersCount = 0;
    GameType CurrentGameType = GameType::Singleplayer;
    int CurrentPuzzleIndex = -1;

    // ----- hub handlers (player_data_events.cpp)
    void OnEvent_ExampleUnsolvedAndCancelled(double seconds);
    void OnEvent_ExampleSolving(AnswerResultType result, double seconds);
    void OnEvent_UserLevelChanged();
    void OnEvent_GameDifficultyStatistics(bool correct);
    void OnEvent_GameDifficultyChanged(int newDifficulty);
    void OnEvent_ScoreChanged(double score);
    void OnEvent_NoAchievementsReached();
    void OnEvent_AchievementReached(const std::vector<int>& currentAchievments);
    void OnEvent_LeaveGame();
    void OnEvent_EndGame();
    void OnEvent_StartGame();

private:
    static ProfileTables& Tables();
    static Locale LocaleOfProfile();
    void UpdateStatistics();
    void Subscribe(bool on);

    PlayerModel model;
    std::vector<int> newGameImages, continueImages, solvedImages;
    bool difficultyHasBeenChanged = false;
    int difficultyBeforeChange = 0;
    bool subscribed = false;
};

} // namespace zk
