#pragma once
// The records of the player's lasting state. PlayerModel is the root; the profile file stores it whole.
// The names of the records and their fields are part of the stored format.
//
// Every record starts, when built with its default constructor, with the defaults of a new profile. Built
// with Blank, it starts with zero values everywhere: that is what a record read from the file holds before
// the stored members are applied, since a field that the file lacks keeps its zero value.
#include "core/models/format_type.h"
#include "core/models/statistics_compare_result.h"
#include "platform/system/clock.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zk {

struct Blank {};

inline constexpr platform::LocalTicks TicksPerDay = 86'400 * platform::TicksPerSecond;
// Local midnight of the day a tick count falls in.
constexpr platform::LocalTicks DayOf(platform::LocalTicks ticks) { return ticks - ticks % TicksPerDay; }

struct ImageBundleModel {
    int Code = 0; // category value + 1
    std::string Name;
    int Count = 0; // pictures in the category
    int From = 0;  // first picture code
    int To = 0;    // last picture code

    bool operator==(const ImageBundleModel&) const = default;
};

struct ImageModel {
    int Index = -1;     // position in PlayerModel::Images
    int BundleCode = 0; // category code 1..9
    int Code = 0;       // picture number within its category, from 1
    bool Solved = false;
    int Counter = 0;           // times completed
    std::vector<int> ViewData; // open puzzle cells of the current run
    int TotalCount = 0;
    int CorrectCount = 0;
    int AchievementCount = 0;
    std::vector<int> SessionAchievements; // once-a-game awards reached on this picture
    double ScoreCount = 0;
    double PlayedTime = 0; // seconds

    ImageModel() = default;
    explicit ImageModel(Blank) : Index(0) {}

    bool Solving() const { return TotalCount > 0; }
    int IncorrectCount() const { return TotalCount - CorrectCount; }
    void AddSessionAchievement(int achievementId) { SessionAchievements.push_back(achievementId); }
    // Opens a cell once, or closes its first occurrence.
    void UpdateViewData(int index, bool open);

    bool operator==(const ImageModel&) const = default;
};

struct AchievementSaveModel {
    int Index = 0; // the award index it was made for; the map key is what counts
    platform::LocalTicks LastRestrictionDate = 0;
    int LastCount = 0;
    int Score = 0;

    bool operator==(const AchievementSaveModel&) const = default;
};

struct StatisticsModel {
    int Index = 0;
    platform::LocalTicks Since = 0; // local midnight
    int TotalCount = 0;
    int CorrectCount = 0;
    double Score = 0;
    int AchivementsCount = 0; // stored, never written
    int NetworkWinsCount = 0;
    double PlayedTime = 0; // seconds
    int UserLevel = 0;
    int DifficultyLevel = 0;
    StatisticsCompareResult TotalUp = StatisticsCompareResult::Equal;
    StatisticsCompareResult CorrectUp = StatisticsCompareResult::Equal;
    StatisticsCompareResult UserUp = StatisticsCompareResult::Equal; // inverted: a higher level is Lesser
    StatisticsCompareResult DifficultyUp = StatisticsCompareResult::Equal;

    // Whole percent of right answers, truncated; 0 without answers.
    int CorrectPercent() const;

    bool operator==(const StatisticsModel&) const = default;
};

struct SaveTicketModel {
    static constexpr int TimeoutMinutes = 5;

    bool IsValid = false;
    platform::LocalTicks Since = 0;
    bool IsSinglePlayer = true;
    int PuzzleIndex = -1;
    std::optional<std::vector<int>> Achievements;
    std::optional<std::string> RoomNumber;
    bool RoomIsCreate = false;
    int RoomPlayersCount = 0;
    int RoomDifficultyLevel = 0;
    int RoomExamplesCount = 0;
    int AdvertisementStage = 0;

    SaveTicketModel() = default;
    explicit SaveTicketModel(Blank) : IsSinglePlayer(false), PuzzleIndex(0) {}

    // From 5 whole minutes after Since on the local clock; a Since in the future never expires.
    bool IsExpired() const;
    void Expire();

    bool operator==(const SaveTicketModel&) const = default;
};

struct PlayerModel {
    static constexpr int TimerSpanCount = 3;

    std::string Name;
    int CountryCode = -1; // Locale: -1 none chosen yet
    int Year = 2000;
    bool UseSound = true;
    int TimerSpan = 2; // 0..2: 15, 25 or 45 seconds
    bool Initialized = false;
    std::vector<ImageBundleModel> ImageBundles; // 9, in category order
    std::vector<ImageModel> Images;             // 132; position == Index
    std::map<int, AchievementSaveModel> Achievements;
    std::vector<StatisticsModel> Stats; // one row a day, oldest first; the last is today's
    bool TutorialComplete = false;
    int DifficultyLevel = 0; // rule-table row
    int DifficultyCorrectCount = 0;
    int DifficultyIncorrectCount = 0;
    int UserLevel = 0;
    double Score = 0;       // stored, never changed
    SaveTicketModel Ticket; // a file's null ticket reads as a new one
    DateFormatType DateFormat = DateFormatType::DayDotMonth;
    SignFormatType SignFormat = SignFormatType::DotColumn;
    platform::LocalTicks Since = 0;
    bool Rated = false;
    int RateSession = 1;

    // A new profile: the name in the device's language, the 9 categories and 132 pictures, created today.
    PlayerModel();
    explicit PlayerModel(Blank);

    static std::vector<ImageBundleModel> DefaultBundles();
    // The picture at a position of a new profile.
    static ImageModel DefaultImage(int index);

    bool operator==(const PlayerModel&) const = default;
};

} // namespace zk
