#pragma once
// The picture game as its tests start it: a game on a virtual clock and a profile past its first-run
// settings that holds a fresh ticket for one picture, so that the game opens straight into it.
#include <filesystem>
#include <string>

#include "core/models/player_model.h"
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

} // namespace zk::picturetest
