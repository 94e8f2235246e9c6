/*
 * Runs this device's side of a match room: the connection, the requests to create, join or rejoin,
 * the player list and, on the master, the match itself. A request connects and starts a routine
 * that waits for the server; answers arrive as notifications, which raise game events or, during a
 * rejoin, move rejoinState for RejoinRoutine to read. The list follows the child objects. On the
 * master, control goes from MatchStart through CountdownRoutine to MatchTryEnd and EndRoutine, and
 * countdownRunning, matchActive and endRunning keep these phases from overlapping.
 */
#include "multiplayer/network_room.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "core/profile/player_data.h"
#include "multiplayer/match_rows.h"
#include "multiplayer/match_widgets.h"
#include "multiplayer/network_player.h"
#include "platform/localization/localization.h"
#include "platform/rooms/room_protocol.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "ui/layout.h"

namespace zk {
namespace {

using GM = GameEventManager;
using platform::RoomCode::RoomClosed;
using platform::RoomCode::RoomExists;
using platform::RoomCode::RoomFull;
using platform::RoomCode::RoomNotFound;

// The static lives inside the function, so it is made at first use, whatever the start order of
// other globals. Until Use replaces it, it points to this machine at the default port.
std::string& ServerAddress() {
    static std::string address = "127.0.0.1:" + std::to_string(platform::DefaultRoomPort);
    return address;
}

bool IsInt(const nlohmann::json& value) { return value.is_number_integer(); }

} // namespace

// The address is read when ConnectToServer makes the client. A client that exists already keeps
// the one it was made with.
void RoomServerSetting::Use(std::string hostAndPort) { ServerAddress() = std::move(hostAndPort); }
const std::string& RoomServerSetting::Address() { return ServerAddress(); }

// ----- life

void NetworkRoom::Awake() { startedAt = platform::Clock::Now().count(); }

void NetworkRoom::OnDestroy() {
    if (client) {
        // The listener goes first, so that closing the connection cannot call back into a room
        // that is being destroyed.
        client->RemoveListener(this);
        client.reset(); // closes the connection
    }
}

void NetworkRoom::Update() {
    if (!client) return;
    client->Poll();
    // Poll may have run notifications that ended the stay in the room, so the state is tested
    // again before anything is written.
    if (!client || !client->InRoom()) return;
    if (NetworkPlayer* local = LocalPlayer()) client->WriteStream(local->objectId, local->StreamValues());
}

bool NetworkRoom::IsMaster() const { return client && client->InRoom() && client->IsMaster(); }
// Outside a room this is -1, and IsMaster is false, so callers need no separate test for being in
// one.
int NetworkRoom::LocalNumber() const { return client && client->InRoom() ? client->LocalNumber() : -1; }

// Null until the local player's object has been made, and again once it is gone; callers have to
// test it.
NetworkPlayer* NetworkRoom::LocalPlayer() const {
    for (NetworkPlayer* p : players)
        if (p->IsLocal()) return p;
    return nullptr;
}

NetworkPlayer* NetworkRoom::FindByObject(int objectId) const {
    for (NetworkPlayer* p : players)
        if (p->objectId == objectId) return p;
    return nullptr;
}

bool NetworkRoom::Alive(const NetworkPlayer* player) const {
    // Compares addresses and does not look into the object. That is why a routine may ask about a
    // pointer it held across a wait, even if the player has been destroyed meanwhile.
    return std::find(players.begin(), players.end(), player) != players.end();
}

void NetworkRoom::ConnectToServer() {
    if (!client) {
        client = platform::RoomClient::FromAddress(RoomServerSetting::Address());
        if (!client) {
            platform::DebugLog::Line("Room server address is not HOST:PORT: " + RoomServerSetting::Address());
            // This failure is reported at once, inside the call. Callers therefore clear
            // networkError before ConnectToServer and test it after.
            OnConnectionFail(platform::RoomCode::CannotConnect);
            return;
        }
        client->AddListener(this);
    }
    // A connection that is up or on its way is left alone, so repeated requests do not start a
    // second attempt.
    if (!client->IsConnected() && !client->IsConnecting()) client->Connect(GameVersion);
}

// ----- connection notifications

void NetworkRoom::OnConnected() {
    serverIsReady = true;
    serverIsFull = false;
}
void NetworkRoom::OnJoinedLobby() {
    serverIsReady = true;
    serverIsFull = false;
}
void NetworkRoom::OnDisconnected() {
    serverIsReady = false;
    serverIsFull = false;
}
void NetworkRoom::OnTooManyUsers() { serverIsFull = true; }

void NetworkRoom::OnConnectionFail(int cause) {
    serverIsReady = false;
    roomIsPlaying = false;
    // Also the stop sign for the routines: their waits and send loops test it and give up.
    networkError = true;
    serverIsFull = cause == platform::RoomCode::TooManyUsers;
    // During a rejoin no error event is raised here; RejoinRoutine sees the state and reports the
    // failure as its own result, so the player gets one answer and not two.
    if (rejoinMode == RoomRejoinType::None) {
        GM::Event_NetworkError(false, -1);
    } else {
        rejoinState = ReJoinStateType::NetworkError;
    }
}

// ----- requests

platform::RoomProperties NetworkRoom::RoomOptions() const {
    const std::string name = PlayerData::Data ? PlayerData::Data->PlayerName() : std::string{};
    // "c" is the creator's name, "d" the difficulty mode and "e" the number of examples.
    // OnJoinedRoom checks the last two on the joining device and UpdateRoomSettings reads all
    // three.
    return {{"c", name}, {"d", difficultyLevel}, {"e", examplesCount}};
}

void NetworkRoom::ShowSettings(bool both) {
    // With both false, a null takes the second panel's slot and is skipped in the loop.
    for (LobbyMatchSettings* s : {lobbyMatchSettings, both ? startMatchSettings : nullptr}) {
        if (!s) continue;
        s->DifficultyLevel(difficultyLevel);
        s->MaxPlayersCount(maxPlayersCount);
        s->ExamplesCount(examplesCount);
    }
}

void NetworkRoom::CreateRoom(const std::string& roomName, int difficulty, int count, int playersCount) {
    roomSerialNumber = roomName;
    difficultyLevel = difficulty;
    examplesCount = count;
    maxPlayersCount = playersCount;
    ShowSettings(true);
    startedAt = platform::Clock::Now().count();
    // Not in a room yet, no player counts as present, so this empties the results list of the rows
    // from earlier matches.
    InvalidateResultsRecords(false);
    networkError = false;
    if (!client || !client->IsConnected()) ConnectToServer();
    if (!networkError) StartRoutine(CreateRoutine());
}

platform::Routine NetworkRoom::CreateRoutine() {
    // Looks once a second and ends on a ready server, an error or the time limit, whichever comes
    // first.
    while (!serverIsReady && !networkError && SinceStart() < RequestWaitSeconds)
        co_await platform::Wait(platform::Seconds(1));
    // OnConnectionFail has already raised the error event, so a second report here would be one
    // too many.
    if (networkError) co_return;
    if (serverIsReady && client->CreateRoom(roomSerialNumber, maxPlayersCount, RoomOptions())) {
        // True here means that the request went out, not that the room exists; OnCreatedRoom or
        // OnCreateRoomFailed brings the answer. OnJoinRoomFailed reads the flag to tell a failed
        // creation from a failed join.
        roomIsHosted = true;
    } else {
        GM::Event_OnMatchCreate(CreateMatchResult::NetworkError);
    }
}

void NetworkRoom::JoinRoom(const std::string& roomName) {
    roomSerialNumber = roomName;
    startedAt = platform::Clock::Now().count();
    InvalidateResultsRecords(false);
    networkError = false;
    if (!client || !client->IsConnected()) ConnectToServer();
    if (!networkError) StartRoutine(JoinRoutine());
}

platform::Routine NetworkRoom::JoinRoutine() {
    while (!serverIsReady && !networkError && SinceStart() < RequestWaitSeconds)
        co_await platform::Wait(platform::Seconds(1));
    if (networkError) co_return;
    if (!serverIsReady || !client->JoinRoom(roomSerialNumber)) {
        GM::Event_OnMatchJoin(JoinMatchResult::NetworkError);
        co_return;
    }
    // Marks this device as a guest, which makes OnJoinedRoom check the room's settings and take
    // them over.
    roomIsHosted = false;
}

// Fills the panels from the ticket without connecting. The player count shows 0, as nobody has
// been seen in the room yet.
void NetworkRoom::ReJoinInit(const SaveTicketModel& ticket) {
    roomSerialNumber = ticket.RoomNumber.value_or("");
    UpdateGameNumber();
    if (lobbyMatchSettings) {
        lobbyMatchSettings->CurrentPlayersCount(0);
        lobbyMatchSettings->MaxPlayersCount(ticket.RoomPlayersCount);
        lobbyMatchSettings->ExamplesCount(ticket.RoomExamplesCount);
    }
}

void NetworkRoom::ReJoinRoom(const SaveTicketModel& ticket) {
    rejoinMode = RoomRejoinType::Ticket;
    roomSerialNumber = ticket.RoomNumber.value_or("");
    startedAt = platform::Clock::Now().count();
    InvalidateResultsRecords(false);
    networkError = false;
    if (!client || !client->IsConnected()) ConnectToServer();
    if (!networkError) {
        // A ticket carries the size, mode and length of its room, so the room can be made again if
        // it no longer exists.
        StartRoutine(RejoinRoutine(roomSerialNumber, true, ticket.RoomPlayersCount,
                                   ticket.RoomDifficultyLevel, ticket.RoomExamplesCount));
    }
}

void NetworkRoom::ReJoinRoom(const std::string& roomName) {
    rejoinMode = RoomRejoinType::Sleep;
    roomSerialNumber = roomName;
    startedAt = platform::Clock::Now().count();
    InvalidateResultsRecords(false);
    networkError = false;
    if (!client || !client->IsConnected()) ConnectToServer();
    // Here the room can only be joined. With create false the routine ends at NoRoom before it
    // would use the three zeros.
    if (!networkError) StartRoutine(RejoinRoutine(roomSerialNumber, false, 0, 0, 0));
}

// The name is taken by value because the routine goes on after its caller has returned; a
// reference could point to a string that is gone by then.
platform::Routine NetworkRoom::RejoinRoutine(std::string roomName, bool create, int playersCount, int mode,
                                             int examples) {
    roomSerialNumber = roomName;
    if (!client || !client->IsConnected()) ConnectToServer();
    while (!serverIsReady && !networkError && SinceStart() < RejoinWaitSeconds)
        co_await platform::Wait(platform::Seconds(1));
    // Covers both an error and a time-out. The full server is told apart, so that the player
    // learns why it failed.
    if (!serverIsReady) {
        GM::Event_OnMatchReJoin(serverIsFull ? ReJoinMatchResult::ServerFull
                                             : ReJoinMatchResult::NetworkError);
        co_return;
    }
    // Set before the request: the wait below ends as soon as the state is something other than
    // Connect, so setting it later could wipe out an answer.
    rejoinState = ReJoinStateType::Connect;
    if (!networkError) {
        if (!client->JoinRoom(roomName)) {
            GM::Event_OnMatchReJoin(ReJoinMatchResult::NetworkError);
            co_return;
        }
        roomIsHosted = false;
    }
    // The state is moved by OnJoinedRoom, OnJoinRoomFailed or OnConnectionFail. There is no time
    // limit here; the routine relies on one of them coming.
    co_await platform::Until([this] { return networkError || rejoinState != ReJoinStateType::Connect; });
    if (networkError) {
        rejoinState = ReJoinStateType::NetworkError;
        GM::Event_OnMatchReJoin(ReJoinMatchResult::NetworkError);
        co_return;
    }
    switch (rejoinState) {
    case ReJoinStateType::RoomJoined:
        GM::Event_OnMatchReJoin(ReJoinMatchResult::Joined);
        co_return;
    case ReJoinStateType::RoomFull:
        GM::Event_OnMatchReJoin(ReJoinMatchResult::RoomFull);
        co_return;
    // Stands for a room that is absent, closed or has settings OnJoinedRoom refused. With create
    // set, the routine leaves the switch and makes the room itself.
    case ReJoinStateType::RoomNotFound:
        if (!create) {
            GM::Event_OnMatchReJoin(ReJoinMatchResult::NoRoom);
            co_return;
        }
        break;
    default:
        GM::Event_OnMatchReJoin(ReJoinMatchResult::NetworkError);
        co_return;
    }
    // Without this reset the state would still be RoomNotFound and the second wait would end at
    // once.
    rejoinState = ReJoinStateType::Connect;
    maxPlayersCount = playersCount;
    difficultyLevel = mode;
    examplesCount = examples;
    ShowSettings(true);
    InvalidateResultsRecords(false);
    if (!networkError) {
        if (serverIsReady && client->CreateRoom(roomName, maxPlayersCount, RoomOptions())) {
            roomIsHosted = true;
        } else {
            GM::Event_OnMatchReJoin(ReJoinMatchResult::NetworkError);
            co_return;
        }
    }
    // A creation passes through two states, RoomCreated from OnCreatedRoom and RoomJoined from
    // OnJoinedRoom. Either may be the one seen when the routine wakes, so both count as success.
    co_await platform::Until([this] { return networkError || rejoinState != ReJoinStateType::Connect; });
    if (!networkError &&
        (rejoinState == ReJoinStateType::RoomCreated || rejoinState == ReJoinStateType::RoomJoined)) {
        GM::Event_OnMatchReJoin(ReJoinMatchResult::Created);
    } else {
        GM::Event_OnMatchReJoin(ReJoinMatchResult::NetworkError);
    }
}

void NetworkRoom::RejoinReset(bool leaveRoom) {
    // RejoinRoutine leaves the mode set when it ends. Until this runs, answers keep moving
    // rejoinState and raise no create or join events.
    rejoinMode = RoomRejoinType::None;
    rejoinState = ReJoinStateType::None;
    if (leaveRoom && client && client->InRoom()) LeaveRoom();
}

void NetworkRoom::LeaveRoom() {
    // A room left in the middle of a match must not make the next one shrink.
    roomIsPlaying = false;
    // Stopped routines do not reach the lines that clear these flags. A countdownRunning left at
    // true would make MatchStart answer true with no countdown behind it.
    countdownRunning = matchActive = endRunning = false;
    StopAllRoutines();
    if (client && client->InRoom()) client->LeaveRoom();
}

std::optional<std::string> NetworkRoom::GetPlayerName(int actorId) const {
    // Nothing is returned both outside a room and for a number that nobody in the room has.
    if (!client || !client->InRoom()) return std::nullopt;
    for (const auto& p : client->Players())
        if (p.number == actorId) return p.nickname;
    return std::nullopt;
}

void NetworkRoom::SetPlayerState(NetworkRoomPlayerStatusType state) {
    if (client && client->InRoom()) {
        // Sends the key "t" alone, so the name, level and score held by the others stay untouched.
        client->SetPlayerProperties(
            NetworkPlayer::SetPlayerProperties("", -1, -1, -1, static_cast<int>(state), false));
    }
}

void NetworkRoom::RemovePlayerFromRoom(int actorId) {
    for (NetworkPlayer* p : players) {
        if (p->PlayerId() == actorId) {
            // The player is asked to leave and stays in the list until its object is removed. The
            // receiving side obeys the call only if the sender is the master.
            p->CallRpcKickOff();
            return;
        }
    }
}

// ----- answers to requests

void NetworkRoom::OnCreatedRoom() {
    roomIsHosted = true;
    // During a rejoin the waiting routine raises the final event, so here just the state moves on.
    if (rejoinMode != RoomRejoinType::None) {
        rejoinState = ReJoinStateType::RoomCreated;
    } else {
        GM::Event_OnMatchCreate(CreateMatchResult::Success);
    }
}

void NetworkRoom::OnCreateRoomFailed(int code, const std::string&) {
    const auto code16 = static_cast<std::int16_t>(code);
    if (rejoinMode != RoomRejoinType::None) {
        rejoinState = code16 == static_cast<std::int16_t>(RoomExists) ? ReJoinStateType::RoomExisted
                                                                      : ReJoinStateType::CreateNetworkError;
        return;
    }
    if (code == platform::RoomCode::ServerFull) {
        GM::Event_OnMatchCreate(CreateMatchResult::ServerFull);
    } else if (code == RoomExists) {
        GM::Event_OnMatchCreate(CreateMatchResult::AlreadyExists);
    } else {
        GM::Event_OnMatchCreate(CreateMatchResult::NetworkError);
    }
}

void NetworkRoom::OnJoinRoomFailed(int code, const std::string&) {
    if (rejoinMode != RoomRejoinType::None) {
        // A closed room is treated like one that does not exist: for the player both mean that
        // there is nothing to come back to.
        rejoinState = code == RoomNotFound || code == RoomClosed ? ReJoinStateType::RoomNotFound
                      : code == RoomFull                         ? ReJoinStateType::RoomFull
                                                                 : ReJoinStateType::JoinNetworkError;
        return;
    }
    // The creator enters its new room through a join as well, so a failure at that step is
    // reported as a failed creation.
    if (roomIsHosted) {
        GM::Event_OnMatchCreate(CreateMatchResult::NetworkError);
    } else if (code == RoomNotFound || code == RoomClosed) {
        GM::Event_OnMatchJoin(JoinMatchResult::RoomNotFound);
    } else if (code == RoomFull) {
        GM::Event_OnMatchJoin(JoinMatchResult::RoomIsFull);
    } else {
        GM::Event_OnMatchJoin(JoinMatchResult::NetworkError);
    }
}

void NetworkRoom::UpdateGameNumber() {
    const std::string caption =
        platform::Localization::Get("GameNumber").value_or("Game") + " " + roomSerialNumber;
    // Slots without a panel are skipped. With no translation, room 1234 is shown as "Game 1234".
    for (ui::FrameControl* frame : panelGameNumber)
        if (frame) frame->Caption(caption);
}

void NetworkRoom::OnJoinedRoom() {
    UpdateGameNumber();
    if (!roomIsHosted) {
        // A room of another make: its length or size would index the tables.
        const auto& props = client->RoomProps();
        const auto e = props.find("e");
        const auto d = props.find("d");
        const bool lengthOk =
            e != props.end() && IsInt(*e) &&
            std::find(ExampleCounts.begin(), ExampleCounts.end(), e->get<long long>()) != ExampleCounts.end();
        // The mode "d" may be absent but must be a whole number if present; the length "e" must be
        // there and be one of the known lengths.
        const bool modeOk = d == props.end() || IsInt(*d);
        const int size = client->MaxPlayers();
        // A match needs two players, and places above MaxMatchPlayers would be refused by
        // ReceiveRpc.
        if (!lengthOk || !modeOk || size < 2 || size > NetworkPlayer::MaxMatchPlayers) {
            platform::DebugLog::Line("Left a room whose settings are not a match's");
            client->LeaveRoom();
            if (rejoinMode != RoomRejoinType::None) {
                // The waiting RejoinRoutine then acts as if the room did not exist.
                rejoinState = ReJoinStateType::RoomNotFound;
            } else {
                GM::Event_OnMatchJoin(JoinMatchResult::RoomNotFound);
            }
            return;
        }
    }
    const std::string name = PlayerData::Data ? PlayerData::Data->PlayerName() : std::string{};
    client->SetNickname(name);
    localView = client->Instantiate("RoomPlayerObject");
    const bool master = client->IsMaster();
    const int level = PlayerData::Data ? PlayerData::Data->UserLevel() : 0;
    const int difficulty = PlayerData::Data ? PlayerData::Data->DifficultyLevel() : 0;
    const double score = PlayerData::Data ? PlayerData::Data->TotalScore : 0;
    // This first update carries all six keys, so that the others get a complete player at once;
    // later updates carry just what changed. Without a profile the name is empty and the numbers
    // are 0.
    client->SetPlayerProperties(
        NetworkPlayer::SetPlayerProperties(name, level, difficulty, score,
                                           static_cast<int>(master ? NetworkRoomPlayerStatusType::LobbyMaster
                                                                   : NetworkRoomPlayerStatusType::Lobby),
                                           true));
    if (!roomIsHosted) {
        // A guest takes mode, length and size from the room. The host chose them itself and has
        // shown them already.
        UpdateRoomSettings(nullptr);
        if (rejoinMode != RoomRejoinType::None) {
            rejoinState = ReJoinStateType::RoomJoined;
            return;
        }
        GM::Event_OnMatchJoin(JoinMatchResult::Success);
        return;
    }
    // For a host outside a rejoin nothing is left to report: OnCreatedRoom has raised the success
    // event.
    if (rejoinMode != RoomRejoinType::None) rejoinState = ReJoinStateType::RoomJoined;
}

void NetworkRoom::OnLeftRoom() {
    roomIsPlaying = false;
    // Walks a copy, because destroying an object can change the children and with them the list.
    // Rows that hold a place outlive their players.
    for (NetworkPlayer* p : std::vector<NetworkPlayer*>(players))
        platform::GameObject::Destroy(p->Object());
    OnTransformChildrenChanged();
}

void NetworkRoom::UpdateRoomSettings(const platform::RoomProperties* properties) {
    if (!client || !client->InRoom()) return;
    // Null means the room's full set. Keys that are absent or of a wrong type leave the current
    // setting as it is.
    const platform::RoomProperties& props = properties ? *properties : client->RoomProps();
    if (auto c = props.find("c"); c != props.end() && c->is_string()) roomCreatorName = c->get<std::string>();
    // The value is squeezed into -1 to 3, so 7 becomes 3. MatchDifficulty knows 0, 1 and 2 and
    // gives difficulty 0 for the two outer values.
    if (auto d = props.find("d"); d != props.end() && IsInt(*d))
        difficultyLevel = static_cast<int>(std::clamp<long long>(d->get<long long>(), -1, 3));
    if (auto e = props.find("e");
        e != props.end() && IsInt(*e) &&
        std::find(ExampleCounts.begin(), ExampleCounts.end(), e->get<long long>()) != ExampleCounts.end())
        examplesCount = e->get<int>();
    maxPlayersCount = client->MaxPlayers();
    ShowSettings(true);
}

// The changed part is ignored and the room's whole set is read again, which gives the same result
// however the changes were split up.
void NetworkRoom::OnRoomPropertiesChanged(const platform::RoomProperties&) { UpdateRoomSettings(nullptr); }

void NetworkRoom::OnMaxPlayersChanged(int maxPlayers) {
    maxPlayersCount = maxPlayers;
    ShowSettings(true);
}

// ----- player objects

void NetworkRoom::OnObjectCreated(const platform::RoomObject& object) {
    // A second notice for an object already in the list makes no second player.
    if (object.resource != "RoomPlayerObject" || !playerTemplate || FindByObject(object.id)) return;
    const bool master = object.owner == client->MasterNumber();
    const bool local = object.owner == client->LocalNumber();
    // Made beside this object, at the scene's level; its spawner then puts it among this object's
    // children, the player list.
    platform::GameObject& made = platform::Instantiate(
        [&](platform::GameObject& parent) -> platform::GameObject& {
            platform::GameObject& built = playerTemplate(parent);
            if (auto* p = built.GetComponent<NetworkPlayer>()) {
                // Filled in while the object is being built, since NetworkPlayer::Awake already
                // reads the room, the id and both flags to make its rows.
                p->networkRoom = this;
                p->objectId = object.id;
                p->playerId = object.owner;
                p->isMaster = master;
                p->isLocal = local;
            }
            return built;
        },
        Object().Parent() ? *Object().Parent() : Object());
    // Must come before the list is rebuilt: the player counts as one only when it is a child of
    // this object.
    if (auto* spawner = made.GetComponent<NetworkPlayerSpawner>()) spawner->OnObjectCreated();
    OnTransformChildrenChanged();
}

void NetworkRoom::OnObjectRemoved(const platform::RoomObject& object) {
    if (NetworkPlayer* p = FindByObject(object.id)) {
        platform::GameObject::Destroy(p->Object());
        OnTransformChildrenChanged();
    }
}

// Brings the list in line with the child objects. Players who stay keep their order and new ones
// go to the end, so the list is in order of arrival on this device.
void NetworkRoom::OnTransformChildrenChanged() {
    std::vector<NetworkPlayer*> present;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        // A destroyed object can still hang among the children for a while; it must not count as
        // present.
        if (auto* p = Object().Child(i).GetComponent<NetworkPlayer>(); p && !Object().Child(i).IsDestroyed())
            present.push_back(p);
    }
    for (LobbyMatchSettings* s : {lobbyMatchSettings, startMatchSettings})
        if (s) s->CurrentPlayersCount(static_cast<int>(present.size()));
    const auto before = players.size();
    std::erase_if(players, [&](NetworkPlayer* p) {
        return std::find(present.begin(), present.end(), p) == present.end();
    });
    // Compared before the new players are added. With one gone and one come, the size would be the
    // same again and the departure would pass unnoticed.
    const bool removed = players.size() < before;
    for (NetworkPlayer* p : present)
        if (std::find(players.begin(), players.end(), p) == players.end()) players.push_back(p);
    if (!removed || !roomIsHosted) return;
    if (roomIsPlaying) {
        // Leaving a running match lowers the size, so if one of four leaves, the room becomes one
        // for three. In the lobby the size stays and the place is free for somebody else.
        maxPlayersCount = static_cast<int>(players.size());
        if (IsMaster() && maxPlayersCount >= 1) client->SetMaxPlayers(maxPlayersCount);
        for (LobbyMatchSettings* s : {lobbyMatchSettings, startMatchSettings})
            if (s) s->MaxPlayersCount(maxPlayersCount);
    }
    // The player who left may have been the last one the match was waiting for.
    MatchTryEnd();
}

void NetworkRoom::OnPlayerPropertiesChanged(const platform::RoomPlayer& player,
                                            const platform::RoomProperties& changed) {
    // Passes on the changed keys only, so the fields not named in them keep their values.
    for (NetworkPlayer* p : std::vector<NetworkPlayer*>(players))
        if (p->PlayerId() == player.number) p->UpdatePlayerProperties(&changed);
}

void NetworkRoom::OnMasterClientSwitched(const platform::RoomPlayer& newMaster) {
    // The players come first: they update the host flag and their own roles, which the steps below
    // and the rows depend on.
    for (NetworkPlayer* p : std::vector<NetworkPlayer*>(players))
        p->OnMasterClientSwitched(newMaster.number);
    NetworkPlayer* local = LocalPlayer();
    // With no local object yet, this device is treated as being in the lobby.
    const auto status = local ? local->Status() : NetworkRoomPlayerStatusType::Lobby;
    const bool started =
        status == NetworkRoomPlayerStatusType::Playing || status == NetworkRoomPlayerStatusType::Done;
    // The new master takes over a running match, so that those still waiting get their end.
    if (newMaster.number == LocalNumber() && !Participants().empty()) matchActive = true;
    // The old master's countdown went with it: nobody would start this match.
    if (!started && onCountdownLost) onCountdownLost();
    // Everyone may have finished already, even had the places: nothing else would end the match.
    MatchTryEnd();
}

void NetworkRoom::OnRpc(int objectId, const std::string& method, int sender,
                        const std::vector<platform::RoomValue>& args) {
    // A call for an object that is not in the list, such as that of a player just gone, is dropped
    // here without a log line.
    if (NetworkPlayer* p = FindByObject(objectId)) p->ReceiveRpc(method, sender, args);
}

void NetworkRoom::OnStream(int objectId, const std::vector<platform::RoomValue>& values) {
    if (NetworkPlayer* p = FindByObject(objectId)) p->ReadStream(values);
}

// ----- the master's match

int NetworkRoom::MatchDifficulty(int mode, const std::vector<int>& levels) {
    // The minimum and maximum of an empty list do not exist and the average would divide by zero.
    if (levels.empty()) return 0;
    switch (mode) {
    case 0:
        return *std::min_element(levels.begin(), levels.end());
    case 2:
        return *std::max_element(levels.begin(), levels.end());
    case 1: {
        double sum = 0;
        for (int l : levels)
            sum += l;
        // With the usual rounding mode, levels 10 and 13 average 11.5 and give 12, while 10 and 11
        // average 10.5 and give 10.
        return static_cast<int>(std::nearbyint(sum / static_cast<double>(levels.size()))); // halves to even
    }
    default:
        return 0;
    }
}

std::vector<std::uint8_t> NetworkRoom::SeedFromTicks(std::int64_t ticks) {
    // Only the low 32 bits count, read as a signed number. The product is taken in unsigned 64
    // bits, where overflow wraps in a defined way, also for negative values.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
    const std::uint64_t v = static_cast<std::uint64_t>(static_cast<std::int64_t>(low)) * 0x876543210ULL;
    std::vector<std::uint8_t> seed(8);
    for (std::size_t i = 0; i < 8; ++i)
        seed[i] = static_cast<std::uint8_t>(v >> (8 * i));
    return seed;
}

void NetworkRoom::Rank(std::vector<NetworkPlayer*>& ranking) {
    // More examples done wins, then more correct, then less time: 10 done with 8 correct in 60
    // seconds beats the same in 75, and both beat 10 with 7 correct in 30. The sort is stable, so
    // players equal in all three stay in list order.
    std::stable_sort(ranking.begin(), ranking.end(), [](const NetworkPlayer* a, const NetworkPlayer* b) {
        if (a->TotalCount() != b->TotalCount()) return a->TotalCount() > b->TotalCount();
        if (a->CorrectCount() != b->CorrectCount()) return a->CorrectCount() > b->CorrectCount();
        return a->Time() < b->Time();
    });
}

std::vector<NetworkPlayer*> NetworkRoom::Participants() const {
    std::vector<NetworkPlayer*> in;
    for (NetworkPlayer* p : players)
        if (p->TakesPart()) in.push_back(p);
    return in;
}

void NetworkRoom::BeginMatch(int startPlayers) {
    // Called with false, this also drops the rows that had been kept for players who left after
    // the last match.
    InvalidateResultsRecords(false);
    for (NetworkPlayer* p : players)
        p->ForgetResults();
    // On the master the countdown has already marked the exact starters, so the estimate below is
    // skipped. The flag is used up here and serves one match.
    if (startsSent) {
        startsSent = false;
        return;
    }
    // The starts went to the owners alone: a player counted down stands ready or already plays (a
    // device held in the background may not have started yet), and a newcomer who took a freed place
    // came after all of them.
    int marked = 0;
    for (NetworkPlayer* p : players) {
        const bool counted = p->Status() != NetworkRoomPlayerStatusType::Lobby;
        // The local player is in for certain, which is why one is taken off the count. With three
        // starters, it is joined by the first two others in list order who are not in the lobby
        // status.
        const bool in = p->IsLocal() || (counted && marked < startPlayers - 1);
        if (in && !p->IsLocal()) ++marked;
        p->TakePart(in);
    }
}

// True means that a countdown is running, whether this call started it or an earlier one did.
bool NetworkRoom::MatchStart() {
    if (!IsMaster()) return false;
    if (countdownRunning) return true; // one countdown a match
    if (matchActive || endRunning) return false;
    const auto ready = std::count_if(players.begin(), players.end(), [](const NetworkPlayer* p) {
        return p->Status() == NetworkRoomPlayerStatusType::LobbyMaster ||
               p->Status() == NetworkRoomPlayerStatusType::Ready;
    });
    // The room must be full and everybody ready: with room for four and three ready, nothing
    // starts. The master counts as ready through its LobbyMaster status.
    if (ready != maxPlayersCount) return false;
    // Ids are kept, not pointers, because players can leave and their objects vanish during the
    // countdown.
    countdownPlayerIds.clear();
    for (const NetworkPlayer* p : players) {
        if (p->Status() == NetworkRoomPlayerStatusType::LobbyMaster ||
            p->Status() == NetworkRoomPlayerStatusType::Ready)
            countdownPlayerIds.push_back(p->PlayerId());
    }
    // Set before the routine starts, so that a second request finds the countdown under way.
    countdownRunning = true;
    StartRoutine(CountdownRoutine(NETWORK_MATCH_COUNTDOWN));
    return true;
}

bool NetworkRoom::CountdownAlone() const {
    // Ids of players who left stay in countdownPlayerIds, so the count goes over the players still
    // here and not over the ids.
    return std::count_if(players.begin(), players.end(),
                         [&](const NetworkPlayer* p) { return InCountdown(p); }) < 2;
}

bool NetworkRoom::InCountdown(const NetworkPlayer* player) const {
    return std::find(countdownPlayerIds.begin(), countdownPlayerIds.end(), player->PlayerId()) !=
           countdownPlayerIds.end();
}

platform::Routine NetworkRoom::CountdownRoutine(int seconds) {
    float remaining = static_cast<float>(seconds);
    int last = seconds;
    while (remaining > 0 && !networkError) {
        co_await platform::NextFrame();
        remaining -= static_cast<float>(platform::Engine::Current().DeltaSeconds());
        // Each whole second goes out once: when 3.02 falls to 2.97 this is 2, and it is sent again
        // only when the value changes. 0 is left out, but a last frame from 0.01 to -0.01 gives
        // -1, which is sent.
        const int f = static_cast<int>(std::floor(remaining));
        if (f != 0 && f != last) {
            last = f;
            // The prizes shown are those of the players who will start: a newcomer is not counted.
            const auto count = static_cast<int>(std::count_if(
                players.begin(), players.end(), [&](const NetworkPlayer* p) { return InCountdown(p); }));
            for (NetworkPlayer* p : std::vector<NetworkPlayer*>(players)) {
                if (networkError) break;
                // Players are tested again before each call, since the loop walks a copy from
                // which some may be gone.
                if (Alive(p) && InCountdown(p)) p->CallRpcMatchCountdown(f, count);
            }
        }
        // A match is never one player's: with everybody else gone the room goes back to its lobby.
        if (CountdownAlone()) break;
    }
    // Cleared ahead of the exits below, so that after a countdown that came to nothing another can
    // be started.
    countdownRunning = false;
    if (networkError || !IsMaster()) co_return;
    if (CountdownAlone()) {
        if (onCountdownLost) onCountdownLost();
        co_return;
    }
    // The match is for those who were counted down: a newcomer who took a freed place stays in the lobby,
    // and one who took readiness back too late to be spared the countdown is started with the others.
    std::vector<NetworkPlayer*> starters;
    std::vector<int> levels;
    for (NetworkPlayer* p : players) {
        if (InCountdown(p)) {
            starters.push_back(p);
            levels.push_back(p->PlayerDifficultyLevel);
        }
    }
    // In spite of its name difficultyLevel is the mode here: it says whether the lowest, the
    // average or the highest of the starters' levels is used.
    const int difficulty = MatchDifficulty(difficultyLevel, levels);
    // Made once, outside the loop, so that every starter gets the same seed.
    const auto seed = SeedFromTicks(platform::Clock::LocalNow());
    // The room keeps its size: only a player leaving the running match lowers it.
    const int count = static_cast<int>(starters.size());
    for (NetworkPlayer* p : players) {
        // Old results must go before the match is marked active, or MatchTryEnd could rank on
        // numbers from the last match.
        p->ForgetResults();
        p->TakePart(InCountdown(p));
    }
    // Both flags are set before the first start goes out, because the master is among the starters
    // and its own start leads to BeginMatch, which reads startsSent.
    startsSent = true;
    matchActive = true;
    for (NetworkPlayer* p : starters) {
        if (networkError) break;
        if (Alive(p)) p->CallRpcMatchStart(difficulty, count, seed);
    }
}

void NetworkRoom::MatchStop() {
    // This asks the players to stop and ends nothing itself; the match closes through MatchTryEnd
    // once their results are in.
    if (!IsMaster() || networkError) return;
    for (NetworkPlayer* p : std::vector<NetworkPlayer*>(players)) {
        if (networkError) break;
        // Also one whose device has not started yet (held in the background): it stops as it starts.
        if (Alive(p) && p->TakesPart() && p->Status() != NetworkRoomPlayerStatusType::Done)
            p->CallRpcMatchStop();
    }
}

void NetworkRoom::MatchTryEnd() {
    // Called whenever something may have completed the match: a result came in, a player left or
    // the master changed. Most calls end here or in the loop below.
    if (!IsMaster() || networkError || !matchActive || endRunning) return;
    std::vector<NetworkPlayer*> ranking = Participants();
    for (NetworkPlayer* p : ranking) {
        // Done arrives before the results: rank only on this match's numbers of everyone.
        if (p->Status() != NetworkRoomPlayerStatusType::Done || !p->HasResults()) return;
    }
    // Closed before the ends go out, so that further calls find no match to end. If all who took
    // part have left, there is nobody to send an end to.
    matchActive = false;
    if (ranking.empty()) return;
    // A master that left after the places went out leaves only the ends to send: the places stand, so
    // that nobody who has booked one sees it given again.
    const bool placed =
        std::all_of(ranking.begin(), ranking.end(), [](const NetworkPlayer* p) { return p->HasPlace(); });
    if (placed) {
        std::stable_sort(ranking.begin(), ranking.end(), [](const NetworkPlayer* a, const NetworkPlayer* b) {
            return a->Place() < b->Place();
        });
    } else {
        Rank(ranking);
    }
    // Bars a new countdown until the last end has been sent.
    endRunning = true;
    StartRoutine(EndRoutine(std::move(ranking), placed));
}

platform::Routine NetworkRoom::EndRoutine(std::vector<NetworkPlayer*> ranking, bool placed) {
    // All places go out before the first end, because RpcMatchEnd books the place its player holds
    // at that moment. The sends are spread over frames, so players can leave in between.
    if (!networkError && !placed) {
        int place = 1;
        for (NetworkPlayer* p : ranking) {
            if (!Alive(p)) continue;
            // The number rises only for players still here: if the second of three has gone, the
            // third gets place 2 and no gap appears.
            p->CallRpcMatchResults(place++, p->CorrectCount(), p->TotalCount(), p->Time());
            co_await platform::NextFrame();
            if (networkError) break;
        }
    }
    if (networkError) {
        // Each way out has to clear this, otherwise MatchStart and MatchTryEnd would refuse from
        // then on.
        endRunning = false;
        co_return;
    }
    for (NetworkPlayer* p : ranking) {
        if (!Alive(p)) continue;
        p->CallRpcMatchEnd();
        co_await platform::NextFrame();
        if (networkError) break;
    }
    endRunning = false;
}

// Called with false before a match or a request, it removes the rows of all players not in the
// room. Called with true after a match, it keeps those that hold a place and sorts the list.
void NetworkRoom::InvalidateResultsRecords(bool sortRecords) {
    platform::GameObject* list =
        platform::GameObject::Find("Cameras/Canvas/Results/Players final place list");
    if (!list) list = GameObjectExtension::FindObjectInChilds(Object().Root(), "Players final place list");
    if (!list) return;
    std::vector<int> present;
    // Outside a room the list of those present stays empty, so every player row counts as one of a
    // player gone.
    if (client && client->InRoom()) {
        for (const auto& p : client->Players())
            present.push_back(p.number);
    }
    // The row of a player gone goes, unless it holds a place of the match that has just ended: that
    // stays on the results until the next match.
    std::vector<MatchPlayerInfoControl*> rows;
    // Goes from the last row to the first, so that destroying one does not shift those still to be
    // visited. Inserting at the front of rows restores the original order.
    for (std::size_t i = list->ChildCount(); i-- > 0;) {
        platform::GameObject& row = list->Child(i);
        auto* info = row.GetComponent<MatchPlayerInfoControl>();
        if (!info) continue;
        const bool gone = std::find(present.begin(), present.end(), info->PlayerId()) == present.end();
        if (gone && !(sortRecords && info->Place() > 0)) {
            platform::GameObject::Destroy(row);
        } else {
            rows.insert(rows.begin(), info);
        }
    }
    if (!sortRecords) return;
    // In place order; the rows without a place (hidden) after them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MatchPlayerInfoControl* a, const MatchPlayerInfoControl* b) {
                         // Place 0 is read as the largest int, which puts it last: places 2, 0, 1
                         // come out as 1, 2, 0.
                         const int x = a->Place() > 0 ? a->Place() : std::numeric_limits<int>::max();
                         const int y = b->Place() > 0 ? b->Place() : std::numeric_limits<int>::max();
                         return x < y;
                     });
    // Set in rising order, so that each row moves in behind those already placed.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->Object().SetSiblingIndex(static_cast<int>(i));
    // The list follows rows shown, hidden or resized by itself, not rows that change places.
    if (auto* layout = list->GetComponent<ui::StackLayout>()) layout->Arrange();
}

} // namespace zk
