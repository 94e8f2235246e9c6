#pragma once
// Decides which awards the player earns. The scene's driver prepares it for each game with Initialize; from
// then on it follows the hub: every judged single-player answer, the answer countdown running out, a
// completed picture, and the end of a match. Every check ends with exactly one hub event: AchievementReached
// with the entries reached, or NoAchievementsReached.
//
// The entries of AchievementReached are award indexes in check order, then 83 when every other award is
// now reached. After a match whose place earns place points the result begins with the pair -count, -place
// (a result of only that pair is still AchievementReached).
//
// The profile handles the same events first, so the checks read counters that already include the current
// answer; the exact-equality tests rely on that.
#include "core/models/example_per_minute_model.h"
#include "core/models/game_type.h"
#include "platform/scene/behaviour.h"

#include <map>
#include <vector>

namespace zk {

class AchievementManager : public platform::Behaviour {
public:
    // Earlier days of statistics needed before the personal-best award is tested.
    static constexpr int BEST_MIN_DAYS = 7;

    // Prepares one game: the single-player driver with the awards of the resume ticket, if any; the
    // multiplayer driver when its scene starts and at every match start.
    void Initialize(GameType gameType, std::vector<int> sessionAchievementsReached = {});

    void OnEnable() override;
    void OnDisable() override;

    // Hub handlers; each returns at once in the other mode.
    void OnEvent_TimerStopped(double seconds);
    void OnEvent_ExampleSolving(AnswerResultType result, double seconds);
    void OnEvent_PuzzleComplete();
    void OnEvent_NetworkGameOver(int place, int count);

private:
    void Event_End(std::vector<int> achievedNow);
    void InitializeSinglePlayer(std::vector<int> sessionAchievementsReached);
    void InitializeMultiplayer();
    void RemoveCandidate(int index);

    bool singlePlayerAchievements = true;
    int correctInRow = 0;
    std::vector<ExamplePerMinuteModel> correctPerMinute; // open one-minute windows, oldest first
    int correctPerMinuteCount = -1;                      // what the windows reported on this answer; -1 none
    int minSecondsAchievementIndex = -1;
    bool shouldCalculateBestCount = false;
    int maxDayCount = 0;                // best correct count of any earlier day
    std::map<int, int> lastNdaysCounts; // per N-day-sum candidate: correct answers of its earlier days
    int puzzleOpenCount = 0;            // pictures solved when the game was prepared
    int networkWinCount = 0;            // matches won on earlier days
    std::vector<int> exampleAchievementList;
    std::vector<int> puzzleAchievementList;
    std::vector<int> networkAchievmentList;
    std::vector<int> all;                     // awards reached so far, for the all-awards award
    std::vector<int> lastSessionAchievements; // reached earlier in the game being resumed
};

} // namespace zk
