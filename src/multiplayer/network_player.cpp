/*
 * Turns property updates, stream values and remote calls from the room into a player's fields and
 * its lobby, match and results rows. A call goes out through Send and the room client, and comes
 * in at ReceiveRpc, which checks sender and arguments before a handler changes state. On the
 * owner's device the events of the local game fill the counts, the end of the game sends them out,
 * and the master answers with a place. RpcMatchStart opens a match by clearing resultsSent and
 * matchBooked; those two flags then let one result and one booked end through.
 */
#include "multiplayer/network_player.h"

#include <cmath>

#include "awards/score_data.h"
#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "core/profile/player_data.h"
#include "multiplayer/match_rows.h"
#include "multiplayer/network_room.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"

namespace zk {
namespace {

using GM = GameEventManager;
using PS = NetworkRoomPlayerStatusType;
using Json = nlohmann::json;

// Both bounds are inclusive and the type counts too: with the range 1 to 7, the value 7 passes, 8
// gives nothing, and 7.0 gives nothing because the JSON library stores it as a floating-point
// number.
std::optional<int> IntIn(const Json& value, long long low, long long high) {
    if (!value.is_number_integer()) return std::nullopt;
    // The comparison is done in long long before the cast: 4294967297 cut down to a 32-bit int
    // first would become 1 and pass.
    const auto v = value.get<long long>();
    if (v < low || v > high) return std::nullopt;
    return static_cast<int>(v);
}

// Takes whole and fractional numbers alike and also guards the score "s". NaN is not below zero,
// so the finite test is the one that stops it.
std::optional<double> Seconds(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// The search starts at the scene root because the lists do not lie under the player object. Awake
// takes a null result as "no such list" and makes no row there.
platform::GameObject* SceneList(platform::GameObject& from, const char* name) {
    return GameObjectExtension::FindObjectInChilds(from.Root(), name);
}

} // namespace

// Builds an update and sends nothing. An empty name, a negative number or false leaves the key
// out, while 0 is a real value and goes in: ("", -1, -1, 120, -1, false) gives just {"s": 120}.
Json NetworkPlayer::SetPlayerProperties(const std::string& name, int level, int difficulty, double score,
                                        int state, bool introduced) {
    Json update = Json::object();
    if (!name.empty()) update["n"] = name;
    if (level >= 0) update["l"] = level;
    if (difficulty >= 0) update["d"] = difficulty;
    if (score >= 0) update["s"] = score;
    if (state >= 0) update["t"] = state;
    if (introduced) update["i"] = 1;
    return update;
}

void NetworkPlayer::Awake() {
    // A starting value until the owner's "t" arrives; it relies on the room having set isMaster
    // before this runs.
    playerStatus = isMaster ? PS::LobbyMaster : PS::Lobby;
    if (!networkRoom) networkRoom = Object().GetComponentInParent<NetworkRoom>();
    platform::GameObject* lobbyList = SceneList(Object(), "Lobby players list");
    platform::GameObject* matchList = SceneList(Object(), "Place field");
    platform::GameObject* resultsList = SceneList(Object(), "Players final place list");
    if (lobbyList && lobbyRecordTemplate) {
        // The three rows are made under lists elsewhere in the scene, not under this object, so
        // they do not go with it by themselves; OnDestroy has to remove them.
        localLobbyRecordObject = &platform::Instantiate(lobbyRecordTemplate, *lobbyList);
        lobbyPlayerInfo = localLobbyRecordObject->GetComponent<LobbyPlayerInfoControl>();
        if (lobbyPlayerInfo) {
            lobbyPlayerInfo->PlayerId(playerId);
            lobbyPlayerInfo->StatusIcon({});
            lobbyPlayerInfo->Kickable(!isMaster);
        }
        if (auto* button = localLobbyRecordObject->GetComponent<platform::Button>()) {
            button->onClick.RemoveAllListeners();
            // The card is filled at the click, not here, so it shows the values mirrored by then.
            // The listener holds this, which is one more reason why the lobby row must not outlive
            // the player.
            button->onClick.AddListener([this] {
                NetworkMatchPlayerModel card;
                card.PlayerName = PlayerName;
                card.DifiicultyLevel = PlayerDifficultyLevel;
                card.Score = Score;
                card.UserLevel = PlayerLevel;
                GM::Event_OnMatchPlayerInfo(card);
            });
        }
        // Null reads what the room already holds for this player. A copy made after the owner's
        // first update would otherwise show an empty name and level 0.
        UpdatePlayerProperties(nullptr);
    }
    if (matchList && matchRecordTemplate) {
        localMatchRecordObject = &platform::Instantiate(matchRecordTemplate, *matchList);
        matchPlayerInfo = localMatchRecordObject->GetComponent<MatchPlayerInfoControl>();
        RefreshLiveRow();
        // A player who comes while a match runs takes no part in it.
        localMatchRecordObject->SetActive(false);
    }
    if (resultsList && resultsRecordTemplate) {
        localResultsRecordObject = &platform::Instantiate(resultsRecordTemplate, *resultsList);
        resultsPlayerInfo = localResultsRecordObject->GetComponent<MatchPlayerInfoControl>();
        // InvalidateResultsRecords compares this id with the players in the room to find rows
        // whose player has gone.
        if (resultsPlayerInfo) resultsPlayerInfo->PlayerId(playerId);
        RefreshResultsRow();
    }
}

void NetworkPlayer::OnEnable() {
    // A copy must not listen: it would report this device's game as another player's. The
    // subscribed flag keeps a second enable from adding the handlers twice.
    if (!isLocal || subscribed) return;
    subscribed = true;
    GM::OnMatchPlayerReady.Subscribe(this, &NetworkPlayer::OnEvent_MatchPlayerReady);
    GM::OnStartGame.Subscribe(this, &NetworkPlayer::OnEvent_StartGame);
    GM::OnEndGame.Subscribe(this, &NetworkPlayer::OnEvent_EndGame);
    GM::OnExampleComplete.Subscribe(this, &NetworkPlayer::OnEvent_ExampleComplete);
    GM::OnScoreChanged.Subscribe(this, &NetworkPlayer::OnEvent_ScoreChanged);
    GM::OnUserLevelChanged.Subscribe(this, &NetworkPlayer::OnEvent_UserLevelChanged);
}

void NetworkPlayer::OnDisable() {
    // Tests the flag and not isLocal, so that exactly what OnEnable did is undone, once.
    if (!subscribed) return;
    subscribed = false;
    GM::OnMatchPlayerReady.Unsubscribe(this, &NetworkPlayer::OnEvent_MatchPlayerReady);
    GM::OnStartGame.Unsubscribe(this, &NetworkPlayer::OnEvent_StartGame);
    GM::OnEndGame.Unsubscribe(this, &NetworkPlayer::OnEvent_EndGame);
    GM::OnExampleComplete.Unsubscribe(this, &NetworkPlayer::OnEvent_ExampleComplete);
    GM::OnScoreChanged.Unsubscribe(this, &NetworkPlayer::OnEvent_ScoreChanged);
    GM::OnUserLevelChanged.Unsubscribe(this, &NetworkPlayer::OnEvent_UserLevelChanged);
}

void NetworkPlayer::OnDestroy() {
    if (localLobbyRecordObject) platform::GameObject::Destroy(*localLobbyRecordObject);
    if (localMatchRecordObject) platform::GameObject::Destroy(*localMatchRecordObject);
    // A row that holds a place stays on the results after its player leaves. From then on the
    // room's InvalidateResultsRecords decides when it goes.
    if (localResultsRecordObject && !resultsRecordUsed)
        platform::GameObject::Destroy(*localResultsRecordObject);
    localLobbyRecordObject = localMatchRecordObject = localResultsRecordObject = nullptr;
}

void NetworkPlayer::SetPlayerState(NetworkRoomPlayerStatusType state) {
    // The request goes out as the property "t". playerStatus does not change here but in
    // UpdatePlayerProperties, when the update comes back, so code that runs right after this call
    // may still read the old status.
    if (isLocal && networkRoom) networkRoom->SetPlayerState(state);
}

void NetworkPlayer::TakePart(bool value) {
    takesPart = value;
    if (localMatchRecordObject) localMatchRecordObject->SetActive(value);
}

// ----- properties

void NetworkPlayer::UpdatePlayerProperties(const Json* update) {
    const Json* props = update;
    // Without an update the player's whole property set is read from the room. Outside a room, or
    // before the owner has set anything, the fields keep their values.
    if (!props) {
        auto* client = networkRoom ? networkRoom->Client() : nullptr;
        const platform::RoomPlayer* owner =
            client && client->InRoom() ? client->FindPlayer(playerId) : nullptr;
        if (!owner || owner->properties.empty()) return;
        props = &owner->properties;
    }
    if (!props->is_object()) return;
    // Set by every key but "t", which redraws its own control below. The lobby row is then rebuilt
    // once, after the loop, however many keys came.
    bool record = false;
    for (const auto& [key, value] : props->items()) {
        if (key == "n" && value.is_string()) {
            PlayerName = value.get<std::string>();
            record = true;
        } else if (key == "l") {
            // A refused value costs its own key and no other: {"l": 15, "s": 40} keeps the old
            // level, since 14 is the highest, and still takes the score.
            if (auto v = IntIn(value, 0, MaxUserLevel)) PlayerLevel = *v, record = true;
        } else if (key == "d") {
            if (auto v = IntIn(value, 0, MaxDifficultyLevel)) PlayerDifficultyLevel = *v, record = true;
        } else if (key == "s") {
            if (auto v = Seconds(value)) Score = *v, record = true;
        } else if (key == "t") {
            // The upper bound keeps the cast below from making a status beyond Done.
            if (auto v = IntIn(value, 0, static_cast<int>(PS::Done))) {
                const PS before = playerStatus;
                playerStatus = static_cast<PS>(*v);
                if (lobbyPlayerInfo) lobbyPlayerInfo->Status(playerStatus);
                // Whoever plays in this device's match takes part; back in the lobby after its end, it
                // no longer does.
                const bool playing = playerStatus == PS::Playing || playerStatus == PS::Done;
                // IsPlaying is set by this device's own match start. Seen from a device still in
                // the lobby, another player's Playing therefore brings up no live row.
                if (playing && networkRoom && networkRoom->IsPlaying()) {
                    TakePart(true);
                } else if (before == PS::Done && !playing) {
                    TakePart(false);
                }
            }
        } else if (key == "i") {
            // Just the value 1 is accepted, so an introduced player does not become unknown again.
            if (IntIn(value, 1, 1)) playerIsIntroduced = true, record = true;
        }
    }
    if (record) UpdateLobbyRecord();
}

void NetworkPlayer::UpdateLobbyRecord() {
    if (!lobbyPlayerInfo) return;
    lobbyPlayerInfo->PlayerName(PlayerName);
    lobbyPlayerInfo->Level(PlayerLevel);
    lobbyPlayerInfo->Status(playerStatus);
    lobbyPlayerInfo->PlayerRank(RankData::Fullrank(PlayerLevel));
    UpdateLobbyRecordType(false);
    // The live row shows PlayerName as well, so a new name has to reach it too.
    RefreshLiveRow();
}

void NetworkPlayer::UpdateLobbyRecordType(bool forceSwap) {
    if (!localLobbyRecordObject) return;
    if (auto* type = localLobbyRecordObject->GetComponent<NetworkAndLobbyRecordPlayerTypeControl>()) {
        // Host or Client tells whether this device hosts the room, not whether this player is the
        // master; isLocal carries the difference between the players.
        type->SetRecordPlayerType(networkRoom && networkRoom->IsHosted() ? LobbyRecordPlayerType::Host
                                                                         : LobbyRecordPlayerType::Client,
                                  isLocal, forceSwap);
    }
}

void NetworkPlayer::OnMasterClientSwitched(int newMaster) {
    // The room calls this on every player object, but it acts only on the device that has just
    // become master. There the local player takes the role and the old master's copy loses it.
    if (!networkRoom || newMaster != networkRoom->LocalNumber()) return;
    networkRoom->IsHosted(true);
    if (isLocal) {
        isMaster = true;
        if (lobbyPlayerInfo) lobbyPlayerInfo->Kickable(false);
        // A player in a match keeps its status: replacing Done would make RpcMatchEnd and
        // MatchTryEnd pass it over. RpcMatchEnd gives LobbyMaster later.
        if (playerStatus != PS::Playing && playerStatus != PS::Done && playerStatus != PS::Pause)
            SetPlayerState(PS::LobbyMaster);
        GM::Event_OnMatchIsHosted();
    } else if (isMaster) {
        isMaster = false;
        if (lobbyPlayerInfo) lobbyPlayerInfo->Kickable(true);
    }
    UpdateLobbyRecordType(true);
}

void NetworkPlayer::ReadStream(const std::vector<Json>& values) {
    // The order is that of StreamValues, correct before total. The owner skips this because its
    // counts come from the game. Both values are taken or neither: [5, 7] passes, [8, 7] is
    // dropped.
    if (isLocal || values.size() != 2) return;
    const auto correct = IntIn(values[0], 0, MaxExamples);
    const auto total = IntIn(values[1], 0, MaxExamples);
    if (!correct || !total || *correct > *total) return;
    correctCount = *correct;
    totalCount = *total;
    RefreshLiveRow();
}

void NetworkPlayer::ForgetResults() {
    hasResults = hasPlace = false;
    resultsRecordUsed = false;
    // Place 0 means "no place" and is what makes RefreshResultsRow hide the row.
    totalCount = correctCount = place = 0;
    playTime = 0;
    RefreshLiveRow();
    RefreshResultsRow();
}

void NetworkPlayer::RefreshLiveRow() {
    // The -1 stands where the results row gives the play time; no time accepted from the network
    // is negative.
    if (matchPlayerInfo) matchPlayerInfo->Initialize(place, PlayerName, correctCount, totalCount, -1);
}

void NetworkPlayer::RefreshResultsRow() {
    if (resultsPlayerInfo)
        resultsPlayerInfo->Initialize(place, PlayerName, correctCount, totalCount, playTime);
    // Only a place of this match makes a row of the results.
    if (localResultsRecordObject) localResultsRecordObject->SetActive(place > 0);
}

// ----- remote calls

void NetworkPlayer::Send(const std::string& method, bool toAll, std::vector<Json> args) {
    // Outside a room the call is dropped without a sign to the caller. The object id picks the
    // same player's object on the receiving device.
    auto* client = networkRoom ? networkRoom->Client() : nullptr;
    if (client && client->InRoom()) {
        client->Rpc(objectId, method, toAll ? platform::RoomTarget::All : platform::RoomTarget::Owner,
                    std::move(args));
    }
}

void NetworkPlayer::CallRpcMatchCountdown(int seconds, int players) {
    Send("RpcMatchCountdown", false, {seconds, players});
}
void NetworkPlayer::CallRpcMatchStart(int difficulty, int players, const std::vector<std::uint8_t>& seed) {
    // The seed travels as a JSON array of numbers, the form ReceiveRpc takes apart byte by byte.
    Send("RpcMatchStart", false, {difficulty, players, Json(seed)});
}
void NetworkPlayer::CallRpcMatchStop() { Send("RpcMatchStop", false, {}); }
// Goes to everyone, so that whoever is master by the end holds the numbers. Mind the order: total
// comes first here, while RpcMatchResults has correct before total.
void NetworkPlayer::CallRpcPlayerResults(int total, int correct, double time) {
    Send("RpcPlayerResults", true, {total, correct, time});
}
void NetworkPlayer::CallRpcMatchResults(int placeNumber, int correct, int total, double time) {
    Send("RpcMatchResults", true, {placeNumber, correct, total, time});
}
void NetworkPlayer::CallRpcMatchEnd() { Send("RpcMatchEnd", false, {}); }
void NetworkPlayer::CallRpcKickOff() { Send("RpcRemoveFromRoom", false, {}); }

bool NetworkPlayer::ReceiveRpc(const std::string& method, int sender, const std::vector<Json>& args) {
    auto* client = networkRoom ? networkRoom->Client() : nullptr;
    if (!client || !client->InRoom()) return false;
    // Read at arrival: a call from a former master that comes in after the switch no longer counts
    // as the master's.
    const bool fromMaster = sender == client->MasterNumber();
    auto drop = [&] {
        // The name is a peer's text of any length, so at most 40 characters of it reach the log.
        platform::DebugLog::Line("Dropped a remote call " + method.substr(0, 40) + " from player " +
                                 std::to_string(sender));
        return false;
    };
    if (method == "RpcPlayerResults") {
        // A player reports its own results and nobody else's.
        if (sender != playerId || args.size() != 3) return drop();
        const auto total = IntIn(args[0], 0, MaxExamples);
        const auto correct = IntIn(args[1], 0, MaxExamples);
        const auto time = Seconds(args[2]);
        if (!total || !correct || !time || *correct > *total) return drop();
        RpcPlayerResults(*total, *correct, *time);
        return true;
    }
    if (method == "RpcMatchResults") {
        if (!fromMaster || args.size() != 4) return drop();
        // Starts at 1, because a place of 0 would set hasPlace and still hide the row.
        const auto placeNumber = IntIn(args[0], 1, MaxMatchPlayers);
        const auto correct = IntIn(args[1], 0, MaxExamples);
        const auto total = IntIn(args[2], 0, MaxExamples);
        const auto time = Seconds(args[3]);
        if (!placeNumber || !correct || !total || !time || *correct > *total) return drop();
        RpcMatchResults(*placeNumber, *correct, *total, *time);
        return true;
    }
    // The rest go to the owner, and only from the master.
    if (!fromMaster || !isLocal) return drop();
    if (method == "RpcMatchCountdown") {
        if (args.size() != 2) return drop();
        // Negative seconds are valid: the countdown's last frame usually runs past zero and sends
        // -1, and a long frame sends less.
        const auto seconds = IntIn(args[0], -1000, NetworkRoom::NETWORK_MATCH_COUNTDOWN);
        const auto players = IntIn(args[1], 1, MaxMatchPlayers);
        if (!seconds || !players) return drop();
        RpcMatchCountdown(*seconds, *players);
    } else if (method == "RpcMatchStart") {
        // Eight is the length SeedFromTicks makes. All eight bytes are checked before the handler
        // runs, so a bad one leaves no half-started match.
        if (args.size() != 3 || !args[2].is_array() || args[2].size() != 8) return drop();
        const auto difficulty = IntIn(args[0], 0, MaxDifficultyLevel);
        const auto players = IntIn(args[1], 1, MaxMatchPlayers);
        if (!difficulty || !players) return drop();
        std::vector<std::uint8_t> seed;
        for (const auto& b : args[2]) {
            const auto v = IntIn(b, 0, 255);
            if (!v) return drop();
            seed.push_back(static_cast<std::uint8_t>(*v));
        }
        RpcMatchStart(*difficulty, *players, seed);
    } else if (method == "RpcMatchStop" || method == "RpcMatchEnd" || method == "RpcRemoveFromRoom") {
        if (!args.empty()) return drop();
        if (method == "RpcMatchStop") {
            RpcMatchStop();
        } else if (method == "RpcMatchEnd") {
            RpcMatchEnd();
        } else {
            RpcRemoveFromRoom();
        }
    } else {
        return drop();
    }
    return true;
}

void NetworkPlayer::RpcMatchCountdown(int seconds, int players) {
    GM::Event_OnMatchCountdown(seconds, players);
}

void NetworkPlayer::RpcMatchStart(int difficulty, int players, const std::vector<std::uint8_t>& seed) {
    SetPlayerState(PS::Playing);
    matchIsStopped = false;
    // Both flags are true from the beginning, so before the first start a finished local game
    // sends no results and an end books nothing.
    resultsSent = false;
    matchBooked = false;
    if (networkRoom) {
        networkRoom->IsPlaying(true);
        networkRoom->BeginMatch(players);
    }
    // Kept apart from the room's size, which shrinks as players leave: third of five must still be
    // third of five at the end.
    startPlayersCount = players;
    RefreshLiveRow();
    // Raised last, so that listeners find the old results cleared and the match already marked as
    // running.
    GM::Event_OnMatchStart(players, difficulty, seed);
}

void NetworkPlayer::RpcMatchStop() {
    // A player who has finished keeps its result.
    if (playerStatus != PS::Playing || matchIsStopped) return;
    // Makes a repeated stop harmless and is read again in RpcMatchEnd, where a stopped match books
    // no place.
    matchIsStopped = true;
    GM::Event_EndGame();
}

void NetworkPlayer::RpcPlayerResults(int total, int correct, double time) {
    totalCount = total;
    correctCount = correct;
    playTime = time;
    hasResults = true;
    RefreshLiveRow();
    // hasResults must be set before this, because MatchTryEnd reads it. The last result to arrive
    // is the one that closes the match.
    if (networkRoom && networkRoom->IsMaster()) networkRoom->MatchTryEnd();
}

void NetworkPlayer::RpcMatchResults(int placeNumber, int correct, int total, double time) {
    place = placeNumber;
    correctCount = correct;
    totalCount = total;
    playTime = time;
    resultsRecordUsed = true;
    hasPlace = true;
    RefreshResultsRow();
}

void NetworkPlayer::RpcMatchEnd() {
    // One end a match: a second one (from a new master) books nothing.
    if (matchBooked || playerStatus != PS::Done) return;
    matchBooked = true;
    if (networkRoom) {
        networkRoom->IsPlaying(false);
        // A master goes back as LobbyMaster, which MatchStart counts as ready, so it need not
        // declare itself ready for the next match.
        networkRoom->SetPlayerState(networkRoom->IsMaster() ? PS::LobbyMaster : PS::Lobby);
    }
    if (matchIsStopped) {
        GM::Event_NoAchievementsReached();
    } else {
        if (PlayerData::Data) {
            PlayerData::Data->NetworkPlayerPlace = place;
            PlayerData::Data->NetworkPlayersCount = startPlayersCount;
        }
        GM::Event_NetworkEndGame(place, startPlayersCount);
    }
    // Comes last, when the places are in: rows of players who left stay if they hold a place, and
    // all are put in place order.
    if (networkRoom) networkRoom->InvalidateResultsRecords(true);
}

void NetworkPlayer::RpcRemoveFromRoom() {
    // Runs on the device of the player being removed, which leaves by itself; the master has
    // merely asked.
    if (networkRoom) networkRoom->LeaveRoom();
    GM::Event_OnMatchPlayerRemoved(0);
}

// ----- the local game

void NetworkPlayer::OnEvent_MatchPlayerReady(bool state) { SetPlayerState(state ? PS::Ready : PS::Lobby); }

void NetworkPlayer::OnEvent_StartGame() {
    totalCount = correctCount = place = 0;
    playTime = 0;
    RefreshLiveRow();
}

void NetworkPlayer::OnEvent_EndGame() {
    // However often the local game reports an end, the first after a match start is sent and the
    // rest are ignored.
    if (resultsSent) return;
    resultsSent = true;
    CallRpcPlayerResults(totalCount, correctCount, playTime);
}

void NetworkPlayer::OnEvent_ExampleComplete() {
    if (!PlayerData::Data) return;
    // Copied into the player's own fields because the room streams those to the other devices.
    correctCount = PlayerData::Data->NetworkCorrectCount;
    totalCount = PlayerData::Data->NetworkTotalCount;
    playTime = PlayerData::Data->NetworkPlayTime;
    RefreshLiveRow();
}

void NetworkPlayer::OnEvent_ScoreChanged(double score) {
    auto* client = networkRoom ? networkRoom->Client() : nullptr;
    // The argument is a change, not a total: with Score 100, a change of 20 sends 120. A sum below
    // zero is not sent, as a negative score is the sign for "leave the key out".
    if (client && client->InRoom() && Score + score >= 0)
        client->SetPlayerProperties(SetPlayerProperties("", -1, -1, Score + score, -1, false));
}

void NetworkPlayer::OnEvent_UserLevelChanged() {
    auto* client = networkRoom ? networkRoom->Client() : nullptr;
    // Level 14 is the top: receivers would drop a 15, so it is not sent. PlayerLevel itself moves
    // when the update comes back.
    if (client && client->InRoom() && PlayerLevel + 1 <= MaxUserLevel)
        client->SetPlayerProperties(SetPlayerProperties("", PlayerLevel + 1, -1, -1, -1, false));
}

// ----- NetworkPlayerSpawner

void NetworkPlayerSpawner::Awake() {
    networkRoom = GameObjectExtension::FindObjectInChilds(Object().Root(), "Network Room");
}

void NetworkPlayerSpawner::OnObjectCreated() {
    // Needs Awake to have found the parent. Under "Network Room" the object becomes part of the
    // player list; without that parent it stays where it was made.
    if (networkRoom) Object().SetParent(*networkRoom);
}

} // namespace zk
