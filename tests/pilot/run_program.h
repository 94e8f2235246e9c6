#pragma once
// Runs a program as a child process for tests: its input given, its output and exit code collected.
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zk::pilot {

struct ProgramResult {
    int exitCode = -1;      // the exit code, or 128 + the signal that ended it
    std::string out, error; // standard output and standard error
    bool timedOut = false;  // killed after the time limit
};

struct ProgramRun {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::map<std::string, std::optional<std::string>> environment; // set, or unset when nothing
    std::string input;
    std::chrono::milliseconds limit{20000};
    // Sent once, this long after the start (0: never): to end a program that runs until told.
    int signalAfterStart = 0;
    std::chrono::milliseconds signalDelay{0};
};

ProgramResult RunProgram(const ProgramRun& run);

// A program of the build's bin folder (ZK_BIN_DIR, else the folder of this test program).
std::filesystem::path BinProgram(const std::string& name);

// A fresh empty folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace zk::pilot
