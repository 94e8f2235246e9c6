/*
 * Runs the game without a window, on a clock that moves only when a frame is run. The constructor
 * takes the data folder's lock, installs the manual clock and the random seed, and then builds the
 * offscreen screen and the app. Taps, keys and typed text go to the engine and are followed by
 * Frame, which moves clock and engine by the same amount, so a session can be repeated. Look, Shot
 * and Sequence read or compute without running a frame. The clock, the random source and the logs
 * belong to the whole process, so two drivers at a time would disturb each other.
 */
#include "driver.h"

#include <charconv>
#include <cmath>
#include <random>
#include <stdexcept>

#include "app/app.h"
#include "app/instance_lock.h"
#include "arithmetic/network_object.h"
#include "multiplayer/play_multi_player.h"
#include "platform/analytics/analytics.h"
#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"
#include "platform/system/platform_random.h"
#include "platform/ui/controls.h"
#include "play/single/play_single_player.h"
#include "shell/menu/main_menu.h"
#include "tutorial/play_tutorial.h"

namespace zk::pilot {
namespace {

using json = nlohmann::ordered_json;

// The rule table's rows.
constexpr int LevelCount = 262;
// Bounds the work and the size of one sequence answer.
constexpr int MaxSequenceGoal = 10000;

// Each number is rounded by itself, so x plus width can miss the rounded right edge by a pixel: x
// 10.4 and width 10.4 give 10 and 10, though the edge is at 20.8.
json RectJson(const platform::RectF& r) {
    return json::array({std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)});
}

bool ParseNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All of the text has to be digits that fit an int, so the field 0x is refused even though it
    // starts with a number.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

platform::InputField* FocusedField() { return platform::InputField::Focused(); }

// The first object of that name in the shown scene, depth first.
platform::GameObject* FindByName(std::string_view name) {
    // There may be no scene at all; the caller then gets null, the same as for an unknown name.
    platform::Scene* scene = platform::Scenes::Active();
    if (scene == nullptr) return nullptr;
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
        platform::GameObject& root = scene->RootAt(i);
        if (root.Name() == name) return &root;
        if (auto* found = root.FindChild(name)) return found;
    }
    return nullptr;
}

} // namespace

// Gives nothing for text that is not a full date and time. The accepted form is fixed in width, so
// each field is read from its place and not searched for.
std::optional<platform::LocalTicks> ParseLocalTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM[:SS]
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    // The length is known to be 16 or 19 here, which makes these positions valid. A blank may
    // stand in place of the T.
    if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':')
        return std::nullopt;
    // Position 16 exists only in the longer form, with seconds.
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    platform::CivilTime t;
    if (!ParseNumber(text.substr(0, 4), t.year) || !ParseNumber(text.substr(5, 2), t.month) ||
        !ParseNumber(text.substr(8, 2), t.day) || !ParseNumber(text.substr(11, 2), t.hour) ||
        !ParseNumber(text.substr(14, 2), t.minute))
        return std::nullopt;
    if (text.size() == 19 && !ParseNumber(text.substr(17, 2), t.second)) return std::nullopt;
    // The day has no upper limit here, since that depends on the month and the year; the way back
    // from ticks decides it.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 ||
        t.second > 59)
        return std::nullopt;
    const auto ticks = platform::TicksFromCivil(t);
    // A day past the month's end (2027-02-30) comes back as another date.
    const auto back = platform::CivilFromTicks(ticks);
    // For 2027-02-30 the ticks come back as 2 March, so both the day and the month differ and the
    // text is refused.
    if (back.day != t.day || back.month != t.month) return std::nullopt;
    return ticks;
}

// Throws std::runtime_error with a readable message when the share folder, the data folder, the
// lock or the screen is not to be had. The steps build on each other, so their order matters.
Driver::Driver(DriverOptions options) {
    const auto share = options.shareFolder.empty() ? FindShareFolder() : options.shareFolder;
    if (const auto problem = CheckShareFolder(share); !problem.empty()) throw std::runtime_error(problem);
    if (options.dataFolder.empty()) throw std::runtime_error("the pilot wants --data-dir");
    std::string error;
    // Taken before the app is built, so that a second process on the same folder stops here and
    // never gets to the saves.
    auto taken = InstanceLock::Acquire(options.dataFolder, error);
    if (!taken) throw std::runtime_error(error);
    lock = std::make_unique<InstanceLock>(std::move(*taken));

    clock = std::make_shared<platform::ManualClock>(options.now ? *options.now : platform::Clock::LocalNow());
    // Has to be in use before the app is built, or the start-up code would read the computer's
    // time and not the given one.
    platform::Clock::Use(clock);
    // With a given seed the run repeats; without one it differs from run to run.
    platform::PlatformRandom::Reseed(options.randomSeed ? static_cast<std::uint64_t>(*options.randomSeed)
                                                        : std::random_device{}());
    // Both logs outlive a driver; without this, Look would report what an earlier one in the same
    // process left behind.
    platform::DebugLog::ClearFailures();
    platform::Analytics::ClearSent();

    platform::ScreenSettings settings;
    settings.width = options.size.width;
    settings.height = options.size.height;
    settings.shareFolder = share;
    screen = platform::OffscreenScreen::Create(settings, error);
    if (!screen) throw std::runtime_error(error);

    AppConfig config;
    config.dataFolder = options.dataFolder;
    config.shareFolder = share;
    config.languageCode = options.deviceLanguage;
    config.server = options.server;
    app = std::make_unique<App>(config);
    // The screen is attached before the first frame, which already builds and lays out a scene.
    screen->Attach(app->GetEngine());
    // The first frame builds the start-up scene, as a window shows it at once.
    Frame();
}

// The order is the reverse of the building. The app goes while its screen and the manual clock are
// still there, and the lock goes last, so that nobody else gets the folder while the app is
// shutting down.
Driver::~Driver() {
    app.reset();
    screen.reset();
    platform::Clock::Use(nullptr);
    lock.reset();
}

platform::Engine& Driver::GetEngine() { return app->GetEngine(); }

void Driver::Frame() {
    // The clock moves before the engine, so behaviours running in this frame read the time at its
    // end.
    clock->Advance(Seconds(FrameSeconds));
    auto& engine = app->GetEngine();
    engine.Frame(FrameSeconds);
    // A window lays the screen out when it draws a changed frame, and behaviours read that layout in the
    // next one; the pilot draws only for a shot, so it lays out here (a hit test lays out when needed).
    (void)engine.HitAt({-1, -1});
}

void Driver::Step(Seconds duration) {
    // Rounds up to whole frames: 0.001 seconds is 0.06 of a frame and runs one. The small
    // allowance keeps a quotient such as 60.00000000001 at 60 instead of 61, and a step of 0 runs
    // none.
    const auto frames = static_cast<long long>(std::ceil(duration.count() / FrameSeconds - 1e-9));
    for (long long i = 0; i < frames; ++i)
        Frame();
}

platform::ScreenLook Driver::Screen() { return app->GetEngine().Look(); }

namespace {

// The scene driver's screen mode beside what its animator shows: the menu's shown screens, or the play
// scenes' animator state and the flags that are on.
json DriverLook() {
    // The menu is tried first and has no animator state to report, so its answer has the keys mode
    // and screens; a play scene's has mode, state and flags.
    if (auto* object = platform::GameObject::Find("Menu Cameras/Main Camera/Menu")) {
        auto* menu = object->GetComponent<MainMenu>();
        auto* screens = object->FindPath("Screens");
        // An empty object stands for a scene without a known driver, or one still lacking its
        // parts.
        if (!menu || !screens) return json::object();
        json shown = json::array();
        for (std::size_t i = 0; i < screens->ChildCount(); ++i)
            if (screens->Child(i).ActiveSelf()) shown.push_back(screens->Child(i).Name());
        return {{"mode", static_cast<int>(menu->Mode())}, {"screens", std::move(shown)}};
    }
    auto* canvas = platform::GameObject::Find("Cameras/Canvas");
    auto* animator = canvas ? canvas->GetComponent<platform::Animator>() : nullptr;
    if (!animator || !animator->Controller()) return json::object();
    int mode = 0;
    // A play canvas carries one of three drivers, and each has its own Mode; the number means
    // something only together with the scene's name.
    if (auto* single = canvas->GetComponent<PlaySinglePlayer>()) {
        mode = static_cast<int>(single->Mode());
    } else if (auto* lessons = canvas->GetComponent<PlayTutorial>()) {
        mode = static_cast<int>(lessons->Mode());
    } else if (auto* match = canvas->GetComponent<PlayMultiPlayer>()) {
        mode = static_cast<int>(match->Mode());
    } else {
        return json::object();
    }
    json flags = json::array();
    for (const auto& [name, parameter] : animator->Controller()->Parameters()) {
        // The kind is tested before GetBool, so numbers and triggers are never read as flags.
        if (parameter.first == platform::AnimatorController::ParameterKind::Bool && animator->GetBool(name))
            flags.push_back(name);
    }
    return {{"mode", mode}, {"state", animator->CurrentState()}, {"flags", std::move(flags)}};
}

} // namespace

// Runs no frame, so two looks in a row give the same answer. The lists keep the order the engine
// gives them.
json Driver::Look() {
    const platform::ScreenLook look = Screen();
    json texts = json::array();
    for (const auto& t : look.texts)
        texts.push_back({{"name", t.name},
                         {"path", t.path},
                         {"text", t.text},
                         {"rect", RectJson(t.rect)},
                         {"fits", t.fits}});
    json controls = json::array();
    for (const auto& c : look.controls)
        controls.push_back(
            {{"name", c.name}, {"path", c.path}, {"text", c.text}, {"rect", RectJson(c.rect)}});
    json boxes = json::array();
    for (const auto& b : look.boxes)
        boxes.push_back({{"path", b.path}, {"rect", RectJson(b.rect)}});
    return json{{"scene", look.scene},
                {"texts", std::move(texts)},
                {"controls", std::move(controls)},
                {"boxes", std::move(boxes)},
                {"links", platform::Device::Links()},
                {"analytics", platform::Analytics::Sent()},
                {"failures", platform::DebugLog::Failures()},
                {"quit", platform::Device::QuitRequested()},
                {"driver", DriverLook()}};
}

// A tap takes two frames. The press must be seen by a frame of its own before the release, which
// comes at the same point so that it counts as a tap and not as a drag.
void Driver::TapAt(float x, float y) {
    auto& engine = app->GetEngine();
    engine.PointerDown(0, {x, y});
    Frame();
    engine.PointerUp(0, {x, y});
    Frame();
}

void Driver::Back() {
    auto& engine = app->GetEngine();
    // Held for one frame and let go for one, as with a tap: left down, the key could not make a
    // new press next time.
    engine.BackKey(true);
    Frame();
    engine.BackKey(false);
    Frame();
}

// Without a focused field the text would go nowhere, so this is reported and no frame is run. An
// empty answer means it was typed.
std::string Driver::Type(const std::string& utf8) {
    if (FocusedField() == nullptr) return "no field has the focus";
    app->GetEngine().TextInput(utf8);
    Frame();
    return {};
}

std::string Driver::Erase() {
    if (FocusedField() == nullptr) return "no field has the focus";
    app->GetEngine().Erase();
    Frame();
    return {};
}

std::string Driver::Shot(const std::filesystem::path& file) {
    // Draws the state as it is, without moving the game on; the answer is the problem, or empty
    // when the file was written.
    return screen->SavePng(app->GetEngine(), file);
}

// The app closes but is not destroyed, so Look still works; the destructor does the rest.
void Driver::Close() {
    app->Close();
    closed = true;
}

// Works from its arguments alone and touches neither the shown scene nor the clock. A value out of
// range gives an object with the key error in place of examples.
json Driver::Sequence(int goal, int level, std::uint64_t seed) {
    if (goal < 1 || goal > MaxSequenceGoal) return json{{"error", "GOAL is 1 to 10000 examples"}};
    // Rows count from 0, so with 262 rows the last valid level is 261.
    if (level < 0 || level >= LevelCount) return json{{"error", "LEVEL is a rule-table row, 0 to 261"}};
    json examples = json::array();
    for (const ExampleResult& e : MatchSequence(goal, level, seed)) {
        examples.push_back({{"type", static_cast<int>(e.RuleType)},
                            {"a", e.A},
                            {"b", e.B},
                            {"c", e.C},
                            {"result", e.Result},
                            {"leftBraced", e.LeftBraced},
                            {"hidden", e.QuestionAnswerIndex}});
    }
    return json{{"examples", std::move(examples)}};
}

std::string Driver::DescribeHit(platform::Vec2 point) {
    platform::GameObject* hit = app->GetEngine().HitAt(point);
    return hit == nullptr ? std::string("nothing") : hit->Path();
}

std::string Driver::TapControl(std::string_view name) {
    // The look is a copy taken before the tap, so the control's rect stays valid while the frames
    // run.
    const platform::ScreenLook look = Screen();
    for (const auto& control : look.controls) {
        // When several controls share the name, the first in the look is tapped.
        if (control.name != name) continue;
        const platform::Vec2 centre = control.rect.Center();
        TapAt(centre.x, centre.y);
        return {};
    }
    // From here on the tap has failed, and the rest gathers what helps to see why: what covers the
    // object, whether it is hidden, and what could be tapped instead.
    std::string shown;
    for (const auto& control : look.controls)
        shown += (shown.empty() ? "" : ", ") + control.name;
    std::string answer = "no operable control named \"" + std::string(name) + "\" in scene " + look.scene;
    // The name may belong to an object that exists but cannot be operated now; the hit at its
    // centre tells what a tap would reach in its place.
    if (platform::GameObject* object = FindByName(name)) {
        const platform::Vec2 centre = object->ScreenRect().Center();
        answer += "; a tap on its centre hits " + DescribeHit(centre);
        if (!object->ActiveInHierarchy()) answer += " (it is hidden)";
    }
    return answer + "; operable now: " + (shown.empty() ? "none" : shown);
}

std::optional<std::string> Driver::TextOf(std::string_view name) {
    // The loop's range is a member of the returned look, which keeps that temporary alive until
    // the loop ends. Nothing found gives nullopt, which is not the same as a shown text that is
    // empty.
    for (const auto& text : Screen().texts)
        if (text.name == name) return text.text;
    return std::nullopt;
}

} // namespace zk::pilot
