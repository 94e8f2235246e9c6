/*
 * Lets a test follow room clients step by step. A RoomRecorder registers with one client and
 * appends its callbacks to events as text, while PollUntil keeps calling Poll on the clients it is
 * given and asks after each round whether the test's condition holds. Conditions can read events
 * directly, and a test may clear the list to look only at what follows.
 */
#pragma once
// Writes down every callback of a room client as one line of text, so that a test can compare
// what happened, and in which order, against a list.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/rooms/room_client.h"

namespace zk::testing {

class RoomRecorder : public platform::RoomListener {
public:
    // Recording starts here and ends in the destructor, which still uses the reference, so the
    // client must outlive the recorder.
    explicit RoomRecorder(platform::RoomClient& client) : client(client) { client.AddListener(this); }
    ~RoomRecorder() override { client.RemoveListener(this); }

    platform::RoomClient& client;
    std::vector<std::string> events;

    // Compares whole lines: looking for "gone 1" does not find "gone 12".
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // The events that start with prefix, in order.
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> found;
        // rfind from position 0 can match only at the start, so "props" finds "props 2 ..." but
        // not "room props ...". An empty prefix matches every line.
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) found.push_back(e);
        return found;
    }

    void OnConnected() override { events.push_back("connected"); }
    void OnJoinedLobby() override { events.push_back("lobby"); }
    void OnDisconnected() override { events.push_back("disconnected"); }
    void OnConnectionFail(int cause) override { events.push_back("fail " + std::to_string(cause)); }
    void OnTooManyUsers() override { events.push_back("too many users"); }
    void OnCreatedRoom() override { events.push_back("created"); }
    // The message text is left out, so expectations depend on the code alone.
    void OnCreateRoomFailed(int code, const std::string&) override {
        events.push_back("create failed " + std::to_string(code));
    }
    void OnJoinedRoom() override { events.push_back("joined"); }
    void OnJoinRoomFailed(int code, const std::string&) override {
        events.push_back("join failed " + std::to_string(code));
    }
    void OnLeftRoom() override { events.push_back("left"); }
    void OnPlayerEntered(const platform::RoomPlayer& p) override {
        events.push_back("entered " + std::to_string(p.number));
    }
    void OnPlayerLeft(const platform::RoomPlayer& p) override {
        events.push_back("gone " + std::to_string(p.number));
    }
    void OnMasterClientSwitched(const platform::RoomPlayer& p) override {
        events.push_back("master " + std::to_string(p.number));
    }
    void OnMaxPlayersChanged(int max) override { events.push_back("max " + std::to_string(max)); }
    void OnRoomPropertiesChanged(const platform::RoomProperties& changed) override {
        events.push_back("room props " + changed.dump());
    }
    void OnPlayerPropertiesChanged(const platform::RoomPlayer& p,
                                   const platform::RoomProperties& changed) override {
        events.push_back("props " + std::to_string(p.number) + " " + changed.dump());
    }
    void OnObjectCreated(const platform::RoomObject& o) override {
        events.push_back("object " + std::to_string(o.id) + " " + o.resource);
    }
    void OnObjectRemoved(const platform::RoomObject& o) override {
        events.push_back("removed " + std::to_string(o.id));
    }
    void OnRpc(int id, const std::string& method, int sender,
               const std::vector<platform::RoomValue>& args) override {
        // Wrapping the list in a RoomValue dumps all arguments as one value. A line starts like
        // "rpc 1001 RpcMatchStop from 1".
        events.push_back("rpc " + std::to_string(id) + " " + method + " from " + std::to_string(sender) +
                         " " + platform::RoomValue(args).dump());
    }
    void OnStream(int id, const std::vector<platform::RoomValue>& values) override {
        events.push_back("stream " + std::to_string(id) + " " + platform::RoomValue(values).dump());
    }
};

// Polls the clients, as frames would, until done() holds or the time is up; false when it is up.
inline bool PollUntil(const std::vector<platform::RoomClient*>& clients, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // steady_clock does not follow changes to the system time, so limit is a true duration.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Each listed client gets its turn before done() is asked; one left out of the list is not
        // polled here at all.
        for (auto* c : clients)
            c->Poll();
        if (done()) return true;
        // The pause leaves the server process time to answer; a limit of 5 seconds allows about
        // 2500 rounds at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace zk::testing
