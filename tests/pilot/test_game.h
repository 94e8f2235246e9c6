#pragma once
// The game in the test's own process, played through the tests' one driver (test_driver.h): a tap that
// lands on something else fails the test and names what it hit.
//
//   TestGame game(options);
//   game.Tap("UI_Pause");
//   game.Wait(60s);
//   game.Tap("UI_Continue");
//   EXPECT_EQ(game.Text("Countdown"), "45");
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "driver.h"
#include "test_driver.h"

namespace zk::pilot {

class TestGame : public Driver, public testing::TestDriver {
public:
    explicit TestGame(const DriverOptions& options) : Driver(options), sockets(options.server.has_value()) {}

    using TestDriver::Back;
    using TestDriver::TextOf;
    using TestDriver::Wait;
    void Wait(Seconds duration) { Step(duration); }

    platform::ScreenLook Shown() override { return Screen(); }
    // Over sockets each step gives them some time by the clock too: 40 ms a second of game time.
    void Advance(double seconds) override {
        Step(Seconds(seconds));
        if (sockets)
            std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 40) + 1));
    }
    std::string TapNamed(std::string_view name) override { return TapControl(name); }
    void PressBack() override { Driver::Back(); }
    bool OverSockets() const override { return sockets; }

private:
    bool sockets;
};

} // namespace zk::pilot
