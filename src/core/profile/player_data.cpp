/*
 * Keeps the player's profile in memory for the one instance in charge, and moves it between there
 * and the disk. TakeCharge claims the static Data pointer and loads the model; loading then
 * rebuilds the image lists, achievements and statistics totals derived from it. Event handlers are
 * attached while that instance is enabled and detached when it is disabled or destroyed. Changes
 * to the model reach the disk through SavePlayerData.
 */
#include "core/profile/player_data.h"

#include "core/events/game_event_manager.h"
#include "core/profile/player_data_file.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"

#include <algorithm>
#include <exception>
#include <string>

namespace zk {
namespace {
// More days than this between the last statistics row and today can only come from a damaged date; then
// only today's row is added, rather than a row for every day since.
constexpr platform::LocalTicks MaxGapDays = 36'525;
} // namespace

// The tables are built on the first call, so other static initialisers can use them whatever the
// order of source files.
ProfileTables& PlayerData::Tables() {
    static ProfileTables tables;
    return tables;
}

void PlayerData::UseTables(ProfileTables tables) { Tables() = std::move(tables); }

// Works without an instance, since the locale source may be asked when no profile is in charge.
Locale PlayerData::LocaleOfProfile() { return Data ? Data->Country() : Locale::Default; }

// Repeating OnDestroy here has no further effect: the handlers are already detached and Data no
// longer points to this instance.
PlayerData::~PlayerData() { OnDestroy(); }

void PlayerData::Awake() {
    if (TakeCharge()) {
        platform::GameObject::DontDestroyOnLoad(Object());
    } else {
        platform::GameObject::Destroy(Object()); // the first instance stays in charge
    }
}

// Calling it again on the instance in charge returns true without reloading, so unsaved changes in
// the model survive.
bool PlayerData::TakeCharge() {
    if (Data && Data != this) return false;
    if (Data == this) return true;
    // Set before the locale source is installed, because LocaleOfProfile reads Data and would
    // answer with the default while it is null.
    Data = this;
    CurrentLocale::SetSource(&PlayerData::LocaleOfProfile);
    LoadPlayerData();
    return true;
}

void PlayerData::OnEnable() {
    // An instance that is not in charge stays detached, otherwise one event would be handled
    // twice.
    if (Data == this) Subscribe(true);
}

void PlayerData::OnDisable() { Subscribe(false); }

void PlayerData::OnDestroy() {
    Subscribe(false);
    // A surplus instance being destroyed must not clear the pointer or locale source of the one in
    // charge.
    if (Data == this) {
        Data = nullptr;
        CurrentLocale::SetSource(nullptr);
    }
}

void PlayerData::Subscribe(bool on) {
    // Makes repeated calls harmless to the event lists: disabling and then destroying detaches
    // once.
    if (on == subscribed) return;
    subscribed = on;
    using H = GameEventManager;
    // One list serves both directions, so a handler added below is attached and detached alike.
    auto both = [this, on](auto& event, auto operation) {
        if (on) {
            event.Subscribe(this, operation);
        } else {
            event.Unsubscribe(this, operation);
        }
    };
    both(H::OnExampleUnsolvedAndCancelled, &PlayerData::OnEvent_ExampleUnsolvedAndCancelled);
    both(H::OnExampleSolving, &PlayerData::OnEvent_ExampleSolving);
    both(H::OnUserLevelChanged, &PlayerData::OnEvent_UserLevelChanged);
    both(H::OnGameDifficultyStatistics, &PlayerData::OnEvent_GameDifficultyStatistics);
    both(H::OnGameDifficultyChanged, &PlayerData::OnEvent_GameDifficultyChanged);
    both(H::OnScoreChanged, &PlayerData::OnEvent_ScoreChanged);
    both(H::OnNoAchievementsReached, &PlayerData::OnEvent_NoAchievementsReached);
    both(H::OnAchievementReached, &PlayerData::OnEvent_AchievementReached);
    both(H::OnLeaveGame, &PlayerData::OnEvent_LeaveGame);
    both(H::OnEndGame, &PlayerData::OnEvent_EndGame);
    both(H::OnStartGame, &PlayerData::OnEvent_StartGame);
}

std::filesystem::path PlayerData::FilePath() const {
    const auto folder = usePlatformSettings ? platform::Device::Info().dataFolder : fixedFolder;
    return folder / PlayerDataFile::FileName;
}

void PlayerData::LoadPlayerData() {
    const auto path = FilePath();
    // A write cut short leaves its temporary file; the profile beside it is the last whole one.
    if (PlayerDataFile::RemoveLeftover(path))
        platform::DebugLog::Line("A profile write was cut short; the last whole profile is read");
    if (auto loaded = PlayerDataFile::LoadData(path)) {
        model = std::move(*loaded);
    } else {
        platform::DebugLog::Line("Player data not found or corrupted! PlayerData created from scratch!");
        // A file that is there but does not read is kept aside before the fresh profile replaces it.
        if (const auto kept = PlayerDataFile::KeepUnreadable(path))
            platform::DebugLog::Line("The unreadable profile is kept as " + kept->string());
        model = PlayerModel();
    }
    // These read the model, so they run after it is loaded or replaced. Any row that
    // UpdateStatistics adds stays in memory until the next save.
    UpdateImagesLists();
    UpdateAchievements();
    UpdateStatistics();
}

bool PlayerData::SavePlayerData() {
    std::error_code ignored;
    const auto path = FilePath();
    // The error-code form does not throw on failure; the outcome is judged by SaveData below.
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (PlayerDataFile::SaveData(path, model)) return true;
    // The file on the disk stays the last whole profile; the next save point writes this one again.
    platform::DebugLog::Line("The profile could not be written; the one saved before stays");
    return false;
}

// The handlers of BeforeInterruption run first so that what they put into the model is included in
// the write. The result tells whether the write succeeded, not whether the handlers did.
bool PlayerData::SaveBeforeInterruption() {
    try {
        BeforeInterruption.Raise();
    } catch (const std::exception& e) {
        // What the scenes managed to settle is written all the same.
        platform::DebugLog::Failure(std::string("settling before the save: ") + e.what());
    }
    return SavePlayerData();
}

// Brings the rows up to today, then recomputes the totals. Rows are appended in day order, so the
// last one is the latest reached.
void PlayerData::UpdateStatistics() {
    const platform::LocalTicks today = DayOf(platform::Clock::LocalNow());
    auto& stats = model.Stats;
    if (stats.empty()) {
        StatisticsModel first;
        first.Since = today;
        stats.push_back(first);
    } else if (DayOf(stats.back().Since) != today) {
        // A copy, not a reference, because push_back in the loop may move the rows.
        const StatisticsModel last = stats.back();
        const platform::LocalTicks lastDay = DayOf(last.Since);
        const platform::LocalTicks days = (today - lastDay) / TicksPerDay;
        // With the last row on day 10 and today day 13, days is 3 and rows for 11, 12 and 13 are
        // added. Above the limit the loop starts at days and adds today's row alone. If today lies
        // before the last row, days is negative and nothing is added.
        const platform::LocalTicks from = days > MaxGapDays ? days : 1;
        for (platform::LocalTicks d = from; d <= days; ++d) {
            StatisticsModel row;
            // Taken before the push, so the index equals the row's position.
            row.Index = static_cast<int>(stats.size());
            row.Since = lastDay + d * TicksPerDay;
            row.UserLevel = last.UserLevel;
            row.DifficultyLevel = last.DifficultyLevel;
            stats.push_back(row);
        }
    }
    // Starting from zero lets this run repeatedly without counting rows twice.
    TotalCount = 0;
    TotalCorrectCount = 0;
    TotalScore = 0;
    for (const auto& row : stats) {
        TotalCount += row.TotalCount;
        TotalCorrectCount += row.CorrectCount;
        TotalScore += row.Score;
    }
}

bool PlayerData::IsToday() const {
    // The emptiness test must come first, as back() on an empty list is undefined.
    return !model.Stats.empty() && DayOf(model.Stats.back().Since) == DayOf(platform::Clock::LocalNow());
}

void PlayerData::UpdateImagesLists() {
    solvedImages.clear();
    continueImages.clear();
    for (const auto& image : model.Images) {
        // The two tests are independent, so an image that meets both conditions appears in both
        // lists.
        if (image.Solved) solvedImages.push_back(image.Index);
        if (image.Solving()) continueImages.push_back(image.Index);
    }
}

void PlayerData::UpdateImagesList(int categoryIndex) {
    newGameImages.clear();
    // Two passes put unsolved images ahead of solved ones while keeping the model's order within
    // each group.
    for (const bool solved : {false, true}) {
        for (const auto& image : model.Images) {
            // The argument counts from zero and bundle codes from one, so category 0 selects code
            // 1. GetCategoryStat takes the code itself.
            if (image.BundleCode == categoryIndex + 1 && image.Solved == solved)
                newGameImages.push_back(image.Index);
        }
    }
}

void PlayerData::GetCategoryStat(int code, int& solved, int& total) const {
    // Cleared first, so a code without images yields 0 and 0 whatever the caller's variables held.
    solved = 0;
    total = 0;
    for (const auto& image : model.Images) {
        if (image.BundleCode != code) continue;
        ++total;
        if (image.Solved) ++solved;
    }
}

// Three solved out of twelve reads "3 / 12".
std::string PlayerData::GetCategoryStatText(int code) const {
    int solved = 0, total = 0;
    GetCategoryStat(code, solved, total);
    return std::to_string(solved) + " / " + std::to_string(total);
}

} // namespace zk
