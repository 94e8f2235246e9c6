// zelkorant-rooms: the room server that matches meet on.
#include <cstdio>
#include <string>
#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "platform/rooms/room_protocol.h"
#include "server/room_server.h"

int main(int argc, char** argv) {
    CLI::App app{"Room server for Zelkorant matches"};
    std::string listen = "127.0.0.1:" + std::to_string(zk::platform::DefaultRoomPort);
    zk::server::RoomServerOptions options;
    app.add_option("--listen", listen, "Address and port to listen on (port 0 takes a free one)")
        ->capture_default_str();
    app.add_option("--max-players", options.limits.maxPlayers, "Players connected at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--max-rooms", options.limits.maxRooms, "Rooms open at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // On a bad option, and on --help, the macro prints its text and returns from main with CLI11's
    // exit code.
    CLI11_PARSE(app, argc, argv);

    // Port 0 is a port here too ("take a free one"), which the shared parser refuses.
    const auto colon = listen.rfind(':');
    const bool zeroPort = colon != std::string::npos && listen.substr(colon + 1) == "0";
    const auto address =
        zk::platform::ParseRoomServerAddress(zeroPort ? listen.substr(0, colon) + ":1" : listen);
    if (!address) {
        std::fprintf(stderr, "--listen wants HOST:PORT, not %s\n", listen.c_str());
        return 2;
    }
    // As many descriptors as the system lets this process open: one a player.
    rlimit files{};
    // Raises the soft limit to the hard one, which needs no privileges. If either call fails, the
    // server goes on with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    options.address = address->host;
    options.port = zeroPort ? 0 : address->port;
    try {
        zk::server::RoomServer server(options);
        // The port is asked of the server, because with port 0 it is known only once the server
        // exists. The flush matters when stdout is a pipe or file: it is then block buffered, and
        // a waiting script would not see the line.
        std::printf("listening on %s:%u\n", options.address.c_str(), static_cast<unsigned>(server.Port()));
        std::fflush(stdout);
        server.Run(true);
        std::fprintf(stderr, "stopped\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot listen on %s: %s\n", listen.c_str(), error.what());
        return 1;
    }
    return 0;
}
