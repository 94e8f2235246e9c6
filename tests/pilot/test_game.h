#pragma once
// The driver as a test uses it: a tap that lands on something else fails the test and names what it hit.
//
//   TestGame game(options);
//   game.Tap("UI_Pause");
//   game.Wait(60s);
//   game.Tap("UI_Continue");
//   EXPECT_EQ(game.Text("Countdown"), "45");
#include <gtest/gtest.h>

#include "driver.h"

namespace zk::pilot {

class TestGame : public Driver {
public:
    using Driver::Driver;

    // False (and a test failure naming what is there) when no operable control has that name.
    bool Tap(std::string_view name) {
        const std::string problem = TapControl(name);
        if (!problem.empty()) ADD_FAILURE() << problem;
        return problem.empty();
    }
    void Wait(Seconds duration) { Step(duration); }
    // The shown text of that name; a test failure and "" when there is none.
    std::string Text(std::string_view name) {
        auto text = TextOf(name);
        if (!text) ADD_FAILURE() << "no visible text named \"" << name << "\" in scene " << Screen().scene;
        return text.value_or("");
    }
};

} // namespace zk::pilot
