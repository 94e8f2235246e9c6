#pragma once
// Three devices in a room, played at random by one seeded monkey: each device a pilot process on its own
// data folder, all on one real room server. Taps on controls and anywhere, the back key, typing, room codes
// read off one screen and tapped into another, waits in which every device runs, closing and power cuts
// with the clock moved on or set back at the next start. After every step it checks the device it played:
// the process is alive, nothing failed, the game did not quit by itself, the screen has a way out; at
// every start, the device's saved profile has lost no progress. Quick fingers too: bursts of two or three
// inputs a few frames apart, most lying in wait for a device's screen to change by itself; a device whose
// screen stays still however it is played must still answer some control or the back key (liveness), and
// after every wait long enough to settle, each device's driver must agree with what its animator shows.
//
//   RoomMonkey monkey({.folder = folder.Path(), .seed = 7});
//   const RoomMonkeyReport report = monkey.Run(2000, 100000);
//   EXPECT_TRUE(report.faults.empty()) << report.Describe();
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "monkey.h"

namespace zk::testing {

class MonkeyServer;
class PilotProcess;

struct RoomMonkeyOptions {
    std::filesystem::path folder; // one data folder a device under it, and their logs
    std::uint64_t seed = 1;
    int devices = 3;
    std::string startTime = "2027-03-05T10:00:00";
    std::ostream* trace = nullptr;
    std::size_t maxFaults = 20;
};

struct RoomMonkeyReport {
    long long steps = 0, frames = 0, restarts = 0;           // frames: of every device together
    long long codesTyped = 0, lobbies = 0, matchScreens = 0; // how far into matches the devices got
    long long bursts = 0, livenessProbes = 0, agreementChecks = 0;
    std::vector<MonkeyFault> faults;
    std::string Describe() const;
};

class RoomMonkey {
public:
    explicit RoomMonkey(RoomMonkeyOptions options);
    ~RoomMonkey();
    RoomMonkey(const RoomMonkey&) = delete;
    RoomMonkey& operator=(const RoomMonkey&) = delete;

    // Steps until either budget is spent or maxFaults faults were found.
    RoomMonkeyReport Run(long long maxSteps, long long maxFrames);

private:
    struct Member {
        std::string name, language;
        std::filesystem::path data, log;
        std::unique_ptr<PilotProcess> process;
        long long localSeconds = 0; // the device's local clock, as seconds past the start time
        std::size_t failuresSeen = 0;
        bool shutdownAsked = false;
        Progress saved;
        std::map<std::string, long long> taps; // by control path
        nlohmann::json look;                   // the last one
        std::string lastTapped;                // for double taps
        std::string lastDisagreement;
        std::string stillLook; // liveness: the look when it last changed
        long long stillSinceFrame = 0, inputsOnStill = 0;
    };

    void Start(Member& m);
    void Restart(Member& m, bool orderly);
    void OneStep();
    void TapControl(Member& m);
    void TapAnywhere(Member& m);
    void EnterCode(Member& m);
    void WaitAll();
    void Burst(Member& m, bool lieInWait);
    bool TapNamed(Member& m, const std::string& name);
    bool CheckLiveness(Member& m);
    nlohmann::json Command(Member& m, const std::string& line);
    void Step(Member& m, double seconds); // game time, counted in frames and on the device's clock
    void Back(Member& m);
    nlohmann::json Look(Member& m);
    void Tap(Member& m, const std::string& line, const std::string& what); // `line`: the pilot's tap command
    void Check(Member& m);
    bool FindWayOut(Member& m);
    bool Quits(Member& m); // the game ended: a fault unless the player asked, and a new start
    void Fault(Member& m, std::string kind, std::string detail);
    void Note(const Member& m, const std::string& step);
    std::uint64_t Below(std::uint64_t bound) { return random() % bound; }
    Progress SavedProgress(const Member& m) const;

    RoomMonkeyOptions options;
    std::mt19937_64 random;
    std::unique_ptr<MonkeyServer> server;
    std::vector<Member> members;
    std::string roomCode; // the last one a lobby showed
    RoomMonkeyReport report;
    std::deque<std::string> history;
};

} // namespace zk::testing
