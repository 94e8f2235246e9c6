// What the match screens draw, looked at in the scene itself: one device plays in this process, so that
// its pictures can be seen; the others are pilot processes. All meet on a real room server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/helpers/game_object_extension.h"
#include "match_flows.h"
#include "multiplayer/network_player.h"
#include "platform/render/resources.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sum_reader.h"
#include "test_game.h"
#include "ui/lists/list_widgets.h"

namespace zk {
namespace {

using pilot::TestGame;
using platform::GameObject;
using platform::Seconds;
using testing::Device;
using testing::Player;
using testing::RoomServer;

class Here {
public:
    Here(const std::string& server, const PlayerModel& profile, const std::string& language)
        : game([&] {
              PlayerDataFile::SaveData(data.Path() / PlayerDataFile::FileName, profile);
              pilot::DriverOptions options;
              options.dataFolder = data.Path();
              options.deviceLanguage = language;
              options.now = pilot::ParseLocalTime("2027-03-05T10:00:00");
              options.randomSeed = 3;
              options.server = ParseServerAddress(server);
              return options;
          }()) {}

    // Game time with real time beside it, for the sockets: 10 ms a quarter of a second.
    void Step(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            game.Step(Seconds(0.25));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    bool Has(std::string_view name) {
        for (const auto& c : game.Screen().controls)
            if (c.name == name) return true;
        return false;
    }
    // Creates a room from the menu and closes its lobby's help: the room's code, or "" and a failure.
    std::string CreateRoom() {
        Step(2);
        if (!Tap("Play") || !Tap("PlayNet 1") || !WaitFor("UI_CloseCreateError", 5) ||
            !Tap("UI_CloseCreateError") || !Tap("UI_CreateMatch") || !WaitFor("UI_CloseLobbyError", 5))
            return {};
        std::string code;
        for (const auto& t : game.Screen().texts)
            if (t.path.find("/Game Number/Header") != std::string::npos)
                code = t.text.substr(t.text.size() - 5);
        return Tap("UI_CloseLobbyError") ? code : std::string();
    }
    // Steps until the control is operable: `seconds` of game time, then on by the clock until the
    // wait's deadline.
    ::testing::AssertionResult WaitFor(std::string_view name, double seconds) {
        return Wait([&] { return Has(name); }, "the control " + std::string(name), seconds);
    }
    ::testing::AssertionResult Wait(const std::function<bool()>& holds, const std::string& what,
                                    double seconds) {
        const auto step = [this](double s) {
            game.Step(Seconds(s));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
        return testing::WaitInRealTime(
            step, holds, [this] { return testing::ScreenLine(game.Look()); }, what, seconds, 0.25);
    }
    // A control not operable yet is waited for by the clock, as a child waits for a button.
    bool Tap(std::string_view name, double settleSeconds = 0.5) {
        if (!Has(name)) {
            EXPECT_TRUE(WaitFor(name, 0));
        }
        const bool tapped = game.Tap(name);
        Step(settleSeconds);
        return tapped;
    }
    // Answers the sum on screen rightly.
    bool AnswerRight() {
        // The answers take a tap again once the last one's mark has played.
        if (!WaitFor("UI_OptionPressed 0", 2)) return false;
        const auto look = game.Look();
        std::string example;
        for (const auto& t : look["texts"])
            if (t.value("name", "") == "Example") example = t.value("text", "");
        const testing::SumReader reader(example);
        for (int i = 0; i < 4; ++i) {
            const std::string name = "UI_OptionPressed " + std::to_string(i);
            for (const auto& c : look["controls"]) {
                if (c.value("name", "") == name && reader.Holds(std::stol(c.value("text", "0"))))
                    return Tap(name, 0.05);
            }
        }
        return false;
    }
    void Shot(const std::string& what) {
        if (const char* folder = std::getenv("ZK_SHOT_DIR"))
            game.Shot(std::filesystem::path(folder) / ("match-" + what + ".png"));
    }

    pilot::TemporaryFolder data;
    TestGame game;
};

GameObject& Find(const std::string& path) {
    auto* object = GameObject::Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

const platform::Image& ImageAt(GameObject& parent, const std::string& name) {
    auto* object = GameObjectExtension::FindObjectInChilds(parent, name);
    if (!object || !object->GetComponent<platform::Image>())
        throw std::runtime_error("no image " + name + " in " + parent.Name());
    return *object->GetComponent<platform::Image>();
}

bool Shows(const platform::Image& image, const std::string& sprite) {
    return !image.GetSprite().IsEmpty() &&
           image.GetSprite().texture == platform::Resources::LoadSprite(sprite).texture;
}

class MatchLooks : public ::testing::TestWithParam<std::string> {};

// The room's settings on the lobby and the countdown: each difficulty mode has its own pictogram, the
// one its button on the create screen carries.
TEST_P(MatchLooks, EachDifficultyModeHasItsOwnPictogram) {
    RoomServer server;
    Here host(server.address, Player("Ann"), GetParam());
    for (const auto& [mode, icon] : std::vector<std::pair<int, std::string>>{{2, "plus"}, {0, "minus"}}) {
        SCOPED_TRACE(mode);
        if (!host.Has("UI_CreateMatch")) {
            host.Step(2);
            ASSERT_TRUE(host.Tap("Play"));
            ASSERT_TRUE(host.Tap("PlayNet 1"));
            ASSERT_TRUE(host.WaitFor("UI_CloseCreateError", 5));
            ASSERT_TRUE(host.Tap("UI_CloseCreateError"));
        }
        ASSERT_TRUE(host.Tap("UI_SetMatchDifficulty " + std::to_string(mode)));
        ASSERT_TRUE(host.Tap("UI_CreateMatch"));
        ASSERT_TRUE(host.WaitFor("UI_CloseLobbyError", 5));
        ASSERT_TRUE(host.Tap("UI_CloseLobbyError"));
        for (const char* block : {"Lobby Settings", "Start Settings"}) {
            auto& settings = *GameObjectExtension::FindObjectInChilds(Find("Cameras/Canvas"), block);
            auto& cell = *GameObjectExtension::FindObjectInChilds(settings, "Difficulty Cell");
            EXPECT_TRUE(Shows(ImageAt(cell, "Icon"), "UI/Icons/Ink/" + icon)) << block;
        }
        // The room's code in the game-number frame, in the frame's colour.
        auto& frameObject = *GameObjectExtension::FindObjectInChilds(Find("Cameras/Canvas"), "Game Number");
        const auto& frame = *frameObject.GetComponent<ui::FrameControl>();
        const auto& header = *frameObject.FindChild("Header")->GetComponent<platform::Text>();
        EXPECT_THAT(header.GetText(), ::testing::MatchesRegex((GetParam() == "ru" ? "Игра" : "Game") +
                                                              std::string(" [0-9]{5}")));
        EXPECT_EQ(frame.Header, header.GetText());
        EXPECT_EQ(header.GetColor(), frame.Color);
        EXPECT_EQ(ImageAt(frameObject, "Border").GetColor(), frame.Color);
        host.Shot("lobby-difficulty-" + std::to_string(mode) + "-" + GetParam());
        ASSERT_TRUE(host.Tap("UI_AskLeaveLobby"));
        ASSERT_TRUE(host.Tap("UI_ContinueAskedAction"));
    }
}

// The award card of a match's end draws its medal in a square, as the single-player card does: the
// medal is stretched to its box, so any other box squashes it.
TEST_P(MatchLooks, TheAwardPopupsMedalIsSquare) {
    RoomServer server;
    Here host(server.address, Player("Ann"), GetParam());
    Device guest(server.address, Player("Bob"), GetParam(), 2);
    const std::string code = host.CreateRoom();
    ASSERT_FALSE(code.empty());
    testing::flows::JoinRoom(guest, code);
    ASSERT_TRUE(guest.Tap("UI_StartGame"));
    host.Step(1);
    ASSERT_TRUE(host.Tap("UI_StartGame", 1));
    // The guest's readiness may reach the host after its tap: it taps again, as a child would.
    ASSERT_TRUE(host.Wait(
        [&] {
            if (!host.Has("UI_CloseLobbyError")) return true;
            host.Tap("UI_CloseLobbyError");
            guest.Step(0.5);
            host.Tap("UI_StartGame", 1);
            return false;
        },
        "a start that the room takes", 0));
    host.Shot("countdown-" + GetParam());
    ASSERT_TRUE(host.WaitFor("UI_OptionPressed 0", 12));
    ASSERT_TRUE(guest.WaitFor("UI_OptionPressed 0", 3));
    for (int n = 0; n < 45; ++n)
        ASSERT_TRUE(host.AnswerRight()) << "answer " << n + 1;
    testing::flows::PlayAll(guest, 3);

    int medals = 0;
    // Every card as it comes, until the results; the end comes over the network, by the clock.
    EXPECT_TRUE(host.Wait(
        [&] {
            if (host.Has("UI_BackToLobby")) return true;
            guest.Step(0.25);
            if (!host.Has("UI_CloseAchievement")) return false;
            host.Step(0.5); // past the card's entrance
            auto& medalPanel =
                *GameObjectExtension::FindObjectInChilds(Find("Cameras/Canvas"), "Medal Panel");
            if (medalPanel.ActiveInHierarchy()) {
                ++medals;
                const auto box = GameObjectExtension::FindObjectInChilds(medalPanel, "Medal")->ScreenRect();
                EXPECT_GT(box.width, 100);
                EXPECT_NEAR(box.width, box.height, 1);
                host.Shot("award-medal-" + GetParam());
            }
            EXPECT_TRUE(host.Tap("UI_CloseAchievement", 0.8));
            return false;
        },
        "the results", 10));
    EXPECT_GT(medals, 0) << "no award card came";
}

// Every player's object, made by the room on every device, is put by its spawner among the children of
// "Network Room": the room's player list, which the lobby and the settings count.
TEST(MatchObjects, EachPlayersObjectJoinsTheRoomsPlayerList) {
    RoomServer server;
    Here host(server.address, Player("Ann"), "en");
    Device guest(server.address, Player("Bob"), "en", 2);
    const std::string code = host.CreateRoom();
    ASSERT_FALSE(code.empty());
    testing::flows::JoinRoom(guest, code);
    auto& room = Find("Cameras/Canvas/Network Room");
    ASSERT_TRUE(host.Wait([&] { return room.ChildCount() == 2; }, "two players in the room", 1));
    for (std::size_t i = 0; i < room.ChildCount(); ++i) {
        EXPECT_NE(room.Child(i).GetComponent<NetworkPlayer>(), nullptr);
        EXPECT_NE(room.Child(i).GetComponent<NetworkPlayerSpawner>(), nullptr);
    }
    auto& canvas = Find("Cameras/Canvas");
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i)
        EXPECT_NE(canvas.Child(i).Name(), "RoomPlayerObject") << "left where it was made";
    EXPECT_EQ(host.game.TextOf("Players"), "2 / 2");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchLooks, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zk
