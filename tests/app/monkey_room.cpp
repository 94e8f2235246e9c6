#include "monkey_room.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "child_process.h"
#include "core/profile/player_data_file.h"
#include "driver.h"
#include "match_devices.h"
#include "platform/system/clock.h"
#include "real_time_wait.h"
#include "run_program.h"

namespace zk::testing {

// The room server, on a free port.
class MonkeyServer {
public:
    explicit MonkeyServer(const std::filesystem::path& log)
        : process(pilot::BinProgram("zelkorant-rooms"), {"--listen", "127.0.0.1:0"}, log) {
        const auto line = process.ReadLine(std::chrono::seconds(20));
        if (!line || line->rfind("listening on ", 0) != 0)
            throw std::runtime_error("the room server did not start");
        address = line->substr(std::string("listening on ").size());
    }
    bool Running() { return process.Running(); }
    std::string address;

private:
    Child process;
};

namespace {

using json = nlohmann::json;

constexpr std::size_t HistoryLength = 40;
constexpr long long LongestWaitFrames = 3600; // a minute
// Of a quarter second: twelve seconds for a control to appear, as the start countdown shows none.
constexpr int WaySlices = 48;
// Slept after each slice of a wait for a way out, for the server's answers, which come in real time.
constexpr auto SliceRealTime = std::chrono::milliseconds(25);
constexpr auto AnswerLimit = std::chrono::seconds(180); // a minute of frames under the sanitizers
constexpr long long SecondsPerHour = 3600, SecondsPerDay = 86400;
constexpr long long SettledFrames = 45;

enum class Action {
    TapControl,
    TapAnywhere,
    Back,
    Type,
    Erase,
    EnterCode,
    Wait,
    Close,
    PowerCut,
    Burst,
    Ambush
};

struct Weighted {
    Action action;
    int weight;
};
constexpr std::array<Weighted, 11> Actions{{
    {Action::TapControl, 400},
    {Action::TapAnywhere, 90},
    {Action::Back, 60},
    {Action::Type, 30},
    {Action::Erase, 15},
    {Action::EnterCode, 60},
    {Action::Wait, 220},
    {Action::Close, 5},
    {Action::PowerCut, 3},
    {Action::Burst, 40},
    {Action::Ambush, 50},
}};
// Quick fingers: the inputs of a burst lie 1 to this many frames apart; lying in wait for a device's
// screen to change by itself lasts this many frames at most, every device running.
constexpr std::uint64_t BurstGapFrames = 10;
constexpr int AmbushFrames = 180;
// Liveness: a device whose screen has not changed for this long, with this many of its taps and back
// keys, is probed: each control in turn and then the back key get this long to change what is shown.
constexpr long long StillFrames = 1800;
constexpr long long StillInputs = 12;
constexpr double ProbeSeconds = 3;
constexpr std::size_t ProbeControls = 12;

// Controls that lead into a match weigh more, so that the three meet in a room now and then.
struct Lead {
    const char* prefix;
    double weight;
};
constexpr std::array<Lead, 9> Leads{{
    {"Play", 3},
    {"PlayNet", 4},
    {"UI_CreateMatch", 4},
    {"UI_JoinMatch", 4},
    {"UI_StartGame", 6},
    {"UI_OptionPressed", 3},
    {"UI_Close", 2},
    {"UI_BackToLobby", 2},
    {"UI_Shutdown", 0.2},
}};

double LeadOf(const std::string& name) {
    double weight = 1;
    std::size_t longest = 0;
    for (const auto& lead : Leads) {
        const std::string_view prefix = lead.prefix;
        if (name.rfind(prefix, 0) == 0 && prefix.size() > longest) {
            longest = prefix.size();
            weight = lead.weight;
        }
    }
    return weight;
}

std::string LocalTime(const std::string& start, long long secondsLater) {
    const auto ticks = pilot::ParseLocalTime(start).value_or(0) + secondsLater * platform::TicksPerSecond;
    const auto t = platform::CivilFromTicks(ticks);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::string Tail(const std::filesystem::path& log, std::size_t lines) {
    std::ifstream in(log);
    std::deque<std::string> last;
    for (std::string line; std::getline(in, line);) {
        last.push_back(line);
        if (last.size() > lines) last.pop_front();
    }
    std::string out;
    for (const auto& l : last)
        out += "\n      " + l;
    return out;
}

std::string Signature(const json& look) {
    std::string out = look.value("scene", "");
    // Appended piece by piece: "|" + a temporary string trips a false overlap warning of the compiler.
    for (const auto& c : look.value("controls", json::array())) {
        out += '|';
        out += c.value("path", "");
    }
    for (const auto& t : look.value("texts", json::array())) {
        out += '|';
        out += t.value("path", "");
        out += '=';
        out += t.value("text", "");
    }
    return out;
}

std::string ScreenText(const json& look) {
    std::string out = look.value("scene", "?") + "; controls:";
    for (const auto& c : look.value("controls", json::array()))
        out += " [" + c.value("name", "") + "]";
    out += "; texts:";
    for (const auto& t : look.value("texts", json::array()))
        out += " \"" + t.value("text", "") + "\"";
    return out;
}

bool Has(const json& look, std::string_view name) {
    return TestDriver::ControlIn(PilotProcess::ShownOf(look), name).has_value();
}

// The profiles the three start with: past the first run and the lessons, in either language.
PlayerModel Profile(int index) {
    static const std::array<const char*, 3> names{"Ann", "Борис", "Cid {0} 100%"};
    PlayerModel model;
    model.Name = names[static_cast<std::size_t>(index) % names.size()];
    model.CountryCode = index % 2 == 0 ? 1 : 0;
    model.Initialized = true;
    model.TutorialComplete = true;
    model.DifficultyLevel = 10 + 20 * index;
    return model;
}

} // namespace

std::string RoomMonkeyReport::Describe() const {
    std::ostringstream out;
    out << steps << " steps, " << frames << " frames, " << restarts << " restarts, " << codesTyped
        << " codes typed, " << lobbies << " looks at a lobby, " << matchScreens << " looks at a match, "
        << bursts << " bursts, " << livenessProbes << " screens probed, " << agreementChecks
        << " agreements checked, " << faults.size() << " faults\n";
    for (const auto& f : faults) {
        out << "== " << f.kind << " at step " << f.step << ", frame " << f.frame << ": " << f.detail << "\n"
            << "   screen: " << f.screen << "\n   after:\n";
        for (const auto& s : f.lastSteps)
            out << "     " << s << "\n";
    }
    return out.str();
}

RoomMonkey::RoomMonkey(RoomMonkeyOptions monkeyOptions)
    : options(std::move(monkeyOptions)), random(options.seed) {}

RoomMonkey::~RoomMonkey() = default;

RoomMonkeyReport RoomMonkey::Run(long long maxSteps, long long maxFrames) {
    if (!server) {
        try {
            server = std::make_unique<MonkeyServer>(options.folder / "server.log");
        } catch (const std::exception& e) {
            MonkeyFault fault{0, 0, "start", e.what(), "(no game)", {}};
            report.faults.push_back(fault);
            return report;
        }
        for (int i = 0; i < options.devices; ++i) {
            Member m;
            m.name = "device " + std::to_string(i + 1);
            m.language = i % 2 == 0 ? "en" : "ru";
            m.data = options.folder / ("device-" + std::to_string(i + 1));
            m.log = options.folder / ("device-" + std::to_string(i + 1) + ".log");
            std::filesystem::create_directories(m.data);
            if (!PlayerDataFile::SaveData(m.data / PlayerDataFile::FileName, Profile(i)))
                throw std::runtime_error("the profile to start from could not be written");
            m.saved = SavedProgress(m);
            members.push_back(std::move(m));
        }
        for (auto& m : members)
            Start(m);
    }
    while (report.steps < maxSteps && report.frames < maxFrames && report.faults.size() < options.maxFaults) {
        OneStep();
        ++report.steps;
        if (!server->Running()) {
            MonkeyFault fault{report.steps, report.frames,
                              "server",     "the room server ended" + Tail(options.folder / "server.log", 30),
                              "",           {history.begin(), history.end()}};
            report.faults.push_back(fault);
            break;
        }
    }
    // Every device closes once more at the end, and its saving is checked like the others.
    for (auto& m : members)
        if (report.faults.size() < options.maxFaults) Restart(m, true);
    return report;
}

void RoomMonkey::Start(Member& m) {
    const std::string seed = std::to_string(Below(0x7fffffff));
    // Not over sockets for the driver: the monkey gives the server its real time in its own waits.
    m.process = std::make_unique<PilotProcess>(
        std::vector<std::string>{"--data-dir", m.data.string(), "--device-language", m.language, "--server",
                                 server->address, "--random-seed", seed, "--now",
                                 LocalTime(options.startTime, m.localSeconds)},
        false, m.log);
    m.process->answerLimit = AnswerLimit;
    m.failuresSeen = 0;
    m.shutdownAsked = false;
    m.look = json::object();
    Note(m, "started at " + LocalTime(options.startTime, m.localSeconds));
}

void RoomMonkey::Restart(Member& m, bool orderly) {
    ++report.restarts;
    if (orderly) {
        Note(m, "close");
        const auto answer = Command(m, "close");
        if (answer.contains("error")) {
            Fault(m, "crash", "no answer to close" + Tail(m.log, 40));
        } else if (!m.process->Ends(std::chrono::seconds(30))) {
            Fault(m, "crash", "the game did not end well after close" + Tail(m.log, 40));
        }
    } else {
        Note(m, "power cut");
    }
    m.process.reset(); // kills what still runs
    const Progress now = SavedProgress(m);
    if (!Keeps(now, m.saved))
        Fault(m, "progress lost",
              "after the game ended: " + ToText(now) + ", where it had " + ToText(m.saved));
    m.saved = now;
    // The next start may be days later, or with the clock set back.
    const auto roll = Below(100);
    if (roll < 18) {
        m.localSeconds += static_cast<long long>(1 + Below(10)) * SecondsPerDay;
    } else if (roll < 30) {
        m.localSeconds -= Below(2) == 0 ? static_cast<long long>(1 + Below(23)) * SecondsPerHour
                                        : static_cast<long long>(1 + Below(3)) * SecondsPerDay;
    }
    Start(m);
}

void RoomMonkey::OneStep() {
    Member& m = members[Below(members.size())];
    const Action action = PickByWeight(Actions, [this](std::uint64_t bound) { return Below(bound); });
    switch (action) {
    case Action::TapControl:
        TapControl(m);
        break;
    case Action::TapAnywhere:
        TapAnywhere(m);
        break;
    case Action::Back:
        Note(m, "back");
        Back(m);
        report.frames += 2;
        break;
    case Action::Type: {
        std::string text;
        const auto pieces = 1 + Below(5);
        for (std::uint64_t i = 0; i < pieces; ++i)
            text += TypedPieces[Below(TypedPieces.size())];
        if (!Command(m, "type " + text).contains("error")) Note(m, "type \"" + text + "\"");
        break;
    }
    case Action::Erase:
        if (!Command(m, "erase").contains("error")) Note(m, "erase");
        break;
    case Action::EnterCode:
        EnterCode(m);
        break;
    case Action::Wait:
        WaitAll();
        return; // it checks every device
    case Action::Close:
        Restart(m, true);
        break;
    case Action::PowerCut:
        Restart(m, false);
        break;
    case Action::Burst:
        Burst(m, false);
        break;
    case Action::Ambush:
        Burst(m, true);
        break;
    }
    Check(m);
}

void RoomMonkey::Burst(Member& m, bool lieInWait) {
    if (lieInWait) {
        // Every device runs frame by frame until this one's screen changes by itself (a lobby filling, the
        // countdown's end, a popup at the end of a match), then it is struck within a few frames.
        const std::string before = Signature(Look(m));
        int waited = 0;
        while (waited < AmbushFrames && Signature(Look(m)) == before && !m.look.contains("error")) {
            for (auto& other : members)
                Step(other, 0.0167);
            ++waited;
        }
        Note(m, "lay in wait " + std::to_string(waited) + " frames");
    }
    ++report.bursts;
    const auto inputs = 2 + Below(2);
    for (std::uint64_t i = 0; i < inputs; ++i) {
        if (i > 0) {
            const auto gap = 1 + Below(BurstGapFrames);
            Note(m, "then " + std::to_string(gap) + " frames");
            Step(m, static_cast<double>(gap) / 60.0);
        }
        const auto kind = Below(6);
        if (kind < 2 && !m.lastTapped.empty() && TapNamed(m, m.lastTapped)) continue; // the same again
        if (kind < 4) {
            TapControl(m);
        } else {
            Note(m, "back");
            Back(m);
            report.frames += 2;
        }
    }
}

bool RoomMonkey::TapNamed(Member& m, const std::string& name) {
    const auto control = TestDriver::ControlIn(PilotProcess::ShownOf(Look(m)), name);
    if (!control) return false;
    if (name.find("UI_Shutdown") != std::string::npos) m.shutdownAsked = true;
    Tap(m, PilotProcess::TapLine(*control), "tap " + name);
    return true;
}

// Liveness: a device whose screen stays the same however it is played must still answer some control or
// the back key within a few seconds.
bool RoomMonkey::CheckLiveness(Member& m) {
    const std::string now = Signature(m.look);
    if (now != m.stillLook) {
        m.stillLook = now;
        m.stillSinceFrame = report.frames;
        m.inputsOnStill = 0;
        return true;
    }
    ++m.inputsOnStill;
    if (m.inputsOnStill < StillInputs || report.frames - m.stillSinceFrame < StillFrames) return true;
    ++report.livenessProbes;
    const auto changedWithin = [&] {
        for (double t = 0; t < ProbeSeconds; t += 0.25) {
            for (auto& other : members)
                Step(other, 0.25);
            if (Signature(Look(m)) != now) return true;
        }
        return false;
    };
    const auto controls = PilotProcess::ShownOf(m.look).controls;
    for (std::size_t i = 0; i < controls.size() && i < ProbeControls; ++i) {
        const std::string& name = controls[i].name;
        if (name.find("UI_Shutdown") != std::string::npos) m.shutdownAsked = true;
        Tap(m, PilotProcess::TapLine(controls[i]), "probe " + name);
        if (changedWithin()) {
            m.stillLook.clear();
            return true;
        }
    }
    Note(m, "probe back");
    Back(m);
    if (changedWithin()) {
        m.stillLook.clear();
        return true;
    }
    return false;
}

void RoomMonkey::TapControl(Member& m) {
    const json look = Look(m);
    const auto controls = PilotProcess::ShownOf(look).controls;
    if (controls.empty()) {
        TapAnywhere(m);
        return;
    }
    if (!roomCode.empty() && Has(look, "UI_DigitPressed 0") && Below(2) == 0) {
        EnterCode(m);
        return;
    }
    // Controls tapped less often weigh more, so that the monkey wanders off the screens it knows.
    std::vector<double> weights;
    double total = 0;
    // Controls that lead into a match keep their weight however often they were tapped.
    for (const auto& c : controls) {
        const double lead = LeadOf(c.name);
        weights.push_back(lead != 1 ? lead : 1.0 / (1.0 + static_cast<double>(m.taps[c.path])));
        total += weights.back();
    }
    double pick = static_cast<double>(random() >> 11) * 0x1p-53 * total;
    std::size_t chosen = 0;
    while (chosen + 1 < weights.size() && pick >= weights[chosen])
        pick -= weights[chosen++];
    const auto& control = controls[chosen];
    ++m.taps[control.path];
    const std::string& name = control.name;
    if (name.find("UI_Shutdown") != std::string::npos) m.shutdownAsked = true;
    m.lastTapped = name;
    Tap(m, PilotProcess::TapLine(control), "tap " + name);
}

void RoomMonkey::TapAnywhere(Member& m) {
    const int x = static_cast<int>(Below(540));
    const int y = static_cast<int>(Below(960));
    // A tap anywhere may land on the button that ends the game on purpose.
    for (const auto& c : Look(m).value("controls", json::array())) {
        const auto& r = c["rect"];
        const bool inside = x >= r[0].get<int>() && x < r[0].get<int>() + r[2].get<int>() &&
                            y >= r[1].get<int>() && y < r[1].get<int>() + r[3].get<int>();
        if (inside && c.value("name", "").find("UI_Shutdown") != std::string::npos) m.shutdownAsked = true;
    }
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    Tap(m, "tap " + at, "tap at " + at);
}

void RoomMonkey::EnterCode(Member& m) {
    const json look = Look(m);
    if (roomCode.empty() || !Has(look, "UI_DigitPressed 0")) {
        TapControl(m);
        return;
    }
    // The code the other's lobby shows, now and then with a slip of the finger.
    std::string code = roomCode;
    if (Below(6) == 0) code[Below(code.size())] = static_cast<char>('0' + Below(10));
    ++report.codesTyped;
    const auto keys = PilotProcess::ShownOf(look).controls;
    for (const char digit : code)
        for (const auto& c : keys)
            if (c.name == std::string("UI_DigitPressed ") + digit)
                Tap(m, PilotProcess::TapLine(c), std::string("tap digit ") + digit);
    if (Below(5) != 0)
        for (const auto& c : PilotProcess::ShownOf(Look(m)).controls)
            if (c.name == "UI_JoinMatch") Tap(m, PilotProcess::TapLine(c), "tap UI_JoinMatch");
}

void RoomMonkey::WaitAll() {
    // From one frame to a minute, as many short waits as long ones on a log scale; every device runs.
    const double unit = static_cast<double>(random() >> 11) * 0x1p-53;
    long long frames = std::max(1LL, std::llround(std::exp(unit * std::log(double(LongestWaitFrames)))));
    const long long waited = frames;
    Note(members.front(), "every device waits " + std::to_string(frames) + " frames");
    while (frames > 0) {
        const long long slice = std::min(frames, 15LL);
        for (auto& m : members)
            Step(m, static_cast<double>(slice) / 60.0);
        frames -= slice;
    }
    for (auto& m : members)
        if (report.faults.size() < options.maxFaults) Check(m);
    // Left alone long enough, every device's screen has settled: its driver agrees with its animator.
    if (waited < SettledFrames) return;
    for (auto& m : members) {
        if (report.faults.size() >= options.maxFaults || m.look.contains("error")) continue;
        ++report.agreementChecks;
        const std::string disagreement = Disagreement(m.look);
        // One fault for one disagreement, however long it lasts.
        if (!disagreement.empty() && disagreement != m.lastDisagreement)
            Fault(m, "disagreement", disagreement);
        m.lastDisagreement = disagreement;
    }
}

json RoomMonkey::Command(Member& m, const std::string& line) {
    if (!m.process) return {{"error", "device gone"}};
    return m.process->Command(line);
}

void RoomMonkey::Step(Member& m, double seconds) {
    if (!m.process) return;
    m.process->Advance(seconds);
    if (!m.process->Running()) return; // a step nobody answered runs no frames
    report.frames += std::max(1LL, std::llround(seconds * 60));
    m.localSeconds += std::llround(seconds);
}

void RoomMonkey::Back(Member& m) {
    if (m.process) m.process->PressBack();
}

json RoomMonkey::Look(Member& m) {
    m.look = m.process ? m.process->Look() : json{{"error", "device gone"}};
    if (m.look.contains("error")) return m.look;
    for (const auto& t : m.look.value("texts", json::array())) {
        std::smatch found;
        const std::string text = t.value("text", "");
        if (t.value("path", "").find("/Game Number/Header") != std::string::npos &&
            std::regex_search(text, found, std::regex("([0-9]{5})")))
            roomCode = found[1].str();
    }
    if (Has(m.look, "UI_StartGame")) ++report.lobbies;
    if (Has(m.look, "UI_OptionPressed 0") && m.look.value("scene", "") == "PlayNetwork")
        ++report.matchScreens;
    return m.look;
}

void RoomMonkey::Tap(Member& m, const std::string& line, const std::string& what) {
    Note(m, what);
    Command(m, line);
    report.frames += 2;
}

void RoomMonkey::Check(Member& m) {
    json look = Look(m);
    if (look.contains("error")) {
        Fault(m, "crash", look.value("error", "") + Tail(m.log, 40));
        Restart(m, false);
        return;
    }
    const auto failures = look.value("failures", json::array());
    if (failures.size() > m.failuresSeen) {
        std::string detail;
        for (std::size_t i = m.failuresSeen; i < failures.size(); ++i)
            detail += (detail.empty() ? "" : " | ") + failures[i].dump();
        m.failuresSeen = failures.size();
        Fault(m, "failure", detail);
    }
    const Progress now = SavedProgress(m);
    if (!Keeps(now, m.saved))
        Fault(m, "progress lost", "while playing: " + ToText(now) + ", where it had " + ToText(m.saved));
    m.saved = now;
    if (Quits(m)) return;
    if (!FindWayOut(m) && !Quits(m)) {
        Fault(m, "no way out", "no control, none after a wait, and the back key changes nothing");
        Restart(m, false);
        return;
    }
    if (!CheckLiveness(m) && !Quits(m)) {
        Fault(m, "dead screen", "no control and not the back key changes what is shown");
        Restart(m, false);
    }
}

bool RoomMonkey::Quits(Member& m) {
    if (!m.look.value("quit", false)) return false;
    if (!m.shutdownAsked) Fault(m, "quit", "the game quit by itself");
    Restart(m, false); // it has saved on its way out, or there is nothing to keep
    return true;
}

bool RoomMonkey::FindWayOut(Member& m) {
    if (!m.look.value("controls", json::array()).empty()) return true;
    // A screen may wait for the server (connecting, joining): every device runs, in game time and then
    // by the clock, until a control shows or the wait's deadline passes.
    const bool came = WaitInRealTime(
        [&](double seconds) {
            for (auto& other : members)
                Step(other, seconds);
            std::this_thread::sleep_for(SliceRealTime);
        },
        [&] {
            const json look = Look(m);
            return !look.value("controls", json::array()).empty() || look.value("quit", false);
        },
        [&] { return ScreenText(m.look); }, "a control", WaySlices * 0.25, 0.25);
    if (came) return true;
    const std::string before = Signature(m.look);
    Back(m);
    Step(m, 0.5);
    const json after = Look(m);
    return Signature(after) != before || !after.value("controls", json::array()).empty();
}

void RoomMonkey::Fault(Member& m, std::string kind, std::string detail) {
    MonkeyFault fault;
    fault.step = report.steps;
    fault.frame = report.frames;
    fault.kind = std::move(kind);
    fault.detail = m.name + ": " + detail;
    fault.screen = ScreenText(m.look);
    fault.lastSteps.assign(history.begin(), history.end());
    if (options.trace)
        *options.trace << "FAULT " << fault.kind << ": " << fault.detail << "\n   screen: " << fault.screen
                       << "\n"
                       << std::flush;
    report.faults.push_back(std::move(fault));
}

void RoomMonkey::Note(const Member& m, const std::string& step) {
    std::string line = std::to_string(report.steps) + " @" + std::to_string(report.frames) + " " + m.name +
                       " " + m.look.value("scene", "") + ": " + step;
    if (options.trace) *options.trace << line << "\n";
    history.push_back(std::move(line));
    if (history.size() > HistoryLength) history.pop_front();
}

Progress RoomMonkey::SavedProgress(const Member& m) const {
    const auto model = PlayerDataFile::LoadData(m.data / PlayerDataFile::FileName);
    return model ? ProgressOf(*model) : Progress{};
}

} // namespace zk::testing
