// The installed game: `cmake --install` into a prefix, the prefix moved elsewhere, and the programs run
// from there find their resources beside themselves, without the build tree.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "run_program.h"

namespace zk {
namespace {

using pilot::ProgramRun;
using pilot::RunProgram;
using pilot::TemporaryFolder;
namespace fs = std::filesystem;

// The debug log's failures among the lines of standard error: a resource, a phrase or a state that
// was not found, or a fault that the frame loop caught.
std::vector<std::string> Failures(const std::string& error) {
    std::vector<std::string> failures;
    std::stringstream lines(error);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("failure: ", 0) == 0) failures.push_back(line);
    }
    return failures;
}

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TemporaryFolder();
        const fs::path first = folder->Path() / "first";
        ProgramRun install;
        install.program = ZK_CMAKE_COMMAND;
        install.arguments = {"--install", ZK_BUILD_DIR, "--prefix", first.string()};
        install.limit = std::chrono::seconds(120);
        const auto result = RunProgram(install);
        ASSERT_EQ(result.exitCode, 0) << result.out << result.error;
        ASSERT_TRUE(fs::is_directory(first / "share" / "zelkorant"));
        // Somewhere else, deeper, under another name: nothing may point back to where it was put.
        const fs::path moved = folder->Path() / "moved" / "deep" / "zk";
        fs::create_directories(moved.parent_path());
        fs::rename(first, moved);
        prefix = new fs::path(moved);
    }
    void SetUp() override {
        if (prefix == nullptr) GTEST_FAIL() << "the install failed";
    }
    static void TearDownTestSuite() {
        delete prefix;
        delete folder;
    }

    // The environment of a player's shell: no pointer to the build's resources or programs.
    static ProgramRun Program(const std::string& name, std::vector<std::string> arguments) {
        ProgramRun run;
        run.program = *prefix / "bin" / name;
        run.arguments = std::move(arguments);
        run.environment["ZK_SHARE_DIR"] = std::nullopt;
        run.environment["ZK_BIN_DIR"] = std::nullopt;
        run.environment["SDL_VIDEODRIVER"] = "dummy";
        run.environment["SDL_AUDIODRIVER"] = "dummy";
        return run;
    }

    static inline TemporaryFolder* folder = nullptr;
    static inline fs::path* prefix = nullptr;
};

TEST_F(Installed, HoldsTheProgramsAndTheirResourcesButNotTheTestTools) {
    const fs::path share = *prefix / "share" / "zelkorant";
    for (const fs::path& file : {*prefix / "bin" / "zelkorant", *prefix / "bin" / "zelkorant-rooms",
                                 share / "fonts" / "Andika-Regular.ttf", share / "fonts" / "Andika-Bold.ttf",
                                 share / "locales" / "en.json", share / "locales" / "ru.json"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_FALSE(fs::exists(*prefix / "bin" / "pilot"));
}

TEST_F(Installed, GameRunsFromTheMovedPrefixShowsTheMenuAndSavesOnTheWindowsClose) {
    TemporaryFolder data;
    auto run = Program("zelkorant", {"--data-dir", data.Path().string()});
    run.environment["ZK_TIMING"] = "1";
    // Long enough for a sanitizer build to reach its first screen; the close then saves and quits.
    run.signalAfterStart = SIGTERM;
    run.signalDelay = std::chrono::seconds(6);
    const auto result = RunProgram(run);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_NE(result.error.find("timing: scene \"Menu\" shown"), std::string::npos) << result.error;
    EXPECT_EQ(Failures(result.error), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_regular_file(data.Path() / "player.data"));
}

TEST_F(Installed, RoomServerRunsFromTheMovedPrefix) {
    auto run = Program("zelkorant-rooms", {"--listen", "127.0.0.1:0"});
    run.signalAfterStart = SIGTERM;
    run.signalDelay = std::chrono::seconds(1);
    const auto result = RunProgram(run);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(result.out.rfind("listening on 127.0.0.1:", 0), 0u) << result.out;
}

} // namespace
} // namespace zk
