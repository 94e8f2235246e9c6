#pragma once
// The match scene's screen modes, one row each with the overlay its screen has open and what the back
// key does there (read when the key is let go), and the animator's states that show the screens, one row
// each with the screen, the overlay over it and the clip's events. The scene's screen and overlay states,
// the driver's back key and its test for an overlay that the match has moved on under are made from these
// tables, and
// the driver enters modes through `MatchScreens::Of`, which the compiler evaluates: a mode without its
// row, or a row without its back key, does not compile.
#include <array>
#include <string_view>

#include "core/scene/screen_table.h"

namespace zk {

enum class MultiplayerMenuModeType {
    Unknown = 0,
    CreateHelp = 1,
    Create = 2,
    Creating = 3,
    CreateError = 4,
    JoinHelp = 5,
    Join = 6,
    Joining = 7,
    JoinError = 8,
    MainAsked = 9,
    Lobby = 10,
    LobbyInfo = 11,
    LobbyAsked = 12,
    LobbyReady = 13,
    LobbyNotReady = 14,
    LobbyNoPlayers = 15,
    LobbyError = 16,
    LobbyRoomLeft = 17,
    LobbyRejoining = 18,
    LobbyHelp = 19,
    Countdown = 20,
    CountdownError = 21,
    Playing = 22,
    PlayingWaiting = 23,
    PlayingWaitingMaster = 24,
    PlayingAsked = 25,
    PlayError = 26,
    Pause = 27,
    PauseAsked = 28,
    Achievement = 29,
    GameOver = 30,
    GameOverAdvert = 31
};

// What the back key does in a mode.
enum class MatchBack {
    Unset,            // no row may keep it
    Ignore,           // a request on its way, a countdown, a finished host, leaving: nothing
    CloseCreateError, // the create screen's help or error closes (`UI_CloseCreateError`)
    CloseJoinError,   // the join screen's help or error closes (`UI_CloseJoinError`)
    AskLeave,         // the question whether to leave for the menu (`UI_AskLeaveMultiplayer`)
    CloseAsk,         // the open question's cancel (`UI_CloseAsk`)
    LeaveLobbyOrCard, // the lobby: its not-ready card closes, else the question whether to leave it
    CloseInfo,        // the player card closes (`UI_CloseInfo`)
    NotReady,         // a joined player takes the start back (`UI_NotReady`)
    LeaveLobby,       // the lobby of a room left alone is left (`UI_LeaveLobby`)
    CloseLobbyCard,   // the lobby's help closes (`UI_CloseLobbyError`)
    LeaveLostRoom,    // a lost room is left, as its error panel's button does (`UI_NetworkErrorReset`)
    Pause,            // the pause (`UI_PauseGame`)
    AskLeaveGame,     // the question whether to leave the match (`UI_AskLeaveGame`)
    Continue,         // back to the sums (`UI_ContinueGame`)
    CloseAchievement, // the next card of the end of the match (`UI_CloseAchievement`)
    BackToLobby,      // from the results to the lobby (`UI_BackToLobby`)
};

struct MatchScreen {
    MultiplayerMenuModeType mode;
    std::string_view overlay; // the overlay open in this mode; empty for none
    MatchBack back;
};

// An animator state that shows a screen, and an overlay over it.
struct MatchState {
    std::string_view name;
    std::string_view screen;  // the screen object it shows
    std::string_view overlay; // the overlay object under "Overlays" it brings in; empty for none
    bool closesFirst;         // an overlay that the match may move on under: the back key closes it first
    std::array<std::string_view, 2> events; // called at the clip's end; empty for none
};

namespace MatchScreens {

using M = MultiplayerMenuModeType;
using B = MatchBack;

// clang-format off
inline constexpr auto Rows = std::to_array<MatchScreen>({
    // mode                      overlay  back key
    {M::Unknown,                "",      B::Ignore},
    {M::CreateHelp,             "",      B::CloseCreateError},
    {M::Create,                 "",      B::AskLeave},
    {M::Creating,               "",      B::Ignore},
    {M::CreateError,            "",      B::CloseCreateError},
    {M::JoinHelp,               "",      B::CloseJoinError},
    {M::Join,                   "",      B::AskLeave},
    {M::Joining,                "",      B::Ignore},
    {M::JoinError,              "",      B::CloseJoinError},
    {M::MainAsked,              "Ask",   B::CloseAsk},
    {M::Lobby,                  "",      B::LeaveLobbyOrCard},
    {M::LobbyInfo,              "Info",  B::CloseInfo},
    {M::LobbyAsked,             "Ask",   B::CloseAsk},
    {M::LobbyReady,             "",      B::NotReady},
    {M::LobbyNotReady,          "",      B::Ignore},
    {M::LobbyNoPlayers,         "",      B::LeaveLobby},
    {M::LobbyError,             "",      B::LeaveLostRoom},
    {M::LobbyRoomLeft,          "",      B::Ignore},
    {M::LobbyRejoining,         "",      B::Ignore},
    {M::LobbyHelp,              "",      B::CloseLobbyCard},
    {M::Countdown,              "",      B::Ignore},
    {M::CountdownError,         "",      B::LeaveLostRoom},
    {M::Playing,                "",      B::Pause},
    {M::PlayingWaiting,         "",      B::AskLeaveGame},
    {M::PlayingWaitingMaster,   "",      B::Ignore},
    {M::PlayingAsked,           "Ask",   B::CloseAsk},
    {M::PlayError,              "",      B::LeaveLostRoom},
    {M::Pause,                  "Pause", B::Continue},
    {M::PauseAsked,             "Ask",   B::Ignore},
    {M::Achievement,            "Award", B::CloseAchievement},
    {M::GameOver,               "",      B::BackToLobby},
    {M::GameOverAdvert,         "",      B::Ignore},
});
// clang-format on

// clang-format off
inline constexpr auto States = std::to_array<MatchState>({
    // state          screen       overlay  closes first  events at the end
    {"DefaultLobby", "Lobby",     "",      false, {}},
    {"Create",       "Create",    "",      false, {}},
    {"Join",         "Join",      "",      false, {}},
    {"CreateAsk",    "Create",    "Ask",   true,  {}},
    {"JoinAsk",      "Join",      "Ask",   true,  {}},
    {"Lobby",        "Lobby",     "",      false, {"Event_LazyErrorHandled"}},
    {"LobbyAsk",     "Lobby",     "Ask",   true,  {}},
    {"LobbyInfo",    "Lobby",     "Info",  true,  {}},
    {"Countdown",    "Countdown", "",      false, {"Event_LazyStartHandled"}},
    {"Play",         "Play",      "",      false, {"Event_LazyErrorHandled"}},
    {"Pause",        "Play",      "Pause", true,  {}},
    {"PlayAsk",      "Play",      "Ask",   true,  {}},
    {"PauseAsk",     "Play",      "Ask",   true,  {}},
    {"Award",        "Play",      "Award", false, {"Event_AchieveState", "Event_LazyAchieveHandled"}},
    {"Results",      "Results",   "",      false, {"Event_LazyEndHandled"}},
});
// clang-format on

static_assert(screens::EachModeOnceWithItsWayBack(Rows),
              "every screen mode has one row, and its row a back key");

consteval const MatchScreen& Of(MultiplayerMenuModeType mode) { return screens::RowOf<Rows>(mode); }
constexpr const MatchScreen* Find(MultiplayerMenuModeType mode) { return screens::Find(Rows, mode); }

// The row of an animator state; null for a state that shows no screen of its own (the blank start, a card
// between two cards, leaving).
constexpr const MatchState* FindState(std::string_view name) {
    for (const auto& state : States)
        if (state.name == name) return &state;
    return nullptr;
}

} // namespace MatchScreens
} // namespace zk
