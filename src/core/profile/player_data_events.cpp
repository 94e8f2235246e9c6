// How the profile books the game's events: by the current game type, single-player answers into the
// picture, today's row and the totals; tutorial and match answers into counters of that run only.
#include "core/profile/player_data.h"

#include <stdexcept>
#include <string>

namespace zk {
namespace {
// This code and the next come in the same list as award positions. OnEvent_AchievementReached
// skips both before its range check, which would otherwise treat 1000 as a missing award and
// throw.
constexpr int LevelUpCode = 1000;
constexpr int DifficultyUpCode = 1001;
} // namespace

// Clears the counters of the last match before a new one. Single-player and tutorial starts leave
// every counter alone, and a picture's own counts are cleared only when it is finished, in
// OnEvent_EndGame, so a picture left half done goes on counting from where it was.
void PlayerData::OnEvent_StartGame() {
    if (CurrentGameType != GameType::Multiplayer) return;
    NetworkCorrectCount = 0;
    NetworkTotalCount = 0;
    NetworkPlayTime = 0;
    NetworkScore = 0;
    NetworkPlayerPlace = 0;
    NetworkPlayersCount = 0;
}

void PlayerData::OnEvent_ExampleSolving(AnswerResultType result, double seconds) {
    const bool correct = result == AnswerResultType::Correct;
    switch (CurrentGameType) {
    case GameType::Singleplayer: {
        // Both lookups come before the first count. CurrentPuzzle throws while no picture is set
        // and Today throws while there is no daily row, so a failure here leaves picture, day and
        // totals in step with each other.
        ImageModel& picture = CurrentPuzzle();
        StatisticsModel& today = Today();
        picture.TotalCount += 1;
        picture.CorrectCount += correct ? 1 : 0;
        picture.PlayedTime += seconds;
        today.TotalCount += 1;
        today.CorrectCount += correct ? 1 : 0;
        today.PlayedTime += seconds;
        TotalCount += 1;
        TotalCorrectCount += correct ? 1 : 0;
        break;
    }
    case GameType::Multiplayer:
        NetworkCorrectCount += correct ? 1 : 0;
        NetworkTotalCount += 1;
        NetworkPlayTime += seconds;
        break;
    case GameType::Tutorial:
        TutorialTotalCount += 1;
        TutorialCorrectCount += correct ? 1 : 0;
        TutorialPlayTime += seconds;
        break;
    default:
        break;
    }
}

void PlayerData::OnEvent_ExampleUnsolvedAndCancelled(double seconds) {
    if (CurrentGameType != GameType::Singleplayer) return;
    // The time still counts, and the answer raises the total but not the correct count, so 3
    // correct of 4 becomes 3 of 5.
    OnEvent_ExampleSolving(AnswerResultType::Incorrect, seconds);
    // No award check follows this answer: the level change it made is taken here, or the next award,
    // in another game, would be priced at the level before it.
    difficultyHasBeenChanged = false;
}

void PlayerData::OnEvent_UserLevelChanged() {
    // Moves up exactly one level whatever the game type, and copies the result into today's row so
    // that the day shows the level last reached.
    model.UserLevel += 1;
    Today().UserLevel = model.UserLevel;
}

// Counts answers given at the present difficulty level only: OnEvent_GameDifficultyChanged sets
// both counters back to 0.
void PlayerData::OnEvent_GameDifficultyStatistics(bool correct) {
    if (CurrentGameType != GameType::Singleplayer) return;
    if (correct) {
        model.DifficultyCorrectCount += 1;
    } else {
        model.DifficultyIncorrectCount += 1;
    }
}

void PlayerData::OnEvent_GameDifficultyChanged(int newDifficulty) {
    // The tutorial raises a rule difficulty here, not a level: only single-player changes are booked.
    if (CurrentGameType != GameType::Singleplayer) return;
    // The old level has to be read before the next line overwrites it. After a change from 40 to
    // 41, the awards for that same answer are priced at 40 through this field.
    difficultyBeforeChange = model.DifficultyLevel;
    model.DifficultyLevel = newDifficulty;
    model.DifficultyCorrectCount = 0;
    model.DifficultyIncorrectCount = 0;
    Today().DifficultyLevel = newDifficulty;
    difficultyHasBeenChanged = true;
}

void PlayerData::OnEvent_ScoreChanged(double score) {
    // The running total and today's row take the score in every game type; below, the picture gets
    // it only in single-player and the match counter only in a match.
    TotalScore += score;
    Today().Score += score;
    if (CurrentGameType == GameType::Singleplayer) CurrentPuzzle().ScoreCount += score;
    if (CurrentGameType == GameType::Multiplayer) NetworkScore += score;
}

void PlayerData::OnEvent_NoAchievementsReached() { difficultyHasBeenChanged = false; }

// Books each reached award twice, in the live table row and in the stored profile entry, with the
// same steps. UpdateAchievements later copies the stored entry over the row, so a value changed in
// only one of them would be lost or would differ after the next load.
void PlayerData::OnEvent_AchievementReached(const std::vector<int>& currentAchievments) {
    if (CurrentGameType == GameType::Singleplayer)
        CurrentPuzzle().AchievementCount += static_cast<int>(currentAchievments.size());

    const auto& tables = Tables();
    const std::span<AchievementModel> rows =
        tables.Achievements ? tables.Achievements() : std::span<AchievementModel>{};
    // Awards are priced at the level the answer was given on: the one before a change it caused.
    const int pricedLevel = difficultyHasBeenChanged ? difficultyBeforeChange : model.DifficultyLevel;
    const int ruleDifficulty = tables.RuleDifficulty ? tables.RuleDifficulty(pricedLevel) : 1;
    const platform::LocalTicks today = DayOf(platform::Clock::LocalNow());

    for (const int k : currentAchievments) {
        // Negative entries and the two level codes stand for no table row and are passed over.
        if (k < 0 || k == LevelUpCode || k == DifficultyUpCode) continue;
        if (static_cast<std::size_t>(k) >= rows.size())
            throw std::out_of_range("no award " + std::to_string(k));
        AchievementModel& row = rows[static_cast<std::size_t>(k)];
        if (row.RestrictionType == AchievementRestrictionType::PlaySession)
            CurrentPuzzle().AddSessionAchievement(k);
        row.Done = true;
        // Adds an entry the first time an award is reached and otherwise keeps the existing one
        // with its count, date and score. Only a new entry needs its Index set.
        auto [saved, added] = model.Achievements.try_emplace(k);
        if (added) saved->second.Index = k;
        const auto r = row.RestrictionType;
        // Only renewable awards and those bound to days need a count and a last date; for the
        // others Done and the score are enough.
        if (row.Renewal || r == AchievementRestrictionType::Today || r == AchievementRestrictionType::Day ||
            r == AchievementRestrictionType::RowDays || r == AchievementRestrictionType::CalendarDays) {
            row.LastCount += 1;
            row.LastRestrictionDate = today;
            saved->second.LastCount += 1;
            saved->second.LastRestrictionDate = today;
        }
        const int points = tables.MedalScore ? tables.MedalScore(row.Level, ruleDifficulty) : 0;
        row.Score += points;
        saved->second.Score += points;
    }
    // The change has now been used for pricing, so the next award is priced at the current level
    // again.
    difficultyHasBeenChanged = false;
    InvalidateAchievements();
}

void PlayerData::OnEvent_EndGame() {
    if (CurrentGameType != GameType::Singleplayer) return;
    StatisticsModel& today = Today();
    today.UserLevel = model.UserLevel;
    today.DifficultyLevel = model.DifficultyLevel;
    ImageModel& picture = CurrentPuzzle();
    // Solved and Counter outlast the round, while the cells and counts below start from zero, so
    // the picture can be played again. The lists are rebuilt after this because the picture has
    // changed its state.
    picture.Solved = true;
    picture.Counter += 1;
    picture.ViewData.clear();
    picture.TotalCount = 0;
    picture.CorrectCount = 0;
    picture.AchievementCount = 0;
    picture.ScoreCount = 0;
    picture.PlayedTime = 0;
    UpdateImagesLists();
    InvalidateAchievements();
    InvalidateStatistics();
}

void PlayerData::OnEvent_LeaveGame() {
    if (CurrentGameType != GameType::Singleplayer) return;
    // A picture without a single answer is as it was before the game, so the lists need rebuilding
    // only after at least one.
    if (CurrentPuzzle().TotalCount > 0) UpdateImagesLists();
    InvalidateAchievements();
    InvalidateStatistics();
}

} // namespace zk
