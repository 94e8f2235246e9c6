#pragma once
// A seeded monkey on the pilot: taps on controls and anywhere, the back key, typing, waits from one frame
// to a minute, closing and restarting, days passing and the clock set back. Its quick fingers give bursts
// of two or three inputs a few frames apart (a double tap, a tap and the back key, the back key twice),
// most of them lying in wait for the moment the screen changes by itself (a popup coming or going, a
// move between screens, the first frames of a scene); they leave a screen and enter it again, and switch
// the language between visits. After every step it checks that nothing failed, that the game did not
// quit by itself, that the screen has a way out, and, at every restart, that the saved profile has lost
// no progress; on a screen left still for a while, that some control or the back key still changes what
// is shown (liveness), and whenever the screen has been left alone long enough to settle, that the
// scene's driver is in a mode whose screen its animator shows (agreement).
//
//   Monkey monkey({.dataFolder = folder.Path(), .seed = 7});
//   const MonkeyReport report = monkey.Run(5000, 3000); // at most 5000 steps or 3000 frames
//   EXPECT_TRUE(report.faults.empty()) << report.Describe();
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/player_model.h"
#include "test_game.h"

namespace zk::testing {

// Pieces of what a child (or a curious one) types: Latin, Cyrillic, braces and percent signs.
inline constexpr std::array<const char*, 16> TypedPieces{"a", "Z", "q", "ж",   "Я",  "ё",    "{",  "}",
                                                         "%", "0", " ", "{0}", "%s", "100%", "{}", "Аня"};

struct MonkeyOptions {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::string deviceLanguage = "en";
    std::string startTime = "2027-03-05T10:00:00";
    int widthPixels = 540, heightPixels = 960;
    std::optional<PlayerModel> profile; // written before the first start; nothing: a first run
    std::ostream* trace = nullptr;      // every step, one line, when set
    std::size_t maxFaults = 20;         // the run stops after this many
    // A scene to spend the run in ("PlayLocal", "PlayTutorial" or "PlayNetwork"): outside it, the controls
    // that lead there weigh more. Empty: wherever the taps lead.
    std::string focusScene;
};

// Whether the scene's driver is in a mode whose screen its animator shows, from a pilot look taken on a
// screen that has settled: empty when it agrees, else what disagrees.
std::string Disagreement(const nlohmann::json& look);

// An entry of a table of {action, weight} rows, drawn in proportion to the weights with one call of
// `below(n)`, which draws a whole number from 0 to n - 1.
template <typename Rows, typename Draw>
auto PickByWeight(const Rows& rows, Draw below) {
    int total = 0;
    for (const auto& row : rows)
        total += row.weight;
    int pick = static_cast<int>(below(static_cast<std::uint64_t>(total)));
    for (const auto& row : rows) {
        if (pick < row.weight) return row.action;
        pick -= row.weight;
    }
    return rows.back().action;
}

// The progress that a restart must keep: sums over the days of the statistics, and the solved pictures.
struct Progress {
    long long answers = 0, right = 0;
    double points = 0;
    int solvedPictures = 0;
};
Progress ProgressOf(const PlayerModel& model);
// True when `now` holds at least `least` in every part.
bool Keeps(const Progress& now, const Progress& least);
std::string ToText(const Progress& progress);

struct MonkeyFault {
    long long step = 0, frame = 0; // when it was found
    std::string kind;              // "failure", "quit", "no way out", "progress lost", "start"
    std::string detail;
    std::string screen;                 // the look at that moment
    std::vector<std::string> lastSteps; // the steps that led there, oldest first
};

struct MonkeyReport {
    long long steps = 0, frames = 0, restarts = 0;
    long long bursts = 0, livenessProbes = 0, agreementChecks = 0, languageSwitches = 0;
    std::map<std::string, long long> framesByScene;
    std::vector<MonkeyFault> faults;
    std::string Describe() const;
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Steps until either budget is spent or maxFaults faults were found.
    MonkeyReport Run(long long maxSteps, long long maxFrames);

private:
    void Start();
    void Stop(bool orderly);
    void Restart(bool orderly);
    void OneStep();
    void TapControl();
    void TapAnywhere();
    void Wait();
    void Burst(bool lieInWait);
    void Revisit();
    void SwitchLanguage();
    bool TapNamed(std::string_view name);
    void TypeText();
    void ShiftClock(bool forward);
    void Frames(long long count);
    void AddFrames(long long count);
    void Tap(float xPixels, float yPixels, const std::string& what);
    void Check();
    void CheckLiveness();
    void CheckAgreement();
    bool CheckQuit();
    bool FindWayOut();
    void CheckProgress(const Progress& now, const Progress& least, const std::string& when);
    void Fault(std::string kind, std::string detail);
    void Note(std::string step);
    std::string ScreenText();
    std::string Signature();
    std::uint64_t Below(std::uint64_t bound) { return random() % bound; }
    Progress SavedProgress() const;
    static std::optional<Progress> LiveProgress();

    MonkeyOptions options;
    // A port bound and never listened on: every attempt to reach a room server is refused at once, the
    // same on every run, whatever else runs on this machine.
    int closedPort = -1, closedPortNumber = 0;
    std::mt19937_64 random;
    std::unique_ptr<pilot::TestGame> game;
    platform::LocalTicks wallClock = 0; // carried from one start to the next
    MonkeyReport report;
    std::size_t failuresSeen = 0;
    bool shutdownAsked = false; // the player chose to leave the game
    bool liveCheckDue = false;  // after a start: the loaded profile is compared once it is there
    Progress saved;             // the least the profile must hold from now on
    std::deque<std::string> history;
    std::map<std::string, long long> taps; // by control path
    // Liveness: the look when it last changed, and what has been tried on it since.
    std::string stillLook;
    long long stillSinceFrame = 0, inputsOnStill = 0;
    std::string lastTapped; // the name of the control tapped last, for double taps and visits again
    std::string lastDisagreement;
};

} // namespace zk::testing
