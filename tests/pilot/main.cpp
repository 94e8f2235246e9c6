// The pilot: the real game without a window, driven one command a line (see driver.h).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "command_loop.h"
#include "driver.h"

namespace {

// Prints a command-line mistake as one line on standard error and yields 2 for main to return,
// which sets it apart from the 1 of a driver that could not start.
int Fail(const std::string& line) {
    std::fprintf(stderr, "pilot: %s\n", line.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game without a window, one command a line on standard input.", "pilot"};
    std::string dataFolder, language = "en", now, size, server;
    std::int64_t seed = 0;
    cli.add_option("--data-dir", dataFolder, "Folder of the player's progress")->required();
    cli.add_option("--device-language", language, "The device's language, ISO 639-1 (default en)");
    cli.add_option("--now", now, "The local clock at the start, YYYY-MM-DDTHH:MM:SS");
    cli.add_option("--size", size, "Screen size in pixels, WxH (default 540x960)");
    cli.add_option("--server", server, "Room server for matches, HOST:PORT");
    // The option object is kept because 0 is both the default and a usable seed: only the option
    // itself tells whether the flag was given.
    auto* seedOption = cli.add_option("--random-seed", seed, "Makes the platform random repeat");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CLI11 signals --help with an exception that is itself a ParseError, so this handler has
        // to stand before the general one; otherwise asking for help would end with code 2.
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return Fail(std::string(e.what()) + " (see --help)");
    }

    zk::pilot::DriverOptions options;
    options.dataFolder = dataFolder;
    options.deviceLanguage = language;
    // Checks the form only, two letters from a to z: "english" fails on its length, "EN" on its
    // letters.
    if (language.size() != 2 || language.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
        return Fail("--device-language wants an ISO 639-1 code such as en or ru, not \"" + language + "\"");
    if (!now.empty()) {
        options.now = zk::pilot::ParseLocalTime(now);
        if (!options.now) return Fail("--now wants YYYY-MM-DDTHH:MM:SS, not \"" + now + "\"");
    }
    if (!size.empty()) {
        const auto parsed = zk::ParseWindowSize(size);
        if (!parsed) return Fail("--size wants WxH in pixels, not \"" + size + "\"");
        options.size = *parsed;
    }
    if (!server.empty()) {
        options.server = zk::ParseServerAddress(server);
        if (!options.server) return Fail("--server wants HOST:PORT, not \"" + server + "\"");
    }
    if (*seedOption) options.randomSeed = static_cast<std::int32_t>(seed);

    std::unique_ptr<zk::pilot::Driver> driver;
    try {
        // The constructor throws when the data folder is already locked or the resources are
        // missing, and that becomes exit code 1.
        driver = std::make_unique<zk::pilot::Driver>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pilot: %s\n", e.what());
        return 1;
    }
    const int code = zk::pilot::RunCommandLoop(*driver, std::cin, std::cout);
    // _Exit runs no destructors and flushes no streams, so answers still buffered here would be
    // lost without this.
    std::cout.flush();
    std::fflush(stderr);
    // Both the end of input (a power cut) and close end here without the orderly teardown: whatever the
    // game did not save by itself stays unsaved.
    std::_Exit(code);
}
