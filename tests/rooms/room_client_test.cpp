// The room client against the built zelkorant-rooms, run as its own process on a free loopback port.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rooms/room_recorder.h"

// Drives real room clients against a server process and checks which callbacks they get, and in
// which order, when the server dies, freezes, stops on request or was never there. A test starts a
// ServerProcess, whose constructor returns once the port is known, and makes Devices for that
// port; EnterBoth brings two of them into one room. The test then signals the process or calls a
// client, and polls until the recorded events show the outcome.
extern char** environ;

namespace zk::testing {
namespace {

using platform::RoomClient;
using platform::RoomTarget;

// ZK_BIN_DIR, or else the folder of this test program, where the build puts every program.
std::string BinDir() {
    if (const char* bin = std::getenv("ZK_BIN_DIR"); bin != nullptr && *bin != '\0') return bin;
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

// zelkorant-rooms --listen 127.0.0.1:0, with the port it reports on its first line.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> extra = {}) {
        const std::string path = BinDir() + "/zelkorant-rooms";
        std::vector<std::string> args = {path, "--listen", "127.0.0.1:0"};
        args.insert(args.end(), extra.begin(), extra.end());
        // posix_spawn wants char pointers ended by a null. They point into the strings of args, so
        // args must be complete before this and stay unchanged until the spawn.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        EXPECT_EQ(posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ), 0) << path;
        posix_spawn_file_actions_destroy(&actions);
        // Only the child may hold the write end now; with a copy open here, fgets would wait for
        // ever if the server died before printing a line.
        close(out[1]);
        stdoutFile = fdopen(out[0], "r");
        char line[256] = {};
        if (stdoutFile != nullptr && std::fgets(line, sizeof line, stdoutFile) != nullptr) firstLine = line;
        unsigned value = 0;
        if (std::sscanf(firstLine.c_str(), "listening on 127.0.0.1:%u", &value) == 1)
            port = static_cast<std::uint16_t>(value);
    }
    ~ServerProcess() {
        // Wait sets pid to 0, so a process already reaped is not signalled again; kill with pid 0
        // would hit the test's own process group.
        if (pid > 0) {
            kill(pid, SIGCONT);
            kill(pid, SIGKILL);
            Wait();
        }
        if (stdoutFile != nullptr) std::fclose(stdoutFile);
    }
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = 0;
        return status;
    }

    pid_t pid = 0;
    std::uint16_t port = 0;
    std::string firstLine;
    // Kept open as long as the object lives: with the read end closed, a later write by the server
    // to its stdout would raise SIGPIPE.
    FILE* stdoutFile = nullptr;
};

// Member order matters: record registers itself with client when built and unregisters when
// destroyed, so client has to be built first and destroyed last.
struct Device {
    explicit Device(std::uint16_t port) : client("127.0.0.1", port), record(client) {}
    RoomClient client;
    RoomRecorder record;
};

// Two devices in one room, each with its player object.
void EnterBoth(Device& a, Device& b) {
    ASSERT_TRUE(a.client.Connect("0.1") && b.client.Connect("0.1"));
    ASSERT_TRUE(
        PollUntil({&a.client, &b.client}, [&] { return a.client.IsConnected() && b.client.IsConnected(); }));
    // The room must exist before b can join it, so a is polled until it is inside. That also makes
    // a player 1, the number b later reports in "gone 1".
    ASSERT_TRUE(a.client.CreateRoom("54321", 2));
    ASSERT_TRUE(PollUntil({&a.client}, [&] { return a.client.InRoom(); }));
    ASSERT_TRUE(b.client.JoinRoom("54321"));
    ASSERT_TRUE(PollUntil({&b.client}, [&] { return b.client.InRoom(); }));
    a.client.Instantiate("RoomPlayerObject");
    b.client.Instantiate("RoomPlayerObject");
    ASSERT_TRUE(PollUntil({&a.client, &b.client},
                          [&] { return a.client.Objects().size() == 2 && b.client.Objects().size() == 2; }));
}

TEST(RoomClientTest, ServerKilledIsAConnectionFailureThatEmptiesTheRoom) {
    ServerProcess server;
    ASSERT_NE(server.port, 0) << server.firstLine;
    Device a(server.port), b(server.port);
    EnterBoth(a, b);
    a.record.events.clear();
    kill(server.pid, SIGKILL);
    ASSERT_TRUE(
        PollUntil({&a.client}, [&] { return !a.record.events.empty() && a.record.events.back() == "left"; }));
    // The failure comes first, so that nothing that reacts to the removals mistakes them for departures.
    ASSERT_EQ(a.record.events.size(), 4u);
    EXPECT_EQ(a.record.events[0], "fail 2");
    EXPECT_EQ(a.record.Matching("removed").size(), 2u);
    EXPECT_FALSE(a.client.IsConnected() || a.client.InRoom());
    EXPECT_TRUE(a.client.Objects().empty() && a.client.Players().empty());
    EXPECT_FALSE(a.client.Rpc(1001, "RpcMatchStop", RoomTarget::All));
}

TEST(RoomClientTest, SilentServerIsFoundWithinFifteenSeconds) {
    ServerProcess server;
    ASSERT_NE(server.port, 0) << server.firstLine;
    Device a(server.port), b(server.port);
    EnterBoth(a, b);
    kill(server.pid, SIGSTOP); // still connected, answering nothing
    const auto start = std::chrono::steady_clock::now();
    // The kernel keeps a stopped process's sockets open, so no close arrives and the client must
    // notice the silence itself. The limit is above the 15 seconds under test, so a slightly late
    // report fails on the time check below instead of here.
    ASSERT_TRUE(PollUntil(
        {&a.client}, [&] { return a.record.Has("fail 2"); }, std::chrono::seconds(16)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST(RoomClientTest, NoServerIsACannotConnectFailure) {
    std::uint16_t freePort = 0;
    {
        ServerProcess server; // a port that was free a moment ago, and is closed again
        freePort = server.port;
    }
    ASSERT_NE(freePort, 0);
    Device a(freePort);
    ASSERT_TRUE(a.client.Connect("0.1"));
    EXPECT_FALSE(a.client.Connect("0.1")); // one attempt at a time
    ASSERT_TRUE(PollUntil({&a.client}, [&] { return !a.record.events.empty(); }));
    EXPECT_EQ(a.record.events, std::vector<std::string>{"fail 1"});
}

TEST(RoomClientTest, DisconnectIsReportedOnceAndOnlyAsDisconnected) {
    ServerProcess server;
    Device a(server.port), b(server.port);
    EnterBoth(a, b);
    a.record.events.clear();
    a.client.Disconnect();
    EXPECT_FALSE(a.client.InRoom());
    ASSERT_TRUE(PollUntil({&a.client, &b.client}, [&] { return b.client.Players().size() == 1; }));
    // There is no "removed" or "left" here, unlike after a killed server. Device a was polled too
    // while b caught up, so a second report in that time would show.
    EXPECT_EQ(a.record.events, std::vector<std::string>{"disconnected"});
    // The other device sees an ordinary departure, and may connect again.
    EXPECT_TRUE(b.record.Has("gone 1"));
    EXPECT_TRUE(a.client.Connect("0.1"));
    ASSERT_TRUE(PollUntil({&a.client}, [&] { return a.client.IsConnected(); }));
}

TEST(RoomClientTest, TermStopsTheServerCleanly) {
    ServerProcess server;
    ASSERT_NE(server.port, 0) << server.firstLine;
    Device a(server.port), b(server.port);
    EnterBoth(a, b);
    kill(server.pid, SIGTERM);
    const int status = server.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(
        PollUntil({&a.client, &b.client}, [&] { return a.record.Has("fail 2") && b.record.Has("fail 2"); }));
}

TEST(RoomClientTest, ServerAddressFromText) {
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        std::uint16_t port;
    };
    // A port runs from 1 to 65535 with nothing after its digits, the host may not be empty, and an
    // IPv6 host needs brackets, which are dropped from the result.
    const std::vector<Case> cases = {
        {"127.0.0.1:47110", true, "127.0.0.1", 47110},
        {"rooms.example:1", true, "rooms.example", 1},
        {"[::1]:8080", true, "::1", 8080},
        {"::1:8080", false, "", 0},
        {"127.0.0.1", false, "", 0},
        {":47110", false, "", 0},
        {"127.0.0.1:0", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:47a", false, "", 0},
        {"127.0.0.1:", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = platform::ParseRoomServerAddress(c.text);
        ASSERT_EQ(address.has_value(), c.valid);
        EXPECT_EQ(RoomClient::FromAddress(c.text) != nullptr, c.valid);
        if (c.valid) {
            EXPECT_EQ(address->host, c.host);
            EXPECT_EQ(address->port, c.port);
        }
    }
}

TEST(RoomClientTest, ListenerRemovedDuringACallbackHearsNoMore) {
    ServerProcess server;
    Device a(server.port);
    struct Leaver : platform::RoomListener {
        RoomClient* client = nullptr;
        int heard = 0;
        void OnConnected() override {
            ++heard;
            client->RemoveListener(this);
        }
        void OnJoinedLobby() override { ++heard; }
    } leaver;
    leaver.client = &a.client;
    a.client.AddListener(&leaver);
    a.client.Connect("0.1");
    // The recorder stays registered, so its "lobby" proves that this callback went out after the
    // one in which leaver removed itself.
    ASSERT_TRUE(PollUntil({&a.client}, [&] { return a.record.Has("lobby"); }));
    EXPECT_EQ(leaver.heard, 1);
}

} // namespace
} // namespace zk::testing
