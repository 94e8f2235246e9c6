// Quick fingers in a match: no tap answers a sum that is not on screen, and the results' time is the
// clock's. Real devices and a real room server, as in the match game tests.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/app_options.h"
#include "match_flows.h"
#include "multiplayer/play_multi_player.h"
#include "platform/scene/game_object.h"
#include "test_game.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
namespace pilot = zk::pilot;
using namespace testing::flows;

constexpr double Frame = 0.016; // one frame of 1/60 s: the pilot rounds a step up to whole frames

std::string Sum(Device& device) { return device.TextOf("Example").value_or(""); }
std::string Answered(Device& device) { return device.TextOf("Examples Count").value_or(""); }

// The option of the sum on screen that answers it (right) or not; nothing when no such option is operable.
using Option = std::optional<platform::ScreenControl>;
Option Find(Device& device, bool right) {
    const std::string name = device.Option(right);
    return name.empty() ? std::nullopt : device.Control(name);
}
// A tap on the option with no frames after it.
void TapAt(Device& device, const Option& option) { device.Command(Device::TapLine(*option)); }
// With ZK_SHOT_DIR set, the screen is drawn there for a look.
void Shot(Device& device, const std::string& name) {
    if (const char* folder = std::getenv("ZK_SHOT_DIR"))
        device.Command("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
}

// Frames from a tap until the next sum shows or the options take answers again.
int FramesUntilTheNextSum(Device& device, bool right) {
    const std::string sum = Sum(device);
    const Option option = Find(device, right);
    if (!option) {
        ADD_FAILURE() << "no option for " << sum;
        return 0;
    }
    TapAt(device, option);
    int frames = 2; // the tap's own
    for (; frames < 120 && !device.Has("UI_OptionPressed 0") && Sum(device) == sum; ++frames)
        device.Step(Frame);
    return frames;
}

// A second tap soon after an answer, on any option, while its mark plays: it answers nothing, neither the
// answered sum nor the next. The sum and its mark stay for the mark's length after a right or a wrong answer.
TEST(MatchQuick, ASecondTapWhileTheMarkPlaysAnswersNothing) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    StartMatch(host, {&guest}, 2);

    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "after a right answer" : "after a wrong answer");
        const std::string before = Answered(host);
        const std::string sum = Sum(host);
        const Option first = Find(host, right), second = Find(host, !right);
        ASSERT_TRUE(first && second);
        TapAt(host, first);
        EXPECT_EQ(Sum(host), sum) << "the answered sum is gone at once";
        TapAt(host, second); // two frames later
        host.Step(0.1);
        Shot(host, right ? "match-mark-right-en" : "match-mark-wrong-en");
        TapAt(host, second);
        host.Step(0.2);
        TapAt(host, first);
        host.Step(0.5);
        EXPECT_NE(Sum(host), sum);
        EXPECT_TRUE(host.Has("UI_OptionPressed 0")) << "the next sum takes no answer";
        EXPECT_EQ(std::stoi(Answered(host)), std::stoi(before) + 1) << Answered(host);
    }
    EXPECT_EQ(host.TextOf("Correct Count"), "1");

    const int afterRight = FramesUntilTheNextSum(host, true);
    host.Step(0.3);
    const int afterWrong = FramesUntilTheNextSum(host, false);
    EXPECT_TRUE(host.Has("UI_OptionPressed 0")) << "the next sum takes no answer";
    EXPECT_GE(afterRight, 24); // about as long as a verdict stays in the picture game
    EXPECT_LE(afterRight, 40);
    EXPECT_NEAR(afterWrong, afterRight, 1);

    // A pause while the mark plays: the answer is booked behind the pause, once, and play goes on after it.
    const int before = std::stoi(Answered(host));
    TapAt(host, Find(host, true));
    ASSERT_TRUE(host.Tap("UI_PauseGame", 1));
    EXPECT_EQ(std::stoi(Answered(host)), before + 1);
    host.Command("back");
    host.Step(1);
    EXPECT_TRUE(host.Has("UI_OptionPressed 0")) << "no play after the pause";
    EXPECT_EQ(std::stoi(Answered(host)), before + 1);
    EXPECT_TRUE(host.Failures().empty()) << host.Failures().front();
}

// From the last second of the countdown on, frame by frame: while an option is operable, the sum it answers
// and every option's number are on screen. A tap on the first such frame answers that sum, and both devices
// play the same sums from the first on, in a second match of the room as in the first.
TEST(MatchQuick, NoAnswerIsTakenBeforeTheMatchsFirstSumIsShown) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "ru", 2);
    const std::string code = CreateRoom(host, 2);
    JoinRoom(guest, code);
    for (int match = 1; match <= 2; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        host.shownExamples.clear();
        guest.shownExamples.clear();
        ASSERT_TRUE(guest.Tap("UI_StartGame"));
        host.Step(1);
        ASSERT_NO_FATAL_FAILURE(TapStart(host, [&guest] { guest.Step(0.5); }));
        // Both devices close to the end of the countdown, then a frame at a time.
        for (int i = 0; i < 30 && host.TextOf("Match Countdown").value_or("9") != "1"; ++i) {
            host.Step(0.25);
            guest.Step(0.25);
        }
        for (Device* device : {&host, &guest}) {
            Option first;
            int frame = 0;
            // Frame by frame; the master's start reaches the guest by the clock.
            ASSERT_TRUE(device->Wait(
                [&] {
                    const auto look = device->Look();
                    std::string sum;
                    for (const auto& t : look["texts"])
                        if (t.value("name", "") == "Example") sum = t.value("text", "");
                    for (const auto& c : look["controls"]) {
                        if (c.value("name", "").rfind("UI_OptionPressed ", 0) != 0) continue;
                        EXPECT_FALSE(sum.empty()) << "an option before the sum, frame " << frame;
                        EXPECT_FALSE(c.value("text", "").empty()) << "an empty option, frame " << frame;
                    }
                    ++frame;
                    if (!sum.empty() && device->Has("UI_OptionPressed 0")) first = Find(*device, true);
                    return first.has_value();
                },
                "the match's first sum", 400 * Frame, Frame));
            device->shownExamples.push_back(Sum(*device));
            TapAt(*device, first);
            device->Step(0.1);
            if (device == &guest) Shot(guest, "match-first-mark-ru-" + std::to_string(match));
            device->Step(0.9);
            EXPECT_EQ(device->TextOf("Correct Count"), "1") << "the first tap was judged against another sum";
        }
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(host.Answer(true));
            ASSERT_TRUE(guest.Answer(false));
        }
        EXPECT_EQ(host.shownExamples, guest.shownExamples);
        // The live list shows no place, its own or another player's, before this match's places come.
        for (Device* device : {&host, &guest}) {
            const auto look = device->Look();
            for (const auto& t : look["texts"])
                EXPECT_FALSE(t.value("name", "") == "Place" &&
                             t.value("path", "").find("/Place field/") != std::string::npos)
                    << t.value("path", "") << " shows place " << t.value("text", "");
        }
        // The master stops the match; both go back to the lobby.
        PlayAll(host, 0);
        ASSERT_TRUE(host.Tap("UI_AskStopGame"));
        ASSERT_TRUE(host.Tap("UI_ContinueAskedAction"));
        host.Step(1);
        guest.Step(1);
        host.Step(1);
        ToResults(host);
        ToResults(guest);
        ASSERT_TRUE(host.Tap("UI_BackToLobby"));
        ASSERT_TRUE(guest.Tap("UI_BackToLobby"));
    }
}

// The results show the time the child watched on the clock: a second before each answer, the marks
// between the sums, and a pause of 5 s that stops the clock and counts for nobody.
TEST(MatchQuick, TheResultsTimeIsTheClocksTime) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "en", 2);
    StartMatch(host, {&guest}, 2);
    for (int n = 0; n < 45 && host.Has("UI_OptionPressed 0"); ++n) {
        if (n == 20) {
            ASSERT_TRUE(host.Tap("UI_PauseGame", 5));
            host.Command("back");
            host.Step(0.5);
            ASSERT_TRUE(host.Has("UI_OptionPressed 0")) << "no play after the pause";
        }
        host.Step(1);
        FramesUntilTheNextSum(host, true);
    }
    const std::string clock = host.TextOf("Played Time").value_or("");
    PlayAll(guest, 0);
    for (int i = 0; i < 40 && !host.Has("UI_CloseAchievement") && !host.Has("UI_BackToLobby"); ++i) {
        host.Step(0.5);
        guest.Step(0.5);
    }
    ToResults(host);
    // The rows' texts come in order: the time after Ann's name is hers.
    std::string time;
    bool ann = false;
    const auto results = host.Look();
    for (const auto& t : results["texts"]) {
        if (t.value("path", "").find("/Players final place list/") == std::string::npos) continue;
        if (t.value("name", "") == "Name") ann = t.value("text", "") == "Ann";
        if (ann && t.value("name", "") == "Time") time = t.value("text", "");
    }
    EXPECT_EQ(time, clock) << "Ann's time against her clock";
    // A second and a mark of about half a second an answer, without the pause.
    EXPECT_TRUE(clock >= "01:03" && clock <= "01:09") << clock;
}

// A guest played in this process, so that a test can see which mark a tap starts: the marks carry no text.
// The guest, in this process so that its scene can be looked into.
class LocalGuest : private testing::DeviceProfile, public pilot::TestGame {
public:
    explicit LocalGuest(const std::string& server)
        : DeviceProfile(Player("Bob")), TestGame([&] {
              pilot::DriverOptions options;
              options.dataFolder = data.Path();
              options.size = {540, 960};
              options.now = pilot::ParseLocalTime("2027-03-05T10:00:00");
              options.randomSeed = 2;
              options.server = ParseServerAddress(server);
              return options;
          }()) {}
    void Step(double seconds) { Advance(seconds); }
    // Waits for the control in steps of a tenth of a second, then taps it.
    bool Tap(const std::string& name) { return WaitFor(name, 5, 0.1) && TestGame::Tap(name); }
};

bool Shown(const std::string& path) {
    const auto* object = platform::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// A right answer shows the tick, in the first answer of a room's second match as in any other: the play
// screen, hidden between the matches, comes back with the match's first sum marked.
TEST(MatchQuick, TheFirstAnswerOfASecondMatchShowsItsVerdict) {
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    LocalGuest guest(server.address);
    const std::string code = CreateRoom(host, 2);
    ASSERT_TRUE(guest.Tap("Play"));
    ASSERT_TRUE(guest.Tap("PlayNet 0"));
    ASSERT_TRUE(guest.Tap("UI_CloseJoinError"));
    for (char digit : code)
        ASSERT_TRUE(guest.Tap(std::string("UI_DigitPressed ") + digit));
    ASSERT_TRUE(guest.Tap("UI_JoinMatch"));
    for (int match = 1; match <= 2; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        ASSERT_TRUE(guest.Tap("UI_StartGame"));
        guest.Step(0.5);
        host.Step(1);
        ASSERT_NO_FATAL_FAILURE(TapStart(host, [&guest] { guest.Step(0.5); }));
        const auto both = [&](double t) {
            host.Step(t);
            guest.Step(t);
        };
        ASSERT_TRUE(testing::WaitInRealTime(
            both, [&] { return guest.Has("UI_OptionPressed 0"); }, [&] { return guest.ScreenLine(); },
            "the guest's first sum", 15, 0.25));
        const auto c = guest.Control(guest.Option(true));
        ASSERT_TRUE(c) << "the match did not start";
        const std::string option = c->path;
        const auto centre = c->rect.Center();
        guest.TapAt(centre.x, centre.y);
        guest.Wait(platform::Seconds(0.1));
        EXPECT_TRUE(Shown(option + "/Content/Right Mark")) << "no tick on the right answer";
        EXPECT_FALSE(Shown(option + "/Content/Wrong Mark")) << "a cross on the right answer";
        // The host stops the match; both go back to the lobby.
        PlayAll(host, 0);
        ASSERT_TRUE(host.Tap("UI_AskStopGame"));
        ASSERT_TRUE(host.Tap("UI_ContinueAskedAction"));
        ASSERT_TRUE(testing::WaitInRealTime(
            both,
            [&] {
                if (guest.Has("UI_BackToLobby")) return true;
                if (guest.Has("UI_CloseAchievement")) guest.Tap("UI_CloseAchievement");
                return false;
            },
            [&] { return guest.ScreenLine(); }, "the guest's results", 10, 0.25));
        ToResults(host);
        ASSERT_TRUE(host.Tap("UI_BackToLobby"));
        ASSERT_TRUE(guest.Tap("UI_BackToLobby"));
    }
}

} // namespace
} // namespace zk

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

// The award cards of a match's end, each closed by its button and then, two frames later, by the back
// key: the second close finds the next card still coming and closes nothing, so every card is seen and its
// button works; after each pair the screen is the one of the driver's mode (a card, the results, or the
// lobby that the results' back key leads to).
TEST(MatchQuickCards, ACloseAndABackKeyTwoFramesApartLeaveTheScreenAndTheModeAgreed) {
    using M = MultiplayerMenuModeType;
    RoomServer server;
    Device host(server.address, Player("Ann"), "en", 1);
    Device guest(server.address, Player("Bob"), "ru", 2);
    StartMatch(host, {&guest}, 2);
    PlayAll(host, 0);
    PlayAll(guest, 3);
    ASSERT_TRUE(testing::WaitOnAll(
        {&host, &guest}, [&] { return host.Has("UI_CloseAchievement"); }, "the host's first card", 10));
    int cards = 0;
    for (int i = 0; i < 30 && host.Has("UI_CloseAchievement"); ++i) {
        ++cards;
        ASSERT_TRUE(host.Tap("UI_CloseAchievement", 2.0 / 60));
        host.Command("back");
        host.Step(1);
        const auto driver = host.Look().value("driver", nlohmann::json::object());
        const auto mode = static_cast<M>(driver.value("mode", -1));
        const std::string state = driver.value("state", "");
        const bool agreed = (state == "Award" && mode == M::Achievement) ||
                            (state == "Results" && mode == M::GameOver) ||
                            (state == "Lobby" && (mode == M::Lobby || mode == M::LobbyNoPlayers));
        ASSERT_TRUE(agreed) << "card " << cards << ": mode " << static_cast<int>(mode) << " shows " << state;
    }
    EXPECT_GE(cards, 2) << "the match ended on fewer cards than this test needs";
}

} // namespace
} // namespace zk
