// A match ticket left in the profile (the game was closed in a match) and the rejoin it offers, for
// every answer the room server can give: the room is there, full, gone; the server is full or absent.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "match_flows.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

PlayerModel WithTicket(const std::string& room, bool created) {
    PlayerModel profile = Player("Cleo");
    profile.Ticket.IsValid = true;
    profile.Ticket.IsSinglePlayer = false;
    profile.Ticket.Since = platform::TicksFromCivil({2027, 3, 5, 9, 58, 0});
    profile.Ticket.RoomNumber = room;
    profile.Ticket.RoomIsCreate = created;
    profile.Ticket.RoomPlayersCount = 2;
    profile.Ticket.RoomExamplesCount = 45;
    return profile;
}

// Whether a text of the panel of that name is on screen.
bool ShowsPanel(Device& device, const std::string& panel) {
    for (const auto& t : device.Look().value("texts", nlohmann::json::array()))
        if (t.value("path", "").find("/" + panel + "/") != std::string::npos) return true;
    return false;
}

enum class Server { Open, Full, Absent };
enum class Room { Open, Full, Gone };

struct Case {
    const char* what;
    Server server;
    Room room;
    bool created;      // the ticket's player had created the room
    const char* panel; // the error panel shown, or nothing: the lobby
    const char* after; // what the panel's back button leads to: the create or the join screen
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class MatchRejoin : public ::testing::TestWithParam<Case> {};

TEST_P(MatchRejoin, TheTicketIsSpentAndTheAnswerShown) {
    const Case& c = GetParam();
    std::optional<RoomServer> server;
    if (c.server == Server::Open) server.emplace();
    // A full server: one player at most, and the host of a room is on it.
    if (c.server == Server::Full) server.emplace(std::vector<std::string>{"--max-players", "1"});
    const std::string address = server ? server->address : "127.0.0.1:1";

    std::string code = "24680";
    std::unique_ptr<Device> host, guest;
    if (c.room != Room::Gone && c.server != Server::Absent) {
        host = std::make_unique<Device>(address, Player("Ann"), "en", 1);
        code = CreateRoom(*host, 2);
        if (c.room == Room::Full) {
            guest = std::make_unique<Device>(address, Player("Bob"), "en", 2);
            JoinRoom(*guest, code);
        }
    }

    Device device(address, WithTicket(code, c.created), "en", 3);
    ASSERT_TRUE(device.WaitFor("UI_RejoinGame", 5)) << "not offered the rejoin";
    ASSERT_TRUE(device.Tap("UI_RejoinGame"));
    const std::string done =
        c.panel ? (c.after == std::string("create") ? "UI_CloseCreateError" : "UI_CloseJoinError")
                : "UI_StartGame";
    // The lobby opens on the creator's help or, when the own row was ready before the answer, at once.
    ASSERT_TRUE(
        device.Wait([&] { return device.Has(done) || device.Has("UI_CloseLobbyError"); }, "an answer", 60));
    ASSERT_TRUE(device.Has(done) || (!c.panel && device.Has("UI_CloseLobbyError"))) << "no answer";
    // An error panel shows once the ticket is spent; the lobby may open on the room's own news first,
    // and the answer is taken a second after the request.
    EXPECT_TRUE(device.Wait(
        [&] {
            const auto saved = device.Saved();
            return saved && !saved->Ticket.IsValid;
        },
        "the ticket spent once answered", c.panel ? 0 : 1.5));
    if (!c.panel) {
        if (device.Has("UI_CloseLobbyError")) {
            ASSERT_TRUE(device.Tap("UI_CloseLobbyError"));
        }
        ASSERT_TRUE(device.WaitFor("UI_StartGame", 5));
        EXPECT_EQ(device.GameNumber(), "Game " + code);
        return;
    }
    EXPECT_TRUE(ShowsPanel(device, c.panel)) << c.panel;
    ASSERT_TRUE(device.Tap(done));
    EXPECT_TRUE(device.Has(c.after == std::string("create") ? "UI_CreateMatch" : "UI_JoinMatch"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MatchRejoin,
    ::testing::Values(Case{"Joined", Server::Open, Room::Open, false, nullptr, "join"},
                      Case{"Created", Server::Open, Room::Gone, true, nullptr, "create"},
                      Case{"RoomFull", Server::Open, Room::Full, false, "Join Room Full", "join"},
                      Case{"ServerFullCreated", Server::Full, Room::Open, true, "Create Server Full",
                           "create"},
                      Case{"ServerFullJoined", Server::Full, Room::Open, false, "Join Server Full", "join"},
                      Case{"NetworkErrorCreated", Server::Absent, Room::Gone, true, "Create Error", "create"},
                      Case{"NetworkErrorJoined", Server::Absent, Room::Gone, false, "Join Error", "join"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace zk
