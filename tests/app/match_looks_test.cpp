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

// The device that plays in this process, on the room server.
class Here : private testing::DeviceProfile, public TestGame {
public:
    Here(const std::string& server, const PlayerModel& profile, const std::string& language)
        : DeviceProfile(profile), TestGame([&] {
              pilot::DriverOptions options;
              options.dataFolder = data.Path();
              options.deviceLanguage = language;
              options.now = pilot::ParseLocalTime("2027-03-05T10:00:00");
              options.randomSeed = 3;
              options.server = ParseServerAddress(server);
              return options;
          }()) {
        tapSettle = 0.5;
    }

    void Step(double seconds) { Advance(seconds); }
    // Creates a room from the menu and closes its lobby's help: the room's code, or "" and a failure.
    std::string CreateRoom() {
        Step(2);
        if (!Tap("Play") || !Tap("PlayNet 1") || !WaitFor("UI_CloseCreateError", 5) ||
            !Tap("UI_CloseCreateError") || !Tap("UI_CreateMatch") || !WaitFor("UI_CloseLobbyError", 5))
            return {};
        const std::string number = TextOnPath("/Game Number/Header", true).value_or("");
        const std::string code = number.size() >= 5 ? number.substr(number.size() - 5) : std::string();
        return Tap("UI_CloseLobbyError") ? code : std::string();
    }
    // Answers the sum on screen rightly, once the last answer's mark has played.
    bool AnswerRight() { return WaitFor("UI_OptionPressed 0", 2) && TapAnswer(true, 0.05); }
    void Shot(const std::string& what) {
        if (const char* folder = std::getenv("ZK_SHOT_DIR"))
            TestGame::Shot(std::filesystem::path(folder) / ("match-" + what + ".png"));
    }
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
    EXPECT_EQ(host.TextOf("Players"), "2 / 2");
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchLooks, ::testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zk
