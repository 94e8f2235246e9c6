#pragma once
// The lessons' screens, one row a screen mode: the popup that shows it, the animator state that shows
// it, what the back key does there and how the popup comes in. The scene's popups and their clips, and
// the driver's back key, are made from this table; the driver enters modes through `TutorialScreens::Of`,
// which the compiler evaluates, so a mode without its row, or a row without its back key, does not
// compile.
#include <array>
#include <string_view>

#include "core/scene/screen_table.h"

namespace zk {

enum class TutorialMenuModeType { Unknown, Playing, Paused, Asked, GameOver, Waiting };

// What the back key does in a mode (it acts when the key is let go).
enum class TutorialBack {
    Unset,    // no row may keep it
    Ignore,   // leaving the scene: nothing
    ExitMenu, // back to the menu (`UI_ExitMenu`)
    Pause,    // the pause menu (`UI_PauseGame`)
    Continue, // back to the sums (`UI_ContinueGame`)
    CloseAsk, // the question's cancel (`UI_CloseAsk`)
};

struct TutorialScreen {
    TutorialMenuModeType mode;
    std::string_view popup; // its object under "Popups"; empty for the sums themselves and for leaving
    std::string_view state; // the animator state that shows it (a question has one a screen it opens over)
    TutorialBack back;
    bool bounce; // the popup comes in with a bounce rather than gently
};

namespace TutorialScreens {

using M = TutorialMenuModeType;
using B = TutorialBack;

// clang-format off
inline constexpr auto Rows = std::to_array<TutorialScreen>({
    // mode         popup      state      back key      bounce
    {M::Unknown,  "Welcome", "Welcome", B::ExitMenu, false},
    {M::Playing,  "",        "Game",    B::Pause,    false},
    {M::Paused,   "Pause",   "Pause",   B::Continue, false},
    {M::Asked,    "Ask",     "AskGame", B::CloseAsk, true},
    {M::GameOver, "Results", "Results", B::ExitMenu, true},
    {M::Waiting,  "",        "Closing", B::Ignore,   false},
});
// clang-format on

static_assert(screens::EachModeOnceWithItsWayBack(Rows),
              "every screen mode has one row, and its row a back key");

consteval const TutorialScreen& Of(TutorialMenuModeType mode) { return screens::RowOf<Rows>(mode); }
constexpr const TutorialScreen* Find(TutorialMenuModeType mode) { return screens::Find(Rows, mode); }

} // namespace TutorialScreens
} // namespace zk
