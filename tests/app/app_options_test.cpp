/*
 * Checks the parsers for a window size and a server address on tables of good and bad texts, then
 * whole command lines, then the search for the share folder. A refused text gives an empty
 * optional, while a command line that should not start the game leaves run empty and carries an
 * exit code and an output instead. The last test changes ZK_SHARE_DIR, which the whole process
 * shares.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "run_program.h"

namespace zk {
namespace {

TEST(WindowSize, ParsesOnlyWholeSizesInRange) {
    struct Case {
        const char* text;
        bool valid;
        int width, height;
    };
    // Both limits are pinned from each side: 64 passes and 63 fails, 16384 passes and 16385 fails.
    // The eleven-digit width does not fit an int and must be refused, not wrapped.
    const Case cases[] = {
        {"540x960", true, 540, 960},
        {"1080x2340", true, 1080, 2340},
        {"64x16384", true, 64, 16384},
        {"63x960", false, 0, 0},
        {"540x16385", false, 0, 0},
        {"540X960", false, 0, 0},
        {"540x", false, 0, 0},
        {"x960", false, 0, 0},
        {"540x960x2", false, 0, 0},
        {" 540x960", false, 0, 0},
        {"-540x960", false, 0, 0},
        {"540.5x960", false, 0, 0},
        {"99999999999x960", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = ParseWindowSize(c.text);
        EXPECT_EQ(size.has_value(), c.valid) << c.text;
        // The numbers are compared only when a size was both expected and returned, so a wrong
        // verdict is reported above without reading an empty optional.
        if (size && c.valid) {
            EXPECT_EQ(std::make_pair(size->width, size->height), std::make_pair(c.width, c.height));
        }
    }
}

TEST(ServerAddress, SplitsHostAndPort) {
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        int port;
    };
    // Brackets let an IPv6 host keep its own colons: [::1]:8080 gives the host ::1 and the port
    // 8080. Ports run from 1 to 65535.
    const Case cases[] = {
        {"127.0.0.1:47110", true, "127.0.0.1", 47110},
        {"rooms.example.org:1", true, "rooms.example.org", 1},
        {"[::1]:8080", true, "::1", 8080},
        {"host:65535", true, "host", 65535},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {":80", false, "", 0},
        {"host", false, "", 0},
        {"host:", false, "", 0},
        {"host:80a", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto address = ParseServerAddress(c.text);
        EXPECT_EQ(address.has_value(), c.valid) << c.text;
        if (address && c.valid) {
            EXPECT_EQ(address->host, c.host);
            EXPECT_EQ(address->port, c.port);
        }
    }
}

// Puts a program name in front, where argv[0] stands in a real start, so a test lists just its
// flags. The vector is a copy, so the caller's list stays as it was.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zelkorant");
    return ParseGameCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(GameCommandLine, TakesTheFlags) {
    const auto parsed = Parse({"--data-dir", "/tmp/zk", "--server", "127.0.0.1:9000", "--size", "1080x2340"});
    // A failed ASSERT leaves the test here, since the checks below reach through run.
    ASSERT_TRUE(parsed.run);
    EXPECT_EQ(parsed.run->dataFolder, "/tmp/zk");
    ASSERT_TRUE(parsed.run->server);
    EXPECT_EQ(parsed.run->server->port, 9000);
    EXPECT_EQ(parsed.run->size.width, 1080);
    EXPECT_EQ(parsed.run->size.height, 2340);

    const auto defaults = Parse({});
    ASSERT_TRUE(defaults.run);
    EXPECT_TRUE(defaults.run->dataFolder.empty());
    EXPECT_FALSE(defaults.run->server);
    EXPECT_EQ(defaults.run->size.width, 540);
    EXPECT_EQ(defaults.run->size.height, 960);
}

TEST(GameCommandLine, BadInputIsOneLineAndAFailure) {
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"}, {"--size", "big"}, {"--server", "nowhere"}, {"--data-dir"}, {"stray"},
    };
    for (const auto& arguments : bad) {
        const auto parsed = Parse(arguments);
        EXPECT_FALSE(parsed.run) << arguments[0];
        EXPECT_NE(parsed.exitCode, 0) << arguments[0];
        // An empty output must stop here: find would give npos and size() - 1 would wrap to the
        // same value, so the check for a single line would pass.
        ASSERT_FALSE(parsed.output.empty()) << arguments[0];
        EXPECT_EQ(parsed.output.find('\n'), parsed.output.size() - 1) << parsed.output;
    }
}

TEST(GameCommandLine, HelpAndVersionEndWithSuccess) {
    const auto help = Parse({"--help"});
    // Run is empty here just as for bad input; the exit code of 0 is what tells the two apart.
    EXPECT_FALSE(help.run);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--data-dir", "--server", "--size", "--version"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;

    const auto version = Parse({"--version"});
    EXPECT_FALSE(version.run);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("zelkorant ") + ZK_VERSION + "\n");
}

TEST(ShareFolder, MissingOrIncompleteIsNamed) {
    // The result is a complaint that is empty for a complete folder, so the path must appear
    // inside it.
    EXPECT_NE(CheckShareFolder("/nonexistent/zelkorant").find("/nonexistent/zelkorant"), std::string::npos);
    pilot::TemporaryFolder withoutFont;
    EXPECT_NE(CheckShareFolder(withoutFont.Path()).find("Andika-Regular.ttf"), std::string::npos);
}

TEST(ShareFolder, FoundBesideTheProgramOrWhereTheVariableSays) {
    const char* given = std::getenv("ZK_SHARE_DIR");
    // Copied into a string because the pointer from getenv may not outlive the changes to the
    // environment below.
    const std::string saved = given != nullptr ? given : "";
    unsetenv("ZK_SHARE_DIR");
    const auto beside = FindShareFolder();
    // A program at /opt/zk/bin/game gives /opt/zk after two steps up, and so
    // /opt/zk/share/zelkorant.
    EXPECT_EQ(beside, (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" /
                       "zelkorant"));
    // A build that shares another build's resources has none beside its programs.
    if (saved.empty() ||
        std::filesystem::weakly_canonical(saved) == std::filesystem::weakly_canonical(beside))
        EXPECT_EQ(CheckShareFolder(beside), "");
    else
        EXPECT_EQ(CheckShareFolder(saved), "");
    // The variable takes precedence over the folder beside the program, and its path is expected
    // back unchanged.
    setenv("ZK_SHARE_DIR", "/elsewhere/zelkorant", 1);
    EXPECT_EQ(FindShareFolder(), "/elsewhere/zelkorant");
    if (saved.empty())
        unsetenv("ZK_SHARE_DIR");
    else
        setenv("ZK_SHARE_DIR", saved.c_str(), 1);
}

} // namespace
} // namespace zk
