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
#include "multiplayer/play_multi_player.h"
#include "platform/localization/localization.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"
#include "play/single/play_single_player.h"
#include "shell/menu/main_menu.h"
#include "tutorial/play_tutorial.h"

namespace zk::testing {
namespace {

constexpr std::size_t HistoryLength = 40;
constexpr long long LongestWaitFrames = 3600; // a minute
constexpr int WayOutWaitSlices = 24;          // of 15 frames: six seconds for a control to appear
// Slept after each slice: what comes from the network (a refused connection too) comes in real time.
constexpr auto WayOutSliceRealTime = std::chrono::milliseconds(25);
constexpr double PointsTolerance = 1e-6;
constexpr platform::LocalTicks TicksPerHour = 3600 * platform::TicksPerSecond;
// Quick fingers: the inputs of a burst lie this many frames apart at most, and a burst lying in wait
// for the screen to change waits this long at most.
constexpr std::uint64_t BurstGapFrames = 10;
constexpr int AmbushFrames = 240;
// A screen that has not changed for this long, with this many taps and back keys on it, is probed: each
// control in turn and then the back key get this long to change what is shown.
constexpr long long StillFrames = 900;
constexpr long long StillInputs = 12;
constexpr int ProbeFrames = 180;
constexpr std::size_t ProbeControls = 16;
// Left alone this long, every screen has settled: its moves are over and its driver agrees with it.
constexpr long long SettledFrames = 45;

enum class Action {
    TapControl,
    TapAnywhere,
    Back,
    Type,
    Erase,
    Wait,
    Close,
    PowerCut,
    DayPasses,
    ClockBack,
    Burst,
    Ambush,
    Revisit,
    SwitchLanguage
};

// What a step does, by weight.
struct Weighted {
    Action action;
    int weight;
};
constexpr std::array<Weighted, 14> Actions{{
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
    {Action::Burst, 50},
    {Action::Ambush, 70},
    {Action::Revisit, 30},
    {Action::SwitchLanguage, 6},
}};

// The controls that lead into each play scene from the menu (a name, or the start of one with a space).
bool LeadsTo(const std::string& scene, const std::string& name) {
    static const std::map<std::string, std::vector<std::string>, std::less<>> leads{
        {"PlayLocal",
         {"Play", "Preview ", "LoadNewLevel", "LoadContinueLevel", "LoadLevelShortcut", "UI_PlayCategory",
          "UI_OnCategorySelected ", "PlayContinue", "SaveShortSettings", "UI_StartNewGame"}},
        {"PlayTutorial", {"Play", "SaveShortSettings"}},
        {"PlayTutorial again", {"Settings", "Tutorial", "SaveSettings"}}, // the lessons switched on again
        {"PlayNetwork", {"Play", "PlayNet ", "SaveShortSettings"}},
    };
    const bool lessonsDone = PlayerData::Data != nullptr && PlayerData::Data->IsTutorialComplete();
    const auto found = leads.find(scene == "PlayTutorial" && lessonsDone ? "PlayTutorial again" : scene);
    if (found == leads.end()) return false;
    for (const auto& lead : found->second) {
        if (lead.back() == ' ' ? name.rfind(lead, 0) == 0 : name == lead) return true;
    }
    return false;
}
constexpr double LeadWeight = 8;

// The screens each mode of the menu shows once it has settled, from the menu's table of modes.
std::vector<std::string> MenuScreensOf(MainMenuModeType mode) {
    using M = MainMenuModeType;
    switch (mode) {
    case M::Main:
        return {"Main"};
    case M::Play:
        return {"Play"};
    case M::PlayShortcutContinue:
    case M::PlayContinuePreview:
        return {"Continue Preview"};
    case M::PlayCategory:
        return {"Category"};
    case M::PlayNew:
        return {"New List"};
    case M::PlayNewPreview:
        return {"New Preview"};
    case M::PlayContinue:
        return {"Continue List"};
    case M::Settings:
        return {"Settings"};
    case M::SettingsShort:
        return {"SettingsShort"};
    case M::Results:
        return {"Results"};
    case M::ResultsImagesShortcut:
    case M::ResultsImagesPreview:
        return {"ImageView"};
    case M::ResultsAchievementsShortcut:
        return {"Level View"};
    case M::ResultsImages:
        return {"Images List"};
    case M::ResultsAchievements:
        return {"Achiev List"};
    case M::ResultsAchievementsPreview:
        return {"Achiev Preview"};
    case M::ResultsStats:
        return {"Stats List"};
    case M::About:
        return {"About"};
    case M::RateUs:
    case M::RateUsThanks:
        return {"Main", "RateUs"};
    case M::Exit:
        return {"Main", "Exit"};
    case M::None: // the lessons loading
    case M::PlayNet:
    case M::PlayLoadScene:
    case M::ShuttingDown:
        return {"Wait"};
    }
    return {};
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return "{" + out + "}";
}

bool Within(const std::string& shown, std::initializer_list<const char*> allowed) {
    for (const char* state : allowed)
        if (shown == state) return true;
    return false;
}

bool Has(const nlohmann::json& names, std::string_view name) {
    for (const auto& n : names)
        if (n.is_string() && n.get<std::string>() == name) return true;
    return false;
}

// The animator states that the picture game, the lessons and the match may show in each of their modes
// once they have settled; from the three scenes' tables of modes.
bool PictureGameShows(SinglePlayerMenuModeType mode, const std::string& state) {
    using M = SinglePlayerMenuModeType;
    switch (mode) {
    case M::Unknown:
        return Within(state, {"Closing"});
    case M::Playing:
        return Within(state, {"Game", "UnsolvedClose"});
    case M::Paused:
        return Within(state, {"Pause"});
    case M::Card:
        return Within(state, {"Card"});
    case M::Achievement:
        return Within(state, {"AchieveShow", "AchieveNext"});
    case M::Unsolved:
        return Within(state, {"Unsolved"});
    case M::Helped:
        return Within(state, {"Help"});
    case M::GameOver:
        return Within(state, {"Results"});
    }
    return false;
}

bool LessonsShow(TutorialMenuModeType mode, const std::string& state) {
    using M = TutorialMenuModeType;
    switch (mode) {
    case M::Unknown:
        return Within(state, {"Welcome"});
    case M::Playing:
        return Within(state, {"Game"});
    case M::Paused:
        return Within(state, {"Pause"});
    case M::Asked:
        return Within(state, {"AskGame", "AskPause", "AskResults"});
    case M::GameOver:
        return Within(state, {"Results"});
    case M::Waiting:
        return Within(state, {"Closing"});
    }
    return false;
}

// `held`: an award or the end of the match came under an overlay, which it waits for to close;
// `startHeld`: the start did so.
bool MatchShows(MultiplayerMenuModeType mode, const std::string& state, bool held, bool startHeld) {
    using M = MultiplayerMenuModeType;
    switch (mode) {
    case M::Unknown:
        return Within(state, {"Default", "Closing"});
    case M::CreateHelp:
    case M::Create:
    case M::Creating:
    case M::CreateError:
        return Within(state, {"Create"});
    case M::JoinHelp:
    case M::Join:
    case M::Joining:
    case M::JoinError:
        return Within(state, {"Join"});
    case M::MainAsked:
        return Within(state, {"CreateAsk", "JoinAsk"});
    case M::Lobby:
    case M::LobbyReady:
    case M::LobbyNotReady:
    case M::LobbyNoPlayers:
    case M::LobbyError:
    case M::LobbyRoomLeft:
    case M::LobbyRejoining:
    case M::LobbyHelp:
        return Within(state, {"Lobby"});
    case M::LobbyInfo:
        return Within(state, {"LobbyInfo"});
    case M::LobbyAsked:
        return Within(state, {"LobbyAsk"});
    case M::Countdown: // a start that came while the player card was open waits for it to close
    case M::CountdownError:
        return Within(state, {"Countdown"}) || (startHeld && Within(state, {"LobbyInfo"}));
    case M::Playing:
    case M::PlayingWaiting:
    case M::PlayingWaitingMaster:
    case M::PlayError:
        return Within(state, {"Play"});
    case M::PlayingAsked: // asked from play or from the pause
        return Within(state, {"PlayAsk", "PauseAsk"});
    case M::Pause:
        return Within(state, {"Pause"});
    case M::PauseAsked:
        return Within(state, {"PauseAsk"});
    case M::Achievement:
        return Within(state, {"Award", "AwardNext"}) ||
               (held && Within(state, {"Pause", "PlayAsk", "PauseAsk"}));
    case M::GameOver:
    case M::GameOverAdvert:
        return Within(state, {"Results"}) || (held && Within(state, {"Pause", "PlayAsk", "PauseAsk"}));
    }
    return false;
}

} // namespace

std::string Disagreement(const nlohmann::json& look) {
    const std::string scene = look.value("scene", "");
    const auto driver = look.value("driver", nlohmann::json::object());
    if (!driver.contains("mode")) return "";
    const int mode = driver["mode"].get<int>();
    const std::string where = scene + " in mode " + std::to_string(mode);
    if (scene == "Menu") {
        std::vector<std::string> shown;
        for (const auto& n : driver.value("screens", nlohmann::json::array()))
            shown.push_back(n.get<std::string>());
        const auto expected = MenuScreensOf(static_cast<MainMenuModeType>(mode));
        return shown == expected ? "" : where + " shows " + Join(shown) + ", not " + Join(expected);
    }
    const std::string state = driver.value("state", "");
    const auto flags = driver.value("flags", nlohmann::json::array());
    bool agrees = true;
    if (scene == "PlayLocal") {
        agrees = PictureGameShows(static_cast<SinglePlayerMenuModeType>(mode), state);
    } else if (scene == "PlayTutorial") {
        agrees = LessonsShow(static_cast<TutorialMenuModeType>(mode), state);
    } else if (scene == "PlayNetwork") {
        agrees = MatchShows(static_cast<MultiplayerMenuModeType>(mode), state,
                            Has(flags, "LazyAchieve") || Has(flags, "LazyEnd"), Has(flags, "LazyStart"));
    }
    return agrees ? "" : where + " shows \"" + state + "\"";
}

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
    out << steps << " steps, " << frames << " frames, " << restarts << " restarts, " << bursts << " bursts, "
        << livenessProbes << " screens probed, " << agreementChecks << " agreements checked, "
        << languageSwitches << " language switches, " << faults.size() << " faults\n";
    for (const auto& [scene, count] : framesByScene)
        out << "   " << (scene.empty() ? "(loading)" : scene) << ": " << count << " frames\n";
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
        game = std::make_unique<pilot::TestGame>(start);
    } catch (const std::exception& e) {
        Fault("start", e.what());
        return;
    }
    AddFrames(1); // the driver's first frame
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
        AddFrames(2);
        break;
    case Action::Type:
        TypeText();
        break;
    case Action::Erase:
        if (game->Erase().empty()) {
            Note("erase");
            AddFrames(1);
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
    case Action::Burst:
        Burst(false);
        break;
    case Action::Ambush:
        Burst(true);
        break;
    case Action::Revisit:
        Revisit();
        break;
    case Action::SwitchLanguage:
        SwitchLanguage();
        break;
    }
}

void Monkey::Burst(bool lieInWait) {
    if (lieInWait) {
        // Wait frame by frame for the screen to change by itself, then strike within a few frames.
        const std::string before = Signature();
        int waited = 0;
        while (waited < AmbushFrames && Signature() == before) {
            Frames(1);
            ++waited;
        }
        Note("lay in wait " + std::to_string(waited) + " frames");
        Frames(static_cast<long long>(Below(4)));
    }
    ++report.bursts;
    const auto inputs = 2 + Below(2);
    for (std::uint64_t i = 0; i < inputs && game; ++i) {
        if (i > 0) {
            const auto gap = 1 + static_cast<long long>(Below(BurstGapFrames));
            Note("then " + std::to_string(gap) + " frames");
            Frames(gap);
        }
        const auto kind = Below(6);
        if (kind < 2 && !lastTapped.empty() && TapNamed(lastTapped)) continue; // the same again
        if (kind < 4) {
            TapControl();
        } else {
            Note("back");
            game->Back();
            AddFrames(2);
        }
        if (CheckQuit()) return;
    }
}

void Monkey::Revisit() {
    // Into a screen and out by the back key, then into it again by the same control.
    TapControl();
    if (CheckQuit() || lastTapped.empty()) return;
    const std::string name = lastTapped;
    Frames(20 + static_cast<long long>(Below(40)));
    Note("back");
    game->Back();
    AddFrames(2);
    Frames(1 + static_cast<long long>(Below(BurstGapFrames)));
    if (!TapNamed(name)) Frames(15 + static_cast<long long>(Below(30)));
}

void Monkey::SwitchLanguage() {
    // The other language, through the settings, and saved: the next screens are visited in it.
    if (platform::Scenes::ActiveName() != "Menu" || !TapNamed("Settings")) return;
    Frames(30);
    const bool russian = platform::Localization::Language() == "Russian";
    if (TapNamed(russian ? "OnLocaleSelected 1" : "OnLocaleSelected 0")) {
        ++report.languageSwitches;
        Frames(20);
    }
    if (!TapNamed("SaveSettings")) {
        Note("back");
        game->Back();
        AddFrames(2);
    }
    Frames(30);
}

bool Monkey::TapNamed(std::string_view name) {
    const auto c = game->Control(name);
    if (!c) return false;
    ++taps[c->path];
    const auto centre = c->rect.Center();
    Tap(centre.x, centre.y, "tap " + c->name);
    return true;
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
    const bool away = !options.focusScene.empty() && look.scene != options.focusScene;
    for (const auto& c : look.controls) {
        weights.push_back(away && LeadsTo(options.focusScene, c.name)
                              ? LeadWeight
                              : 1.0 / (1.0 + static_cast<double>(taps[c.path])));
        total += weights.back();
    }
    double pick = static_cast<double>(random() >> 11) * 0x1p-53 * total;
    std::size_t chosen = 0;
    while (chosen + 1 < weights.size() && pick >= weights[chosen])
        pick -= weights[chosen++];
    const auto& control = look.controls[chosen];
    ++taps[control.path];
    lastTapped = control.name;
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
    AddFrames(2);
}

void Monkey::Wait() {
    // From one frame to a minute, as many short waits as long ones on a log scale.
    const double unit = static_cast<double>(random() >> 11) * 0x1p-53;
    auto frames = std::max(1LL, std::llround(std::exp(unit * std::log(double(LongestWaitFrames)))));
    // On the way to the scene the run is spent in, no long waits.
    if (!options.focusScene.empty() && platform::Scenes::ActiveName() != options.focusScene)
        frames = std::min(frames, SettledFrames);
    Note("wait " + std::to_string(frames) + " frames");
    Frames(frames);
    if (frames >= SettledFrames) CheckAgreement();
}

void Monkey::TypeText() {
    std::string text;
    const auto pieces = 1 + Below(5);
    for (std::uint64_t i = 0; i < pieces; ++i)
        text += TypedPieces[Below(TypedPieces.size())];
    if (game->Type(text).empty()) {
        Note("type \"" + text + "\"");
        AddFrames(1);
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
    AddFrames(count);
}

void Monkey::AddFrames(long long count) {
    report.frames += count;
    report.framesByScene[platform::Scenes::ActiveName()] += count;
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
        return;
    }
    CheckLiveness();
}

void Monkey::CheckLiveness() {
    const std::string now = Signature();
    if (now != stillLook) {
        stillLook = now;
        stillSinceFrame = report.frames;
        inputsOnStill = 0;
        return;
    }
    ++inputsOnStill;
    if (inputsOnStill < StillInputs || report.frames - stillSinceFrame < StillFrames) return;
    // Nothing has changed for a while however it was played: each control in turn, then the back key,
    // must change what is shown within a few seconds.
    ++report.livenessProbes;
    const auto changedWithin = [&](int frames) {
        for (int i = 0; i < frames; i += 15) {
            Frames(15);
            if (Signature() != now) return true;
        }
        return false;
    };
    const auto controls = game->Screen().controls;
    for (std::size_t i = 0; i < controls.size() && i < ProbeControls; ++i) {
        const auto centre = controls[i].rect.Center();
        Tap(centre.x, centre.y, "probe " + controls[i].name);
        if (CheckQuit()) return;
        if (changedWithin(ProbeFrames)) {
            stillLook.clear();
            return;
        }
    }
    Note("probe back");
    game->Back();
    AddFrames(2);
    if (CheckQuit()) return;
    if (changedWithin(ProbeFrames)) {
        stillLook.clear();
        return;
    }
    Fault("dead screen", "no control and not the back key changes what is shown");
    Restart(false);
}

void Monkey::CheckAgreement() {
    if (!game) return;
    ++report.agreementChecks;
    const std::string disagreement = Disagreement(nlohmann::json::parse(game->Look().dump()));
    // One fault for one disagreement, however long it lasts.
    if (!disagreement.empty() && disagreement != lastDisagreement) Fault("disagreement", disagreement);
    lastDisagreement = disagreement;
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
    AddFrames(2);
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
