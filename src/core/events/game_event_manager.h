/*
 * Holds one static event for each step of play, with a raise operation beside it that passes its
 * arguments straight on. A raise runs the handlers one after another on the caller's thread and
 * returns when the last is done, so the caller continues with their effects in place. The events
 * keep no record of past raises: a handler subscribed later hears only the next one. A new event
 * needs its declaration, its handler type, its raise operation and a line in ClearAll.
 */
#pragma once
// The hub through which the game's parts announce the steps of play and follow them. Raisers and handlers
// don't know each other; only what a part owns or looks up itself is called directly.
//
// A behaviour subscribes in OnEnable and removes the same handlers in OnDisable:
//     GameEventManager::OnExampleSolving.Subscribe(this, &PlayerData::OnEvent_ExampleSolving);
//     GameEventManager::OnExampleSolving.Unsubscribe(this, &PlayerData::OnEvent_ExampleSolving);
// The profile subscribes first of all, so its handlers run before those of any scene.
//
// The lists live for the whole run; ClearAll is for the owner of a run when it ends (and for tests).
#include "core/events/event.h"
#include "core/models/game_type.h"
#include "core/models/network_match.h"

#include <cstdint>
#include <vector>

namespace zk {

// Subscribing during a raise takes effect from the next raise of that event. A handler removed
// during a raise is still called if its turn has not come, so its receiver must stay alive until
// the raise returns.
class GameEventManager {
public:
    // All members are static, so an object would hold nothing; the events are reached through the
    // class name.
    GameEventManager() = delete;

    // The events, in declaration order.
    static inline Event<int> OnLocaleSelected;
    // An event without arguments tells only that something happened; a handler that needs more
    // must read it elsewhere.
    static inline Event<> OnSoundOff;
    static inline Event<> OnSoundOn;
    // The hub doesn't check the order of these steps: a pause can be raised without a start, and
    // handlers must cope with it. A handler subscribed twice runs twice, and one Unsubscribe takes
    // away only one of the two.
    static inline Event<> OnStartGame;
    static inline Event<> OnResumeGame;
    static inline Event<> OnPauseGame;
    static inline Event<> OnLeaveGame;
    static inline Event<> OnEndGame;
    // Place first, then count. Both are int, so swapped arguments would compile without a word.
    static inline Event<int, int> OnNetworkEndGame;
    // Block and unblock are separate events and nothing here counts them; a handler that must
    // support nested blocks has to keep its own count.
    static inline Event<> OnBlockUI;
    static inline Event<> OnUnBlockUI;
    // The index of the option, then the seconds.
    static inline Event<int, double> OnOptionPressed;
    // Has the same argument types as OnExampleSolving, so a handler put on the wrong one of the
    // two compiles and is simply called at another step.
    static inline Event<AnswerResultType, double> OnExampleProcess;
    static inline Event<> OnExampleFx;
    static inline Event<> OnExampleFxComplete;
    // A separate event from OnExampleUnsolvedAndCancelled: raising one doesn't raise the other, so
    // a handler that cares for both must subscribe to both.
    static inline Event<double> OnExampleUnsolved;
    static inline Event<double> OnExampleUnsolvedAndCancelled;
    static inline Event<AnswerResultType, double> OnExampleSolving;
    static inline Event<> OnExampleComplete;
    // The number is in seconds, while the double of OnScoreChanged is a score; the type alone
    // doesn't tell them apart.
    static inline Event<double> OnTimerStopped;
    static inline Event<> OnPuzzleEmpty;
    static inline Event<> OnPuzzleSolved;
    static inline Event<> OnTutorialTooLong;
    static inline Event<> OnTutorialContinue;
    static inline Event<> OnUserLevelChanged;
    static inline Event<int> OnGameDifficultyChanged;
    static inline Event<bool> OnGameDifficultyStatistics;
    // Carries no list; it is an event of its own, not an OnAchievementReached with an empty
    // vector.
    static inline Event<> OnNoAchievementsReached;
    // The vector is passed by reference to the raiser's own. A handler that needs it after
    // returning must copy it.
    static inline Event<const std::vector<int>&> OnAchievementReached;
    static inline Event<double> OnScoreChanged;
    static inline Event<CreateMatchResult> OnMatchCreate;
    static inline Event<JoinMatchResult> OnMatchJoin;
    static inline Event<ReJoinMatchResult> OnMatchReJoin;
    // Seconds first, then the number of players in the match.
    static inline Event<int, int> OnMatchCountdown;
    // Players, difficulty and seed, in that order. The seed bytes are the raiser's and may be gone
    // after the raise, so they are to be copied if kept.
    static inline Event<int, int, const std::vector<std::uint8_t>&> OnMatchStart;
    static inline Event<> OnMatchPlayerIntroduced;
    static inline Event<const NetworkMatchPlayerModel&> OnMatchPlayerInfo;
    static inline Event<bool> OnMatchPlayerReady;
    static inline Event<> OnMatchIsHosted;
    // Carries a player id, whereas OnMatchPlayerRemoved carries a reason; both are plain int, so
    // one must not be read as the other.
    static inline Event<int> OnMatchRemovePlayer;
    static inline Event<int> OnMatchPlayerRemoved;
    // The flag comes before the code. bool and int convert into each other, so the compiler
    // accepts them the wrong way round.
    static inline Event<bool, int> OnNetworkError;

    // Handler types, one an event, named after it without its On.
    using LocaleSelected = decltype(OnLocaleSelected)::Handler;
    using SoundOff = decltype(OnSoundOff)::Handler;
    using SoundOn = decltype(OnSoundOn)::Handler;
    using StartGame = decltype(OnStartGame)::Handler;
    using ResumeGame = decltype(OnResumeGame)::Handler;
    using PauseGame = decltype(OnPauseGame)::Handler;
    using LeaveGame = decltype(OnLeaveGame)::Handler;
    using EndGame = decltype(OnEndGame)::Handler;
    using NetworkEndGame = decltype(OnNetworkEndGame)::Handler;
    using BlockUI = decltype(OnBlockUI)::Handler;
    using UnBlockUI = decltype(OnUnBlockUI)::Handler;
    using OptionPressed = decltype(OnOptionPressed)::Handler;
    using ExampleProcess = decltype(OnExampleProcess)::Handler;
    using ExampleFx = decltype(OnExampleFx)::Handler;
    using ExampleFxComplete = decltype(OnExampleFxComplete)::Handler;
    using ExampleUnsolved = decltype(OnExampleUnsolved)::Handler;
    using ExampleUnsolvedAndCancelled = decltype(OnExampleUnsolvedAndCancelled)::Handler;
    using ExampleSolving = decltype(OnExampleSolving)::Handler;
    using ExampleComplete = decltype(OnExampleComplete)::Handler;
    using TimerStopped = decltype(OnTimerStopped)::Handler;
    using PuzzleEmpty = decltype(OnPuzzleEmpty)::Handler;
    using PuzzleSolved = decltype(OnPuzzleSolved)::Handler;
    using TutorialTooLong = decltype(OnTutorialTooLong)::Handler;
    using TutorialContinue = decltype(OnTutorialContinue)::Handler;
    using UserLevelChanged = decltype(OnUserLevelChanged)::Handler;
    using GameDifficultyChanged = decltype(OnGameDifficultyChanged)::Handler;
    using GameDifficultyStatistics = decltype(OnGameDifficultyStatistics)::Handler;
    using NoAchievementsReached = decltype(OnNoAchievementsReached)::Handler;
    using AchievementReached = decltype(OnAchievementReached)::Handler;
    using ScoreChanged = decltype(OnScoreChanged)::Handler;
    using MatchCreate = decltype(OnMatchCreate)::Handler;
    using MatchJoin = decltype(OnMatchJoin)::Handler;
    using MatchReJoin = decltype(OnMatchReJoin)::Handler;
    using MatchCountdown = decltype(OnMatchCountdown)::Handler;
    using MatchStart = decltype(OnMatchStart)::Handler;
    using MatchPlayerIntroduced = decltype(OnMatchPlayerIntroduced)::Handler;
    using MatchPlayerInfo = decltype(OnMatchPlayerInfo)::Handler;
    using MatchPlayerReady = decltype(OnMatchPlayerReady)::Handler;
    using MatchIsHosted = decltype(OnMatchIsHosted)::Handler;
    using MatchRemovePlayer = decltype(OnMatchRemovePlayer)::Handler;
    using MatchPlayerRemoved = decltype(OnMatchPlayerRemoved)::Handler;
    using NetworkError = decltype(OnNetworkError)::Handler;

    // Raise operations.
    static void Event_OnLocaleSelected(int localeId) { OnLocaleSelected.Raise(localeId); }
    static void Event_OnSoundOff() { OnSoundOff.Raise(); }
    static void Event_OnSoundOn() { OnSoundOn.Raise(); }
    // With no handler subscribed a raise does nothing. An exception from a handler comes out here,
    // and the handlers after it are not called.
    static void Event_StartGame() { OnStartGame.Raise(); }
    static void Event_ResumeGame() { OnResumeGame.Raise(); }
    static void Event_PauseGame() { OnPauseGame.Raise(); }
    static void Event_LeaveGame() { OnLeaveGame.Raise(); }
    static void Event_EndGame() { OnEndGame.Raise(); }
    static void Event_NetworkEndGame(int place, int count) { OnNetworkEndGame.Raise(place, count); }
    static void Event_BlockUI() { OnBlockUI.Raise(); }
    static void Event_UnBlockUI() { OnUnBlockUI.Raise(); }
    static void Event_OptionPressed(int index, double seconds) { OnOptionPressed.Raise(index, seconds); }
    // Values such as these are copied for each handler, so one that changes its argument doesn't
    // affect the next.
    static void Event_ExampleProcess(AnswerResultType result, double seconds) {
        OnExampleProcess.Raise(result, seconds);
    }
    static void Event_ExampleFx() { OnExampleFx.Raise(); }
    static void Event_ExampleFxComplete() { OnExampleFxComplete.Raise(); }
    static void Event_ExampleUnsolved(double seconds) { OnExampleUnsolved.Raise(seconds); }
    static void Event_ExampleUnsolvedAndCancelled(double seconds) {
        OnExampleUnsolvedAndCancelled.Raise(seconds);
    }
    // A handler may raise another event from inside this one; that inner raise finishes completely
    // before the next handler here is called.
    static void Event_ExampleSolving(AnswerResultType result, double seconds) {
        OnExampleSolving.Raise(result, seconds);
    }
    static void Event_ExampleComplete() { OnExampleComplete.Raise(); }
    static void Event_TimerStopped(double seconds) { OnTimerStopped.Raise(seconds); }
    static void Event_PuzzleEmpty() { OnPuzzleEmpty.Raise(); }
    static void Event_PuzzleSolved() { OnPuzzleSolved.Raise(); }
    static void Event_TutorialTooLong() { OnTutorialTooLong.Raise(); }
    static void Event_TutorialContinue() { OnTutorialContinue.Raise(); }
    static void Event_UserLevelChanged() { OnUserLevelChanged.Raise(); }
    static void Event_GameDifficultyChanged(int newDifficulty) {
        OnGameDifficultyChanged.Raise(newDifficulty);
    }
    static void Event_GameDifficultyStatistics(bool correct) { OnGameDifficultyStatistics.Raise(correct); }
    static void Event_NoAchievementsReached() { OnNoAchievementsReached.Raise(); }
    // The caller must leave the vector unchanged until this returns: every handler reads the same
    // one, and a change made by one handler's work would reach those after it.
    static void Event_AchievementReached(const std::vector<int>& currentAchievments) {
        OnAchievementReached.Raise(currentAchievments);
    }
    static void Event_OnScoreSchanged(double score) { OnScoreChanged.Raise(score); }
    // Nothing here moves a call to another thread. If a match event is raised from a network
    // thread, its handlers run on that thread.
    static void Event_OnMatchCreate(CreateMatchResult result) { OnMatchCreate.Raise(result); }
    static void Event_OnMatchJoin(JoinMatchResult result) { OnMatchJoin.Raise(result); }
    static void Event_OnMatchReJoin(ReJoinMatchResult result) { OnMatchReJoin.Raise(result); }
    static void Event_OnMatchCountdown(int seconds, int matchPlayersCount) {
        OnMatchCountdown.Raise(seconds, matchPlayersCount);
    }
    static void Event_OnMatchStart(int players, int difficulty, const std::vector<std::uint8_t>& seed) {
        OnMatchStart.Raise(players, difficulty, seed);
    }
    static void Event_OnMatchPlayerIntroduced() { OnMatchPlayerIntroduced.Raise(); }
    // No copy of the player is made on the way to the handlers, so the model must outlive the
    // call.
    static void Event_OnMatchPlayerInfo(const NetworkMatchPlayerModel& player) {
        OnMatchPlayerInfo.Raise(player);
    }
    static void Event_OnMatchPlayerReady(bool state) { OnMatchPlayerReady.Raise(state); }
    static void Event_OnMatchIsHosted() { OnMatchIsHosted.Raise(); }
    static void Event_OnMatchRemovePlayer(int playerId) { OnMatchRemovePlayer.Raise(playerId); }
    static void Event_OnMatchPlayerRemoved(int reason) { OnMatchPlayerRemoved.Raise(reason); }
    static void Event_NetworkError(bool errorSide, int errorCode) {
        OnNetworkError.Raise(errorSide, errorCode);
    }

    // Drops every handler of every event: for the owner of a run when it ends.
    static void ClearAll() {
        // Each event is cleared by name, so one left out of this list would keep its handlers, and
        // the pointers to their receivers, into the next run. The events are emptied one by one,
        // not as a whole: a handler subscribed meanwhile to an event already cleared stays. A
        // raise in progress still finishes with the list it began with, so receivers may only be
        // destroyed after it has returned.
        OnLocaleSelected.Clear();
        OnSoundOff.Clear();
        OnSoundOn.Clear();
        OnStartGame.Clear();
        OnResumeGame.Clear();
        OnPauseGame.Clear();
        OnLeaveGame.Clear();
        OnEndGame.Clear();
        OnNetworkEndGame.Clear();
        OnBlockUI.Clear();
        OnUnBlockUI.Clear();
        OnOptionPressed.Clear();
        OnExampleProcess.Clear();
        OnExampleFx.Clear();
        OnExampleFxComplete.Clear();
        OnExampleUnsolved.Clear();
        OnExampleUnsolvedAndCancelled.Clear();
        OnExampleSolving.Clear();
        OnExampleComplete.Clear();
        OnTimerStopped.Clear();
        OnPuzzleEmpty.Clear();
        OnPuzzleSolved.Clear();
        OnTutorialTooLong.Clear();
        OnTutorialContinue.Clear();
        OnUserLevelChanged.Clear();
        OnGameDifficultyChanged.Clear();
        OnGameDifficultyStatistics.Clear();
        OnNoAchievementsReached.Clear();
        OnAchievementReached.Clear();
        OnScoreChanged.Clear();
        OnMatchCreate.Clear();
        OnMatchJoin.Clear();
        OnMatchReJoin.Clear();
        OnMatchCountdown.Clear();
        OnMatchStart.Clear();
        OnMatchPlayerIntroduced.Clear();
        OnMatchPlayerInfo.Clear();
        OnMatchPlayerReady.Clear();
        OnMatchIsHosted.Clear();
        OnMatchRemovePlayer.Clear();
        OnMatchPlayerRemoved.Clear();
        OnNetworkError.Clear();
    }
};

} // namespace zk
