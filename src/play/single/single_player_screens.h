#pragma once
// The picture game's screens, one row a screen mode: the popup that shows it, the animator state and
// trigger that bring it, the state flag that its clip sets, what the back key does there and how the
// popup comes in. The scene's animator, the helper's state flags, the driver's test that a mode's screen
// is up and its back key are all made from this one table, so a new popup is one row here (and its
// build function, button and phrases).
//
// A mode that the driver enters without a row, a row without its way back, or two rows of one mode do
// not compile: the driver enters modes through `SinglePlayerScreens::Of`, which the compiler evaluates.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/scene/screen_table.h"

namespace zk {

enum class SinglePlayerMenuModeType {
    Unknown = 0,
    Playing = 1,
    Paused = 2,
    Card = 3,
    Achievement = 4,
    Unsolved = 5,
    Helped = 6,
    GameOver = 7,
};

// What the back key does in a mode.
enum class SinglePlayerBack {
    Unset,            // no row may keep it
    Ignore,           // leaving the scene: nothing
    Pause,            // the pause menu, unless an answer is on its way
    Resume,           // back to play from a popup that paused it (`UI_Continue`)
    GoOnAfterTimeout, // back to play from the timeout popup, which books the sum as wrong
    CloseAward,       // the next card of the award queue, or back to play after the last
    ToMenu,           // back to the menu (`UI_BackToMainMenu`)
};

struct SinglePlayerScreen {
    SinglePlayerMenuModeType mode;
    std::string_view popup;      // its object under "Popups"; empty for the game itself and for leaving
    std::string_view state;      // the animator state that shows it
    std::string_view trigger;    // the trigger that the driver sets on entering the mode
    std::string_view flag;       // the state flag set while it is up; empty where none is
    std::string_view stateEvent; // the clip's event that sets the flag
    std::string_view backState;  // where the trigger "Back" takes it; empty where it does not
    std::string_view stopState;  // where the trigger "Stop" takes it; empty where it does not
    SinglePlayerBack back;
    bool bounce; // the popup comes in with a bounce rather than gently
};

namespace SinglePlayerScreens {

using M = SinglePlayerMenuModeType;
using B = SinglePlayerBack;

// clang-format off
inline constexpr auto Rows = std::to_array<SinglePlayerScreen>({
    // mode            popup       state          trigger      flag           state event              "Back"           "Stop"     back key             bounce
    {M::Unknown,     "",         "Closing",     "Stop",      "",            "",                      "",              "",        B::Ignore,           false},
    {M::Playing,     "",         "Game",        "Back",      "GameState",   "Event_GameState",       "",              "",        B::Pause,            false},
    {M::Paused,      "Pause",    "Pause",       "Back",      "PauseState",  "Event_PauseState",      "Game",          "Closing", B::Resume,           false},
    {M::Card,        "Card",     "Card",        "UserLevel", "PauseState",  "Event_PauseState",      "Game",          "Closing", B::Resume,           false},
    {M::Achievement, "Award",    "AchieveShow", "Achieve",   "AchievState", "Event_AchievGameState", "Game",          "Results", B::CloseAward,       true},
    {M::Unsolved,    "Unsolved", "Unsolved",    "Unsolved",  "UnsolveState","Event_UnsolveState",    "UnsolvedClose", "Closing", B::GoOnAfterTimeout, true},
    {M::Helped,      "Help",     "Help",        "Help",      "HelpState",   "Event_HelpState",       "Game",          "Closing", B::Resume,           false},
    {M::GameOver,    "Results",  "Results",     "Stop",      "",            "",                      "",              "Closing", B::ToMenu,           true},
});
// clang-format on

static_assert(screens::EachModeOnceWithItsWayBack(Rows),
              "every screen mode has one row, and its row a back key");

// The row of a mode named in code; a mode without its row is a compile error there.
consteval const SinglePlayerScreen& Of(SinglePlayerMenuModeType mode) { return screens::RowOf<Rows>(mode); }

// The row of a mode known only while the game runs; null for a mode without one.
constexpr const SinglePlayerScreen* Find(SinglePlayerMenuModeType mode) { return screens::Find(Rows, mode); }

constexpr bool OneEventAFlag() {
    for (const auto& a : Rows) {
        for (const auto& b : Rows)
            if (a.flag == b.flag && a.stateEvent != b.stateEvent) return false;
    }
    return true;
}
static_assert(OneEventAFlag(), "the rows that share a state flag set it by the same clip event");

// The distinct state flags, in the order of their first rows.
constexpr std::size_t FlagCount() {
    std::size_t count = 0;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        bool first = !Rows[i].flag.empty();
        for (std::size_t j = 0; first && j < i; ++j)
            first = Rows[j].flag != Rows[i].flag;
        if (first) ++count;
    }
    return count;
}

constexpr std::array<std::string_view, FlagCount()> Flags() {
    std::array<std::string_view, FlagCount()> flags{};
    std::size_t n = 0;
    for (const auto& row : Rows) {
        if (row.flag.empty()) continue;
        bool known = false;
        for (std::size_t j = 0; j < n; ++j)
            known = known || flags[j] == row.flag;
        if (!known) flags[n++] = row.flag;
    }
    return flags;
}

// The index of a flag among `Flags()`, -1 for none.
constexpr int FlagIndex(std::string_view flag) {
    const auto flags = Flags();
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == flag) return static_cast<int>(i);
    return -1;
}

// The index of a flag named in code; a name that no row has is a compile error.
consteval int FlagOf(std::string_view flag) {
    const int index = FlagIndex(flag);
    if (index < 0) throw "a state flag that no row of SinglePlayerScreens::Rows sets";
    return index;
}

} // namespace SinglePlayerScreens
} // namespace zk
