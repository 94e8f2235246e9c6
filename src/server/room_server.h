#pragma once
// The room server's sockets: WebSocket over TCP on one thread, each message handed to RoomRules.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/room_rules.h"

namespace zk::server {

struct RoomServerOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 47110; // 0 takes a free port
    RoomServerLimits limits;
    std::size_t maxQueuedMessages = 512; // per client; past it the client counts as not reading
    std::size_t maxQueuedBytes = std::size_t{256} * 1024; // the same, in bytes
    double handshakeSeconds = 5.0;                        // from the TCP connection to the hello
    double idleSeconds = 10.0;                 // silence after which a peer is gone; pinged halfway
    std::function<void(std::string_view)> log; // one line an event; standard error when empty
};

class RoomServer {
public:
    // Binds at once; throws std::runtime_error when the address cannot be taken.
    explicit RoomServer(RoomServerOptions options);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    std::uint16_t Port() const;
    // The players it takes: the limits' maxPlayers, or fewer when the process's descriptors hold fewer.
    int MaxPlayers() const;
    // Serves on the calling thread until Stop(), or SIGTERM or SIGINT when handleSignals.
    void Run(bool handleSignals = false);
    // From any thread: closes every connection and makes Run return.
    void Stop();

private:
    friend struct Connection;
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace zk::server
