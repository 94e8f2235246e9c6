// Writes the seed corpora of the profile fuzzers: profiles as the game writes them, as whole files into
// <folder>/file and as unscrambled streams into <folder>/stream.
#include "core/profile/game_save_model.h"
#include "core/profile/profile_stream.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using zk::PlayerModel;

constexpr zk::platform::LocalTicks Day = zk::TicksPerDay;

// A player of some weeks: pictures solved and half open, awards, a daily row of statistics, a game left
// in the middle.
PlayerModel Played() {
    PlayerModel m;
    const zk::platform::LocalTicks today = zk::DayOf(zk::platform::Clock::LocalNow());
    m.Name = "Маша";
    m.CountryCode = 0;
    m.Initialized = true;
    m.TutorialComplete = true;
    m.TimerSpan = 1;
    m.Since = today - 40 * Day;
    for (int i = 0; i < 132; i += 5) {
        auto& picture = m.Images[static_cast<std::size_t>(i)];
        picture.Solved = i % 2 == 0;
        picture.Counter = i % 3;
        picture.TotalCount = 20 + i;
        picture.CorrectCount = 15 + i / 2;
        picture.AchievementCount = i % 4;
        picture.ScoreCount = 10.5 * i;
        picture.PlayedTime = 61.25 * i;
        for (int cell = i % 7; cell < 120; cell += 9)
            picture.ViewData.push_back(cell);
        picture.SessionAchievements = {i % 84, (i + 11) % 84};
    }
    for (int key : {0, 3, 9, 12, 40, 73, 83})
        m.Achievements[key] = {key, today - key * Day, key % 5, 10 * key};
    for (int d = 0; d < 40; ++d) {
        zk::StatisticsModel row;
        row.Index = d;
        row.Since = m.Since + d * Day;
        row.TotalCount = 30 + d;
        row.CorrectCount = 20 + d / 2;
        row.Score = 2.5 * d;
        row.NetworkWinsCount = d % 3;
        row.PlayedTime = 300.0 + d;
        row.UserLevel = d / 3;
        row.DifficultyLevel = 5 * d;
        row.TotalUp = zk::StatisticsCompareResult::Bigger;
        row.CorrectUp = zk::StatisticsCompareResult::Lesser;
        m.Stats.push_back(row);
    }
    m.DifficultyLevel = 190;
    m.DifficultyCorrectCount = 4;
    m.DifficultyIncorrectCount = 2;
    m.UserLevel = 13;
    m.Score = 4096.5;
    m.Ticket.IsValid = true;
    m.Ticket.Since = zk::platform::Clock::LocalNow();
    m.Ticket.IsSinglePlayer = true;
    m.Ticket.PuzzleIndex = 25;
    m.Ticket.Achievements = std::vector<int>{12, 40};
    m.DateFormat = zk::DateFormatType::MonthDotDay;
    m.SignFormat = zk::SignFormatType::StarSlash;
    m.Rated = true;
    m.RateSession = 3;
    return m;
}

PlayerModel InARoom() {
    PlayerModel m = Played();
    m.Ticket.IsSinglePlayer = false;
    m.Ticket.PuzzleIndex = -1;
    m.Ticket.RoomNumber = "48213";
    m.Ticket.RoomIsCreate = true;
    m.Ticket.RoomPlayersCount = 4;
    m.Ticket.RoomDifficultyLevel = 120;
    m.Ticket.RoomExamplesCount = 30;
    m.Ticket.AdvertisementStage = 1;
    return m;
}

// Before the pictures were grouped anew there were 48 of them.
PlayerModel VersionThree() {
    PlayerModel m = Played();
    m.Images.resize(48);
    for (int i = 0; i < 48; ++i)
        m.Images[static_cast<std::size_t>(i)].Index = i;
    return m;
}

bool Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder / "file");
    fs::create_directories(folder / "stream");
    struct Seed {
        const char* name;
        PlayerModel model;
        int version;
    };
    const std::vector<Seed> seeds{
        {"new", PlayerModel{}, zk::ProfileStream::CurrentVersion},
        {"blank", PlayerModel{zk::Blank{}}, zk::ProfileStream::CurrentVersion},
        {"played", Played(), zk::ProfileStream::CurrentVersion},
        {"in-a-room", InARoom(), zk::ProfileStream::CurrentVersion},
        {"version-4", Played(), 4},
        {"version-3", VersionThree(), 3},
    };
    bool ok = true;
    for (const auto& seed : seeds) {
        zk::GameSaveModel save;
        save.Data = zk::ProfileStream::Write(seed.model);
        save.Version = seed.version;
        ok = Write(folder / "stream" / (std::string(seed.name) + ".bin"), save.Data) && ok;
        save.Encrypt();
        ok = Write(folder / "file" / (std::string(seed.name) + ".data"), save.Save()) && ok;
    }
    return ok ? 0 : 1;
}
