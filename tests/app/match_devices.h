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
#include "sum_reader.h"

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

class Device {
public:
    Device(const std::string& server, const PlayerModel& profile, std::string language = "en", int seed = 1,
           std::string size = "540x960") {
        PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, profile);
        process = std::make_unique<Child>(
            pilot::BinProgram("pilot"),
            std::vector<std::string>{"--data-dir", data.Path().string(), "--device-language", language,
                                     "--server", server, "--random-seed", std::to_string(seed), "--now",
                                     "2027-03-05T10:00:00", "--size", size},
            // ZK_MATCH_LOGS shows every device's debug log, for a person looking into a failure.
            std::getenv("ZK_MATCH_LOGS") == nullptr ? std::filesystem::path("/dev/null")
                                                    : std::filesystem::path());
    }

    nlohmann::json Command(const std::string& line) {
        if (!process->WriteLine(line)) return {{"error", "device gone"}};
        auto answer = process->ReadLine();
        if (!answer) return {{"error", "no answer"}};
        return nlohmann::json::parse(*answer, nullptr, false);
    }
    nlohmann::json Look() { return Command("look"); }
    // Game time runs far faster than the network, so each step also gives the sockets and the other
    // processes some real time: 10 ms a second of game time, at most 30 ms.
    void Step(double seconds) {
        Command("step " + std::to_string(seconds));
        std::this_thread::sleep_for(
            std::chrono::microseconds(static_cast<long>(std::min(seconds, 3.0) * 10000)));
    }
    std::string Scene() { return Look().value("scene", ""); }

    std::optional<nlohmann::json> Control(const std::string& name) {
        const auto look = Look();
        for (const auto& c : look.value("controls", nlohmann::json::array()))
            if (c.value("name", "") == name) return c;
        return std::nullopt;
    }
    bool Has(const std::string& name) { return Control(name).has_value(); }
    std::vector<std::string> Controls() {
        std::vector<std::string> names;
        for (const auto& c : Look().value("controls", nlohmann::json::array()))
            names.push_back(c.value("name", ""));
        return names;
    }
    // A tap on the control's centre. A control that is not operable yet is waited for, by the clock, as a
    // child waits for a button; false (and a failure naming what is there) when it does not come.
    bool Tap(const std::string& name, double settleSeconds = 0.4) {
        auto c = Control(name);
        if (!c) {
            const auto came = Wait([&] { return (c = Control(name)).has_value(); }, "the control " + name, 0);
            if (!came) {
                ADD_FAILURE() << "no control to tap: " << came.message();
                return false;
            }
        }
        const auto r = (*c)["rect"];
        Command("tap " + std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
                std::to_string(r[1].get<int>() + r[3].get<int>() / 2));
        if (settleSeconds > 0) Step(settleSeconds);
        return true;
    }
    std::optional<std::string> Text(const std::string& name) {
        for (const auto& t : Look().value("texts", nlohmann::json::array()))
            if (t.value("name", "") == name) return t.value("text", "");
        return std::nullopt;
    }
    // The lobby's room caption, "Game 12345": the header of the game-number frame.
    std::optional<std::string> GameNumber() {
        for (const auto& t : Look().value("texts", nlohmann::json::array()))
            if (t.value("path", "").find("/Game Number/Header") != std::string::npos)
                return t.value("text", "");
        return std::nullopt;
    }
    std::vector<std::string> Failures() {
        std::vector<std::string> found;
        for (const auto& f : Look().value("failures", nlohmann::json::array()))
            found.push_back(f.dump());
        return found;
    }
    // Steps until the control is operable: `seconds` of game time, then on by the clock until the
    // deadline (WaitInRealTime). Fails with what was on screen.
    ::testing::AssertionResult WaitFor(const std::string& name, double seconds, double step = 0.25) {
        return Wait([&] { return Has(name); }, "the control " + name, seconds, step);
    }
    // The same for any expectation on this device, named by `what` for the failure.
    ::testing::AssertionResult Wait(const std::function<bool()>& holds, const std::string& what,
                                    double seconds = 1, double step = 0.25) {
        return WaitInRealTime([this](double s) { Step(s); }, holds, [this] { return ScreenLine(Look()); },
                              what, seconds, step);
    }
    // Until the named text reads `expected`; the failure shows what it read.
    ::testing::AssertionResult WaitForText(const std::string& name, const std::string& expected,
                                           double seconds = 1) {
        return Wait([&] { return Text(name) == expected; }, "the text " + name + " \"" + expected + "\"",
                    seconds);
    }
    ::testing::AssertionResult WaitForScene(const std::string& scene, double seconds = 3) {
        return Wait([&] { return Scene() == scene; }, "the scene " + scene, seconds);
    }
    // Answers the sum on screen: the right option, or a wrong one; then waits while the verdict's mark
    // holds the options, until the next sum takes answers or the player's match is over.
    bool Answer(bool right) {
        if (!TapOption(right)) return false;
        for (double t = 0;
             t < 1.5 && !Has("UI_OptionPressed 0") && !Has("UI_AskLeaveGame") && !Has("UI_AskStopGame");
             t += 0.05)
            Step(0.05);
        return true;
    }
    std::optional<PlayerModel> Saved() {
        return PlayerDataFile::LoadData(data.Path() / PlayerDataFile::FileName);
    }
    void Kill() { process->Kill(); }

    std::vector<std::string> shownExamples;

private:
    // Taps an option of the sum on screen that answers it (right) or not.
    bool TapOption(bool right) {
        const auto look = Look();
        std::string example;
        for (const auto& t : look["texts"])
            if (t.value("name", "") == "Example") example = t.value("text", "");
        if (example.empty()) return false;
        shownExamples.push_back(example);
        const SumReader reader(example);
        for (int i = 0; i < 4; ++i) {
            const std::string name = "UI_OptionPressed " + std::to_string(i);
            for (const auto& c : look["controls"])
                if (c.value("name", "") == name && reader.Holds(std::stol(c.value("text", "0"))) == right)
                    return Tap(name, 0.05);
        }
        return false;
    }
    pilot::TemporaryFolder data;
    std::unique_ptr<Child> process;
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
        holds, [&] { return ScreenLine(devices.front()->Look()); }, what, seconds, step);
}

} // namespace zk::testing
