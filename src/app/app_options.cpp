#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

#ifndef ZK_VERSION
#define ZK_VERSION "0.0.0"
#endif

namespace zk {
namespace {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseInt(text.substr(0, x));
    const auto height = ParseInt(text.substr(x + 1));
    const auto inRange = [](int v) { return v >= 64 && v <= 16384; };
    if (!width || !height || !inRange(*width) || !inRange(*height)) return std::nullopt;
    return WindowSize{*width, *height};
}

std::optional<ServerAddress> ParseServerAddress(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const auto port = ParseInt(text.substr(colon + 1));
    if (host.empty() || !port || *port < 1 || *port > 65535) return std::nullopt;
    return ServerAddress{std::string(host), *port};
}

CommandLine ParseGameCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Zelkorant: an arithmetic game for children.", "zelkorant"};
    std::string dataFolder;
    std::string server;
    std::string size;
    app.add_option("--data-dir", dataFolder,
                   "Folder of the player's progress (default: the desktop's data folder)");
    app.add_option("--server", server, "Room server for matches, HOST:PORT");
    app.add_option("--size", size, "Window size in pixels, WxH (default 540x960)");
    app.set_version_flag("--version", std::string("zelkorant ") + ZK_VERSION);

    CommandLine result;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = app.help();
        return result;
    } catch (const CLI::CallForVersion& e) {
        result.output = std::string(e.what()) + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.output = std::string("zelkorant: ") + e.what() + " (see --help)\n";
        return result;
    }

    AppOptions options;
    options.dataFolder = dataFolder;
    if (!server.empty()) {
        options.server = ParseServerAddress(server);
        if (!options.server) {
            result.exitCode = 2;
            result.output = "zelkorant: --server wants HOST:PORT, not \"" + server + "\"\n";
            return result;
        }
    }
    if (!size.empty()) {
        const auto parsed = ParseWindowSize(size);
        if (!parsed) {
            result.exitCode = 2;
            result.output =
                "zelkorant: --size wants WxH in pixels (64 to 16384 each), not \"" + size + "\"\n";
            return result;
        }
        options.size = *parsed;
    }
    result.run = std::move(options);
    return result;
}

std::filesystem::path FindShareFolder() {
    if (const char* overridden = std::getenv("ZK_SHARE_DIR"); overridden != nullptr && *overridden != '\0')
        return overridden;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::path("share") / "zelkorant";
    return (program.parent_path() / ".." / "share" / "zelkorant").lexically_normal();
}

std::string CheckShareFolder(const std::filesystem::path& shareFolder) {
    std::error_code error;
    if (!std::filesystem::is_directory(shareFolder, error))
        return "the game's resources are missing: no folder " + shareFolder.string() + " (set ZK_SHARE_DIR)";
    const auto font = shareFolder / "fonts" / "Andika-Regular.ttf";
    if (!std::filesystem::is_regular_file(font, error))
        return "the game's resources are incomplete: " + font.string() + " is missing";
    return {};
}

} // namespace zk
