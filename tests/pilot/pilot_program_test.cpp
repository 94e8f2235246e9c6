// The pilot program itself: its flags, one JSON line a command, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/instance_lock.h"
#include "core/profile/player_data_file.h"
#include "driver.h"
#include "run_program.h"

namespace zk::pilot {
namespace {

using nlohmann::json;

// Parses each line as a JSON value of its own. Stray text or a blank line makes the parser throw,
// which fails the calling test; empty output gives an empty list.
std::vector<json> JsonLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(json::parse(line));
    return lines;
}

// Sets only the program, its arguments and its input; the child keeps the test's environment and
// the default limit of 20 seconds.
ProgramRun Pilot(std::vector<std::string> arguments, std::string input) {
    ProgramRun run;
    run.program = BinProgram("pilot");
    run.arguments = std::move(arguments);
    run.input = std::move(input);
    return run;
}

// Four lines go in and four answers must come out: the unknown command gets an error as its answer
// and does not end the run, and the end of input gives exit code 0.
TEST(PilotProgram, AnswersEachLineAndEndsWithItsInput) {
    TemporaryFolder data;
    const auto result =
        RunProgram(Pilot({"--data-dir", data.Path().string(), "--device-language", "ru", "--now",
                          "2027-03-05T10:00:00", "--size", "1080x2340", "--random-seed", "5"},
                         "look\nstep 0.5\nbogus\nlook\n"));
    EXPECT_EQ(result.exitCode, 0) << result.error;
    const auto answers = JsonLines(result.out);
    ASSERT_EQ(answers.size(), 4u) << result.out;
    EXPECT_EQ(answers[0]["scene"], "Startup");
    // Laid out at the true pixel size: something reaches beyond the default size's half.
    int right = 0;
    // Elements 0 and 2 of a rect add up to its right edge, so a text at 500 that is 300 wide
    // reaches 800.
    for (const json& text : answers[0]["texts"])
        right = std::max(right, text["rect"][0].get<int>() + text["rect"][2].get<int>());
    EXPECT_GT(right, 540);
    EXPECT_LE(right, 1080);
    EXPECT_EQ(answers[1], json::object());
    EXPECT_TRUE(answers[2].contains("error"));
    EXPECT_EQ(answers[3]["failures"], json::array());
}

TEST(PilotProgram, TheSameRandomSeedRepeatsARun) {
    // A picture resumed at level 1: its sums and their options come from many platform generators.
    PlayerModel model;
    model.Initialized = true;
    model.DifficultyLevel = 1;
    model.Ticket.IsValid = true;
    model.Ticket.IsSinglePlayer = true;
    model.Ticket.PuzzleIndex = 0;
    // The same moment as the --now flag below, so the ticket is zero seconds old at the start on
    // whatever day the test runs.
    model.Ticket.Since = *ParseLocalTime("2027-03-05T10:00:00");
    // Each run gets its own folder holding the same saved model, so nothing one run saves can
    // reach the next and the seed is the only difference.
    const auto play = [&](const std::string& seed) {
        TemporaryFolder data;
        EXPECT_TRUE(PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, model));
        const auto result = RunProgram(
            Pilot({"--data-dir", data.Path().string(), "--now", "2027-03-05T10:00:00", "--random-seed", seed},
                  "step 1.5\nlook\n"));
        EXPECT_EQ(result.exitCode, 0) << result.error;
        const auto answers = JsonLines(result.out);
        EXPECT_EQ(answers.size(), 2u);
        // A lambda that returns a value cannot use ASSERT, so a run without answers yields a null
        // value here instead of reading the back of an empty vector.
        return answers.empty() ? json() : answers.back();
    };
    const json first = play("5");
    // Guards the comparisons below, since two looks at some other scene could be equal without any
    // random choice in them.
    ASSERT_EQ(first["scene"], "PlayLocal");
    EXPECT_EQ(play("5"), first);
    // Shows that the seed has an effect; equality alone would also hold if it were ignored.
    EXPECT_NE(play("6"), first);
}

// Two commands go in and one empty object comes out, so the look after close is never answered.
TEST(PilotProgram, CloseEndsAtOnceWithSuccess) {
    TemporaryFolder data;
    const auto result = RunProgram(Pilot({"--data-dir", data.Path().string()}, "close\nlook\n"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JsonLines(result.out), std::vector<json>{json::object()});
}

TEST(PilotProgram, BadFlagsAndATakenDataFolderFail) {
    TemporaryFolder data;
    // Each entry has one mistake, so a failure points at one check. The first lacks the required
    // folder, the last has an unknown flag.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {},
             {"--data-dir", data.Path().string(), "--now", "yesterday"},
             {"--data-dir", data.Path().string(), "--size", "tiny"},
             {"--data-dir", data.Path().string(), "--device-language", "english"},
             {"--data-dir", data.Path().string(), "--server", "nowhere"},
             {"--data-dir", data.Path().string(), "--bogus"}}) {
        const auto result = RunProgram(Pilot(arguments, "look\n"));
        EXPECT_NE(result.exitCode, 0) << result.error;
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(result.error.empty());
    }
    // A game already runs on the folder.
    std::string error;
    // The test process holds the lock itself, in a variable that lives on while the child tries to
    // start on the same folder.
    auto running = InstanceLock::Acquire(data.Path(), error);
    ASSERT_TRUE(running) << error;
    const auto refused = RunProgram(Pilot({"--data-dir", data.Path().string()}, "look\n"));
    // Exactly 1, because the refusal comes from the driver's constructor and not from the flag
    // checks, which give 2.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.error.find("--data-dir"), std::string::npos) << refused.error;
}

} // namespace
} // namespace zk::pilot
