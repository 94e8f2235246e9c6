#pragma once
// A program of the build run as a child process for tests, driven line by line over pipes. Every read
// waits a bounded time, so a hung program fails the test instead of holding it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zk::testing {

class Child {
public:
    // `errors` is the file its standard error is appended to (/dev/null drops it, a log keeps a
    // sanitizer's report); an empty path leaves it on the test's own.
    Child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
          const std::filesystem::path& errors = "/dev/null") {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            if (!errors.empty()) {
                const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                if (file >= 0) dup2(file, 2);
            }
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const auto& a : arguments)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild = in[1];
        fromChild = out[0];
    }
    ~Child() { Kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // One line, or nothing after the limit or at the end of output.
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            if (const auto end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || fromChild < 0) return std::nullopt;
            pollfd p{fromChild, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[65536];
            const auto n = read(fromChild, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }
    bool WriteLine(const std::string& line) {
        const std::string text = line + "\n";
        return toChild >= 0 && write(toChild, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    // Still running; false once it has ended, however.
    bool Running() {
        if (pid <= 0) return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return true;
        pid = -1;
        exitStatus = status;
        return false;
    }
    // Waits a bounded time for the end; true when it ended with 0.
    bool Ends(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Running() && std::chrono::steady_clock::now() < deadline)
            usleep(2000);
        if (Running()) return false;
        return WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0;
    }
    // As a power cut would: no goodbye.
    void Kill() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (toChild >= 0) close(toChild);
        if (fromChild >= 0) close(fromChild);
        toChild = fromChild = -1;
    }

private:
    pid_t pid = -1;
    int toChild = -1, fromChild = -1;
    int exitStatus = 0;
    std::string buffer;
};

} // namespace zk::testing
