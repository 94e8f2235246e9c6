// A frame of the picture game at 540 x 960 in software: the game's frame step and the drawing of it,
// while the cell sparkle plays; every 40 frames (about an answer's pace) a cell opens, which composes
// the picture again under the new mask, and the awards that brings pop up. Reported: the mean time a
// frame, and the worst frame seen ("worst_ms"). The shot's file is refused on purpose, so only the drawing is
// timed, not a PNG.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "app/app.h"
#include "core/events/game_event_manager.h"
#include "core/models/player_model.h"
#include "core/profile/player_data_file.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/clock.h"
#include "platform/system/debug_log.h"

namespace {

using namespace zk;

std::filesystem::path ShareFolder() {
    if (const char* share = std::getenv("ZK_SHARE_DIR")) return share;
    return std::filesystem::current_path() / "share" / "zelkorant";
}

void PlayFrame(benchmark::State& state) {
    platform::DebugLog::SetSink({});
    const auto now = platform::TicksFromCivil({2027, 3, 5, 10, 0, 0});
    auto clock = std::make_shared<platform::ManualClock>(now);
    platform::Clock::Use(clock);
    const auto data =
        std::filesystem::temp_directory_path() / ("zk-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    PlayerModel model;
    model.Initialized = true;
    model.Ticket.IsValid = true;
    model.Ticket.PuzzleIndex = 0;
    model.Ticket.Since = now;
    PlayerDataFile::SaveData(data / PlayerDataFile::FileName, model);

    std::string error;
    auto screen = platform::OffscreenScreen::Create({540, 960, ShareFolder()}, error);
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        App app({data, ShareFolder(), "en", std::nullopt});
        auto& engine = app.GetEngine();
        screen->Attach(engine);
        const auto frame = [&] {
            clock->Advance(platform::Seconds(1.0 / 60));
            if (engine.Frame(1.0 / 60)) (void)screen->SavePng(engine, "/nonexistent-folder/frame.png");
        };
        for (int i = 0; i < 120 && platform::Scenes::ActiveName() != "PlayLocal"; ++i)
            frame();
        if (platform::Scenes::ActiveName() != "PlayLocal") {
            state.SkipWithError("the picture game did not start");
            return;
        }
        // The scene's first frame belongs to its loading (its behaviours start, the picture is composed
        // whole), not to play.
        frame();
        double worst = 0;
        long long n = 0;
        for (auto _ : state) {
            if (n++ % 40 == 0) GameEventManager::Event_ExampleProcess(AnswerResultType::Correct, 1);
            const auto start = std::chrono::steady_clock::now();
            frame();
            worst = std::max(
                worst,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["worst_ms"] = worst;
    }
    platform::Clock::Use(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
