#include "monkey.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <sstream>
#include <thread>
#include <utility>

#include "app/app.h"
#include "core/profile/player_data.h"
#include "core/profile/player_data_file.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"

namespace zk::testing {
namespace {

constexpr std::size_t HistoryLength = 40;
constexpr long long LongestWaitFrames = 3600; // a minute
constexpr int WayOutWaitSlices = 24;          // of 15 frames: six seconds for a control to appear
// Slept after each slice: what comes from the network (a refused connection too) comes in real time.
constexpr auto WayOutSliceRealTime = std::chrono::milliseconds(25);
constexpr double PointsTolerance = 1e-6;
constexpr platform::LocalTicks TicksPerHour = 3600 * platform::TicksPerSecond;

enum class Action { TapControl, TapAnywhere, Back, Type, Erase, Wait, Close, PowerCut, DayPasses, ClockBack };

// What a step does, by weight.
struct Weighted {
    Action action;
    int weight;
};
constexpr std::array<Weighted, 10> Actions{{
    {Action::TapControl, 400},
    {Action::TapAnywhere, 120},
    {Action::Back, 80},
    {Action::Type, 60},
    {Action::Erase, 30},
    {Action::Wait, 250},
    {Action::Close, 6},
    {Action::PowerCut, 2},
    {Action::DayPasses, 8},
    {Action::ClockBack, 6},
}};

} // namespace

Progress ProgressOf(const PlayerModel& model) {
    Progress p;
    for (const auto& row : model.Stats) {
        p.answers += row.TotalCount;
        p.right += row.CorrectCount;
        p.points += row.Score;
    }
    for (const auto& image : model.Images)
        p.solvedPictures += image.Solved ? 1 : 0;
    return p;
}

bool Keeps(const Progress& now, const Progress& least) {
    return now.answers >= least.answers && now.right >= least.right &&
           now.points + PointsTolerance >= least.points && now.solvedPictures >= least.solvedPictures;
}

std::string ToText(const Progress& p) {
    std::ostringstream out;
    out << p.answers << " answers, " << p.right << " right, " << p.points << " points, " << p.solvedPictures
        << " pictures solved";
    return out.str();
}

std::string MonkeyReport::Describe() const {
    std::ostringstream out;
    out << steps << " steps, " << frames << " frames, " << restarts << " restarts, " << faults.size()
        << " faults\n";
    for (const auto& f : faults) {
        out << "== " << f.kind << " at step " << f.step << ", frame " << f.frame << ": " << f.detail << "\n"
            << "   screen: " << f.screen << "\n   after:\n";
        for (const auto& s : f.lastSteps)
            out << "     " << s << "\n";
    }
    return out.str();
}

Monkey::Monkey(MonkeyOptions monkeyOptions) : options(std::move(monkeyOptions)), random(options.seed) {
    wallClock = pilot::ParseLocalTime(options.startTime).value_or(platform::Clock::LocalNow());
    closedPort = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (closedPort >= 0 && bind(closedPort, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(closedPort, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        closedPortNumber = ntohs(address.sin_port);
}

Monkey::~Monkey() {
    game.reset();
    if (closedPort >= 0) close(closedPort);
}

MonkeyReport Monkey::Run(long long maxSteps, long long maxFrames) {
    if (!game) {
        if (options.profile &&
            !PlayerDataFile::SaveData(options.dataFolder / PlayerDataFile::FileName, *options.profile))
            Fault("start", "the profile to start from could not be written");
        saved = SavedProgress();
        Start();
    }
    while (game && report.steps < maxSteps && report.frames < maxFrames &&
           report.faults.size() < options.maxFaults) {
        OneStep();
        ++report.steps;
        if (game) Check();
    }
    // The end of the run is one more orderly close, whose saving is checked like the others.
    if (game && report.faults.size() < options.maxFaults) Restart(true);
    return report;
}

void Monkey::Start() {
    pilot::DriverOptions start;
    start.dataFolder = options.dataFolder;
    start.deviceLanguage = options.deviceLanguage;
    start.now = wallClock;
    start.size = {options.widthPixels, options.heightPixels};
    start.randomSeed = static_cast<std::int32_t>(Below(0x7fffffff));
    if (closedPortNumber > 0) start.server = ServerAddress{"127.0.0.1", closedPortNumber};
    try {
        game = std::make_unique<pilot::Driver>(start);
    } catch (const std::exception& e) {
        Fault("start", e.what());
        return;
    }
    ++report.frames; // the driver's first frame
    failuresSeen = 0;
    shutdownAsked = false;
    liveCheckDue = true;
}

void Monkey::Stop(bool orderly) {
    if (orderly) {
        const auto live = LiveProgress();
        game->Close();
        if (live) CheckProgress(SavedProgress(), *live, "saved on closing");
    }
    wallClock = game->GetClock().Local();
    game.reset();
}

void Monkey::Restart(bool orderly) {
    ++report.restarts;
    CheckProgress(SavedProgress(), saved, "saved before the restart");
    Stop(orderly);
    const Progress after = SavedProgress();
    CheckProgress(after, saved, "saved after the game ended");
    saved = after;
    Start();
}

void Monkey::OneStep() {
    const Action action = PickByWeight(Actions, [this](std::uint64_t bound) { return Below(bound); });
    switch (action) {
    case Action::TapControl:
        TapControl();
        break;
    case Action::TapAnywhere:
        TapAnywhere();
        break;
    case Action::Back:
        Note("back");
        game->Back();
        report.frames += 2;
        break;
    case Action::Type:
        TypeText();
        break;
    case Action::Erase:
        if (game->Erase().empty()) {
            Note("erase");
            ++report.frames;
        }
        break;
    case Action::Wait:
        Wait();
        break;
    case Action::Close:
        Note("close and start again");
        Restart(true);
        break;
    case Action::PowerCut:
        Note("power cut and start again");
        Restart(false);
        break;
    case Action::DayPasses:
        ShiftClock(true);
        break;
    case Action::ClockBack:
        ShiftClock(false);
        break;
    }
}

void Monkey::TapControl() {
    const auto look = game->Screen();
    if (look.controls.empty()) {
        TapAnywhere();
        return;
    }
    // Controls tapped less often weigh more, so that the monkey wanders off the screens it knows.
    std::vector<double> weights;
    double total = 0;
    for (const auto& c : look.controls) {
        weights.push_back(1.0 / (1.0 + static_cast<double>(taps[c.path])));
        total += weights.back();
    }
    double pick = static_cast<double>(random() >> 11) * 0x1p-53 * total;
    std::size_t chosen = 0;
    while (chosen + 1 < weights.size() && pick >= weights[chosen])
        pick -= weights[chosen++];
    const auto& control = look.controls[chosen];
    ++taps[control.path];
    const auto centre = control.rect.Center();
    Tap(centre.x, centre.y, "tap " + control.name);
}

void Monkey::TapAnywhere() {
    const auto x = static_cast<float>(Below(static_cast<std::uint64_t>(options.widthPixels)));
    const auto y = static_cast<float>(Below(static_cast<std::uint64_t>(options.heightPixels)));
    std::ostringstream what;
    what << "tap at " << x << " " << y;
    Tap(x, y, what.str());
}

void Monkey::Tap(float x, float y, const std::string& what) {
    platform::GameObject* hit = game->GetEngine().HitAt({x, y});
    const std::string path = hit ? hit->Path() : "nothing";
    // The one button that ends the game on purpose.
    if (path.find("UI_Shutdown") != std::string::npos) shutdownAsked = true;
    Note(what + " (hits " + path + ")");
    game->TapAt(x, y);
    report.frames += 2;
}

void Monkey::Wait() {
    // From one frame to a minute, as many short waits as long ones on a log scale.
    const double unit = static_cast<double>(random() >> 11) * 0x1p-53;
    const auto frames = std::max(1LL, std::llround(std::exp(unit * std::log(double(LongestWaitFrames)))));
    Note("wait " + std::to_string(frames) + " frames");
    Frames(frames);
}

void Monkey::TypeText() {
    std::string text;
    const auto pieces = 1 + Below(5);
    for (std::uint64_t i = 0; i < pieces; ++i)
        text += TypedPieces[Below(TypedPieces.size())];
    if (game->Type(text).empty()) {
        Note("type \"" + text + "\"");
        ++report.frames;
    }
}

void Monkey::ShiftClock(bool forward) {
    platform::LocalTicks by = 0;
    if (forward) {
        by = (Below(4) == 0 ? 2 + static_cast<platform::LocalTicks>(Below(9)) : 1) * TicksPerDay;
    } else {
        by = -(Below(2) == 0 ? (1 + static_cast<platform::LocalTicks>(Below(23))) * TicksPerHour
                             : (1 + static_cast<platform::LocalTicks>(Below(3))) * TicksPerDay);
    }
    Note("clock moved by " + std::to_string(by / TicksPerHour) + " hours");
    game->GetClock().ShiftLocal(by);
}

void Monkey::Frames(long long count) {
    for (long long i = 0; i < count; ++i)
        game->Frame();
    report.frames += count;
}

void Monkey::Check() {
    const auto& failures = platform::DebugLog::Failures();
    if (failures.size() > failuresSeen) {
        std::string detail;
        for (std::size_t i = failuresSeen; i < failures.size(); ++i)
            detail += (detail.empty() ? "" : " | ") + failures[i];
        failuresSeen = failures.size();
        Fault("failure", detail);
    }
    if (CheckQuit()) return;
    if (liveCheckDue && PlayerData::Data != nullptr) {
        liveCheckDue = false;
        if (const auto live = LiveProgress()) CheckProgress(*live, saved, "loaded after the restart");
    }
    if (!FindWayOut() && !CheckQuit()) {
        Fault("no way out", "no control, none after a wait, and the back key changes nothing");
        Restart(false);
    }
}

bool Monkey::CheckQuit() {
    if (!platform::Device::QuitRequested()) return false;
    if (shutdownAsked) {
        // The player left; the game must have saved on the way out.
        Note("the game ended on the player's word; start again");
    } else {
        Fault("quit", "the game quit by itself");
    }
    Restart(false);
    return true;
}

bool Monkey::FindWayOut() {
    if (!game->Screen().controls.empty()) return true;
    for (int i = 0; i < WayOutWaitSlices; ++i) {
        Frames(15);
        std::this_thread::sleep_for(WayOutSliceRealTime);
        if (!game->Screen().controls.empty()) return true;
    }
    const std::string before = Signature();
    game->Back();
    report.frames += 2;
    Frames(30);
    return Signature() != before || !game->Screen().controls.empty();
}

void Monkey::CheckProgress(const Progress& now, const Progress& least, const std::string& when) {
    if (Keeps(now, least)) return;
    Fault("progress lost", when + ": " + ToText(now) + ", where it had " + ToText(least));
}

void Monkey::Fault(std::string kind, std::string detail) {
    MonkeyFault fault;
    fault.step = report.steps;
    fault.frame = report.frames;
    fault.kind = std::move(kind);
    fault.detail = std::move(detail);
    fault.screen = game ? ScreenText() : "(no game)";
    fault.lastSteps.assign(history.begin(), history.end());
    if (options.trace) *options.trace << "FAULT " << fault.kind << ": " << fault.detail << "\n" << std::flush;
    report.faults.push_back(std::move(fault));
}

void Monkey::Note(std::string step) {
    std::string line = std::to_string(report.steps) + " @" + std::to_string(report.frames) + " " +
                       platform::Scenes::ActiveName() + ": " + step;
    if (options.trace) *options.trace << line << "\n";
    history.push_back(std::move(line));
    if (history.size() > HistoryLength) history.pop_front();
}

std::string Monkey::ScreenText() {
    const auto look = game->Screen();
    std::string out = look.scene + "; controls:";
    for (const auto& c : look.controls)
        out += " [" + c.path + "]";
    out += "; texts:";
    for (const auto& t : look.texts)
        out += " \"" + t.text + "\"";
    return out;
}

std::string Monkey::Signature() {
    const auto look = game->Screen();
    std::string out = look.scene;
    for (const auto& c : look.controls)
        out += "|" + c.path;
    for (const auto& t : look.texts)
        out += "|" + t.path + "=" + t.text;
    return out;
}

Progress Monkey::SavedProgress() const {
    const auto model = PlayerDataFile::LoadData(options.dataFolder / PlayerDataFile::FileName);
    return model ? ProgressOf(*model) : Progress{};
}

std::optional<Progress> Monkey::LiveProgress() {
    if (PlayerData::Data == nullptr) return std::nullopt;
    return ProgressOf(PlayerData::Data->Model());
}

} // namespace zk::testing
