/*
 * Accepts WebSocket connections and carries their messages to the rules and back, all on the
 * thread inside Run, so the connection map and the queues need no lock. A text frame goes from
 * Connection's Read to the rules' Received; what they answer returns through Impl's Send to Push,
 * which queues it, and Write, which sends one message at a time. The map and the handlers share
 * ownership of a connection: End takes it out of the map, and handlers that finish later see ended
 * and stop. The constructor binds, Run starts accepting and Shutdown ends it all.
 */
#include "server/room_server.h"

#include <utility> // before Boost 1.74

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdio>
#include <deque>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unordered_map>

#include "platform/rooms/room_protocol.h"

namespace zk::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// A double of seconds needs the explicit cast to whole clock ticks: 2.5 becomes 2500 ms, and a
// fraction of a tick is cut off.
std::chrono::steady_clock::duration Span(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

// Connections still in their handshake, beyond the player limit, before new ones are turned away.
constexpr std::size_t HandshakeSlack = 256;
// Descriptors that are not players: the listener, the event loop's own, standard streams, a log.
constexpr std::size_t DescriptorReserve = 64;
} // namespace

struct Connection;

struct RoomServer::Impl final : RoomOutbox {
    RoomServerOptions options;
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::signal_set signals{io};
    asio::steady_timer acceptRetry{io};
    std::unique_ptr<RoomRules> rules;
    std::unordered_map<ClientId, std::shared_ptr<Connection>> connections;
    // Ids are not reused, so a late call for a client that has gone finds no entry rather than a
    // newer client.
    ClientId nextId = 1;
    bool stopping = false;

    void Log(std::string_view line) {
        if (options.log) {
            options.log(line);
        } else {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            std::fflush(stderr);
        }
    }

    void Accept();
    void Shutdown();
    void Send(ClientId client, const Message& message) override;
    void Close(ClientId client, bool flushFirst) override;
};

struct Connection : std::enable_shared_from_this<Connection> {
    RoomServer::Impl& server;
    ClientId id;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    asio::steady_timer helloTimer;
    // While writing is set, the front is the message going out; it still counts in queuedBytes.
    std::deque<Message> queue;
    std::size_t queuedBytes = 0;
    bool open = false; // the WebSocket handshake is done
    bool writing = false;
    bool closing = false; // close once the queue is empty
    bool ended = false;
    bool overflowed = false;

    Connection(RoomServer::Impl& server, ClientId id, tcp::socket socket)
        : server(server), id(id), ws(std::move(socket)), helloTimer(server.io) {}

    void Start() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ignored);
        // Covers the WebSocket handshake and the hello together. A hello does not cancel it: at
        // expiry the rules close the client only if it has not greeted.
        helloTimer.expires_after(Span(server.options.handshakeSeconds));
        helloTimer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error && !self->ended) self->server.rules->DropIfNotGreeted(self->id, "no hello in time");
        });
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = Span(server.options.handshakeSeconds);
        timeouts.idle_timeout = Span(server.options.idleSeconds);
        timeouts.keep_alive_pings = true;
        ws.set_option(timeouts);
        ws.read_message_max(platform::RoomLimit::MessageBytes);
        ws.async_accept([self = shared_from_this()](beast::error_code error) {
            if (self->ended) return;
            if (error) return self->Lost(error);
            // Messages pushed during the handshake have only been queued, since Write returns
            // until open is set; the Write below starts them.
            self->open = true;
            self->ws.text(true);
            self->Read();
            self->Write();
        });
    }

    void Read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (self->ended) return;
            if (error) return self->Lost(error);
            // Every message is a text frame; a binary one is not this protocol, like any other.
            if (!self->ws.got_text()) {
                self->server.rules->Drop(self->id, "binary frame");
                return;
            }
            const std::string text = beast::buffers_to_string(self->buffer.data());
            // async_read appends to the buffer, so an unconsumed message would run into the next
            // one.
            self->buffer.consume(self->buffer.size());
            self->server.rules->Received(self->id, text);
            if (!self->ended) self->Read();
        });
    }

    void Push(const Message& message) {
        if (ended || overflowed) return;
        // With the default limits a message is refused when 512 are already queued, or when it
        // would bring the total above 262144 bytes.
        if (queue.size() >= server.options.maxQueuedMessages ||
            queuedBytes + message->size() > server.options.maxQueuedBytes) {
            // Not from inside the rules that are sending: the drop runs as its own step.
            overflowed = true;
            asio::post(server.io, [self = shared_from_this()] {
                if (!self->ended) self->server.rules->Drop(self->id, "not reading");
            });
            return;
        }
        queue.push_back(message);
        queuedBytes += message->size();
        Write();
    }

    void Write() {
        // A WebSocket stream takes one write at a time, so a call during a write returns and the
        // handler goes on with the queue.
        if (!open || writing || ended) return;
        if (queue.empty()) {
            // Reached when the last message is out: this is how a flushing Close finishes.
            if (closing) End();
            return;
        }
        writing = true;
        ws.async_write(asio::buffer(*queue.front()),
                       [self = shared_from_this()](beast::error_code error, std::size_t) {
                           self->writing = false;
                           if (self->ended) return;
                           if (error) return self->Lost(error);
                           self->queuedBytes -= self->queue.front()->size();
                           self->queue.pop_front();
                           self->Write();
                       });
    }

    // The peer went, broke the connection, fell silent or sent too much at once.
    void Lost(const beast::error_code& error) {
        if (error == beast::error::timeout) {
            server.rules->Drop(id, "silent");
        } else if (error == websocket::error::message_too_big) {
            server.rules->Drop(id, "message too long");
        } else {
            server.rules->Disconnected(id);
        }
        End();
    }

    void End() {
        if (ended) return;
        // Erasing the map entry may release the last other reference, so this one keeps the object
        // alive to the end of the function.
        auto self = shared_from_this();
        ended = true;
        helloTimer.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws).socket().close(ignored);
        queue.clear();
        server.connections.erase(id);
    }
};

void RoomServer::Impl::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (stopping) return;
        if (error) {
            // Out of descriptors, as a rule: try again shortly rather than spin.
            acceptRetry.expires_after(std::chrono::milliseconds(100));
            acceptRetry.async_wait([this](beast::error_code waitError) {
                if (!waitError && !stopping) Accept();
            });
            return;
        }
        // Counts every connection, greeted or not: with 20000 players, up to 20256. The slack lets
        // a client past the player limit get in far enough for the rules to refuse it.
        if (connections.size() >= static_cast<std::size_t>(options.limits.maxPlayers) + HandshakeSlack) {
            beast::error_code ignored;
            socket.close(ignored);
        } else {
            const ClientId id = nextId++;
            auto connection = std::make_shared<Connection>(*this, id, std::move(socket));
            // Entered in the map before the rules hear of the id, because their sends and closes
            // look it up here.
            connections.emplace(id, connection);
            rules->Connected(id);
            connection->Start();
        }
        Accept();
    });
}

void RoomServer::Impl::Send(ClientId client, const Message& message) {
    if (const auto it = connections.find(client); it != connections.end()) it->second->Push(message);
}

void RoomServer::Impl::Close(ClientId client, bool flushFirst) {
    const auto it = connections.find(client);
    if (it == connections.end()) return;
    // A copy, because End erases the entry that the iterator points to.
    auto connection = it->second;
    if (flushFirst && connection->open) {
        connection->closing = true;
        connection->Write();
    } else {
        connection->End();
    }
}

void RoomServer::Impl::Shutdown() {
    if (stopping) return;
    stopping = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    signals.cancel(ignored);
    acceptRetry.cancel();
    // Walks a copy, since each End erases from connections. The rules are not told of these
    // departures.
    auto all = connections;
    for (auto& [id, connection] : all)
        connection->End();
    io.stop();
}

RoomServer::RoomServer(RoomServerOptions options) : impl(std::make_shared<Impl>()) {
    impl->options = std::move(options);
    // Each player is a descriptor: past the process's limit a connection could not even be taken in to
    // be refused, so the server takes no more players than its descriptors hold, and says so.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
        const auto room = static_cast<long long>(files.rlim_cur) - static_cast<long long>(DescriptorReserve) -
                          static_cast<long long>(HandshakeSlack);
        auto& maxPlayers = impl->options.limits.maxPlayers;
        // A limit of 1024 leaves 1024 - 64 - 256 = 704 players; a limit of 300 gives -20, raised
        // to 1.
        if (room < maxPlayers) {
            maxPlayers = static_cast<int>(std::max(1LL, room));
            impl->Log(fmt::format("takes {} players at most: the process may open {} descriptors", maxPlayers,
                                  static_cast<long long>(files.rlim_cur)));
        }
    }
    // Comes after the lowering, as the limits are handed over here. The log holds a plain pointer:
    // Impl owns the rules, and a shared one would keep Impl alive for ever.
    impl->rules = std::make_unique<RoomRules>(*impl, impl->options.limits,
                                              [i = impl.get()](std::string_view line) { i->Log(line); });
    // From here on errors throw boost::system::system_error, which is the std::runtime_error the
    // header promises.
    const tcp::endpoint endpoint(asio::ip::make_address(impl->options.address), impl->options.port);
    impl->acceptor.open(endpoint.protocol());
    impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl->acceptor.bind(endpoint);
    impl->acceptor.listen(asio::socket_base::max_listen_connections);
}

RoomServer::~RoomServer() = default;

// Asks the socket, so a port of 0 in the options gives the one the system chose.
std::uint16_t RoomServer::Port() const { return impl->acceptor.local_endpoint().port(); }

int RoomServer::MaxPlayers() const { return impl->options.limits.maxPlayers; }

void RoomServer::Run(bool handleSignals) {
    if (handleSignals) {
        impl->signals.add(SIGTERM);
        impl->signals.add(SIGINT);
        impl->signals.async_wait([i = impl.get()](beast::error_code error, int) {
            if (!error) i->Shutdown();
        });
    }
    impl->Accept();
    impl->io.run();
}

void RoomServer::Stop() {
    // Shutdown touches what the serving thread uses, so it is queued there; a Stop before Run
    // takes effect once Run begins.
    asio::post(impl->io, [i = impl.get()] { i->Shutdown(); });
}

} // namespace zk::server
