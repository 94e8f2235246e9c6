/*
 * Joins three parallel arrays, the award conditions, the Russian texts and the English texts, into
 * one table of AchievementModel rows and offers queries on it. The arrays are tied by row index
 * alone. Build copies them into a table, Data hands out either that table or one that Use has
 * installed, and AllDone and GetNextRandom read whatever Data returns at that moment. The shared
 * state is the pointer behind Use and the Done flags in the rows, which these queries read and do
 * not set.
 */
#include "awards/achievement_data.h"

#include "core/models/game_type.h"
#include "platform/system/platform_random.h"

#include <vector>

namespace zk {
namespace {

using Ck = AchievementCheckType;
using Rs = AchievementRestrictionType;
// Marks rows 0 to 54 and 74 to 82. These rows leave networkPlace and networkPlayers at -1.
constexpr GameType Single = GameType::Singleplayer;
// Marks rows 55 to 73, the ones whose check type is NetworkPlay, Network or NetworkCount.
constexpr GameType Multi = GameType::Multiplayer;
// Used by row 83 alone. Its condition is to hold all the other awards, and those come from both
// modes, so neither single mode would fit it.
constexpr GameType Both = GameType::Both;

// The condition half of an award, without any text. It is filled by position, and the many
// neighbouring int fields make a swapped column compile silently, so check a new row against the
// column list. Rows carry no number of their own: an award is its place in the array. Inserting
// one in the middle therefore changes the code of the awards behind it, and with that the next
// codes that point to them, the sprite names and the matching places in both text arrays.
struct Definition {
    GameType gameType;
    // Decides how the numbers after it are to be read. Going by the texts, 10 means ten puzzles
    // for Puzzle, ten minutes for ExampleInPeriod, an answer within ten seconds for
    // ExampleInSeconds and fewer than ten errors for PuzzleError.
    AchievementCheckType checkType;
    // Along most chains this grows, but for ExampleInSeconds (10, 7, 5, 3) and PuzzleError (20,
    // 10, 5, 0) a smaller number is the harder goal. The 0 in row 46 is a real value and means a
    // puzzle without errors; the mark for no count is -1, as in rows 54 to 66 and 83. For Category
    // the number is not an amount but selects one of the puzzle categories 1 to 9.
    int checkCount;
    // Set in the Network rows alone: 1 in rows 59 to 64 and 2 in rows 65 and 66. Elsewhere -1 says
    // that the finishing place plays no part.
    int networkPlace;
    // Positive values name the size of the game, from 2 to 7. The negative numbers differ in
    // meaning: -1 is no condition on players, whereas -4 in row 55 is a condition, so a test for
    // "below zero" cannot stand for "not set".
    int networkPlayers; // -4: four or more
    // Narrows the time span in which the count must be reached. The same check and count can give
    // several awards through it: rows 19 to 27 all ask for 50 examples and differ only in the
    // number of days in a row, apart from their medal data.
    AchievementRestrictionType restrictionType;
    // Belongs to the restriction type: days for RowDays (2 to 30) and CalendarDays (3 to 5), and 1
    // for PlaySession and Day. It is 0 for None and also for Today, so 0 does not by itself mean
    // that the award is unrestricted.
    int restrictionCount;
    // Cannot be derived from the check type, as it changes inside a chain: ExampleInRow has false
    // for 5 and 10 in a row and true from 15 upwards. The Puzzle, NetworkCount and Category rows
    // have false throughout.
    bool renewal;
    // Ranges from 1 to 4. It is unrelated to the check type called Category, whose number sits in
    // checkCount: row 74 has category 4 and checkCount 1.
    int category;
    // Ranges from 1 to 7. It is not the step within a chain: rows 14 and 15 follow each other and
    // both have 1, and row 55 has 6 while its successor, row 56, has 1.
    int level;
    // Holds a code, which starts at 1, not an array index, so the target row is nextCode - 1: row
    // 0 stores 2 and leads to row 1. The successor need not be the following row. Rows 65 and 66,
    // for second place, store 64 and 65 and so lead back to rows 63 and 64, first place with the
    // same number of players. -1 ends a chain, and following the codes from any row does reach
    // such an end.
    int nextCode;
    // True for the rows that end a chain, that is where nextCode is -1, with row 83 as the one
    // exception. When a chain gets a new last award, the flag has to move to it together with the
    // -1.
    bool showRandom;
};

// The wording of one award in one language. The members point to string literals, which live as
// long as the program, so nothing here is owned or freed. Both language arrays use this type, with
// the same row order as the conditions.
struct Texts {
    const char* description;
    const char* toDo;
    // In both languages the null entries are exactly the rows whose nextCode is -1. Keep the two
    // languages and the code in step when a chain is extended or cut.
    const char* next; // null: the row has no next goal
};

// Award 16 tests 14 correct answers in a minute while its texts, and award 15's next goal, say 10.
// Columns as in Definition: mode, check, count, place, players, restriction, its count, renewal, class,
// medal level, next code, show random.
// clang-format off
constexpr std::array<Definition, AchievementData::Count> definitions{{
    {Single, Ck::Puzzle,           1,    -1, -1, Rs::None,         0,  false, 1, 1, 2,  false}, // 0
    {Single, Ck::Puzzle,           5,    -1, -1, Rs::None,         0,  false, 2, 2, 3,  false}, // 1
    {Single, Ck::Puzzle,           10,   -1, -1, Rs::None,         0,  false, 3, 3, 4,  false}, // 2
    {Single, Ck::Puzzle,           20,   -1, -1, Rs::None,         0,  false, 4, 4, 5,  false}, // 3
    {Single, Ck::Puzzle,           30,   -1, -1, Rs::None,         0,  false, 4, 5, 6,  false}, // 4
    {Single, Ck::Puzzle,           50,   -1, -1, Rs::None,         0,  false, 4, 6, 7,  false}, // 5
    {Single, Ck::Puzzle,           75,   -1, -1, Rs::None,         0,  false, 4, 6, 8,  false}, // 6
    {Single, Ck::Puzzle,           100,  -1, -1, Rs::None,         0,  false, 4, 6, 9,  false}, // 7
    {Single, Ck::Puzzle,           132,  -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 8
    {Single, Ck::Example,          50,   -1, -1, Rs::None,         0,  false, 1, 1, 11, false}, // 9
    {Single, Ck::Example,          100,  -1, -1, Rs::None,         0,  false, 2, 2, 12, false}, // 10
    {Single, Ck::Example,          300,  -1, -1, Rs::None,         0,  false, 3, 3, 13, false}, // 11
    {Single, Ck::Example,          500,  -1, -1, Rs::None,         0,  false, 4, 4, 14, false}, // 12
    {Single, Ck::Example,          1000, -1, -1, Rs::None,         0,  false, 4, 5, -1, true }, // 13
    {Single, Ck::ExamplePerMinute, 5,    -1, -1, Rs::None,         0,  false, 1, 1, 16, false}, // 14
    {Single, Ck::ExamplePerMinute, 7,    -1, -1, Rs::PlaySession,  1,  true,  2, 1, 17, false}, // 15
    {Single, Ck::ExamplePerMinute, 14,   -1, -1, Rs::PlaySession,  1,  true,  3, 3, 18, false}, // 16
    {Single, Ck::ExamplePerMinute, 15,   -1, -1, Rs::PlaySession,  1,  true,  4, 4, 19, false}, // 17
    {Single, Ck::ExamplePerMinute, 20,   -1, -1, Rs::PlaySession,  1,  true,  4, 7, -1, true }, // 18
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      2,  true,  1, 1, 21, false}, // 19
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      3,  true,  2, 2, 22, false}, // 20
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      5,  true,  3, 3, 23, false}, // 21
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      6,  true,  4, 4, 24, false}, // 22
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      7,  true,  4, 5, 25, false}, // 23
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      10, true,  4, 6, 26, false}, // 24
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      15, true,  4, 6, 27, false}, // 25
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      25, true,  4, 6, 28, false}, // 26
    {Single, Ck::Example,          50,   -1, -1, Rs::RowDays,      30, true,  4, 7, -1, true }, // 27
    {Single, Ck::ExampleInSeconds, 10,   -1, -1, Rs::PlaySession,  1,  false, 1, 1, 30, false}, // 28
    {Single, Ck::ExampleInSeconds, 7,    -1, -1, Rs::PlaySession,  1,  true,  2, 2, 31, false}, // 29
    {Single, Ck::ExampleInSeconds, 5,    -1, -1, Rs::PlaySession,  1,  true,  3, 3, 32, false}, // 30
    {Single, Ck::ExampleInSeconds, 3,    -1, -1, Rs::PlaySession,  1,  true,  4, 7, -1, true }, // 31
    {Single, Ck::ExampleInPeriod,  10,   -1, -1, Rs::Day,          1,  false, 1, 1, 34, false}, // 32
    {Single, Ck::ExampleInPeriod,  20,   -1, -1, Rs::Day,          1,  true,  2, 2, 35, false}, // 33
    {Single, Ck::ExampleInPeriod,  30,   -1, -1, Rs::Day,          1,  true,  3, 3, 36, false}, // 34
    {Single, Ck::ExampleInPeriod,  45,   -1, -1, Rs::Day,          1,  true,  4, 4, 37, false}, // 35
    {Single, Ck::ExampleInPeriod,  60,   -1, -1, Rs::Day,          1,  true,  4, 7, -1, true }, // 36
    {Single, Ck::ExampleInRow,     5,    -1, -1, Rs::None,         0,  false, 1, 1, 39, false}, // 37
    {Single, Ck::ExampleInRow,     10,   -1, -1, Rs::None,         0,  false, 2, 2, 40, false}, // 38
    {Single, Ck::ExampleInRow,     15,   -1, -1, Rs::PlaySession,  1,  true,  3, 3, 41, false}, // 39
    {Single, Ck::ExampleInRow,     30,   -1, -1, Rs::PlaySession,  1,  true,  4, 4, 42, false}, // 40
    {Single, Ck::ExampleInRow,     50,   -1, -1, Rs::PlaySession,  1,  true,  4, 5, 43, false}, // 41
    {Single, Ck::ExampleInRow,     100,  -1, -1, Rs::PlaySession,  1,  true,  4, 7, -1, true }, // 42
    {Single, Ck::PuzzleError,      20,   -1, -1, Rs::None,         0,  true,  1, 2, 45, false}, // 43
    {Single, Ck::PuzzleError,      10,   -1, -1, Rs::None,         0,  true,  2, 5, 46, false}, // 44
    {Single, Ck::PuzzleError,      5,    -1, -1, Rs::None,         0,  true,  3, 6, 47, false}, // 45
    {Single, Ck::PuzzleError,      0,    -1, -1, Rs::None,         0,  true,  4, 7, -1, true }, // 46
    {Single, Ck::ExampleToday,     130,  -1, -1, Rs::Today,        0,  true,  4, 1, 49, false}, // 47
    {Single, Ck::ExampleToday,     200,  -1, -1, Rs::Today,        0,  true,  4, 2, 50, false}, // 48
    {Single, Ck::ExampleToday,     250,  -1, -1, Rs::Today,        0,  true,  4, 3, 51, false}, // 49
    {Single, Ck::ExampleToday,     300,  -1, -1, Rs::Today,        0,  true,  4, 4, -1, true }, // 50
    {Single, Ck::Example,          555,  -1, -1, Rs::CalendarDays, 3,  true,  4, 1, 53, false}, // 51
    {Single, Ck::Example,          777,  -1, -1, Rs::CalendarDays, 4,  true,  4, 3, 54, false}, // 52
    {Single, Ck::Example,          999,  -1, -1, Rs::CalendarDays, 5,  true,  4, 7, -1, true }, // 53
    {Single, Ck::ExampleBest,      -1,   -1, -1, Rs::Today,        0,  true,  4, 2, -1, true }, // 54
    {Multi,  Ck::NetworkPlay,      -1,   -1, -4, Rs::None,         0,  true,  1, 6, 57, false}, // 55
    {Multi,  Ck::NetworkPlay,      -1,   -1, 5,  Rs::None,         0,  true,  4, 1, 58, false}, // 56
    {Multi,  Ck::NetworkPlay,      -1,   -1, 6,  Rs::None,         0,  true,  4, 2, 59, false}, // 57
    {Multi,  Ck::NetworkPlay,      -1,   -1, 7,  Rs::None,         0,  true,  4, 3, -1, true }, // 58
    {Multi,  Ck::Network,          -1,   1,  2,  Rs::None,         0,  true,  4, 1, 61, false}, // 59
    {Multi,  Ck::Network,          -1,   1,  3,  Rs::None,         0,  true,  4, 2, 62, false}, // 60
    {Multi,  Ck::Network,          -1,   1,  4,  Rs::None,         0,  true,  4, 3, 63, false}, // 61
    {Multi,  Ck::Network,          -1,   1,  5,  Rs::None,         0,  true,  4, 4, 64, false}, // 62
    {Multi,  Ck::Network,          -1,   1,  6,  Rs::None,         0,  true,  4, 5, 65, false}, // 63
    {Multi,  Ck::Network,          -1,   1,  7,  Rs::None,         0,  true,  4, 6, -1, true }, // 64
    {Multi,  Ck::Network,          -1,   2,  6,  Rs::None,         0,  true,  2, 4, 64, false}, // 65
    {Multi,  Ck::Network,          -1,   2,  7,  Rs::None,         0,  true,  3, 2, 65, false}, // 66
    {Multi,  Ck::NetworkCount,     2,    -1, -1, Rs::None,         0,  false, 1, 1, 69, false}, // 67
    {Multi,  Ck::NetworkCount,     3,    -1, -1, Rs::None,         0,  false, 2, 2, 70, false}, // 68
    {Multi,  Ck::NetworkCount,     5,    -1, -1, Rs::None,         0,  false, 3, 3, 71, false}, // 69
    {Multi,  Ck::NetworkCount,     10,   -1, -1, Rs::None,         0,  false, 4, 4, 72, false}, // 70
    {Multi,  Ck::NetworkCount,     20,   -1, -1, Rs::None,         0,  false, 4, 5, 73, false}, // 71
    {Multi,  Ck::NetworkCount,     30,   -1, -1, Rs::None,         0,  false, 4, 6, 74, false}, // 72
    {Multi,  Ck::NetworkCount,     40,   -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 73
    {Single, Ck::Category,         1,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 74
    {Single, Ck::Category,         2,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 75
    {Single, Ck::Category,         3,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 76
    {Single, Ck::Category,         4,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 77
    {Single, Ck::Category,         5,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 78
    {Single, Ck::Category,         6,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 79
    {Single, Ck::Category,         7,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 80
    {Single, Ck::Category,         8,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 81
    {Single, Ck::Category,         9,    -1, -1, Rs::None,         0,  false, 4, 7, -1, true }, // 82
    {Both,   Ck::All,              -1,   -1, -1, Rs::None,         0,  false, 4, 7, -1, false}, // 83
}};

constexpr std::array<Texts, AchievementData::Count> english{{
    {"Your 1st puzzle!", "To get this award open your first puzzle!", "To get next award open 5 puzzles"}, // 0
    {"5 puzzles are opened!", "To get this award open 5 puzzles!", "To get next award open 10 puzzles"}, // 1
    {"10 puzzles are opened!", "To get this award open 10 puzzles!", "To get next award open 20 puzzles"}, // 2
    {"20 puzzles are opened!", "To get this award open 20 puzzles!", "To get next award open 30 puzzles"}, // 3
    {"30 puzzles are opened!", "To get this award open 30 puzzles!", "To get next award open 50 puzzles"}, // 4
    {"50 puzzles are opened!", "To get this award open 50 puzzles!", "To get next award open 75 puzzles"}, // 5
    {"75 puzzles are opened!", "To get this award open 75 puzzles!", "To get next award open 100 puzzles"}, // 6
    {"100 puzzles are opened!", "To get this award open 100 puzzles!", "To get this award open all puzzles!"}, // 7
    {"All puzzles are opened!", "To get this award open all puzzles!", nullptr}, // 8
    {"First 50 correct answers!", "To get this award do first 50 sums!", "To get next award do 100 sums"}, // 9
    {"100 correct answers!", "To get this award do 100 sums!", "To get next award do 300 sums"}, // 10
    {"300 correct answers!", "To get this award do 300 sums!", "To get next award do 500 sums"}, // 11
    {"500 correct answers!", "To get this award do 500 sums!", "To get next award do 1 000 sums"}, // 12
    {"1 000 correct answers!", "To get this award do 1 000 sums!", nullptr}, // 13
    {"5 correct answers in one minute!", "To get this award do 5 sums in one minute!", "To get next award do 7 sums in one minute"}, // 14
    {"7 correct answers in one minute!", "To get this award do 7 sums in one minute!", "To get next award do 10 sums in one minute"}, // 15
    {"10 correct answers in one minute!", "To get this award do 10 sums in one minute!", "To get next award do 15 sums in one minute"}, // 16
    {"15 correct answers in one minute!", "To get this award do 15 sums in one minute!", "To get next award do 20 sums in one minute"}, // 17
    {"20 correct answers in one minute!", "To get this award do 20 sums in one minute!", nullptr}, // 18
    {"Practice 2 days in a row!", "To get this award do at least 50 sums everyday 2 days in a row!", "To get next award do at least 50 sums everyday 3 days in a row!"}, // 19
    {"Practice 3 days in a row!", "To get this award do at least 50 sums everyday 3 days in a row!", "To get next award do at least 50 sums everyday 5 days in a row!"}, // 20
    {"Practice 5 days in a row!", "To get this award do at least 50 sums everyday 5 days in a row!", "To get next award do at least 50 sums everyday 6 days in a row!"}, // 21
    {"Practice 6 days in a row!", "To get this award do at least 50 sums everyday 6 days in a row!", "To get next award do at least 50 sums everyday 7 days in a row!"}, // 22
    {"Practice 7 days in a row!", "To get this award do at least 50 sums everyday 7 days in a row!", "To get next award do at least 50 sums every day 10 days in a row!"}, // 23
    {"Practice 10 days in a row!", "To get this award do at least 50 sums everyday 10 days in a row!", "To get next award do at least 50 sums everyday 15 days in a row!"}, // 24
    {"Practice 15 days in a row!", "To get this award do at least 50 sums everyday 15 days in a row!", "To get next award do at least 50 sums everyday 25 days in a row!"}, // 25
    {"Practice 25 days in a row!", "To get this award do at least 50 sums everyday 25 days in a row!", "To get next award do at least 50 sums everyday 30 days in a row!"}, // 26
    {"Practice 30 days in a row!", "To get this award do at least 50 sums everyday 30 days in a row!", nullptr}, // 27
    {"Correct answer in less than 10 seconds!", "To get this award to sum in less than 10 seconds!", "To get next award do sum in less than 7 seconds!"}, // 28
    {"Correct answer in less than 7 seconds!", "To get this award do sum in less than 7 seconds!", "To get next award do sum in less than 5 seconds!"}, // 29
    {"Correct answer in less than 5 seconds!", "To get this award do sum in less than 5 seconds!", "To get next award do sum in less than 3 seconds!"}, // 30
    {"Correct answer in less than 3 seconds!", "To get this award do sum in less than 3 seconds!", nullptr}, // 31
    {"Practice 10 minutes a day!", "To get this award practice 10 minutes a day!", "To get next award practice next time 20 minutes a day!"}, // 32
    {"Practice 20 minutes a day!", "To get this award practice 20 minutes!", "To get next award practice next time 30 minutes a day!"}, // 33
    {"Practice 30 minutes a day!", "To get this award practice 30 minutes!", "To get next award practice next time 45 minutes a day!"}, // 34
    {"Practice 45 minutes a day!", "To get this award practice 45 minutes!", "To get next award practice next time 60 minutes a day!"}, // 35
    {"Practice 60 minutes a day!", "To get this award practice 60 minutes!", nullptr}, // 36
    {"5 correct answers in a row!", "To get this award do 5 sums in a row!", "To get next award do 10 sums in a row!"}, // 37
    {"10 correct answers in a row!", "To get this award do 10 sums in a row!", "To get next award do 15 sums in a row!"}, // 38
    {"15 correct answers in a row!", "To get this award do 15 sums in a row!", "To get next award do 30 sums in a row!"}, // 39
    {"30 correct answers in a row!", "To get this award do 30 sums in a row!", "To get next award do 50 sums in a row!"}, // 40
    {"50 correct answers in a row!", "To get this award do 50 sums in a row!", "To get next award do 100 sums in a row!"}, // 41
    {"100 correct answers in a row!", "To get this award do 100 sums in a row!", nullptr}, // 42
    {"Puzzle opened with less than 20 errors!", "To get this award open puzzle with less than 20 errors!", "To get next award open puzzle with less than 10 errors!"}, // 43
    {"Puzzle opened with less than 10 errors!", "To get this award open puzzle with less than 10 errors!", "To get next award open puzzle with less than 5 errors!"}, // 44
    {"Puzzle opened with less than 5 errors!", "To get this award open puzzle with less than 5 errors!", "To get next award open puzzle without any errors!"}, // 45
    {"Puzzle opened without any errors!", "To get this award open puzzle without any errors!", nullptr}, // 46
    {"130 correct answers today!", "To get this award do 130 sums in a day!", "To get next award do 200 sums in a day!"}, // 47
    {"200 correct answers today!", "To get this award do 200 sums in a day!", "To get next award do 250 sums in a day!"}, // 48
    {"250 correct answers today!", "To get this award do 250 sums in a day!", "To get next award do 300 sums in a day!"}, // 49
    {"300 correct answers today!", "To get this award do 300 sums in a day!", nullptr}, // 50
    {"555 correct answers in less than 3 days!", "To get this award do 555 sums in less than 3 days!", "To get next award do 777 sums in less than 4 days!"}, // 51
    {"777 correct answers in less than 4 days!", "To get this award do 777 sums in less than 4 days!", "To get next award do 999 sums in less than 5 days!"}, // 52
    {"999 correct answers in less than 5 days!", "To get this award do 999 sums in less than 5 days!", nullptr}, // 53
    {"Personal best! Maximum correct answers in a day!", "To get this award do maximum sums in a day!", nullptr}, // 54
    {"Multiplayer game!", "To get this award play multiplayer game!", "To get next award play multiplayer game with 5 players"}, // 55
    {"Multiplayer game with 5 players!", "To get this award play multiplayer game with 5 players!", "To get next award play multiplayer game with 6 players"}, // 56
    {"Multiplayer game with 6 players!", "To get this award play multiplayer game with 6 players!", "To get next award play multiplayer game with 7 players"}, // 57
    {"Multiplayer game with 7 players!", "To get this award play multiplayer game with 7 players!", nullptr}, // 58
    {"1st place in multiplayer game with 2 players !", "To get this award take 1st place in multiplayer game with 2 players!", "To get next award take 1st place in multiplayer game with 3 players!"}, // 59
    {"1st place in multiplayer game with 3 players!", "To get this award take 1st place in multiplayer game with 3 players!", "To get next award take 1st place in multiplayer game with 4 players!"}, // 60
    {"1st place in multiplayer game with 4 players!", "To get this award take 1st place in multiplayer game with 4 players!", "To get next award take 1st place in multiplayer game with 5 players!"}, // 61
    {"1st place in multiplayer game with 5 players!", "To get this award take 1st place in multiplayer game with 5 players!", "To get next award take 1st place in multiplayer game with 6 players!"}, // 62
    {"1st place in multiplayer game with 6 players!", "To get this award take 1st place in multiplayer game with 6 players!", "To get next award take 1st place in multiplayer game with 7 players!"}, // 63
    {"1st place in multiplayer game with 7 players!", "To get this award take 1st place in multiplayer game with 7 players!", nullptr}, // 64
    {"2nd place in multiplayer game with 6 players!", "To get this award take 2nd place in multiplayer game with 6 players!", "To get next award take 1st place in multiplayer game with 6 players!"}, // 65
    {"2nd place in multiplayer game with 7 players!", "To get this award take 2nd place in multiplayer game with 7 players!", "To get next award take 1st place in multiplayer game with 7 players!"}, // 66
    {"2 victories in multiplayer game!", "To get this award get 2 victories in multiplayer game!", "To get next award get 3 victories in multiplayer game"}, // 67
    {"3 victories in multiplayer game!", "To get this award get 3 victories in multiplayer game!", "To get next award get 5 victories in multiplayer game"}, // 68
    {"5 victories in multiplayer game!", "To get this award get 5 victories in multiplayer game!", "To get next award get 10 victories in multiplayer game"}, // 69
    {"10 victories in multiplayer game!", "To get this award get 10 victories in multiplayer game!", "To get next award get 20 victories in multiplayer game"}, // 70
    {"20 victories in multiplayer game!", "To get this award get 20 victories in multiplayer game!", "To get next award get 30 victories in multiplayer game"}, // 71
    {"30 victories in multiplayer game!", "To get this award get 30 victories in multiplayer game!", "To get next award get 40 victories in multiplayer game"}, // 72
    {"40 victories in multiplayer game!", "To get this award get 40 victories in multiplayer game!", nullptr}, // 73
    {"Collected all puzzles from \"Cats and kittens\"", "To get this award collect all puzzles from \"Cats and kittens\"", nullptr}, // 74
    {"Collected all puzzles from \"Big cats\"", "To get this award collect all puzzles from \"Big cats\"", nullptr}, // 75
    {"Collected all puzzles from \"Predators\"", "To get this award collect all puzzles from \"Predators\"", nullptr}, // 76
    {"Collected all puzzels from \"Forest animals\"", "To get this award collect all puzzles from \"Forest animals\"", nullptr}, // 77
    {"Collected all puzzles from \"Rabbits and hares\"", "To get this award collect all puzzles from \"Rabbits and hares\"", nullptr}, // 78
    {"Collected all puzzles from \"Wild birds\"", "To get this award collect all puzzles from \"Wild birds\"", nullptr}, // 79
    {"Collected all puzzles from \"The worl of parrots\"", "To get this award collect all puzzles from \"The world of parrots\"", nullptr}, // 80
    {"Collected all puzzles from \"Dogs and puppies\"", "To get this awards collect all puzzles from \"Dogs and puppies\"", nullptr}, // 81
    {"Collected all puzzles from \"Marine life\"", "To get this award collect all puzzles from \"Marine life\"", nullptr}, // 82
    {"Collected all awards!", "To get this award collect all others!", nullptr}, // 83
}};

// Must list the awards in the same order as the English array, since the row index is the sole
// link between a text and its translation. The wording cannot be produced by putting a number into
// a fixed sentence, because the noun changes with the number: 2 дня but 5 дней, 3 секунды but 5
// секунд. The Cyrillic letters stand in ordinary char literals, so the bytes in the program depend
// on the source and execution character sets used for compiling.
constexpr std::array<Texts, AchievementData::Count> russian{{
    {"Полностью открыт первый пазл!", "Чтобы получить эту награду открой свой первый пазл!", "Открой 5 пазлов, чтобы получить следующую награду"}, // 0
    {"Открыто 5 пазлов!", "Чтобы получить эту награду открой 5 пазлов!", "Открой 10 пазлов, чтобы получить следующую награду"}, // 1
    {"Открыто 10 пазлов!", "Чтобы получить эту награду открой 10 пазлов!", "Открой 20 пазлов, чтобы получить следующую награду"}, // 2
    {"Открыто 20 пазлов!", "Чтобы получить эту награду открой 20 пазлов!", "Открой 30 пазлов, чтобы получить следующую награду"}, // 3
    {"Открыто 30 пазлов!", "Чтобы получить эту награду открой 30 пазлов!", "Открой 50 пазлов, чтобы получить следующую награду"}, // 4
    {"Открыто 50 пазлов!", "Чтобы получить эту награду открой 50 пазлов!", "Открой 75 пазлов, чтобы получить следующую награду"}, // 5
    {"Открыто 75 пазлов!", "Чтобы получить эту награду открой 75 пазлов!", "Открой 100 пазлов, чтобы получить следующую награду"}, // 6
    {"Открыто 100 пазлов!", "Чтобы получить эту награду открой 100 пазлов!", "Открой все пазлы, чтобы получить следующую награду"}, // 7
    {"Открыты все пазлы!", "Чтобы получить эту награду открой все пазлы!", nullptr}, // 8
    {"Правильно решены первые 50 примеров!", "Чтобы получить эту награду реши 50 примеров!", "Реши 100 примеров для получения следующей награды"}, // 9
    {"Правильно решено 100 примеров!", "Чтобы получить эту награду реши 100 примеров!", "Реши 300 примеров для получения следующей награды"}, // 10
    {"Правильно решено 300 примеров!", "Чтобы получить эту награду реши 300 примеров!", "Реши 500 примеров для получения следующей награды"}, // 11
    {"Правильно решено 500 примеров!", "Чтобы получить эту награду реши 500 примеров!", "Реши 1 000 примеров для получения следующей награды"}, // 12
    {"Правильно решено 1 000 примеров!", "Чтобы получить эту награду реши 1 000 примеров!", nullptr}, // 13
    {"Решено 5 примеров за 1 минуту!", "Чтобы получить эту награду реши 5 примеров за 1 минуту!", "Реши 7 примеров за 1 минуту, чтобы получить следующую награду"}, // 14
    {"Решено 7 примеров за 1 минуту!", "Чтобы получить эту награду реши 7 примеров за 1 минуту!", "Реши 10 примеров за 1 минуту, чтобы получить следующую награду"}, // 15
    {"Решено 10 примеров за 1 минуту!", "Чтобы получить эту награду реши 10 примеров за 1 минуту!", "Реши 15 примеров за 1 минуту, чтобы получить следующую награду"}, // 16
    {"Решено 15 примеров за 1 минуту!", "Чтобы получить эту награду реши 15 примеров за 1 минуту!", "Реши 20 примеров за 1 минуту, чтобы получить следующую награду"}, // 17
    {"Решено 20 примеров за 1 минуту!", "Чтобы получить эту награду реши 20 примеров за 1 минуту!", nullptr}, // 18
    {"Решение примеров 2 дня подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 2 дня!", "Решай не менее 50 примеров ежедневно 3 дня, чтобы получить следующую награду"}, // 19
    {"Решение примеров 3 дня подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 3 дня!", "Решай не менее 50 примеров ежедневно 5 дней, чтобы получить следующую награду"}, // 20
    {"Решение примеров 5 дней подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 5 дней!", "Решай не менее 50 примеров ежедневно 6 дней, чтобы получить следующую награду"}, // 21
    {"Решение примеров 6 дней подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 6 дней!", "Решай не менее 50 примеров ежедневно 7 дней, чтобы получить следующую награду"}, // 22
    {"Решение примеров 7 дней подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 7 дней!", "Решай не менее 50 примеров ежедневно 10 дней, чтобы получить следующую награду"}, // 23
    {"Решение примеров 10 дней подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 10 дней!", "Решай не менее 50 примеров ежедневно 15 дней, чтобы получить следующую награду"}, // 24
    {"Решение примеров 15 дней подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 15 дней!", "Решай не менее 50 примеров ежедневно 25 дней, чтобы получить следующую награду"}, // 25
    {"Решение примеров 25 дней подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 25 дней!", "Решай не менее 50 примеров ежедневно 30 дней, чтобы получить следующую награду"}, // 26
    {"Решение примеров 30 дней подряд!", "Чтобы получить эту награду решай не менее 50 примеров ежедневно 30 дней!", nullptr}, // 27
    {"Правильный ответ за 10 секунд!", "Чтобы получить эту награду дай правильный ответ за 10 секунд!", "Дай правильный ответ за 7 секунд, чтобы получить следующую награду"}, // 28
    {"Правильный ответ за 7 секунд!", "Чтобы получить эту награду дай правильный ответ за 7 секунд!", "Дай правильный ответ за 5 секунд, чтобы получить следующую награду"}, // 29
    {"Правильный ответ за 5 секунд!", "Чтобы получить эту награду дай правильный ответ за 5 секунд!", "Дай правильный ответ за 3 секунды, чтобы получить следующую награду"}, // 30
    {"Правильный ответ за 3 секунды!", "Чтобы получить эту награду дай правильный ответ за 3 секунды!", nullptr}, // 31
    {"Решение примеров 10 минут за день!", "Чтобы получить эту награду тренируйся 10 минут!", "Тренируйся в следующий раз 20 минут, чтобы получить следующую награду"}, // 32
    {"Решение примеров 20 минут за день!", "Чтобы получить эту награду тренируйся 20 минут!", "Тренируйся в следующий раз 30 минут, чтобы получить следующую награду"}, // 33
    {"Решение примеров 30 минут за день!", "Чтобы получить эту награду тренируйся 30 минут!", "Тренируйся в следующий раз 45 минут, чтобы получить следующую награду"}, // 34
    {"Решение примеров 45 минут за день!", "Чтобы получить эту награду тренируйся 45 минут!", "Тренируйся в следующий раз 60 минут, чтобы получить следующую награду"}, // 35
    {"Решение примеров 60 минут за день!", "Чтобы получить эту награду тренируйся 60 минут!", nullptr}, // 36
    {"Решено правильно 5 примеров подряд!", "Чтобы получить эту награду реши без ошибок 5 примеров подряд!", "Реши без ошибок 10 примеров, чтобы получить следующую награду"}, // 37
    {"Решено правильно 10 примеров подряд!", "Чтобы получить эту награду реши без ошибок 10 примеров подряд!", "Реши без ошибок 15 примеров, чтобы получить следующую награду"}, // 38
    {"Решено правильно 15 примеров подряд!", "Чтобы получить эту награду реши без ошибок 15 примеров подряд!", "Реши без ошибок 30 примеров, чтобы получить следующую награду"}, // 39
    {"Решено правильно 30 примеров подряд!", "Чтобы получить эту награду реши без ошибок 30 примеров подряд!", "Реши без ошибок 50 примеров, чтобы получить следующую награду"}, // 40
    {"Решено правильно 50 примеров подряд!", "Чтобы получить эту награду реши без ошибок 50 примеров подряд!", "Реши без ошибок 100 примеров, чтобы получить следующую награду"}, // 41
    {"Решено правильно 100 примеров подряд!", "Чтобы получить эту награду реши без ошибок 100 примеров подряд!", nullptr}, // 42
    {"При открытии пазла допущено менее 20 ошибок!", "Чтобы получить эту награду открой пазл менее чем с 20 ошибками!", "Открой пазл менее чем с 10 ошибками, чтобы получить следующую награду"}, // 43
    {"При открытии пазла допущено менее 10 ошибок!", "Чтобы получить эту награду открой пазл менее чем с 10 ошибками!", "Открой пазл менее чем с 5 ошибками, чтобы получить следующую награду"}, // 44
    {"При открытии пазла допущено менее 5 ошибок!", "Чтобы получить эту награду открой пазл менее чем с 5 ошибками!", "Открой пазл без ошибок, чтобы получить следующую награду"}, // 45
    {"Все примеры при открытии пазла решены правильно!", "Чтобы получить эту награду открой пазл без ошибок!", nullptr}, // 46
    {"130 примеров решено за сегодняшний день!", "Чтобы получить эту награду реши 130 примеров за один день!", "Реши 200 примеров за день, чтобы получить следующую награду"}, // 47
    {"200 примеров решено за сегодняшний день!", "Чтобы получить эту награду реши 200 примеров за один день!", "Реши 250 примеров за день, чтобы получить следующую награду"}, // 48
    {"250 примеров решено за сегодняшний день!", "Чтобы получить эту награду реши 250 примеров за один день!", "Реши 300 примеров за день, чтобы получить следующую награду"}, // 49
    {"300 примеров решено за сегодняшний день!", "Чтобы получить эту награду реши 300 примеров за один день!", nullptr}, // 50
    {"555 примеров решено за 3 дня!", "Чтобы получить эту награду реши 555 примеров за 3 дня и менее!", "Реши 777 примеров за 4 дня, чтобы получить следующую награду"}, // 51
    {"777 примеров решено за 4 дня!", "Чтобы получить эту награду реши 777 примеров за 4 дня и менее!", "Реши 999 примеров за 5 дней, чтобы получить следующую награду"}, // 52
    {"999 примеров решено за 5 дней!", "Чтобы получить эту награду реши 999 примеров меньше, чем за 5 дней!", nullptr}, // 53
    {"Сегодня решено больше всего примеров за день!", "Чтобы получить эту награду реши больше всего примеров за один день!", nullptr}, // 54
    {"Участие в сетевой игре!", "Чтобы получить эту награду прими участие в сетевой игре!", "Прими участие в сетевой игре на 5 игроков, чтобы получить следующую награду"}, // 55
    {"Участие в сетевой игре на 5 игроков!", "Чтобы получить эту награду прими участие в сетевой игре на 5 игроков!", "Прими участие в сетевой игре на 6 игроков, чтобы получить следующую награду"}, // 56
    {"Участие в сетевой игре на 6 игроков!", "Чтобы получить эту награду прими участие в сетевой игре на 6 игроков!", "Прими участие в сетевой игре на 7 игроков, чтобы получить следующую награду"}, // 57
    {"Участие в сетевой игре на 7 игроков!", "Чтобы получить эту награду прими участие в сетевой игре на 7 игроков!", nullptr}, // 58
    {"Победа в сетевой игре с 2 участниками!", "Чтобы получить эту награду победи в сетевой игре с 2 участниками!", "Победи в сетевой игре с 3 участниками, чтобы получить следующую награду"}, // 59
    {"Победа в сетевой игре с 3 участниками!", "Чтобы получить эту награду победи в сетевой игре с 3 участниками!", "Победи в сетевой игре с 4 участниками, чтобы получить следующую награду"}, // 60
    {"Победа в сетевой игре с 4 участниками!", "Чтобы получить эту награду победи в сетевой игре с 4 участниками!", "Победи в сетевой игре с 5 участниками, чтобы получить следующую награду"}, // 61
    {"Победа в сетевой игре с 5 участниками!", "Чтобы получить эту награду победи в сетевой игре с 5 участниками!", "Победи в сетевой игре с 6 участниками, чтобы получить следующую награду"}, // 62
    {"Победа в сетевой игре с 6 участниками!", "Чтобы получить эту награду победи в сетевой игре с 6 участниками!", "Победи в сетевой игре с 7 участниками, чтобы получить следующую награду"}, // 63
    {"Победа в сетевой игре с 7 участниками!", "Чтобы получить эту награду победи в сетевой игре с 7 участниками!", nullptr}, // 64
    {"2 место в сетевой игре с 6 участниками!", "Чтобы получить эту награду займи 2 в сетевой игре с 6 участниками!", "Победи в сетевой игре с 6 участниками, чтобы получить следующую награду"}, // 65
    {"2 место в сетевой игре с 7 участниками!", "Чтобы получить эту награду займи 2 в сетевой игре с 7 участниками!", "Победи в сетевой игре с 7 участниками, чтобы получить следующую награду"}, // 66
    {"В сетевых играх одержано 2 победы!", "Чтобы получить эту награду победи в 2 сетевых играх!", "Победи в 3 сетевых играх, чтобы получить следующую награду"}, // 67
    {"В сетевых играх одержано 3 победы!", "Чтобы получить эту награду победи в 3 сетевых играх!", "Победи в 5 сетевых играх, чтобы получить следующую награду"}, // 68
    {"В сетевых играх одержано 5 побед!", "Чтобы получить эту награду победи в 5 сетевых играх!", "Победи в 10 сетевых играх, чтобы получить следующую награду"}, // 69
    {"В сетевых играх одержано 10 побед!", "Чтобы получить эту награду победи в 10 сетевых играх!", "Победи в 20 сетевых играх, чтобы получить следующую награду"}, // 70
    {"В сетевых играх одержано 20 побед!", "Чтобы получить эту награду победи в 20 сетевых играх!", "Победи в 30 сетевых играх, чтобы получить следующую награду"}, // 71
    {"В сетевых играх одержано 30 побед!", "Чтобы получить эту награду победи в 30 сетевых играх!", "Победи в 40 сетевых играх, чтобы получить следующую награду"}, // 72
    {"В сетевых играх одержано 40 побед!", "Чтобы получить эту награду победи в 40 сетевых играх!", nullptr}, // 73
    {"Открыты все пазлы категории \"Кошки и котята\"", "Чтобы получить эту награду, открой все пазлы категории \"Кошки и котята\"", nullptr}, // 74
    {"Открыты все пазлы категории \"Большие кошки\"", "Чтобы получить эту награду, открой все пазлы категории \"Большие кошки\"", nullptr}, // 75
    {"Открыты все пазлы категории \"Хищные звери\"", "Чтобы получить эту награду, открой все пазлы категории \"Хищные звери\"", nullptr}, // 76
    {"Открыты все пазлы категории \"Лесные звери\"", "Чтобы получить эту награду, открой все пазлы категории \"Лесные звери\"", nullptr}, // 77
    {"Открыты все пазлы категории \"Кролики и зайцы\"", "Чтобы получить эту награду, открой все пазлы категории \"Кролики и зайцы\"", nullptr}, // 78
    {"Открыты все пазлы категории \"Дикие птицы\"", "Чтобы получить эту награду, открой все пазлы категории \"Дикие птицы\"", nullptr}, // 79
    {"Открыты все пазлы категории \"Мир попугаев\"", "Чтобы получить эту награду, открой все пазлы категории \"Мир попугаев\"", nullptr}, // 80
    {"Открыты все пазлы категории \"Собаки и щенки\"", "Чтобы получить эту награду, открой все пазлы категории \"Собаки и щенки\"", nullptr}, // 81
    {"Открыты все пазлы категории \"Морские обитатели\"", "Чтобы получить эту награду, открой все пазлы категории \"Морские обитатели\"", nullptr}, // 82
    {"Получены все награды в игре!", "Чтобы получить эту награду собери все награды в игре!", nullptr}, // 83
}};
// clang-format on

AchievementData::Table* installed = nullptr;

} // namespace

// Produces a fresh table on each call and touches no shared state, so a call does not disturb the
// table that Data hands out. All values come from the three constant arrays. Done is not assigned,
// which means that progress is not part of the result and each row starts with whatever
// AchievementModel sets by default.
AchievementData::Table AchievementData::Build() {
    Table table;
    // The counter is a signed int because Index and Code are derived from it; the casts below turn
    // it into the unsigned type that array subscripts expect. It never goes below 0, so the casts
    // lose nothing.
    for (int i = 0; i < Count; ++i) {
        // The same i selects the condition and both texts. This is the one place where the three
        // arrays meet, and nothing checks that they describe the same award. The references avoid
        // copying the rows.
        const Definition& d = definitions[static_cast<std::size_t>(i)];
        const Texts& ru = russian[static_cast<std::size_t>(i)];
        const Texts& en = english[static_cast<std::size_t>(i)];
        AchievementModel& row = table[static_cast<std::size_t>(i)];
        // Starts from a value-initialised model, so that fields this loop does not assign have a
        // defined content. That matters for Done, and for NextShortDescription in the rows that
        // end a chain.
        row = AchievementModel{};
        // Counts from 0 and matches the position in the table. GetNextRandom returns this value,
        // so a caller can use it directly as a subscript.
        row.Index = i;
        // Counts from 1 and is the number that nextCode refers to. The two must not be mixed:
        // index 63 is code 64, and using a code as a subscript would pick the award after the
        // intended one.
        row.Code = i + 1;
        // Pads to two characters, so code 7 gives "07" and code 12 gives "12". With codes up to 84
        // the length is always two; from 100 on the names would have three characters. The
        // parentheses are needed because + binds more tightly than the conditional operator;
        // without them the padding and the number would not be joined as intended. std::to_string
        // supplies the std::string that makes the + a string concatenation.
        row.Sprite = (row.Code < 10 ? "0" : "") + std::to_string(row.Code);
        // Russian goes first and English second. Both arguments have the same type, so swapping
        // them would compile and show each text in the wrong language. The calls below keep the
        // same order.
        row.Description = LocalizedString(ru.description, en.description);
        row.ToDo = LocalizedString(ru.toDo, en.toDo);
        // Needs the text in both languages before it sets anything, which also keeps null pointers
        // away from LocalizedString. Rows that end a chain, such as row 8, skip this and keep the
        // value from the reset above.
        if (ru.next && en.next) row.NextShortDescription = LocalizedString(ru.next, en.next);
        // From here on the conditions are copied unchanged. Marks such as -1 and -4 reach the
        // model as they are, so code that evaluates a row has to know them; nothing is translated
        // into flags or optional values.
        row.Category = d.category;
        row.Level = d.level;
        // Still a code and not an index at this point, with -1 for no successor. Subtract 1 before
        // using it as a subscript, and test for -1 first.
        row.NextCode = d.nextCode;
        row.ShowRandom = d.showRandom;
        row.GameType = d.gameType;
        row.CheckType = d.checkType;
        // Has a meaning only together with CheckType from the line above and, for timed goals,
        // with the restriction copied below. Row 51, for example, becomes Example, 555,
        // CalendarDays, 3: 555 examples within three days.
        row.CheckCount = d.checkCount;
        row.NetworkPlace = d.networkPlace;
        // Keeps the difference between -1, no demand on the number of players, and -4, at least
        // four of them.
        row.NetworkPlayers = d.networkPlayers;
        row.Renewal = d.renewal;
        row.RestrictionType = d.restrictionType;
        row.RestrictionCount = d.restrictionCount;
    }
    // Returned by value, so the caller owns the result and no reference to the local table
    // escapes.
    return table;
}

// The single access point to the awards; AllDone and GetNextRandom go through it too, so they
// follow a table switched by Use. The reference is mutable, and setting Done through it changes
// what these queries report. Do not keep the reference across a call to Use: it would still refer
// to the earlier table.
AchievementData::Table& AchievementData::Data() {
    // An installed table takes precedence, and the test comes before the static below. While a
    // table is installed the built-in one is not constructed by this call, so a program that
    // installs its table before the first access never pays for Build.
    if (installed) return *installed;
    // Built when this line is first reached and kept until the program ends. Changes made to it
    // survive a period with another table installed: when that one is withdrawn, the same object
    // with the same Done flags comes back, not a newly built one.
    static Table builtIn = Build();
    return builtIn;
}

// Stores the pointer and nothing else. The caller keeps ownership and must keep the table alive
// until another one is installed; passing null goes back to the built-in table. No progress is
// carried over between tables. The rows of an installed table need their Index filled in, as
// GetNextRandom returns that field and not the position at which it found the row.
void AchievementData::Use(Table* table) { installed = table; }

// Looks at the Done flags anew on each call and stores no result, so it is right immediately after
// a flag changes or a table is switched. The award for collecting all others, row 83, counts as
// well: with the other rows done and that one still open the answer is false.
bool AchievementData::AllDone() {
    for (const AchievementModel& row : Data()) {
        // One open award settles the answer, so the search stops at the first. The full table is
        // walked only when nothing is open.
        if (!row.Done) return false;
    }
    // Reached when no row was open. A table without rows would also end here and count as
    // complete.
    return true;
}

// Picks one of the awards not yet done and returns its Index, or -1 when none is left. Since 0 is
// a valid result, compare with -1 and do not test for zero. Done is the only field that decides
// which rows take part, so mode, level and ShowRandom have no influence. Nothing is marked as
// picked, so repeated calls can return the same award.
int AchievementData::GetNextRandom() {
    // Leaves before the list is built when there is nothing to choose from.
    if (AllDone()) return -1;
    // Collects the open rows first, so that the draw is made among them alone. Drawing from the
    // whole table and repeating on a finished award would take ever longer as fewer awards stay
    // open.
    std::vector<int> open;
    for (const AchievementModel& row : Data()) {
        // Stores the index and not the row, which keeps the list small and leaves it independent
        // of the table. The entries come in table order, since the loop runs from front to back.
        if (!row.Done) open.push_back(row.Index);
    }
    // Both front() and the draw below require at least one element. This test ensures it at the
    // list itself, so the lines below do not have to rest on the separate pass made by AllDone.
    if (open.empty()) return -1;
    // With a single candidate the result is fixed, so no random generator has to be created.
    if (open.size() == 1) return open.front();
    // The generator is a local variable and is made anew for each draw, so this class holds no
    // random state between calls.
    auto random = platform::PlatformRandom::FromClock();
    // The number drawn is a position in the list, not an award, and has to be looked up there.
    // With the indices 3, 8 and 12 open the size is 3, and a draw of 1 returns award 8. The draw
    // must stay below open.size(), as operator[] does not check its argument. The size goes in as
    // an int, which the small table cannot overflow.
    return open[static_cast<std::size_t>(random.Next(0, static_cast<int>(open.size())))];
}

} // namespace zk
