/*
 * Runs a child with its three standard streams on pipes and serves them all from one poll loop,
 * which ends when both outputs have closed or the time limit has passed. Only then is the child
 * reaped and its status turned into a single number. The rest finds the program to run and gives
 * tests a scratch folder.
 */
#include "run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace zk::pilot {

ProgramResult RunProgram(const ProgramRun& run) {
    int in[2], out[2], err[2];
    // Close-on-exec drops the child's spare pipe ends at execv, while the dup2 copies on 0 to 2
    // stay open. Otherwise the child would hold a write end of its own input and never see it end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // This runs after the fork, so the test's own environment stays as it was.
        for (const auto& [name, value] : run.environment) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::vector<char*> argv;
        std::string program = run.program.string();
        argv.push_back(program.data());
        std::vector<std::string> arguments = run.arguments;
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    // A read reports the end of a stream only once every write end is closed, so keeping these
    // would hold the loop until the limit.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // A child that does not read all its input must not make the write fail the test process.
    std::signal(SIGPIPE, SIG_IGN);
    std::size_t written = 0;
    if (run.input.empty()) {
        close(in[1]);
        in[1] = -1;
    }

    ProgramResult result;
    const auto start = std::chrono::steady_clock::now();
    bool signalled = false;
    int openOutputs = 2;
    while (openOutputs > 0) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (run.signalAfterStart != 0 && !signalled && elapsed >= run.signalDelay) {
            kill(child, run.signalAfterStart);
            signalled = true;
        }
        if (elapsed > run.limit) {
            kill(child, SIGKILL);
            result.timedOut = true;
            break;
        }
        // The 20 ms timeout lets the limit and the signal be checked while the child is silent.
        // poll skips a negative descriptor, so a closed output can keep its slot.
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        poll(fds, in[1] >= 0 ? 3 : 2, 20);
        for (int k = 0; k < 2; ++k) {
            if ((fds[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0 || fds[k].fd < 0) continue;
            char buffer[4096];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                (k == 0 ? result.out : result.error).append(buffer, static_cast<std::size_t>(n));
            } else {
                close(k == 0 ? out[0] : err[0]);
                (k == 0 ? out[0] : err[0]) = -1;
                --openOutputs;
            }
        }
        if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = write(in[1], run.input.data() + written, run.input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            // A failed write, such as to a child that has already ended, finishes the input just
            // as a complete one does.
            if (n < 0 || written == run.input.size()) {
                close(in[1]);
                in[1] = -1;
            }
        }
    }
    for (int fd : {in[1], out[0], err[0]})
        if (fd >= 0) close(fd);
    int status = 0;
    waitpid(child, &status, 0);
    // An exit with 3 gives 3; a child killed at the limit by SIGKILL, signal 9, gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::filesystem::path BinProgram(const std::string& name) {
    // The test programs are built beside the game's.
    if (const char* folder = std::getenv("ZK_BIN_DIR"); folder != nullptr && *folder != '\0')
        return std::filesystem::path(folder) / name;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X in place, so the string must be writable and afterwards holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zk-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace zk::pilot
