#pragma once
// The one way tests play the game: find a control or a text by name or path, tap it, press back, wait until
// something shows, and answer the sum on screen. Two kinds of game stand behind it: the game in the test's
// own process (TestGame, test_game.h) and a pilot process driven over pipes (Device, match_devices.h).
//
//   game.Tap("UI_PauseGame");                      // a tap that lands elsewhere fails and names what it hit
//   EXPECT_TRUE(game.WaitFor("UI_Continue", 2));   // game time; over sockets on by the clock to a deadline
//   ASSERT_TRUE(game.TapAnswer(true));             // an option that makes the shown sum true
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "real_time_wait.h"
#include "sum_reader.h"

namespace zk::testing {

class TestDriver {
public:
    virtual ~TestDriver() = default;

    // ----- what each kind of game provides
    virtual platform::ScreenLook Shown() = 0;
    // Game time; a game that talks over sockets is given some time by the clock beside it.
    virtual void Advance(double seconds) = 0;
    // Taps the centre of the operable control of that name: empty, or why there was none to tap.
    virtual std::string TapNamed(std::string_view name) = 0;
    virtual void PressBack() = 0;
    // Whether the game waits on sockets, which run by the clock rather than by game time.
    virtual bool OverSockets() const = 0;

    // ----- finding
    std::optional<platform::ScreenControl> Control(std::string_view name) { return ControlIn(Shown(), name); }
    // The operable control of that name in a look already taken.
    static std::optional<platform::ScreenControl> ControlIn(const platform::ScreenLook& shown,
                                                            std::string_view name) {
        for (const auto& control : shown.controls)
            if (control.name == name) return control;
        return std::nullopt;
    }
    bool Has(std::string_view name) { return Control(name).has_value(); }
    std::vector<std::string> Controls() {
        std::vector<std::string> names;
        for (const auto& control : Shown().controls)
            names.push_back(control.name);
        return names;
    }
    std::string Scene() { return Shown().scene; }
    // The shown text of that name; nothing when no visible text has it.
    std::optional<std::string> TextOf(std::string_view name) {
        for (const auto& text : Shown().texts)
            if (text.name == name) return text.text;
        return std::nullopt;
    }
    // The same, and a test failure and "" when there is none.
    std::string Text(std::string_view name) {
        auto text = TextOf(name);
        if (!text) ADD_FAILURE() << "no visible text named \"" << name << "\" in scene " << Scene();
        return text.value_or("");
    }
    // The shown text whose path ends so (or holds it, with `anywhere`); nothing when there is none.
    std::optional<std::string> TextOnPath(std::string_view pathPart, bool anywhere = false) {
        for (const auto& text : Shown().texts) {
            const std::string_view path = text.path;
            if (anywhere ? path.find(pathPart) != std::string_view::npos
                         : path.size() >= pathPart.size() &&
                               path.substr(path.size() - pathPart.size()) == pathPart)
                return text.text;
        }
        return std::nullopt;
    }
    // The shown text whose path ends so; a test failure and "" when there is none.
    std::string TextAt(std::string_view pathEnd) {
        auto text = TextOnPath(pathEnd);
        if (!text) ADD_FAILURE() << "no text at " << pathEnd;
        return text.value_or("");
    }

    // ----- acting
    // Taps the control and lets `settleSeconds` of game time pass (the game's own default: `tapSettle`).
    // Over sockets a control that is not operable yet is first waited for, by the clock, as a child waits
    // for a button. False, and a test failure naming what is there, when there is none to tap.
    bool Tap(std::string_view name, std::optional<double> settleSeconds = std::nullopt) {
        if (OverSockets() && !Has(name)) {
            const auto came = WaitFor(name, 0);
            if (!came) {
                ADD_FAILURE() << "no control to tap: " << came.message();
                return false;
            }
        }
        const std::string problem = TapNamed(name);
        if (!problem.empty()) {
            ADD_FAILURE() << problem;
            return false;
        }
        if (const double settle = settleSeconds.value_or(tapSettle); settle > 0) Advance(settle);
        return true;
    }
    // The back key, and `settleSeconds` of game time.
    void Back(double settleSeconds = 0) {
        PressBack();
        if (settleSeconds > 0) Advance(settleSeconds);
    }

    // ----- waiting
    // Steps in `step`s until `holds`, for `seconds` of game time; over sockets then on by the clock until
    // the wait's deadline (WaitInRealTime). The failure names `what` and what was on screen.
    ::testing::AssertionResult Wait(const std::function<bool()>& holds, const std::string& what,
                                    double seconds = 1, double step = 0.25) {
        if (OverSockets())
            return WaitInRealTime([this](double s) { Advance(s); }, holds, [this] { return ScreenLine(); },
                                  what, seconds, step);
        for (double t = 0; t < seconds; t += step) {
            if (holds()) return ::testing::AssertionSuccess();
            Advance(step);
        }
        if (holds()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "waited for " << what << " through " << seconds
                                             << " s of game time; on screen: " << ScreenLine();
    }
    ::testing::AssertionResult WaitFor(std::string_view name, double seconds, double step = 0.25) {
        return Wait([&] { return Has(name); }, "the control " + std::string(name), seconds, step);
    }
    // Until the named text reads `expected`; the failure shows what it read.
    ::testing::AssertionResult WaitForText(std::string_view name, const std::string& expected,
                                           double seconds = 1) {
        return Wait([&] { return TextOf(name) == expected; },
                    "the text " + std::string(name) + " \"" + expected + "\"", seconds);
    }
    ::testing::AssertionResult WaitForScene(const std::string& scene, double seconds = 3) {
        return Wait([&] { return Scene() == scene; }, "the scene " + scene, seconds);
    }

    // ----- the sum on screen
    // The name of an operable option that answers the shown sum (right) or does not; empty when there is
    // none.
    std::string Option(bool right) {
        const auto shown = Shown();
        std::string sum;
        for (const auto& text : shown.texts)
            if (text.name == "Example") sum = text.text;
        if (sum.empty()) return {};
        const SumReader reader(sum);
        for (int i = 0; i < 4; ++i) {
            const std::string name = "UI_OptionPressed " + std::to_string(i);
            for (const auto& control : shown.controls)
                if (control.name == name && reader.Holds(std::stol(control.text)) == right) return name;
        }
        return {};
    }
    // Taps such an option, noting the sum in `shownExamples`, then lets `settleSeconds` pass; false when
    // there is none.
    bool TapAnswer(bool right, double settleSeconds = 0) {
        const std::string option = Option(right);
        if (option.empty()) return false;
        shownExamples.push_back(TextOf("Example").value_or(""));
        return Tap(option, settleSeconds);
    }
    // Answers, then waits while the verdict's mark holds the options, until the next sum takes answers or
    // the player's match is over.
    bool Answer(bool right) {
        if (!TapAnswer(right, 0.05)) return false;
        for (double t = 0;
             t < 1.5 && !Has("UI_OptionPressed 0") && !Has("UI_AskLeaveGame") && !Has("UI_AskStopGame");
             t += 0.05)
            Advance(0.05);
        return true;
    }

    // What is on screen, in one line for a failure: the scene, the operable controls and the texts.
    std::string ScreenLine() {
        const auto shown = Shown();
        std::string line = "scene " + shown.scene + "; controls:";
        for (const auto& control : shown.controls)
            line += " [" + control.name + "]";
        line += "; texts:";
        for (const auto& text : shown.texts)
            line += " " + text.name + "=\"" + text.text + "\"";
        return line;
    }

    std::vector<std::string> shownExamples; // the sums answered, in order
    double tapSettle = 0;                   // game time after a tap, when the tap names none

protected:
    TestDriver() = default;
    TestDriver(const TestDriver&) = default;
    TestDriver& operator=(const TestDriver&) = default;
};

} // namespace zk::testing
