#pragma once
// The picture game as its tests start it: a game on a virtual clock and a profile past its first-run
// settings that holds a fresh ticket for one picture, so that the game opens straight into it.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/models/player_model.h"
#include "platform/scene/game_object.h"
#include "play/single/puzzle_control.h"
#include "run_program.h"
#include "test_game.h"

namespace zk::picturetest {

inline constexpr const char* Now = "2027-03-05T10:00:00";

inline pilot::DriverOptions Options(const std::filesystem::path& data, std::string language = "en") {
    pilot::DriverOptions options;
    options.dataFolder = data;
    options.size = {540, 960};
    options.deviceLanguage = std::move(language);
    options.now = pilot::ParseLocalTime(Now);
    options.randomSeed = 11;
    return options;
}

inline PlayerModel WithTicket(int picture) {
    PlayerModel model;
    model.Initialized = true;
    model.Ticket.IsValid = true;
    model.Ticket.IsSinglePlayer = true;
    model.Ticket.PuzzleIndex = picture;
    model.Ticket.Since = *pilot::ParseLocalTime(Now);
    return model;
}

// A child at the picture game: taps by what the screen shows.
class PictureGame {
public:
    explicit PictureGame(pilot::TestGame& game) : game(game) {}

    std::string Score() { return game.TextAt("UI_UserCard/Content/Score/Text"); }

    // Taps a right or a wrong option of the sum on screen.
    void Answer(bool right) {
        ASSERT_TRUE(game.TapAnswer(right))
            << "no " << (right ? "right" : "wrong") << " option for " << game.Text("Example");
    }
    // Waits out the answer's effect and closes every popup that comes, counting the award cards.
    void Settle() {
        game.Wait(platform::Seconds(0.7));
        while (game.Has("UI_CloseAchievement")) {
            if (game.TextOf("Description")) ++awardCards;
            ASSERT_TRUE(game.Tap("UI_CloseAchievement"));
            game.Wait(platform::Seconds(0.7));
        }
    }

    pilot::TestGame& game;
    int awardCards = 0;
};

inline const PuzzleControl& Puzzle() {
    auto* game = platform::GameObject::Find("Cameras/Canvas/Game");
    EXPECT_NE(game, nullptr);
    return *game->GetComponent<PuzzleControl>();
}

} // namespace zk::picturetest
