// The match scene hands each behaviour the objects it works with where the scene is composed. A link that
// the scene leaves out is reported as a failure naming it, never passed over in silence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "awards/views/sprite_manager.h"
#include "multiplayer/match_rows.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_room.h"
#include "multiplayer/play_multi_player.h"
#include "platform/scene_fixture.h"

namespace zk {
namespace {

using platform::DebugLog;
using platform::GameObject;

// Gives the tests the failure log as one string, to search for a message or to compare as a whole.
class SceneLinks : public platform::testing::SceneTest {
protected:
    static std::string Failures() {
        std::string all;
        for (const auto& line : DebugLog::Failures())
            all += line + "\n";
        return all;
    }
};

// A live or results row with the texts its control binds.
GameObject& Row(GameObject& list) {
    // Serves as the lobby, live and results template alike. The three texts are in place before
    // the control that binds them is added.
    auto& row = list.AddChild("Row");
    for (const char* text : {"Name", "Correct", "Total"})
        row.AddChild(text).AddComponent<platform::Text>();
    row.AddComponent<MatchPlayerInfoControl>();
    return row;
}

// A player object as the room makes it: linked before it wakes.
NetworkPlayer& MadePlayer(GameObject& parent, NetworkRoom* room,
                          const std::function<void(NetworkPlayer&)>& link = {}) {
    // Instantiate takes a builder that returns the object, so the component is carried out through
    // this pointer.
    NetworkPlayer* made = nullptr;
    platform::Instantiate(
        [&](GameObject& at) -> GameObject& {
            auto& object = at.AddChild("Player");
            made = &object.AddComponent<NetworkPlayer>();
            // May be null: one case makes a player without a room to get that failure.
            made->networkRoom = room;
            made->lobbyRecordTemplate = made->matchRecordTemplate = made->resultsRecordTemplate = Row;
            // Runs after the defaults are set, so a test can replace a template or another link
            // before the player wakes.
            if (link) link(*made);
            return object;
        },
        parent);
    return *made;
}

TEST_F(SceneLinks, ALinkLeftOutIsAFailureThatNamesIt) {
    // The room is never woken here: it would go looking for its server.
    GameObject roomObject("Network Room");
    // The room stands outside the loaded scenes and is declared before the cases, whose builders
    // hold it by reference.
    auto& room = roomObject.AddComponent<NetworkRoom>();
    struct Case {
        const char* what;
        std::function<void(GameObject& canvas)> build;
        std::vector<std::string> reported;
    };
    // Each case builds a canvas and lists pieces of text that must turn up among the failures.
    // Other failures may be there too, so a case need not list everything that its half-built
    // scene reports.
    const std::vector<Case> cases{
        {"the driver",
         [](GameObject& canvas) { canvas.AddComponent<PlayMultiPlayer>(); },
         {"no place icons handed in", "no award tracker handed in", "no room handed in"}},
        {"a player object the room did not make",
         [](GameObject& canvas) { MadePlayer(canvas, nullptr); },
         {"Player: no room handed in"}},
        {"a player object of a room without its lists",
         [&room](GameObject& canvas) { MadePlayer(canvas, &room); },
         {"no lobby list handed in", "no live list handed in", "no results list handed in"}},
        {"a lobby row without its icon sheets",
         [](GameObject& canvas) { canvas.AddChild("Lobby Row").AddComponent<LobbyPlayerInfoControl>(); },
         {"Lobby Row: no level icons handed in", "Lobby Row: no status icons handed in"}},
    };
    for (const auto& c : cases) {
        // The log is shared by the whole process; without this, a message from the case before
        // could satisfy the next one.
        DebugLog::ClearFailures();
        Load(c.build);
        // The driver's links are looked at when it starts, which takes a frame, not when the scene
        // is loaded.
        engine.Frame(1.0 / 60); // the driver starts
        const std::string failures = Failures();
        for (const auto& line : c.reported)
            EXPECT_NE(failures.find(line), std::string::npos) << c.what << ": " << failures;
    }

    // Called by the room itself, outside any scene.
    DebugLog::ClearFailures();
    // No list was handed to this room, so clearing the results records has to report that and
    // return.
    room.InvalidateResultsRecords(true);
    GameObject player("Player");
    // The spawner has no room object either; the message starts with the name of the object it
    // sits on, here Player.
    player.AddComponent<NetworkPlayerSpawner>().OnObjectCreated();
    const std::string failures = Failures();
    EXPECT_NE(failures.find("Network Room: no results list handed in"), std::string::npos) << failures;
    EXPECT_NE(failures.find("Player: no room object handed in"), std::string::npos) << failures;
}

TEST_F(SceneLinks, APlayerObjectPutsItsRowsIntoTheListsItsRoomWasHanded) {
    GameObject roomObject("Network Room");
    auto& room = roomObject.AddComponent<NetworkRoom>();
    GameObject sheets("Sprites collections");
    auto& sheet = sheets.AddComponent<SpriteSheetControl>();
    Load([&](GameObject& canvas) {
        // The lists are set before the player is made, because its rows go in while it wakes; the
        // test runs no frame after Load.
        room.lobbyList = &canvas.AddChild("Lobby");
        room.matchList = &canvas.AddChild("Live");
        room.resultsList = &canvas.AddChild("Results");
        MadePlayer(canvas, &room, [&sheet](NetworkPlayer& player) {
            // The plain row will not do for the lobby here: the lobby control also wants its icon
            // sheets and would report them missing. One sheet serves both links.
            player.lobbyRecordTemplate = [&sheet](GameObject& list) -> GameObject& {
                auto& row = list.AddChild("Lobby Row");
                row.AddChild("Kick button").AddComponent<platform::Button>();
                auto& info = row.AddComponent<LobbyPlayerInfoControl>();
                info.userStatus = info.lobbyStatus = &sheet;
                return row;
            };
        });
    });
    // With all links handed in, the log must be empty, so any new required link that this scene
    // lacks fails here.
    EXPECT_EQ(Failures(), "");
    // Exactly one row in each list: none means a link was not used, two that a row was made twice.
    for (GameObject* list : {room.lobbyList, room.matchList, room.resultsList})
        EXPECT_EQ(list->ChildCount(), 1u) << list->Name();
}

} // namespace
} // namespace zk
