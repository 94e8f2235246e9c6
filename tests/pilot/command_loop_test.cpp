// The pilot's line protocol over a real game.
#include <gtest/gtest.h>

#include <sstream>

#include "arithmetic/network_object.h"
#include "command_loop.h"
#include "driver.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/sdl_image_loader.h"
#include "run_program.h"
#include "test_scenes.h"

namespace zk::pilot {
namespace {

using json = nlohmann::ordered_json;

// Runs each test on a driver of its own with a small test scene in place of the game's first
// screen.
class CommandLoop : public testing::Test {
protected:
    // The fixed time and seed make a run repeatable, and the temporary folder keeps saves and the
    // lock apart from any other run.
    DriverOptions Options() {
        DriverOptions options;
        options.dataFolder = data.Path();
        options.now = ParseLocalTime("2027-03-05T10:00:00");
        options.randomSeed = 3;
        return options;
    }
    void SetUp() override {
        // The driver comes first: its constructor builds the app and runs the start-up scene's
        // first frame, and the test scene then replaces it.
        driver = std::make_unique<Driver>(Options());
        platform::Scenes::Register(DriverTestScene, BuildDriverTestScene);
        platform::Scenes::Load(DriverTestScene);
        driver->Frame();
        driver->Frame();
    }
    // Drops the exit flag, so a test can go on sending commands after close.
    json Run(std::string_view line) { return ExecuteCommand(*driver, line).answer; }
    // The shown text of that name ("" when it is not shown).
    std::string Shown(const char* name) {
        // The answer is kept in a variable because the loop walks a part of it; a temporary would
        // be gone before the first step.
        const json look = Run("look");
        for (const json& text : look["texts"])
            if (text["name"] == name) return text["text"];
        return "";
    }
    std::string TapCommand(const char* control) {
        const json look = Run("look");
        for (const json& c : look["controls"]) {
            if (c["name"] != control) continue;
            // The rect is x, y, width, height, so the tap goes to the middle: 20, 200, 300, 100
            // gives 170 250.
            const auto r = c["rect"].get<std::vector<int>>();
            return "tap " + std::to_string(r[0] + r[2] / 2) + " " + std::to_string(r[1] + r[3] / 2);
        }
        ADD_FAILURE() << control << " is not operable";
        // The failure is recorded already; a point off the screen keeps the command well formed
        // and hits no control.
        return "tap -1 -1";
    }

    // Declared before the driver and so destroyed after it: the app shuts down and the lock is
    // released while the folder still exists.
    TemporaryFolder data;
    std::unique_ptr<Driver> driver;
};

TEST_F(CommandLoop, BadCommandsAnswerAnErrorAndChangeNothing) {
    const json before = Run("look");
    // Covers wrong counts of words, words that are not numbers, and values just outside the
    // ranges: 262 is one past the last level, 0 one below the smallest goal, and -1 cannot be an
    // unsigned seed.
    for (const char* line :
         {"", "jump", "step", "step -1", "step x", "step 1e9", "step nan", "tap 1", "tap a b", "tap 1 2 3",
          "look now", "type", "shot", "sequence 45 10", "sequence 45 10 -1", "sequence 45 262 1",
          "sequence 0 10 1", "erase 2", "back now"}) {
        const json answer = Run(line);
        EXPECT_TRUE(answer.contains("error")) << "'" << line << "' -> " << answer.dump();
        EXPECT_EQ(answer.size(), 1u) << line;
    }
    // The whole look is compared, with texts, links, analytics and failures, so a side effect of a
    // refused command shows up.
    EXPECT_EQ(Run("look"), before);
}

TEST_F(CommandLoop, LookTapAndStepPlayTheScreen) {
    const json look = Run("look");
    EXPECT_EQ(look["scene"], DriverTestScene);
    for (const char* key : {"texts", "controls", "links", "analytics", "failures"})
        EXPECT_TRUE(look[key].is_array()) << key;
    EXPECT_FALSE(look["quit"].get<bool>());
    // The order is part of the check: Count is read as the first of the two.
    ASSERT_EQ(look["controls"].size(), 2u);
    const json& count = look["controls"][0];
    EXPECT_EQ(count["name"], "Count");
    EXPECT_EQ(count["path"], "Canvas/Count");
    EXPECT_EQ(count["text"], "Count");
    EXPECT_EQ(count["rect"], json::array({20, 200, 300, 100}));
    // Empty texts are not listed: the counter shows nothing yet.
    EXPECT_EQ(Shown("Counter"), "");

    EXPECT_EQ(Run("tap 170 250"), json::object());
    EXPECT_EQ(Run("tap 2 900"), json::object()); // on nothing
    EXPECT_EQ(Run("tap 170 250"), json::object());
    // Two taps on the button count; the one on empty ground was answered as done but changed
    // nothing.
    EXPECT_EQ(Shown("Counter"), "2");

    const auto startFrames = driver->GetEngine().FrameCount();
    const double startSeconds = driver->GetClock().Steady().count();
    EXPECT_EQ(Run("step 1"), json::object());
    // A second is exactly 60 frames; a rounding error in the division must not add another.
    EXPECT_EQ(driver->GetEngine().FrameCount() - startFrames, 60);
    EXPECT_EQ(Run("step 0.001"), json::object());
    // Any part of a frame costs a whole one, so 0.001 seconds moves the game by 1/60.
    EXPECT_EQ(driver->GetEngine().FrameCount() - startFrames, 61);
    // The clock is a sum of many small steps, hence the tolerance.
    EXPECT_NEAR(driver->GetClock().Steady().count() - startSeconds, 61.0 / 60.0, 1e-9);
}

TEST_F(CommandLoop, TypeAndEraseGoToTheFocusedField) {
    EXPECT_EQ(Run("type Маша")["error"], "no field has the focus");
    EXPECT_EQ(Run("erase")["error"], "no field has the focus");
    // The tap gives the field its focus; before it, type and erase are refused.
    EXPECT_EQ(Run(TapCommand("Name")), json::object());
    EXPECT_EQ(Run("type Маша и Миша"), json::object()); // spaces belong to the text
    EXPECT_EQ(Shown("Name Text"), "Маша и Миша");
    EXPECT_EQ(Run("erase"), json::object());
    EXPECT_EQ(Run("erase"), json::object());
    // Two erases take two letters, not two bytes: each Cyrillic letter is two bytes long in UTF-8.
    EXPECT_EQ(Shown("Name Text"), "Маша и Ми");
    EXPECT_EQ(Run("type \xFF!"), json::object()); // typed as it stands: a backslash sequence is text
    EXPECT_EQ(Run("look")["failures"], json::array());
}

TEST_F(CommandLoop, BackIsOnePressOfTheKey) {
    EXPECT_EQ(Run("back"), json::object());
    // The key is held for a frame and then released, and the pair must count as one press.
    EXPECT_EQ(Shown("Backs"), "1");
    EXPECT_EQ(Run("back"), json::object());
    EXPECT_EQ(Shown("Backs"), "2");
}

TEST_F(CommandLoop, ShotWritesTheScreenAsAPng) {
    // The blank in the name checks that shot takes the rest of the line and not just the next
    // word.
    const auto file = data.Path() / "shot one.png";
    EXPECT_EQ(Run("shot " + file.string()), json::object());
    auto picture = platform::SdlImageLoader().LoadImage(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 960);
    // A file that cannot be written is an ordinary error answer, and the session goes on.
    EXPECT_TRUE(Run("shot /nonexistent/folder/x.png").contains("error"));
}

TEST_F(CommandLoop, SequenceListsTheMatchExamples) {
    // The largest 64-bit seed: reading it as a signed number would overflow.
    const json answer = Run("sequence 45 30 18446744073709551615");
    ASSERT_TRUE(answer.contains("examples")) << answer.dump();
    // The expected list comes straight from the generator the driver uses, so this checks the
    // passing of arguments and the JSON, not the arithmetic.
    const auto expected = MatchSequence(45, 30, 18446744073709551615ull);
    ASSERT_EQ(answer["examples"].size(), expected.size());
    const json& first = answer["examples"][0];
    for (const char* key : {"type", "a", "b", "c", "result", "leftBraced", "hidden"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(first["result"], expected[0].Result);
    EXPECT_EQ(first["hidden"], expected[0].QuestionAnswerIndex);
    // The same arguments give the same list again, whatever was drawn in between.
    EXPECT_EQ(Run("sequence 45 30 18446744073709551615"), answer);
}

TEST_F(CommandLoop, CloseAnswersAndEndsTheLoop) {
    std::istringstream in("look\nclose\nlook\n");
    std::ostringstream out;
    EXPECT_EQ(RunCommandLoop(*driver, in, out), 0);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<json> answers;
    while (std::getline(lines, line))
        answers.push_back(json::parse(line));
    // Three lines went in and two answers came out: the look after close was never read.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], json::object());
    EXPECT_TRUE(driver->Closed());
    // The app object outlives Close, so its state can still be looked at.
    EXPECT_TRUE(Run("look")["quit"].get<bool>());
}

TEST(LocalTime, ParsesTheNowFlag) {
    const auto ticks = ParseLocalTime("2027-03-05T10:00:00");
    ASSERT_TRUE(ticks);
    const auto civil = platform::CivilFromTicks(*ticks);
    EXPECT_EQ(civil.year, 2027);
    EXPECT_EQ(civil.hour, 10);
    // Leaving the seconds out means zero seconds.
    EXPECT_EQ(ParseLocalTime("2027-03-05T10:00"), ticks);
    // In turn: a day February lacks, a month and an hour past the end, a missing time, plain
    // words, and seconds with a stray letter.
    for (const char* bad : {"2027-02-30T10:00:00", "2027-13-01T00:00:00", "2027-03-05T24:00:00", "2027-03-05",
                            "tomorrow", "2027-03-05T10:00:0x"})
        EXPECT_FALSE(ParseLocalTime(bad)) << bad;
}

} // namespace
} // namespace zk::pilot
