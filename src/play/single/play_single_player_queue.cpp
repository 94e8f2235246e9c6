// The single-player driver after an answer: the award check's answer, the popup queue of awards, level
// up and difficulty up, and the end of the picture.
#include "arithmetic/rules/rule_data.h"
#include "awards/achievement_data.h"
#include "awards/score_data.h"
#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "core/events/game_event_manager.h"
#include "core/helpers/image_extension.h"
#include "core/profile/player_data.h"
#include "platform/ui/image.h"
#include "play/single/play_single_player.h"
#include "play/widgets/panels.h"

namespace zk {
namespace {
using H = GameEventManager;
// These codes travel in the same int queue as indexes into the award table, so
// SetupAchievmentPopup tests for them before it uses an entry as an index.
constexpr int UserCode = static_cast<int>(AchievementType::User);
constexpr int DifficultyCode = static_cast<int>(AchievementType::Difficulty);
} // namespace

// The comparison is with the level last taken over by the driver, not with the last one reported.
// With lastUsedDifficulty 3, reports of 4 and then 3 before the popup chain runs end as 3 < 3, so
// the change is treated like a drop and shows no popup.
void PlaySinglePlayer::OnGameDifficultyChanged(int newDifficulty) {
    difficultyHasBeenChanged = true;
    difficultyHasBeenIncreased = lastUsedDifficulty < newDifficulty;
}

// Rebuilds the queue from nothing, so call it only when no award card is still to be shown. Level
// up goes in before difficulty up, and true means the queue has at least one card for the caller
// to show.
bool PlaySinglePlayer::CheckUserDifficultyLevels() {
    achievementQueue.clear();
    paidEntries = 0;
    PlayerData& player = *PlayerData::Data;
    if (player.UserLevel() < ScoreData::GetUserLevel(-1)) {
        achievementQueue.push_back(UserCode);
        H::Event_UserLevelChanged();
    }
    if (difficultyHasBeenChanged) {
        if (difficultyHasBeenIncreased) {
            achievementQueue.push_back(DifficultyCode);
        } else {
            // A drop is taken without a popup.
            lastUsedDifficulty = player.DifficultyLevel();
        }
    }
    return !achievementQueue.empty();
}

// A solved picture passes here in stages. The first pass raises Event_PuzzleSolved and returns, a
// later one shows level and difficulty cards, and only when those are done or absent does the
// picture end. An unsolved picture goes straight to the level check and then back to play.
void PlaySinglePlayer::OnNoAchievementsReached() {
    if (puzzleIsSolved) {
        if (!puzzleAchievementsHandled) {
            puzzleAchievementsHandled = true;
            H::Event_PuzzleSolved();
            return;
        }
        if (!userLevelChangedHandled && CheckUserDifficultyLevels()) {
            // Set so that closing the last of these cards goes on to EndPicture instead of
            // checking the levels again.
            userLevelChangedHandled = true;
            ShowQueue(achievementQueue);
            return;
        }
        EndPicture();
        return;
    }
    if (CheckUserDifficultyLevels()) {
        ShowQueue(achievementQueue);
        return;
    }
    processingUserAnswer = false;
    H::Event_ExampleComplete();
    H::Event_UnBlockUI();
}

void PlaySinglePlayer::OnAchievementReached(const std::vector<int>& indexes) {
    ShowQueue(std::list<int>(indexes.begin(), indexes.end()));
}

// The queue is taken by value, so callers can pass achievementQueue itself. Resetting paidEntries
// matters: a count left from an earlier queue would keep the first new cards from paying.
void PlaySinglePlayer::ShowQueue(std::list<int> queue) {
    achievementQueue = std::move(queue);
    headShown = false;
    paidEntries = 0;
    // From play the first card is filled here, before its screen opens. In another mode the
    // filling is left to PrepareNextAchievementPopup, which the animation calls.
    if (menuMode == SinglePlayerMenuModeType::Playing) {
        menuMode = SinglePlayerScreens::Of(SinglePlayerMenuModeType::Achievement).mode;
        SetupAchievmentPopup();
    }
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Achieve();
}

// The card is filled before Play_Back, so it comes back with the new head's content. This also
// sets headShown again, without which UI_CloseAchievement ignores taps.
void PlaySinglePlayer::PrepareNextAchievementPopup() {
    SetupAchievmentPopup();
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Back();
}

void PlaySinglePlayer::SetupAchievmentPopup() {
    if (achievementQueue.empty()) return;
    const int head = achievementQueue.front();
    headShown = true;
    PlayerData& player = *PlayerData::Data;
    if (head == DifficultyCode) {
        if (achievementsPanel) achievementsPanel->ShowPanel(AchievementPanelType::DifficultyLevel);
        if (ruleDescriptionPopupControl) {
            auto& rule = RuleData::Data().at(static_cast<std::size_t>(player.DifficultyLevel()));
            ruleDescriptionPopupControl->Initialize(player.DifficultyLevel(),
                                                    rule.CreateExample(true).ToString(true));
        }
        return;
    }
    // This card pays nothing and leaves paidEntries as it is; it shows the status of the present
    // level beside that of the next.
    if (head == UserCode) {
        if (achievementsPanel) achievementsPanel->ShowPanel(AchievementPanelType::UserLevel);
        if (userLevelPopupControl) {
            userLevelPopupControl->Initialize(spriteManager->GetStatus(player.UserLevel()),
                                              spriteManager->GetStatus(player.UserLevel() + 1));
        }
        return;
    }
    if (head < 0 || head >= AchievementData::Count) return;
    const int points = AwardPoints(head);
    // A card filled again (the animation may call twice), or paid when the game went away, pays once.
    if (paidEntries == 0) {
        paidEntries = 1;
        H::Event_OnScoreSchanged(points);
    }
    if (achievementsPanel) achievementsPanel->ShowPanel(AchievementPanelType::Achievement);
    if (achievementPopupControl) achievementPopupControl->Show(head, *spriteManager, -1, points);
}

// With lastUsedDifficulty 3 and a rise to 4 waiting, awards are still priced with row 3 of the
// rules. Row 4 counts once the difficulty card has closed and cleared the flag.
int PlaySinglePlayer::AwardPoints(int award) const {
    // At the level the answer was given on: before a change it made that is not yet taken.
    const int row = difficultyHasBeenChanged ? lastUsedDifficulty : PlayerData::Data->DifficultyLevel();
    const int ruleDifficulty = RuleData::Data().at(static_cast<std::size_t>(row)).Difficulty();
    return MedalScore::GetMedalScore(AchievementData::Data()[static_cast<std::size_t>(award)].Level,
                                     ruleDifficulty);
}

// Pays for the cards not yet shown without removing them. With three awards queued and the first
// on screen, paidEntries is 1: the second and third pay here and the count becomes 3. Closing the
// first lowers it to 2, so the next head finds it above 0 and does not pay again.
void PlaySinglePlayer::PayWaitingCards() {
    std::size_t position = 0;
    for (const int entry : achievementQueue) {
        if (position++ < paidEntries) continue;
        if (entry >= 0 && entry < AchievementData::Count) H::Event_OnScoreSchanged(AwardPoints(entry));
    }
    paidEntries = achievementQueue.size();
}

void PlaySinglePlayer::UI_CloseAchievement() {
    // Only the card on screen closes: while one card goes and the next is filled, a second tap or back
    // key would close a card never seen, and the screen would be left behind the queue.
    if (achievementQueue.empty() || !headShown || !ScreenShown()) return;
    const int closed = achievementQueue.front();
    // Closing this card is what takes the new level over; until then AwardPoints prices by the old
    // one.
    if (closed == DifficultyCode) {
        lastUsedDifficulty = PlayerData::Data->DifficultyLevel();
        difficultyHasBeenChanged = false;
        difficultyHasBeenIncreased = false;
    }
    achievementQueue.pop_front();
    headShown = false;
    // The count follows the front of the queue, so it drops with the entry removed. It can be 0
    // here, since level and difficulty cards do not raise it when shown.
    if (paidEntries > 0) --paidEntries;
    if (!achievementQueue.empty()) {
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Achieve();
        return;
    }
    // The mode stays on the award screen while Event_PuzzleSolved runs, so a queue that follows is
    // filled through the animation and not directly by ShowQueue.
    if (puzzleIsSolved) {
        if (!puzzleAchievementsHandled) {
            puzzleAchievementsHandled = true;
            H::Event_PuzzleSolved();
            return;
        }
        // The flag is tested first because CheckUserDifficultyLevels has effects of its own: it
        // clears the queue and may raise Event_UserLevelChanged. It is reset at the end of the
        // chain, ready for the next one.
        if (userLevelChangedHandled || !CheckUserDifficultyLevels()) {
            userLevelChangedHandled = false;
            EndPicture();
            return;
        }
        userLevelChangedHandled = true;
        if (menuAnimatorHelper) menuAnimatorHelper->Play_Achieve();
        return;
    }
    if (userLevelChangedHandled || !CheckUserDifficultyLevels()) {
        // Cleared before the events, so their handlers already see the answer as finished.
        processingUserAnswer = false;
        userLevelChangedHandled = false;
        H::Event_UnBlockUI();
        H::Event_ExampleComplete();
        Enter(SinglePlayerScreens::Of(SinglePlayerMenuModeType::Playing));
        return;
    }
    userLevelChangedHandled = true;
    if (menuAnimatorHelper) menuAnimatorHelper->Play_Achieve();
}

void PlaySinglePlayer::UpdateGameStats() {
    const ImageModel& image = PlayerData::Data->CurrentPuzzle();
    if (puzzleOpenedPreview)
        ImageExtension::CenterSprite(*puzzleOpenedPreview, spriteManager->GetImage(image, true), false);
    if (endGameStatistics) {
        endGameStatistics->TotalCount(image.TotalCount);
        endGameStatistics->CorrectCount(image.CorrectCount);
        endGameStatistics->AchievmenetCount(image.AchievementCount);
        endGameStatistics->ScoreCount(image.ScoreCount);
        endGameStatistics->TimePlayed(image.PlayedTime);
    }
}

// The results are read before Event_EndGame, so the screen shows the picture's figures as they
// stood before its handlers ran.
void PlaySinglePlayer::EndPicture() {
    UpdateGameStats();
    H::Event_EndGame();
    Enter(SinglePlayerScreens::Of(SinglePlayerMenuModeType::GameOver));
}

} // namespace zk
