// Every screen, panel, dialog and card of a match, at every window shape in both languages, with seven
// players whose names are twenty letters of both alphabets: every text fits its box and the screen, every
// control lies inside the window, no card runs off it. With ZK_SHOT_DIR set, each is
// also drawn into that folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "match_flows.h"
#include "screen_checks.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

// Plays network matches on simulated devices against a room server the test starts itself, and
// measures what each device reports as drawn. Make builds a device for the current shape and
// language, the flow helpers and taps bring it to a screen, and Check turns its look into a
// ScreenLook and tests that against the window. One long test runs three short scenes with their
// own devices, then takes a full room from creation to the loss of its server. Its steps depend on
// each other: dialogs are opened, checked and closed again so the next tap finds its control.
const std::vector<std::string> LongNames{
    "Александра Maximilia", "Jean-Baptiste Ёлкина", "Анастасия-Charlottes", "Wolfgang Святославич",
    "Екатерина Elisabethe", "Христофор Bartholomé", "Людмила-Gwendolynnes"};

using Case = testing::ShapeCase;

// What a device's look says, as the screen checks read it.
platform::ScreenLook ReadLook(const nlohmann::json& look) {
    // The four numbers are passed on in the order they stand in the array, so the look must list
    // them in the order of RectF's members.
    const auto rect = [](const nlohmann::json& r) {
        return platform::RectF{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    };
    // A list missing from the look reads as empty and a missing string as "", but a rect has no
    // default and must be there. A text that does not say whether it fits is taken as not fitting.
    platform::ScreenLook read;
    for (const auto& t : look.value("texts", nlohmann::json::array()))
        read.texts.push_back({t.value("name", ""), t.value("path", ""), t.value("text", ""), rect(t["rect"]),
                              t.value("fits", false)});
    for (const auto& c : look.value("controls", nlohmann::json::array()))
        read.controls.push_back(
            {c.value("name", ""), c.value("path", ""), c.value("text", ""), rect(c["rect"])});
    for (const auto& b : look.value("boxes", nlohmann::json::array()))
        read.boxes.push_back({b.value("path", ""), rect(b["rect"])});
    return read;
}

class MatchScreens : public ::testing::TestWithParam<Case> {
protected:
    // A device of this case's language and window shape.
    std::unique_ptr<Device> Make(const std::string& server, const PlayerModel& profile, int seed) {
        const auto& c = GetParam();
        return std::make_unique<Device>(server, profile, c.language, seed, c.shape.Tag());
    }
    // Everything on screen fits the window; `what` names the screen in a failure and the picture's file.
    void Check(Device& device, const std::string& what) {
        // Only this device is stepped, so a caller's short pause after a tap grows by half a
        // second before the look is taken. A passing panel such as "create-creating" must still be
        // up by then.
        device.Step(0.5); // past every fade and slide
        const auto look = device.Look();
        const auto read = ReadLook(look);
        const auto& shape = GetParam().shape;
        testing::ExpectLookFits(read, static_cast<float>(shape.width), static_cast<float>(shape.height),
                                GetParam().Tag() + " " + what);
        // A blank screen has no text that could fail to fit, so it needs a check of its own.
        EXPECT_FALSE(read.texts.empty()) << what << ": nothing on screen";
        // These failures do not end the test, so the picture is still drawn and the later screens
        // are still checked.
        for (const auto& f : look.value("failures", nlohmann::json::array()))
            ADD_FAILURE() << what << ": " << f.dump();
        // The name becomes part of the file name, so it must differ between the checks of one
        // case, or a later picture would replace an earlier one.
        if (const char* folder = std::getenv("ZK_SHOT_DIR"))
            device.Command("shot " + (std::filesystem::path(folder) /
                                      ("match-" + GetParam().Tag() + "-" + what + ".png"))
                                         .string());
    }
};

TEST_P(MatchScreens, EveryScreenFitsWithSevenLongNames) {
    {
        // No more rooms can be made: the server's one room is taken.
        RoomServer full({"--max-rooms", "1"});
        // The first device has to hold the only room before the second one asks for its own.
        auto first = Make(full.address, Player(LongNames[6]), 10);
        CreateRoom(*first, 2);
        auto lonely = Make(full.address, Player(LongNames[0]), 9);
        EnterMatch(*lonely, true);
        ASSERT_TRUE(lonely->Tap("UI_CreateMatch"));
        // The same control closes the create help further down, so its name alone does not tell
        // the error from the help.
        ASSERT_TRUE(lonely->WaitFor("UI_CloseCreateError", 2.6)) << "no word of the full server";
        Check(*lonely, "create-server-full");
    }
    {
        // A ticket's room, and no server to rejoin it on.
        PlayerModel profile = Player(LongNames[1]);
        profile.Ticket.IsValid = true;
        profile.Ticket.IsSinglePlayer = false;
        profile.Ticket.Since = platform::TicksFromCivil({2027, 3, 5, 9, 58, 0});
        profile.Ticket.RoomNumber = "24680";
        profile.Ticket.RoomIsCreate = false;
        profile.Ticket.RoomPlayersCount = 7;
        profile.Ticket.RoomExamplesCount = 90;
        auto ticket = Make("127.0.0.1:1", profile, 8);
        ASSERT_TRUE(ticket->WaitFor("UI_RejoinGame", 5));
        Check(*ticket, "lobby-room-left");
        ASSERT_TRUE(ticket->Tap("UI_RejoinGame", 0.2));
        Check(*ticket, "lobby-rejoining");
        // The longest limit in the test, for a rejoin that has no server to answer it.
        ASSERT_TRUE(ticket->WaitFor("UI_CloseJoinError", 60));
        Check(*ticket, "join-error");
    }

    {
        // The server goes in the middle of play.
        RoomServer lost;
        auto host = Make(lost.address, Player(LongNames[2]), 11);
        auto guest = Make(lost.address, Player(LongNames[3]), 12);
        StartMatch(*host, {guest.get()}, 2);
        // One answer first, so that the server is lost during play and not in the lobby or the
        // countdown.
        ASSERT_TRUE(host->Answer(true));
        lost.Kill();
        ASSERT_TRUE(host->WaitFor("UI_NetworkErrorReset", 10));
        Check(*host, "play-error");
    }

    // Declared before the devices, so it is destroyed after them.
    RoomServer server;
    std::vector<std::unique_ptr<Device>> devices;
    // The second argument runs 20, 50 and so on to 200 and the seeds run 1 to 7, so no two of the
    // seven share either.
    for (int i = 0; i < 7; ++i)
        devices.push_back(
            Make(server.address, Player(LongNames[static_cast<std::size_t>(i)], 20 + i * 30), i + 1));
    Device& host = *devices[0];
    Device& guest = *devices[1];
    auto outsiderDevice = Make(server.address, Player("Zoë Outsider"), 8);
    Device& outsider = *outsiderDevice;

    // Create and join, with their helps and waiting panels.
    ASSERT_TRUE(host.WaitFor("Play", 5));
    // Tapped step by step, not through CreateRoom, because the help and the waiting panel are
    // checked on the way.
    ASSERT_TRUE(host.Tap("Play"));
    ASSERT_TRUE(host.Tap("PlayNet 1"));
    ASSERT_TRUE(host.WaitFor("UI_CloseCreateError", 5));
    Check(host, "create-help");
    ASSERT_TRUE(host.Tap("UI_CloseCreateError"));
    ASSERT_TRUE(host.Tap("UI_SetMatchPlayersNumber 7"));
    ASSERT_TRUE(host.Tap("UI_SetMatchDifficulty 2"));
    Check(host, "create");
    host.Command("back");
    host.Step(0.4);
    Check(host, "ask-leave-multiplayer");
    // The second back key closes the question and leaves the create screen, where the next tap
    // needs its button.
    host.Command("back");
    host.Step(0.4);
    ASSERT_TRUE(host.Tap("UI_CreateMatch", 0.3));
    Check(host, "create-creating");
    ASSERT_TRUE(host.WaitFor("UI_CloseLobbyError", 5));
    Check(host, "lobby-help");
    const std::string number = host.GameNumber().value_or("");
    // The code to type is the last five characters, so a number ending in 24680 gives "24680". The
    // number must have at least five.
    const std::string code = number.substr(number.size() - 5);
    ASSERT_TRUE(host.Tap("UI_CloseLobbyError"));

    EnterMatch(outsider, false);
    // A std::string, because looping over the bare literal would also visit its closing zero
    // character. Three digits show the code half filled; the two after the check complete 00000,
    // which must not be the room's code.
    for (char digit : std::string("000"))
        ASSERT_TRUE(outsider.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    Check(outsider, "join");
    for (char digit : std::string("00"))
        ASSERT_TRUE(outsider.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    ASSERT_TRUE(outsider.Tap("UI_JoinMatch", 0.3));
    Check(outsider, "join-joining");
    ASSERT_TRUE(outsider.WaitFor("UI_CloseJoinError", 5));
    Check(outsider, "join-room-not-found");
    ASSERT_TRUE(outsider.Tap("UI_CloseJoinError"));
    // Clears the five wrong digits, since the outsider types the real code on this same screen
    // later.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(outsider.Tap("UI_RemoveDigit", 0.05));

    ASSERT_TRUE(guest.WaitFor("Play", 5));
    ASSERT_TRUE(guest.Tap("Play"));
    ASSERT_TRUE(guest.Tap("PlayNet 0"));
    ASSERT_TRUE(guest.WaitFor("UI_CloseJoinError", 5));
    Check(guest, "join-help");
    ASSERT_TRUE(guest.Tap("UI_CloseJoinError"));
    for (char digit : code)
        ASSERT_TRUE(guest.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    ASSERT_TRUE(guest.Tap("UI_JoinMatch"));
    ASSERT_TRUE(guest.WaitFor("UI_StartGame", 5));
    Check(guest, "lobby-guest");
    // Starts at 2: device 0 is the host, and device 1 has just joined by hand to show its help.
    for (std::size_t i = 2; i < devices.size(); ++i)
        JoinRoom(*devices[i], code);
    EXPECT_TRUE(host.WaitForText("Players", "7 / 7", 1));
    Check(host, "lobby-seven");

    // Must come after the seventh player has joined, so that the right code meets a full room.
    for (char digit : code)
        ASSERT_TRUE(outsider.Tap(std::string("UI_DigitPressed ") + digit, 0.05));
    ASSERT_TRUE(outsider.Tap("UI_JoinMatch"));
    ASSERT_TRUE(outsider.WaitFor("UI_CloseJoinError", 5));
    Check(outsider, "join-room-full");

    // The lobby's card, dialogs and panels.
    ASSERT_TRUE(host.Tap("Lobby Row"));
    Check(host, "lobby-card");
    host.Command("back");
    ASSERT_TRUE(host.Tap("Kick button"));
    Check(host, "ask-remove");
    // Backs out without removing anyone, as all six guests are needed for the match.
    host.Command("back");
    host.Step(0.4);
    host.Command("back");
    host.Step(0.4);
    Check(host, "ask-leave-lobby");
    host.Command("back");
    host.Step(0.4);
    // Before the guests tap the same control, which on their side means ready, so the host is
    // refused.
    ASSERT_TRUE(host.Tap("UI_StartGame"));
    Check(host, "lobby-not-ready");
    ASSERT_TRUE(host.Tap("UI_CloseLobbyError"));
    for (std::size_t i = 1; i < devices.size(); ++i)
        ASSERT_TRUE(devices[i]->Tap("UI_StartGame"));
    Check(guest, "lobby-ready");

    // The countdown with its prizes, and play with the live list.
    host.Step(0.5);
    // The callback keeps the six guests running while the host starts. The macro is needed because
    // a fatal failure inside a helper ends just that helper, not the test.
    ASSERT_NO_FATAL_FAILURE(TapStart(host, [&] {
        for (std::size_t i = 1; i < devices.size(); ++i)
            devices[i]->Step(0.5);
    }));
    host.Step(1.1);
    Check(host, "countdown");
    ASSERT_TRUE(host.WaitFor("UI_OptionPressed 0", 12));
    for (auto& d : devices)
        ASSERT_TRUE(d->WaitFor("UI_OptionPressed 0", 3));
    // Gives the live list different counts: the host answers 7 times and the last device once. The
    // flag is false for n = 1 and 4, so the host's seven hold five true and two false.
    for (std::size_t i = 0; i < devices.size(); ++i)
        for (std::size_t n = 0; n < 7 - i; ++n)
            ASSERT_TRUE(devices[i]->Answer(n % 3 != 1));
    host.Step(1);
    Check(host, "play");
    host.Command("back");
    host.Step(0.4);
    Check(host, "pause");
    ASSERT_TRUE(host.Tap("UI_AskLeaveGame"));
    Check(host, "ask-leave-game");
    host.Command("back");
    host.Step(0.4);
    host.Command("back");
    host.Step(0.4);
    PlayAll(guest, 5);
    Check(guest, "play-waiting");
    // Devices 2 to 6 still have examples left, so the host also ends up waiting and can be offered
    // to stop the game.
    PlayAll(host, 0);
    Check(host, "play-waiting-master");
    ASSERT_TRUE(host.Tap("UI_AskStopGame"));
    Check(host, "ask-stop");
    ASSERT_TRUE(host.Tap("UI_ContinueAskedAction"));

    // The awards, the results, and the way back.
    std::vector<Device*> all;
    for (auto& d : devices)
        all.push_back(d.get());
    ASSERT_TRUE(testing::WaitOnAll(
        all, [&] { return host.Has("UI_CloseAchievement"); }, "the host's first award card", 5));
    // Goes on while a card is there, up to ten, so a card that does not close cannot hang the
    // test.
    for (int card = 1; card <= 10 && host.Has("UI_CloseAchievement"); ++card) {
        Check(host, "award-" + std::to_string(card));
        host.Tap("UI_CloseAchievement", 0.8);
    }
    ASSERT_TRUE(host.WaitFor("UI_BackToLobby", 3));
    Check(host, "results");
    for (auto& d : devices)
        ToResults(*d);
    Check(*devices[6], "results-stopped");
    ASSERT_TRUE(host.Tap("UI_BackToLobby"));
    // Devices 4 to 6 stay on their results; the last one is needed there when the server goes.
    for (std::size_t i = 1; i < 4; ++i)
        ASSERT_TRUE(devices[i]->Tap("UI_BackToLobby", 0.2));
    host.Step(1);
    ASSERT_TRUE(host.Tap("Kick button"));
    ASSERT_TRUE(host.Tap("UI_ContinueAskedAction", 1));
    // Which guest the tapped row belongs to is not assumed: the three in the lobby are watched,
    // and the one showing the join error is taken.
    Device* kicked = nullptr;
    ASSERT_TRUE(testing::WaitOnAll(
        {devices[1].get(), devices[2].get(), devices[3].get()},
        [&] {
            for (std::size_t i = 1; i < 4; ++i)
                if (devices[i]->Has("UI_CloseJoinError")) kicked = devices[i].get();
            return kicked != nullptr;
        },
        "a guest taken out", 1));
    Check(*kicked, "join-kicked-off");

    // The server goes: the lobby and the results find out.
    server.Kill();
    ASSERT_TRUE(host.WaitFor("UI_NetworkErrorReset", 10));
    Check(host, "lobby-error");
    // The results screen meets the loss when its player goes back to the lobby.
    ASSERT_TRUE(devices[6]->Tap("UI_BackToLobby", 1));
    ASSERT_TRUE(devices[6]->WaitFor("UI_NetworkErrorReset", 10));
}

// Makes one test for each pair of window shape and language, named by ShapeCaseName.
INSTANTIATE_TEST_SUITE_P(EveryShape, MatchScreens, ::testing::ValuesIn(testing::EveryShapeInBothLanguages()),
                         testing::ShapeCaseName);

} // namespace
} // namespace zk
