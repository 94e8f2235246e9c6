/*
 * Gives a play test a running engine, a hand-set clock and a profile in charge, then lists hub
 * events as strings in the order they arrive. SetUp builds these in turn and ends by subscribing
 * the recorder, so events raised while a test's scene starts are caught too. A test then loads its
 * scene, raises events or runs Frames, and compares the list. The hub, the clock and
 * PlayerData::Data are global, so TearDown has to reset them for the next test.
 */
#pragma once
// A small engine scene (540 x 960, one pixel a unit), a profile of its own in a scratch folder, and a
// record of the hub events that the play components raise.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "platform/scene_fixture.h"
#include "platform/system/clock.h"

namespace zk::testing {

class PlayTest : public platform::testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        clock = std::make_shared<platform::ManualClock>(platform::TicksFromCivil({2027, 3, 5, 10, 0, 0}));
        platform::Clock::Use(clock);
        folder =
            std::filesystem::temp_directory_path() / ("zk-play-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        player = std::make_unique<PlayerData>();
        player->usePlatformSettings = false;
        player->fixedFolder = folder;
        // The two fields above are set first, so that the profile is already bound to the scratch
        // folder when it takes charge.
        player->TakeCharge();
        player->CurrentPuzzleIndex = 0;
        Record();
    }
    void TearDown() override {
        // The recorder's handlers hold a pointer to this fixture, so they go before the profile
        // and the fixture do; a later raise would call into a dead object.
        GameEventManager::ClearAll();
        PlayerData::Data = nullptr;
        player.reset();
        platform::Clock::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        SceneTest::TearDown();
    }

    // Every raise of the events a play screen follows, as "Name" or "Name(argument)".
    void Record() {
        using H = GameEventManager;
        auto plain = [this](auto& event, std::string name) {
            event.Subscribe(this, name, [this, name] { events.push_back(name); });
        };
        plain(H::OnBlockUI, "BlockUI");
        plain(H::OnUnBlockUI, "UnBlockUI");
        plain(H::OnPuzzleEmpty, "PuzzleEmpty");
        plain(H::OnExampleFx, "ExampleFx");
        plain(H::OnExampleFxComplete, "ExampleFxComplete");
        plain(H::OnExampleComplete, "ExampleComplete");
        H::OnScoreChanged.Subscribe(this, "Score",
                                    [this](double s) { events.push_back("Score(" + Number(s) + ")"); });
        H::OnExampleProcess.Subscribe(this, "Process", [this](AnswerResultType r, double s) {
            events.push_back("ExampleProcess(" + std::to_string(static_cast<int>(r)) + "," + Number(s) + ")");
        });
        H::OnExampleSolving.Subscribe(this, "Solving", [this](AnswerResultType r, double s) {
            events.push_back("ExampleSolving(" + std::to_string(static_cast<int>(r)) + "," + Number(s) + ")");
        });
        H::OnExampleUnsolved.Subscribe(
            this, "Unsolved", [this](double s) { events.push_back("ExampleUnsolved(" + Number(s) + ")"); });
        H::OnTimerStopped.Subscribe(
            this, "Timer", [this](double s) { events.push_back("TimerStopped(" + Number(s) + ")"); });
    }
    static std::string Number(double value) {
        std::string text = std::to_string(value);
        // 8 is written as 8.000000, cut to "8." and then to 8. The search stops at the point, so
        // the zero of 20 survives.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0 / 60);
    }

    std::shared_ptr<platform::ManualClock> clock;
    std::filesystem::path folder;
    std::unique_ptr<PlayerData> player;
    std::vector<std::string> events;
};

} // namespace zk::testing
