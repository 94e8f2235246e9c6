#pragma once
// The driver of the single-player scene: one picture game on the current picture. It sets the game up
// from the profile, takes the answer taps, walks the chain of award, level-up and difficulty-up popups
// after each answer before play goes on, ends the picture with its results, and handles the timeout
// popup, the pause menu, the player card, the two help popups, the back key and leaving the scene.
// Everything else of an answer happens in the components that follow the hub (presenter, puzzle,
// widgets, profile, award tracker). Its animator is driven through SinglePlayerMenuHelper on its object.
#include <list>
#include <memory>

#include "awards/views/sprite_manager.h"
#include "core/text/localized_string.h"
#include "platform/scene/behaviour.h"
#include "play/single/single_player_menu_helper.h"

namespace zk {

class AchievementManager;
class ScoreControl;
class CounterControl;
class ExampleControl;
class TimerControl;
class WaitablePanelControl;
class AchievementControl;
class UserStatusLevelControl;
class RuleDescriptionControl;
class UserCardControl;
class HelpPopupControl;
class EndGameStatControl;
class PuzzleControl;
namespace platform {
class Image;
}

class PlaySinglePlayer : public platform::Behaviour {
public:
    PlaySinglePlayer();

    // ----- scene data
    AchievementManager* achievementManager = nullptr;
    PuzzleControl* puzzleControl = nullptr;
    ScoreControl* scoreControl = nullptr;
    CounterControl* correctCountControl = nullptr;
    CounterControl* incorrectCountControl = nullptr;
    ExampleControl* exampleControl = nullptr;
    TimerControl* timerControl = nullptr;
    WaitablePanelControl* achievementsPanel = nullptr;
    AchievementControl* achievementPopupControl = nullptr;
    UserStatusLevelControl* userLevelPopupControl = nullptr;
    RuleDescriptionControl* ruleDescriptionPopupControl = nullptr;
    UserCardControl* userCardControl = nullptr;
    HelpPopupControl* helpPopupControl = nullptr;
    platform::Image* puzzleOpenedPreview = nullptr;
    EndGameStatControl* endGameStatistics = nullptr;

    // ----- the scene's buttons. Each acts only in the modes whose screen shows it: a second tap while its
    // popup is closing does nothing.
    void UI_OptionPressed(int index);
    void UI_CloseAchievement();
    void UI_Pause();
    void UI_Continue();
    void UI_MenuBack();
    void UI_Play();
    void UI_UserCard();
    void UI_ShowHelpPopup(int popupIndex);
    void UI_ContinueUnsolved();
    void UI_CancelUnsolved();
    void UI_BackToMainMenu();
    void UI_CreateNewGame();

    // ----- animation events
    void EndUnsolvedExample();
    void PrepareNextAchievementPopup();

    // ----- hub handlers
    void OnTimerStopped(double seconds);
    void OnExampleUnsolved(double seconds);
    void OnGameDifficultyChanged(int newDifficulty);
    void OnNoAchievementsReached();
    void OnAchievementReached(const std::vector<int>& indexes);
    void OnPuzzleEmpty() { puzzleIsSolved = true; }
    // The game is closed or sent away (the profile is written next): the answer in progress is finished,
    // a timeout on screen is booked, and the award cards still to come pay their points.
    void OnBeforeInterruption();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    SinglePlayerMenuModeType Mode() const { return menuMode; }
    const std::list<int>& Queue() const { return achievementQueue; }
    bool ProcessingUserAnswer() const { return processingUserAnswer; }

private:
    bool In(std::initializer_list<SinglePlayerMenuModeType> modes) const;
    // The mode of a row, and its trigger.
    void Enter(const SinglePlayerScreen& screen);
    // The screen of the mode is up: the animator has taken the mode's trigger and its state flag is set.
    bool ScreenShown() const;
    bool CheckUserDifficultyLevels();
    void ShowQueue(std::list<int> queue);
    void SetupAchievmentPopup();
    int AwardPoints(int award) const;
    void PayWaitingCards();
    void EndPicture();
    void UpdateGameStats();
    void ContinuePlay(bool fromUnsolved);
    void PlayOn();
    void StopPlay();
    void Subscribe(bool on);

    SinglePlayerMenuModeType menuMode = SinglePlayerMenuModeType::Playing;
    SinglePlayerMenuHelper* menuAnimatorHelper = nullptr;
    std::unique_ptr<SpriteManager> spriteManager;
    bool userLevelChangedHandled = false;
    bool unsolvedPopupClosed = false;
    double lastUnsolvedTime = -1;
    bool processingUserAnswer = false;
    bool puzzleIsSolved = false;
    std::list<int> achievementQueue;
    bool headShown = false;      // the card shows the head of the queue
    std::size_t paidEntries = 0; // the entries at the front of the queue whose points have been raised
    bool unsolvedBooked = false; // the timeout on screen is booked already; its award check is to come
    bool puzzleAchievementsHandled = false;
    int lastUsedDifficulty = 0;
    bool difficultyHasBeenChanged = false;
    bool difficultyHasBeenIncreased = false;
    bool subscribed = false;
    LocalizedString headerCorrectAnswers, msgCorrectAnswers, headerIncorrectAnswers, msgIncorrectAnswers;
};

} // namespace zk
