#pragma once
// Devices of a match for tests: each a pilot process driven line by line, and a room server process, all
// on loopback. Every read waits a bounded time, so a hung peer fails the test instead of holding it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"
#include "core/models/player_model.h"
#include "core/profile/player_data_file.h"
#include "real_time_wait.h"
#include "run_program.h"
#include "test_driver.h"

namespace zk::testing {

class RoomServer {
public:
    // `options` go to the server after its address, e.g. {"--max-rooms", "0"} for a full one.
    explicit RoomServer(std::vector<std::string> options = {})
        : child(pilot::BinProgram("zelkorant-rooms"), Arguments(std::move(options))) {
        const auto line = child.ReadLine(std::chrono::seconds(10));
        if (!line || line->rfind("listening on ", 0) != 0)
            throw std::runtime_error("the room server did not start");
        address = line->substr(std::string("listening on ").size());
    }
    void Kill() { child.Kill(); }
    std::string address;

private:
    static std::vector<std::string> Arguments(std::vector<std::string> options) {
        options.insert(options.begin(), {"--listen", "127.0.0.1:0"});
        return options;
    }
    Child child;
};

// A profile past its first run and the tutorial.
inline PlayerModel Player(const std::string& name, int difficulty = 10) {
    PlayerModel model;
    model.Name = name;
    model.Initialized = true;
    model.TutorialComplete = true;
    model.DifficultyLevel = difficulty;
    return model;
}

// A pilot process over pipes, played through the tests' one driver (test_driver.h). `sockets`: it plays
// against a room server, so its waits go on by the clock.
class PilotProcess : public TestDriver {
public:
    PilotProcess(const std::vector<std::string>& arguments, bool sockets,
                 const std::filesystem::path& errors = "/dev/null")
        : process(pilot::BinProgram("pilot"), arguments, errors), sockets(sockets) {}

    // The answer to one command; an object with an "error" when the process is gone, is silent past
    // `answerLimit` or answers what is not JSON.
    nlohmann::json Command(const std::string& line) {
        if (!process.WriteLine(line)) return {{"error", "device gone"}};
        auto answer = process.ReadLine(answerLimit);
        if (!answer) return {{"error", "no answer to " + line}};
        auto parsed = nlohmann::json::parse(*answer, nullptr, false);
        if (parsed.is_discarded()) return {{"error", "not JSON: " + *answer}};
        return parsed;
    }
    bool Send(const std::string& line) { return process.WriteLine(line); }
    std::optional<std::string> ReadAnswer() { return process.ReadLine(); }
    nlohmann::json Look() { return Command("look"); }
    void Step(double seconds) { Advance(seconds); }
    void Kill() { process.Kill(); }
    bool Running() { return process.Running(); }
    // Waits that long for the process to end; true when it ended well.
    bool Ends(std::chrono::milliseconds limit) { return process.Ends(limit); }

    // The command that taps the control's centre.
    static std::string TapLine(const platform::ScreenControl& control) {
        const auto& r = control.rect;
        return "tap " + std::to_string(static_cast<int>(r.x) + static_cast<int>(r.width) / 2) + " " +
               std::to_string(static_cast<int>(r.y) + static_cast<int>(r.height) / 2);
    }

    platform::ScreenLook Shown() override { return ShownOf(Look()); }
    // A look's answer as the driver sees it: the scene, its texts and its operable controls.
    static platform::ScreenLook ShownOf(const nlohmann::json& look) {
        platform::ScreenLook shown;
        shown.scene = look.value("scene", "");
        const auto rect = [](const nlohmann::json& r) {
            return platform::RectF{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                   r[3].get<float>()};
        };
        for (const auto& t : look.value("texts", nlohmann::json::array()))
            shown.texts.push_back({t.value("name", ""), t.value("path", ""), t.value("text", ""),
                                   rect(t["rect"]), t.value("fits", true)});
        for (const auto& c : look.value("controls", nlohmann::json::array()))
            shown.controls.push_back(
                {c.value("name", ""), c.value("path", ""), c.value("text", ""), rect(c["rect"])});
        return shown;
    }
    // Game time runs far faster than the network, so over sockets each step also gives them and the other
    // processes some real time: 10 ms a second of game time, at most 30 ms.
    void Advance(double seconds) override {
        Command("step " + std::to_string(seconds));
        if (sockets)
            std::this_thread::sleep_for(
                std::chrono::microseconds(static_cast<long>(std::min(seconds, 3.0) * 10000)));
    }
    std::string TapNamed(std::string_view name) override {
        const auto shown = Shown();
        std::string names;
        for (const auto& control : shown.controls) {
            if (control.name == name) {
                Command(TapLine(control));
                return {};
            }
            names += (names.empty() ? "" : ", ") + control.name;
        }
        return "no operable control named \"" + std::string(name) + "\" in scene " + shown.scene +
               "; operable now: " + (names.empty() ? "none" : names);
    }
    void PressBack() override { Command("back"); }
    bool OverSockets() const override { return sockets; }

    std::chrono::milliseconds answerLimit = std::chrono::seconds(30);

private:
    Child process;
    bool sockets;
};

// The profile of a device, saved in a folder of its own before its game starts.
struct DeviceProfile {
    explicit DeviceProfile(const PlayerModel& profile) {
        PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, profile);
    }
    pilot::TemporaryFolder data;
};

// A device of a match: a pilot process on its own profile, playing against the room server.
class Device : private DeviceProfile, public PilotProcess {
public:
    Device(const std::string& server, const PlayerModel& profile, std::string language = "en", int seed = 1,
           std::string size = "540x960")
        : DeviceProfile(profile),
          PilotProcess({"--data-dir", data.Path().string(), "--device-language", language, "--server", server,
                        "--random-seed", std::to_string(seed), "--now", "2027-03-05T10:00:00", "--size",
                        size},
                       true,
                       // ZK_MATCH_LOGS shows every device's debug log, for a person looking into a failure.
                       std::getenv("ZK_MATCH_LOGS") == nullptr ? std::filesystem::path("/dev/null")
                                                               : std::filesystem::path()) {
        tapSettle = 0.4;
    }

    // The lobby's room caption, "Game 12345": the header of the game-number frame.
    std::optional<std::string> GameNumber() { return TextOnPath("/Game Number/Header", true); }
    std::vector<std::string> Failures() {
        std::vector<std::string> found;
        for (const auto& f : Look().value("failures", nlohmann::json::array()))
            found.push_back(f.dump());
        return found;
    }
    std::optional<PlayerModel> Saved() {
        return PlayerDataFile::LoadData(data.Path() / PlayerDataFile::FileName);
    }
};

// Device::Wait for devices stepped together, each by the same game time (each polls its sockets only in
// its own frames); the failure shows the first device's screen.
inline ::testing::AssertionResult WaitOnAll(const std::vector<Device*>& devices,
                                            const std::function<bool()>& holds, const std::string& what,
                                            double seconds, double step = 0.25) {
    return WaitInRealTime(
        [&](double t) {
            for (Device* d : devices)
                d->Step(t);
        },
        holds, [&] { return devices.front()->ScreenLine(); }, what, seconds, step);
}

} // namespace zk::testing
