// The game's program as a player starts it: flags, missing resources, no display, the lock, a clean end.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <regex>

#include "app/instance_lock.h"
#include "run_program.h"

namespace zk {
namespace {

using pilot::BinProgram;
using pilot::ProgramRun;
using pilot::RunProgram;
using pilot::TemporaryFolder;

int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

ProgramRun Game(std::vector<std::string> arguments) {
    ProgramRun run;
    run.program = BinProgram("zelkorant");
    run.arguments = std::move(arguments);
    run.limit = std::chrono::seconds(20);
    return run;
}

TEST(GameProgram, BadStartsSayWhyInOneLine) {
    TemporaryFolder data;
    struct Case {
        const char* what;
        ProgramRun run;
        const char* says;
    };
    std::vector<Case> cases;
    cases.push_back({"unknown flag", Game({"--bogus"}), "--bogus"});
    cases.push_back({"bad size", Game({"--size", "0x0"}), "--size"});
    {
        auto run = Game({"--data-dir", data.Path().string()});
        run.environment["ZK_SHARE_DIR"] = "/nonexistent/share/zelkorant";
        cases.push_back({"missing resources", run, "/nonexistent/share/zelkorant"});
    }
    {
        auto run = Game({"--data-dir", data.Path().string()});
        run.environment["SDL_VIDEODRIVER"] = "x11";
        run.environment["DISPLAY"] = std::nullopt;
        run.environment["WAYLAND_DISPLAY"] = std::nullopt;
        cases.push_back({"no display", run, "display"});
    }
    for (const Case& c : cases) {
        const auto result = RunProgram(c.run);
        EXPECT_FALSE(result.timedOut) << c.what;
        EXPECT_NE(result.exitCode, 0) << c.what;
        EXPECT_EQ(LineCount(result.error), 1) << c.what << ": " << result.error;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(GameProgram, HelpAndVersion) {
    const auto help = RunProgram(Game({"--help"}));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    const auto version = RunProgram(Game({"--version"}));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("zelkorant ") + ZK_VERSION + "\n");
}

TEST(GameProgram, ASecondGameOnTheSameDataFolderRefuses) {
    TemporaryFolder data;
    std::string error;
    auto running = InstanceLock::Acquire(data.Path(), error);
    ASSERT_TRUE(running) << error;
    // Here with no display to show its message window on (the real window's test shows it).
    auto run = Game({"--data-dir", data.Path().string()});
    run.environment["SDL_VIDEODRIVER"] = "dummy";
    const auto result = RunProgram(run);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(LineCount(result.error), 1) << result.error;
    EXPECT_NE(result.error.find("--data-dir"), std::string::npos) << result.error;
}

TEST(GameProgram, RunsInAWindowUntilClosed) {
    // The dummy video driver gives a real window and a software renderer without a display; SDL turns
    // the terminate signal into the window's close.
    TemporaryFolder data;
    auto run = Game({"--data-dir", data.Path().string(), "--size", "540x960"});
    run.environment["SDL_VIDEODRIVER"] = "dummy";
    run.signalAfterStart = SIGTERM;
    run.signalDelay = std::chrono::milliseconds(3000);
    const auto result = RunProgram(run);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(result.error.find("failure"), std::string::npos) << result.error;
    // It ran frames all along but drew only those in which something changed. How many frames a loaded
    // machine runs in the time varies, so only the relation is checked.
    std::smatch figures;
    ASSERT_TRUE(std::regex_search(result.error, figures, std::regex(R"(window: (\d+) frames, (\d+) drawn)")))
        << result.error;
    const int frames = std::stoi(figures[1]);
    const int drawn = std::stoi(figures[2]);
    EXPECT_GE(drawn, 1);
    EXPECT_LT(drawn, frames) << result.error;
}

} // namespace
} // namespace zk
