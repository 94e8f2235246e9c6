#pragma once
// A room server on a free loopback port, served on its own thread, and clients for it: the game's
// own client, and a bare WebSocket that sends whatever a test writes.
#include <utility> // before Boost 1.74

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/rooms/room_client.h"
#include "rooms/room_recorder.h"
#include "server/room_server.h"

namespace zk::testing {

class ServerFixture : public ::testing::Test {
protected:
    void StartServer(server::RoomServerLimits limits = {}, double idleSeconds = 1.0) {
        server::RoomServerOptions options;
        options.port = 0;
        options.limits = limits;
        options.handshakeSeconds = 0.5;
        options.idleSeconds = idleSeconds;
        options.maxQueuedMessages = 64;
        options.log = [this](std::string_view line) {
            std::lock_guard lock(logMutex);
            logLines.emplace_back(line);
        };
        server = std::make_unique<server::RoomServer>(options);
        thread = std::thread([this] { server->Run(); });
    }
    void SetUp() override { StartServer(); }
    void TearDown() override { StopServer(); }
    void StopServer() {
        if (!server) return;
        server->Stop();
        thread.join();
        server.reset();
    }

    std::uint16_t Port() const { return server->Port(); }

    struct Player {
        std::unique_ptr<platform::RoomClient> client;
        std::unique_ptr<RoomRecorder> record;
        platform::RoomClient* operator->() const { return client.get(); }
    };
    // A client welcomed by the server, in the lobby.
    Player Connect(const std::string& version = "0.1") {
        Player p;
        p.client = std::make_unique<platform::RoomClient>("127.0.0.1", Port());
        p.record = std::make_unique<RoomRecorder>(*p.client);
        EXPECT_TRUE(p.client->Connect(version));
        EXPECT_TRUE(PollUntil({p.client.get()}, [&] { return p.client->IsConnected(); }));
        return p;
    }
    // A client in the named room, as creator (max > 0) or joiner.
    Player Enter(const std::string& room, int max = 0, const platform::RoomProperties& props = {}) {
        Player p = Connect();
        EXPECT_TRUE(max > 0 ? p->CreateRoom(room, max, props) : p->JoinRoom(room));
        EXPECT_TRUE(PollUntil({p.client.get()}, [&] { return p->InRoom(); }));
        return p;
    }

    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    std::unique_ptr<server::RoomServer> server;
    std::thread thread;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

// A WebSocket that writes raw text, for messages the game's client would never send.
class RawSocket {
public:
    explicit RawSocket(std::uint16_t port) : ws(io) {
        boost::asio::ip::tcp::resolver resolver(io);
        boost::asio::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        ws.handshake("127.0.0.1", "/");
        ws.text(true);
    }
    // False when the server has closed the connection.
    bool Write(const std::string& text) {
        boost::beast::error_code error;
        ws.write(boost::asio::buffer(text), error);
        return !error;
    }
    // The next message; "<closed>" when the server ended the connection, "<timeout>" when nothing came.
    std::string Read(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        boost::beast::flat_buffer buffer;
        boost::beast::error_code error;
        bool done = false;
        ws.async_read(buffer, [&](boost::beast::error_code e, std::size_t) {
            error = e;
            done = true;
        });
        io.restart();
        io.run_for(limit);
        if (!done) {
            ws.next_layer().close(error); // the stream is of no further use after a read that did not finish
            io.restart();
            io.run();
            return "<timeout>";
        }
        return error ? "<closed>" : boost::beast::buffers_to_string(buffer.data());
    }
    // Reads until the server closes the connection; false when it stays open.
    bool ClosedByServer() {
        for (int i = 0; i < 100; ++i) {
            const std::string message = Read();
            if (message == "<closed>") return true;
            if (message == "<timeout>") return false;
        }
        return false;
    }

    boost::asio::io_context io;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> ws;
};

} // namespace zk::testing
