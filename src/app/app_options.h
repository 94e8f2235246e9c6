#pragma once
// The game's command line and where its resources are.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

struct WindowSize {
    int width = 540;  // pixels
    int height = 960; // pixels
};

struct ServerAddress {
    std::string host;
    int port = 0;
};

struct AppOptions {
    std::filesystem::path dataFolder; // empty: the desktop's data folder
    std::optional<ServerAddress> server;
    WindowSize size;
};

// "WxH", each 64 to 16384 pixels.
std::optional<WindowSize> ParseWindowSize(std::string_view text);
// "HOST:PORT", port 1 to 65535; the host may be a bracketed IPv6 address.
std::optional<ServerAddress> ParseServerAddress(std::string_view text);

struct CommandLine {
    std::optional<AppOptions> run; // set when the game should start
    int exitCode = 0;              // otherwise: the exit code and what to print
    std::string output;            // on standard output for --help and --version, else an error line
};
CommandLine ParseGameCommandLine(int argc, const char* const* argv);

// ZK_SHARE_DIR when set, else <folder of the running program>/../share/zelkorant.
std::filesystem::path FindShareFolder();
// An error line when the folder lacks what the game cannot start without; empty when it is usable.
std::string CheckShareFolder(const std::filesystem::path& shareFolder);

} // namespace zk
