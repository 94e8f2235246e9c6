#pragma once
// Plays the real game without a window: a virtual clock, frames of 1/60 s, an offscreen software screen,
// no sound device. The pilot program reads its commands from a stream; in-process tests call it directly
// (see test_game.h for the form that reports faults to the test).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/app_options.h"
#include "platform/scene/engine.h"
#include "platform/system/clock.h"

namespace zk {
class App;
class InstanceLock;
namespace platform {
class OffscreenScreen;
}
} // namespace zk

namespace zk::pilot {

using platform::Seconds;

struct DriverOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path shareFolder; // empty: the game's own (ZK_SHARE_DIR, or beside the program)
    std::string deviceLanguage = "en";
    std::optional<platform::LocalTicks> now; // the local clock at the start; nothing: the real time
    WindowSize size;
    std::optional<ServerAddress> server;
    std::optional<std::int32_t> randomSeed; // nothing: a different platform random each run
};

inline constexpr double FrameSeconds = 1.0 / 60.0;

// "2027-03-05T10:00:00" (seconds optional) as local ticks.
std::optional<platform::LocalTicks> ParseLocalTime(std::string_view text);

class Driver {
public:
    // Throws std::runtime_error with one line when the game cannot start (resources, data folder lock).
    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // ----- the commands
    void Step(Seconds duration);               // whole frames, at least one for any positive duration
    nlohmann::ordered_json Look();             // the look answer (its "driver": below)
    void TapAt(float xPixels, float yPixels);  // pointer down, a frame, pointer up, a frame
    void Back();                               // the back key down, a frame, up, a frame
    std::string Type(const std::string& utf8); // types into the focused field; the error or empty
    std::string Erase();
    std::string Shot(const std::filesystem::path& file);
    void Close(); // what closing the window does
    nlohmann::ordered_json Sequence(int goal, int level, std::uint64_t seed);
    // Besides what is on screen, a look's "driver" gives the scene driver's mode and what its animator
    // shows: the menu's shown screens, or a play scene's animator state and its flags that are on.

    // ----- for in-process tests
    void Frame();
    platform::ScreenLook Screen();
    // Taps the centre of the operable control of that name. When there is none, nothing is tapped and
    // the answer says what is there instead (what a tap on the named object's centre would hit).
    std::string TapControl(std::string_view name);
    // The shown text of that name; nothing when no visible text has it.
    std::optional<std::string> TextOf(std::string_view name);
    platform::Engine& GetEngine();
    App& GetApp() { return *app; }
    platform::ManualClock& GetClock() { return *clock; }
    bool Closed() const { return closed; }

private:
    std::string DescribeHit(platform::Vec2 pointPixels);

    std::shared_ptr<platform::ManualClock> clock;
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<platform::OffscreenScreen> screen;
    std::unique_ptr<App> app;
    bool closed = false;
};

} // namespace zk::pilot
