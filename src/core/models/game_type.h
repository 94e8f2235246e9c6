#pragma once
// The small enumerations that every part of the game shares. Their values are stored and sent as numbers.

namespace zk {

// The current mode of the profile, and the mode an award belongs to.
enum class GameType : int { Tutorial = 0, Singleplayer = 1, Multiplayer = 2, Both = 3 };

// The outcome of an answer, carried by the answer events.
enum class AnswerResultType { None = 0, Correct = 1, Incorrect = 2 };

// How the next scene is entered.
enum class SceneStartType {
    FromShortSettings = 0,
    FromMenu = 1,
    FromPlayMenu = 2,
    FromCreateMatch = 3,
    FromJoinMatch = 4,
    FromTicket = 5,
};

// The state of the last scene transition animation.
enum class AnimationStateType { Unknown = 0, Playing = 1, Finished = 2 };

// The operator of an example. Multiplication and division are drawn with the player's sign glyphs.
enum class SignType { Addition = 0, Substraction = 1, Multiplication = 2, Division = 3 };

} // namespace zk
