/*
 * Runs one WebSocket client on an io_context that a single thread drives. The constructor posts
 * the chain of resolve, TCP connect and handshake, and Send and the destructor post their work to
 * the same context, so while that thread runs the socket state belongs to it and needs no lock.
 * The event list is what both threads touch: handlers push to it and Take empties it, under the
 * mutex. The first failure ends the link for good, since nothing here connects again.
 */
#include "platform/rooms/room_link.h"

#include <utility> // before Boost 1.74

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/rooms/room_protocol.h"

namespace zk::platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// What the server may send in one message: a room's snapshot can exceed a client's own limit.
constexpr std::size_t ServerMessageBytes = 1 << 20;
// Messages waiting to go out; more means the server has stopped reading.
constexpr std::size_t OutgoingMessages = 4096;

std::chrono::steady_clock::duration Span(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}
} // namespace

struct RoomLink::Impl {
    asio::io_context io;
    tcp::resolver resolver{io};
    websocket::stream<beast::tcp_stream> ws{io};
    beast::flat_buffer buffer;
    std::string host;
    std::uint16_t port = 0;
    std::thread thread;

    // Socket thread only.
    std::deque<std::string> outgoing;
    bool open = false;
    bool writing = false;
    bool finished = false;

    std::mutex mutex;
    std::vector<Event> arrived;

    void Push(Event event) {
        std::lock_guard lock(mutex);
        arrived.push_back(std::move(event));
    }

    // Ends the link once, whichever operation fails first. Closing the socket makes the operations
    // still pending complete with an error; their handlers come back here and stop at the finished
    // flag, so one Failed event is pushed.
    void Fail(int cause) {
        if (finished) return;
        finished = true;
        Push({Event::Kind::Failed, {}, cause});
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    void Start() {
        // Set once, before the lookup, and not renewed: lookup, TCP connect and handshake draw on
        // the same HandshakeSeconds. When it runs out, the pending stream operation completes with
        // an error and ends in Fail.
        beast::get_lowest_layer(ws).expires_after(Span(HandshakeSeconds));
        resolver.async_resolve(
            host, std::to_string(port),
            [self = this](beast::error_code error, const tcp::resolver::results_type& found) {
                if (error) return self->Fail(RoomCode::CannotConnect);
                self->OnResolved(found);
            });
    }

    void OnResolved(const tcp::resolver::results_type& found) {
        beast::get_lowest_layer(ws).async_connect(
            found, [self = this](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->Fail(RoomCode::CannotConnect);
                beast::error_code ignored;
                // Turns off Nagle's algorithm, so small messages are not held back to be merged. A
                // failure here would cost latency, not the connection, so the error is dropped.
                beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true), ignored);
                self->ws.read_message_max(ServerMessageBytes);
                self->ws.async_handshake(self->host + ":" + std::to_string(self->port), "/",
                                         [self](beast::error_code error) {
                                             if (error) return self->Fail(RoomCode::CannotConnect);
                                             self->OnOpen();
                                         });
            });
    }

    void OnOpen() {
        // The connect deadline must go before the WebSocket timeouts take over; left in place it
        // would cut the open connection a few seconds later.
        beast::get_lowest_layer(ws).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = Span(HandshakeSeconds);
        timeouts.idle_timeout = Span(IdleSeconds);
        timeouts.keep_alive_pings = true;
        ws.set_option(timeouts);
        ws.text(true);
        // Must precede Write, which does nothing until open is set. That call sends what was
        // queued while connecting.
        open = true;
        Push({Event::Kind::Opened, {}, 0});
        Read();
        Write();
    }

    void Read() {
        // One read is pending at a time, and its handler starts the next. The buffer is emptied
        // after the copy, or the next event would begin with this message's text.
        ws.async_read(buffer, [self = this](beast::error_code error, std::size_t) {
            if (error) return self->Fail(RoomCode::ConnectionLost);
            self->Push({Event::Kind::Text, beast::buffers_to_string(self->buffer.data()), 0});
            self->buffer.consume(self->buffer.size());
            self->Read();
        });
    }

    void Enqueue(std::string text) {
        if (finished) return;
        // Counts the message being written too, and applies before the connection opens: with 4096
        // queued, the next one ends the link.
        if (outgoing.size() >= OutgoingMessages) return Fail(RoomCode::ConnectionLost);
        outgoing.push_back(std::move(text));
        Write();
    }

    // Beast allows one write at a time, so writing bars a second and the completion handler starts
    // the next. The text stays at the front until its write completes because the buffer only
    // refers to it; push_back on a deque leaves that reference valid.
    void Write() {
        if (!open || writing || finished || outgoing.empty()) return;
        writing = true;
        ws.async_write(asio::buffer(outgoing.front()), [self = this](beast::error_code error, std::size_t) {
            self->writing = false;
            if (error) return self->Fail(RoomCode::ConnectionLost);
            self->outgoing.pop_front();
            self->Write();
        });
    }
};

RoomLink::RoomLink(std::string host, std::uint16_t port) : impl(std::make_unique<Impl>()) {
    impl->host = std::move(host);
    impl->port = port;
    // Posted before the thread starts, because run() returns at once when it finds no work.
    asio::post(impl->io, [i = impl.get()] { i->Start(); });
    impl->thread = std::thread([i = impl.get()] { i->io.run(); });
}

RoomLink::~RoomLink() {
    // Handlers still pending are destroyed with the io_context, never run: they may point at impl freely.
    asio::post(impl->io, [i = impl.get()] {
        // After a failure run() may have returned for lack of work already; this block then does
        // not run, and join returns without waiting for it.
        i->finished = true;
        beast::error_code ignored;
        i->resolver.cancel();
        beast::get_lowest_layer(i->ws).socket().close(ignored);
        i->io.stop();
    });
    impl->thread.join();
}

void RoomLink::Send(std::string text) {
    asio::post(impl->io, [i = impl.get(), text = std::move(text)]() mutable { i->Enqueue(std::move(text)); });
}

std::vector<RoomLink::Event> RoomLink::Take() {
    std::lock_guard lock(impl->mutex);
    // Swaps the list out under the lock, so the caller goes through the events without holding up
    // the socket thread.
    return std::exchange(impl->arrived, {});
}

} // namespace zk::platform
