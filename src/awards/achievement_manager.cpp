/*
 * Watches game events and decides which awards have just been reached. Initialize picks
 * single-player or multiplayer mode, filters the award table into candidate lists of indexes and
 * works out the totals of earlier days once. The event handlers then combine those with today's
 * running counts and test the candidates; a handler of the other mode returns at once. The results
 * go through Event_End, which raises either the reached or the nothing-reached event. Award rows
 * are only read here, so their Done flags and dates have to be up to date before Initialize runs.
 */
#include "awards/achievement_manager.h"

#include "awards/achievement_data.h"
#include "awards/awards_profile.h"
#include "awards/multiplayer_score_data.h"
#include "core/events/game_event_manager.h"
#include "core/helpers/misc_extensions.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace zk {
namespace {

using Ck = AchievementCheckType;
using Rs = AchievementRestrictionType;

constexpr int StreakDayMinimum = 50; // correct answers that make a day count toward a streak

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A renewable row stays a candidate after it is reached; other rows drop out once Done is set.
bool Reachable(const AchievementModel& row) { return row.Renewal || !row.Done; }

// The candidate lists hold indexes, and the row is looked up in the current table on each call.
// The index must be 0 to 83: the negative marks that the multiplayer handler puts in its result
// are not rows.
AchievementModel& Row(int index) { return AchievementData::Data()[static_cast<std::size_t>(index)]; }

AwardsProfile& Profile() { return AwardsProfile::Current(); }
std::vector<StatisticsModel>& Stats() { return Profile().Stats(); }
StatisticsModel& Today() { return Profile().Today(); }
// Dates compare by their local calendar day.
bool IsTodayDate(platform::LocalTicks localTicks) {
    return DayOf(localTicks) == DayOf(platform::Clock::LocalNow());
}

} // namespace

// Subscriptions are tied to this object, so OnDisable has to run before it goes away.
void AchievementManager::OnEnable() {
    GameEventManager::OnTimerStopped.Subscribe(this, &AchievementManager::OnEvent_TimerStopped);
    GameEventManager::OnExampleSolving.Subscribe(this, &AchievementManager::OnEvent_ExampleSolving);
    GameEventManager::OnPuzzleSolved.Subscribe(this, &AchievementManager::OnEvent_PuzzleComplete);
    GameEventManager::OnNetworkEndGame.Subscribe(this, &AchievementManager::OnEvent_NetworkGameOver);
}

void AchievementManager::OnDisable() {
    GameEventManager::OnTimerStopped.Unsubscribe(this, &AchievementManager::OnEvent_TimerStopped);
    GameEventManager::OnExampleSolving.Unsubscribe(this, &AchievementManager::OnEvent_ExampleSolving);
    GameEventManager::OnPuzzleSolved.Unsubscribe(this, &AchievementManager::OnEvent_PuzzleComplete);
    GameEventManager::OnNetworkEndGame.Unsubscribe(this, &AchievementManager::OnEvent_NetworkGameOver);
}

void AchievementManager::Initialize(GameType gameType, std::vector<int> sessionAchievementsReached) {
    singlePlayerAchievements = gameType == GameType::Singleplayer;
    if (singlePlayerAchievements) {
        InitializeSinglePlayer(std::move(sessionAchievementsReached));
    } else {
        InitializeMultiplayer();
    }
    // Starts from the awards already done; Event_End adds new ones during the game, and the size
    // then tells when just the last award is missing.
    all.clear();
    for (const AchievementModel& row : AchievementData::Data()) {
        if (row.Done) all.push_back(row.Index);
    }
}

void AchievementManager::InitializeSinglePlayer(std::vector<int> sessionAchievementsReached) {
    const auto& table = AchievementData::Data();
    auto single = [](const AchievementModel& row) { return row.GameType == GameType::Singleplayer; };

    exampleAchievementList.clear();
    for (const AchievementModel& row : table) {
        const bool perGame = row.RestrictionType == Rs::None || row.RestrictionType == Rs::PlaySession;
        const bool picture = row.CheckType == Ck::Puzzle || row.CheckType == Ck::PuzzleError;
        if (single(row) && Reachable(row) && perGame && !picture) exampleAchievementList.push_back(row.Index);
    }
    // Once-a-day awards come back every day, whatever their renewal.
    for (const AchievementModel& row : table) {
        const bool daily = row.RestrictionType == Rs::Today || row.RestrictionType == Rs::Day;
        if (single(row) && daily && !IsTodayDate(row.LastRestrictionDate))
            exampleAchievementList.push_back(row.Index);
    }

    // First time award in the table. Together with the award just reached it bounds the range
    // removed after a fast answer, so the time rows must stand side by side, from the slowest
    // limit to the fastest.
    minSecondsAchievementIndex = -1;
    for (const AchievementModel& row : table) {
        if (single(row) && row.CheckType == Ck::ExampleInSeconds) {
            minSecondsAchievementIndex = row.Index;
            break;
        }
    }

    const auto& stats = Stats();
    const int rows = static_cast<int>(stats.size());

    // Day streak: the earlier days in a row with enough correct answers decide the one streak row that
    // today can complete.
    const AchievementModel* lastStreakRow = nullptr;
    bool streakReachedToday = false;
    for (const AchievementModel& row : table) {
        if (!single(row) || row.RestrictionType != Rs::RowDays) continue;
        lastStreakRow = &row;
        if (IsTodayDate(row.LastRestrictionDate)) streakReachedToday = true;
    }
    // One streak award a day at most, and a streak needs at least one earlier day. The last streak
    // row in the table must be the longest, because its length limits how many days are looked at.
    if (lastStreakRow && !streakReachedToday && rows > 1) {
        // The streak's longest reach, today last: walked back from the day before.
        const auto reach = MiscExtensions::TakeLast(stats, lastStreakRow->RestrictionCount);
        int days = 0;
        // The newest entry is today's and is skipped, as today is still being played. The empty
        // test keeps std::next from stepping past the end.
        for (auto day = reach.empty() ? reach.rend() : std::next(reach.rbegin()); day != reach.rend();
             ++day) {
            if (day->CorrectCount < StreakDayMinimum) break;
            ++days;
        }
        // With earlier days of 20, 70 and 55 correct answers, days is 2, so the row for 3 days
        // becomes the candidate. When no row has exactly that length, none is added.
        for (const AchievementModel& row : table) {
            if (single(row) && row.RestrictionType == Rs::RowDays && row.RestrictionCount == days + 1) {
                exampleAchievementList.push_back(row.Index);
                break;
            }
        }
    }

    // Sums over the last N days, today included: the earlier days' part is fixed for the game.
    lastNdaysCounts.clear();
    for (const AchievementModel& row : table) {
        if (!single(row) || row.RestrictionType != Rs::CalendarDays || IsTodayDate(row.LastRestrictionDate))
            continue;
        int sum = 0;
        for (const auto& day : MiscExtensions::TakeLast(stats, row.RestrictionCount))
            sum += day.CorrectCount;
        // Today's part is taken out because the answer check adds the live count back. If the last
        // three days hold 40, 60 and 25, the last being today, 100 is stored, and a limit of 130
        // is met when today reaches 30.
        lastNdaysCounts[row.Index] = sum - Today().CorrectCount;
        exampleAchievementList.push_back(row.Index);
    }

    // Today's own entry must not count as a day to beat, so one more entry is required when the
    // statistics already contain it.
    shouldCalculateBestCount = rows >= (Profile().IsToday() ? BEST_MIN_DAYS + 1 : BEST_MIN_DAYS);
    maxDayCount = 0;
    if (shouldCalculateBestCount) {
        for (const StatisticsModel& day : stats) {
            if (!IsTodayDate(day.Since)) maxDayCount = std::max(maxDayCount, day.CorrectCount);
        }
    }

    puzzleAchievementList.clear();
    for (const AchievementModel& row : table) {
        const bool picture =
            row.CheckType == Ck::Puzzle || row.CheckType == Ck::PuzzleError || row.CheckType == Ck::Category;
        if (single(row) && Reachable(row) && picture) puzzleAchievementList.push_back(row.Index);
    }

    puzzleOpenCount = 0;
    for (const ImageModel& image : Profile().Images()) {
        if (image.Solved) ++puzzleOpenCount;
    }

    lastSessionAchievements = std::move(sessionAchievementsReached);
}

void AchievementManager::InitializeMultiplayer() {
    networkAchievmentList.clear();
    for (const AchievementModel& row : AchievementData::Data()) {
        if (row.GameType == GameType::Multiplayer && Reachable(row))
            networkAchievmentList.push_back(row.Index);
    }
    int wins = 0;
    for (const StatisticsModel& day : Stats())
        wins += day.NetworkWinsCount;
    networkWinCount = wins - Today().NetworkWinsCount;
}

// Drops the open one-minute windows, so answers before and after a stop are never counted
// together. The run of correct answers in a row is kept.
void AchievementManager::OnEvent_TimerStopped(double /*seconds*/) {
    if (!singlePlayerAchievements) return;
    correctPerMinute.clear();
    correctPerMinuteCount = -1;
}

void AchievementManager::OnEvent_ExampleSolving(AnswerResultType result, double seconds) {
    if (!singlePlayerAchievements) return;
    const bool correct = result == AnswerResultType::Correct;
    correctInRow = correct ? correctInRow + 1 : 0;
    correctPerMinuteCount = -1;

    // One-minute windows: one opens at every correct answer; a window that has run past 60 seconds reports
    // the correct answers it saw and goes.
    bool closed = false;
    for (ExamplePerMinuteModel& window : correctPerMinute) {
        window.TotalTime += seconds;
        if (window.TotalTime > 60.0) {
            closed = true;
        } else if (correct) {
            ++window.TotalCount;
        }
    }
    // Windows are stored in opening order, so the front one has run longest and holds the highest
    // count of those closing now. The answer that takes a window past 60 seconds is not counted in
    // it: correct answers at 20 seconds each give 3, reported on the fourth.
    if (closed) {
        correctPerMinuteCount = correctPerMinute.front().TotalCount;
        std::erase_if(correctPerMinute, [](const ExamplePerMinuteModel& w) { return w.TotalTime > 60.0; });
    }
    // Opened after the loop, otherwise this answer would be counted twice in its own window.
    if (correct) correctPerMinute.push_back({1, seconds});

    // The limits below are compared with the counts as they stand, without adding one, so the
    // profile must have recorded this answer before the event is raised.
    const StatisticsModel& today = Today();
    std::vector<int> reached;
    int timeAward = -1;
    int perMinuteAward = -1;
    for (int index : exampleAchievementList) {
        if (Contains(lastSessionAchievements, index)) continue;
        const AchievementModel& row = Row(index);
        bool hit = false;
        switch (row.CheckType) {
        case Ck::Example:
            if (row.RestrictionType == Rs::CalendarDays) {
                hit = lastNdaysCounts[index] + today.CorrectCount >= row.CheckCount;
            } else if (row.RestrictionType == Rs::RowDays) {
                hit = today.CorrectCount >= row.CheckCount;
            } else if (row.RestrictionType == Rs::None) {
                hit = Profile().TotalCorrectCount() == row.CheckCount;
            }
            break;
        case Ck::ExampleInRow:
            hit = correctInRow == row.CheckCount;
            break;
        case Ck::ExampleInSeconds:
            if (correct && seconds <= row.CheckCount) timeAward = index; // the hardest qualifying row wins
            break;
        case Ck::ExamplePerMinute:
            // The count is -1 unless a window closed on this very answer, so an old result is not
            // tested again.
            if (correctPerMinuteCount >= 0 && correctPerMinuteCount >= row.CheckCount) perMinuteAward = index;
            break;
        case Ck::ExampleInPeriod:
            // The limit is in minutes and the played time in seconds: 15 becomes 900.
            hit = today.PlayedTime >= row.CheckCount * 60.0;
            break;
        case Ck::ExampleToday:
            hit = today.CorrectCount == row.CheckCount;
            break;
        case Ck::ExampleBest:
            hit = shouldCalculateBestCount && today.CorrectCount > maxDayCount;
            break;
        default:
            break;
        }
        if (hit) reached.push_back(index);
    }

    // With limits of 10, 5 and 3 seconds, an answer in 4 seconds earns the 5-second award; the 10
    // and 5 rows are removed and the 3 stays open.
    if (timeAward >= 0) {
        reached.push_back(timeAward);
        // The easier time awards leave the game with it.
        std::erase_if(exampleAchievementList,
                      [&](int index) { return index >= minSecondsAchievementIndex && index <= timeAward; });
    }
    if (perMinuteAward >= 0) {
        reached.push_back(perMinuteAward);
        // Windows overlap, so without this the same answers could count toward another per-minute
        // award.
        correctPerMinute.clear();
    }
    // An answer award is earned at most once a game.
    for (int index : reached)
        RemoveCandidate(index);

    Event_End(std::move(reached));
}

void AchievementManager::OnEvent_PuzzleComplete() {
    if (!singlePlayerAchievements) return;
    const ImageModel& picture = Profile().CurrentPuzzle();
    // The picture is marked solved only after this check: solved now means finished before. A replay adds no
    // picture to the count and none to its category.
    const bool replay = picture.Solved;
    const int errors = picture.TotalCount - picture.CorrectCount;

    std::vector<int> reached;
    int errorAward = -1;
    for (int index : puzzleAchievementList) {
        const AchievementModel& row = Row(index);
        switch (row.CheckType) {
        case Ck::Puzzle:
            // The solved count was taken in Initialize and does not include the current picture,
            // hence the added one.
            if (!replay && row.CheckCount == puzzleOpenCount + 1) reached.push_back(index);
            break;
        case Ck::PuzzleError:
            // Replays count here too. With 120 in total and 117 correct there are 3 errors; rows
            // allowing 5 and then 3 both qualify and the later one is kept, so the table must run
            // from lenient to strict.
            if (errors <= row.CheckCount) errorAward = index; // the strictest qualifying row wins
            break;
        case Ck::Category:
            if (!replay && row.CheckCount == picture.BundleCode) {
                int solved = 0, total = 0;
                Profile().GetCategoryStat(row.CheckCount, solved, total);
                if (solved + 1 == total) reached.push_back(index);
            }
            break;
        default:
            break;
        }
    }
    if (errorAward >= 0) reached.push_back(errorAward);
    Event_End(std::move(reached));
}

void AchievementManager::OnEvent_NetworkGameOver(int place, int count) {
    if (singlePlayerAchievements) return;
    std::vector<int> reached;
    if (MultiplayerScoreData::GetScore(count, place) > 0) {
        // A scoring game reports its player count and place as negative numbers, in that order, so
        // they cannot be mistaken for award indexes: second of five gives -5, then -2.
        reached.push_back(-count);
        reached.push_back(-place);
    }
    StatisticsModel& today = Today();
    // Added before the checks, because the win total is the earlier days' sum plus today's count,
    // this game included.
    if (place == 1) ++today.NetworkWinsCount;

    int playAward = -1;
    for (int index : networkAchievmentList) {
        const AchievementModel& row = Row(index);
        switch (row.CheckType) {
        case Ck::Network:
            if (row.NetworkPlace == place && row.NetworkPlayers == count) reached.push_back(index);
            break;
        case Ck::NetworkCount:
            if (networkWinCount + today.NetworkWinsCount == row.CheckCount) reached.push_back(index);
            break;
        case Ck::NetworkPlay:
            // Only places that earn no place points; a negative count means that many players or more.
            if (place >= 4 && count >= 4) {
                // A value of 5 fits exactly five players, while -6 fits six or more. The last
                // fitting row wins.
                const bool fits =
                    row.NetworkPlayers >= 0 ? row.NetworkPlayers == count : count >= -row.NetworkPlayers;
                if (fits) playAward = index;
            }
            break;
        default:
            break;
        }
    }
    if (playAward >= 0) reached.push_back(playAward);
    Event_End(std::move(reached));
}

void AchievementManager::Event_End(std::vector<int> achievedNow) {
    if (achievedNow.empty()) {
        GameEventManager::Event_NoAchievementsReached();
        return;
    }
    for (int index : achievedNow) {
        // Negative marks are passed on to listeners but kept out of the list, and duplicates are
        // skipped, since its size is compared below.
        if (index >= 0 && !Contains(all, index)) all.push_back(index);
    }
    // At 83 distinct awards with the last row not yet done, that row is the missing one. The Done
    // test also covers a list of 83 that already contains it and lacks another.
    if (static_cast<int>(all.size()) == AchievementData::Count - 1 && !Row(AchievementData::AllIndex).Done)
        achievedNow.push_back(AchievementData::AllIndex);
    GameEventManager::Event_AchievementReached(achievedNow);
}

// Without this, a limit that stays met, such as a day count at or above its target, would be
// reported again on every later answer.
void AchievementManager::RemoveCandidate(int index) { std::erase(exampleAchievementList, index); }

} // namespace zk
