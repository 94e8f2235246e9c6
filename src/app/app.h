#pragma once
// The composition root: everything that lives for the whole run belongs to one App, so that a test can
// start a game and end it, and start another. It knows no window: the window (or the pilot's offscreen
// screen) attaches to its engine.
//
//   App app(config);                       // registers the scenes and loads the start-up scene
//   window->Attach(app.GetEngine());
//   window->Run(app.GetEngine(), [&] { app.Close(); });
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_options.h"

namespace zk::platform {
class Engine;
}

namespace zk {

struct AppConfig {
    std::filesystem::path dataFolder;  // the player's progress (already locked by the caller)
    std::filesystem::path shareFolder; // the resources
    std::string languageCode = "en";   // the device's, ISO 639-1
    std::optional<ServerAddress> server;
};

class App {
public:
    static constexpr std::string_view StartupScene = "Startup";

    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Engine& GetEngine() { return *engine; }
    const AppConfig& Config() const { return config; }

    // What closing the window does: the orderly exit, after which the game has quit.
    void Close();
    // What going to the background does: the game may be ended from there without a close, so the
    // play since the last save point is saved.
    void GoingToBackground();

private:
    // What lives for one game and no longer: the awards' live state.
    struct RunState;
    AppConfig config;
    std::unique_ptr<RunState> run;
    std::unique_ptr<platform::Engine> engine;
};

} // namespace zk
