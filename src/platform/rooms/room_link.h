#pragma once
// One WebSocket connection to a room server, run on its own thread. What arrives is queued until the
// main thread takes it; nothing here calls back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk::platform {

class RoomLink {
public:
    struct Event {
        enum class Kind { Opened, Text, Failed };
        Kind kind = Kind::Text;
        std::string text;
        int cause = 0; // a RoomCode, for Failed
    };

    // Starts connecting at once.
    RoomLink(std::string host, std::uint16_t port);
    // Closes the socket and joins the thread; queued messages are dropped.
    ~RoomLink();
    RoomLink(const RoomLink&) = delete;
    RoomLink& operator=(const RoomLink&) = delete;

    // Queued for sending in order; sent once the connection is open.
    void Send(std::string text);
    // What has arrived since the last call, in order. After a Failed event nothing more arrives.
    std::vector<Event> Take();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace zk::platform
