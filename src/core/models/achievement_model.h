#pragma once
// One award definition with its live state: the row type of the awards table (src/awards). The row is never
// stored; the saved progress of a reached award is AchievementSaveModel.
#include "core/models/game_type.h"
#include "core/text/localized_string.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zk {

// What an award tests, and against which number in CheckCount.
enum class AchievementCheckType {
    None = 0,             // never tested
    Example = 1,          // correct answers: all-time total, today's for a day streak, or a sum over N days
    ExampleInRow = 2,     // correct answers in a row
    ExampleInSeconds = 3, // a correct answer within CheckCount seconds
    ExamplePerMinute = 4, // correct answers within 60 seconds of play
    ExampleInPeriod = 5,  // minutes of play today
    ExampleToday = 6,     // correct answers today
    ExampleBest = 7,      // today beats every earlier day
    Puzzle = 8,           // pictures completed
    PuzzleError = 9,      // wrong answers in the completed picture
    Network = 10,         // a match place (NetworkPlace) with a player count (NetworkPlayers)
    NetworkPlay = 11,     // a match played with a player count (NetworkPlayers)
    NetworkCount = 12,    // matches won in total
    Category = 13,        // a picture category completed: its bundle code 1..9
    All = 14,             // every other award reached
};

// How often, or over which days, an award can be earned.
enum class AchievementRestrictionType {
    None = 0,         // no limit beyond Renewal
    PlaySession = 1,  // at most once a game; the profile also records it on the current picture
    Today = 2,        // at most once a calendar day
    Day = 3,          // the same as Today
    RowDays = 4,      // a day streak of RestrictionCount days
    CalendarDays = 5, // a sum over the last RestrictionCount days, today included; once a calendar day
};

// Codes of the play screens' popup queue that are no award; entries below 1000 are award indexes.
enum class AchievementType {
    User = 1000,       // user level up
    Difficulty = 1001, // difficulty up
};

struct AchievementModel {
    int Index = -1;
    int Code = -1;               // Index + 1; chains refer to awards by code
    LocalizedString Description; // shown once reached
    std::string Sprite;          // the icon resource is "Awards/" + Sprite
    int Category = 0;            // award class 1..4
    int Level = 0;               // medal level 1..7
    bool Done = false;
    LocalizedString ToDo;                                // how to earn it, shown before it is reached
    int NextCode = -1;                                   // the next award of the chain; -1 none
    std::optional<LocalizedString> NextShortDescription; // the chain's next goal; absent on rows without one
    bool ShowRandom = false; // the row ends its chain: suggest a random award not yet reached
    zk::GameType GameType = zk::GameType::Singleplayer;
    AchievementCheckType CheckType = AchievementCheckType::None;
    int CheckCount = -1;
    int NetworkPlace = -1;   // -1 not used
    int NetworkPlayers = -1; // -1 not used; -4 four or more
    bool Renewal = true;     // can be earned again once reached
    AchievementRestrictionType RestrictionType = AchievementRestrictionType::None;
    int RestrictionCount = 0;
    std::int64_t LastRestrictionDate =
        0;             // the local day it was last reached, in 100 ns ticks; 0 the zero date
    int LastCount = 0; // times reached
    int Score = 0;     // award points earned by it so far
};

} // namespace zk
