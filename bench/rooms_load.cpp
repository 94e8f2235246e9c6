// A bounded load on the room server over loopback: players in rooms of 7, each writing its stream
// every 2 s for a fixed time, then a pause for the last messages, then the end.
//
// The server runs in a child process on one thread, so that its memory and its time are its own. The
// players run in further child processes, a few thousand each, so that no process runs out of
// descriptors however many players there are. Every child dies with the benchmark, killed or not.
// Reported: relay time of a stream message (sender to each receiver) at the 50th, 90th and 99th
// percentile, messages lost or out of order, the server's resident memory per player and its share of
// its core; players that found no room, and why: the limit that each met.
//
//   ZK_BENCH_PLAYERS (10000), ZK_BENCH_SECONDS of streaming (20), ZK_BENCH_SERVER_CORE (not pinned).
#include <utility> // before Boost 1.74

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <sched.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "server/room_server.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Rooms follow from player indices through this number. The create message in Handle carries its
// own literal 7, so the two have to change together.
constexpr int RoomSize = 7;
constexpr double StreamPeriodSeconds = 2.0;
// With 10000 players this gives (10000 + 3999) / 4000 = 3 processes.
constexpr int PlayersPerProcess = 4000; // well inside a process's descriptors
constexpr int LoadThreads = 8;          // in all the players' processes together
constexpr int ConnectsInFlightPerThread = 64;
constexpr int JoinAttempts = 250; // 5 s of asking again while a room's creator is not in yet
// How long a players' process waits for its players to settle. Those still undecided after it are
// reported as a cause of their own.
constexpr auto SetupLimit = std::chrono::seconds(120);

// Unset, non-numeric, zero and negative values all give the fallback, so a setting of 0 cannot
// switch anything off.
int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// Lifts the soft limit to the hard one, which needs no privilege. Each connection takes a
// descriptor at both of its ends, so the server's process and the players' processes both call
// this.
long RaiseFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<long>(limit.rlim_cur);
}

// A child that must not outlive the benchmark: it is killed when its parent ends, however it ends.
void DieWithParent(pid_t parent) {
    // The signal covers a parent that ends after this call. The check that follows covers one that
    // ended earlier, and for that it needs the pid the parent read before the fork.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1); // the parent went before the line above
}

// The whole of /proc/PID/FILE; empty when it cannot be read.
std::string ProcFile(pid_t pid, const char* file) {
    // Files under /proc report a size of zero, so the text is read until its end instead of by
    // length.
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The field is given with its colon, as in "VmRSS:". It must open the line; atol then skips the
// blanks before the number and stops at the unit. A process that has ended has no such line, which
// becomes an exception, not a zero.
long ProcessKilobytes(pid_t pid, const char* field) {
    std::istringstream status(ProcFile(pid, "status"));
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    throw std::runtime_error("no " + std::string(field) + " in the status of process " + std::to_string(pid));
}

double ProcessCpuSeconds(pid_t pid) {
    const std::string text = ProcFile(pid, "stat");
    // The process name stands in parentheses and may itself hold blanks or parentheses, so fields
    // are counted from the last closing one.
    const auto close = text.rfind(')');
    if (close == std::string::npos || close + 2 > text.size())
        throw std::runtime_error("cannot read the times of process " + std::to_string(pid));
    std::istringstream rest(text.substr(close + 2));
    std::string skip;
    // What is left begins at field 3, the state. Skipping 11 fields (3 to 13) leaves fields 14 and
    // 15: user and system time of the whole process, all threads included.
    for (int i = 0; i < 11; ++i)
        rest >> skip;
    double user = 0, system = 0;
    rest >> user >> system;
    // Both times are in clock ticks: at 100 ticks a second, 250 + 50 ticks are 3 seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Lines between the processes: JSON, one a line; a latency list follows its line as raw 32-bit values.
void WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // A pipe may take less than it is offered, hence the loop. A failed write ends the calling
        // process at once, without destructors; when that is the benchmark itself, its children go
        // by the signal set in DieWithParent.
        const ssize_t n = write(fd, p, size);
        if (n <= 0) _exit(3);
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}
void WriteLine(int fd, const json& message) {
    // The dump has no raw line breaks, since JSON escapes those inside strings, so the one added
    // here ends the message.
    const std::string text = message.dump() + "\n";
    WriteAll(fd, text.data(), text.size());
}
// False when the pipe ends or fails before all bytes have come; a size of zero succeeds without
// reading.
bool ReadAll(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
std::optional<json> ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (true) {
        // One byte at a time on purpose: reading ahead would swallow the start of the raw
        // latencies that follow a report's line. Nothing is returned when the writer has gone,
        // which is how the benchmark notices a dead child.
        if (read(fd, &c, 1) != 1) return std::nullopt;
        if (c == '\n') break;
        line += c;
    }
    // With exceptions off, a malformed line gives a discarded value, treated like a closed pipe.
    auto parsed = json::parse(line, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// maxPlayers is the server's own answer after it was built, and may be below the number asked for.
struct ServerChild {
    pid_t pid = 0;
    std::uint16_t port = 0;
    int maxPlayers = 0;
    long descriptors = 0;
};

// The server in a child process: its pid, port, the players it takes and its descriptor limit.
ServerChild StartServer(int players) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe for the server");
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start the server process");
    if (pid == 0) {
        DieWithParent(parent);
        close(pipeFds[0]);
        // Raised before the server is built, so that its sockets are opened under the higher
        // limit.
        const long descriptors = RaiseFileLimit();
        // One thread serves every connection; ZK_BENCH_SERVER_CORE pins it to that core as well.
        if (const char* core = std::getenv("ZK_BENCH_SERVER_CORE")) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(std::atoi(core), &one);
            sched_setaffinity(0, sizeof one, &one);
        }
        zk::server::RoomServerOptions options;
        // Port 0 lets the system choose a free one; the real number reaches the parent in the
        // hello line.
        options.port = 0;
        // A margin above the need: 10000 players fill 1429 rooms, and the limits come to 10100
        // players and 1528 rooms.
        options.limits.maxPlayers = players + 100;
        options.limits.maxRooms = players / RoomSize + 100;
        options.log = [](std::string_view) {}; // thousands of rooms open and close
        zk::server::RoomServer server(options);
        WriteLine(
            pipeFds[1],
            {{"port", server.Port()}, {"max_players", server.MaxPlayers()}, {"descriptors", descriptors}});
        close(pipeFds[1]);
        server.Run(true);
        // The child must not return into the benchmark's code, of which it holds a copy. _exit
        // also skips the exit handlers and output buffers inherited from the parent.
        _exit(0);
    }
    // Without this the parent would hold a writing end itself, and ReadLine would wait forever if
    // the child died before its hello.
    close(pipeFds[1]);
    const auto hello = ReadLine(pipeFds[0]);
    close(pipeFds[0]);
    if (!hello) throw std::runtime_error("the server process did not start");
    return {pid, (*hello)["port"].get<std::uint16_t>(), (*hello)["max_players"].get<int>(),
            (*hello)["descriptors"].get<long>()};
}

// What kept players out of a room, counted by cause; shared by a process's load threads.
struct Causes {
    std::mutex mutex;
    std::map<std::string, int> counts;
    void Add(const std::string& cause) {
        const std::lock_guard lock(mutex);
        ++counts[cause];
    }
};

// One for each players' process. The endpoint and the number of rounds are set before the threads
// start and then just read; the counters are atomic because every load thread adds to them while
// the main thread polls.
struct Shared {
    tcp::endpoint server;
    int streamRounds = 0;
    std::atomic<int> inRoom{0};
    std::atomic<int> failed{0};
    std::atomic<long> outOfOrder{0};
    Causes causes;
};

struct Worker;

// One connection, driven by callbacks: connect, handshake, hello, create or join, spawn, then the
// stream. Its handlers run on its worker's single thread, so its fields need no lock. Each pending
// callback holds a shared pointer, which keeps the player alive until it has run.
struct Player : std::enable_shared_from_this<Player> {
    Worker& worker;
    Shared& shared;
    int index = 0;
    bool creator = false;
    // Unlike done, this stays false for a player that gave up. It decides who streams and who
    // counts towards the expected messages.
    bool entered = false;
    bool done = false; // in a room, or given up
    int joinAttempts = 0;
    std::string room;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    asio::steady_timer timer;
    // Messages waiting to be written. The front one must stay in place while its write runs;
    // adding to the end of a deque does not move it.
    std::deque<std::string> out;
    bool writing = false;
    int objectId = 0;
    int sent = 0;
    // What arrived from each other object of the room: the last sequence number and the count.
    std::vector<std::pair<int, std::pair<int, int>>> seen;

    Player(Worker& worker, Shared& shared, asio::io_context& io, int index);
    void Start();
    void GiveUp(const std::string& cause);
    void Read();
    void Handle(const json& message);
    void Send(std::string text);
    void Write();
    void Tick();
};

// A thread with its own event loop and its own share of the players. The latency list and the
// start counters are touched on that thread alone while it runs, and read by the main thread after
// the join.
struct Worker {
    asio::io_context io;
    std::vector<std::shared_ptr<Player>> players;
    std::vector<std::uint32_t> latenciesMicro;
    std::size_t nextToStart = 0;
    int inFlight = 0;
    std::thread thread;

    // Starts players in order, a few at a time, so that the listen queue never overflows.
    void StartMore() {
        // A slot stays taken from the connect until the player is in a room or has given up,
        // retries included. Three processes of two threads thus have at most 3 * 2 * 64 = 384
        // players in setup at once. Start merely begins a connect, whose callback never runs
        // inside the call, so the loop is not re-entered.
        while (inFlight < ConnectsInFlightPerThread && nextToStart < players.size()) {
            ++inFlight;
            players[nextToStart++]->Start();
        }
    }
    // Called when a player has settled, either way, to pass its slot to the next one.
    void Started() {
        --inFlight;
        StartMore();
    }
};

// Player 14 creates room "2" (14 / 7, remainder 0), and players 15 to 20 join it.
Player::Player(Worker& worker, Shared& shared, asio::io_context& io, int index)
    : worker(worker), shared(shared), index(index), creator(index % RoomSize == 0),
      room(std::to_string(index / RoomSize)), ws(io), timer(io) {}

void Player::GiveUp(const std::string& cause) {
    // The first cause counts. A refusal followed by a closed connection is thus one failure, and
    // the slot is freed once.
    if (done) return;
    done = true;
    ++shared.failed;
    shared.causes.Add(cause);
    worker.Started();
}

void Player::Start() {
    beast::get_lowest_layer(ws).async_connect(
        shared.server, [self = shared_from_this()](beast::error_code error) {
            if (error) return self->GiveUp("connect: " + error.message());
            beast::error_code ignored;
            // Small messages could otherwise be held back until earlier ones are acknowledged, and
            // that wait would show up as relay time.
            beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true), ignored);
            self->ws.async_handshake("127.0.0.1", "/", [self](beast::error_code error) {
                if (error) return self->GiveUp("WebSocket handshake: " + error.message());
                self->ws.text(true);
                self->Send(R"({"op":"hello","version":"bench"})");
                self->Read();
            });
        });
}

void Player::Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (error) {
            // Once the player has settled, a closed connection is no setup failure: reading just
            // stops, and what it no longer receives appears among the lost messages.
            if (!self->done) self->GiveUp("closed by the server before its room: " + error.message());
            return;
        }
        const auto message = json::parse(beast::buffers_to_string(self->buffer.data()), nullptr, false);
        // The next read appends to the buffer, so this message has to be removed first. Reading
        // again after Handle keeps one read pending and the messages in order.
        self->buffer.consume(self->buffer.size());
        self->Handle(message);
        self->Read();
    });
}

// Drives the setup by the server's answers and, once in a room, measures each stream message.
// Operations not named here are ignored.
void Player::Handle(const json& message) {
    const std::string op = message.value("op", "");
    if (op == "welcome") {
        Send(creator ? R"({"op":"create","room":")" + room + R"(","max":7})"
                     : R"({"op":"join","room":")" + room + R"("})");
    } else if (op == "refused") {
        GiveUp("refused by the server, code " + std::to_string(message.value("code", 0)) + " (" +
               message.value("msg", "") + ")");
    } else if (op == "joined") {
        // Member 3 gets object 3001. Receivers tell senders apart by this id, which works as long
        // as member numbers differ within a room.
        objectId = message["me"].get<int>() * 1000 + 1;
        Send(R"({"op":"spawn","id":)" + std::to_string(objectId) + R"(,"res":"RoomPlayerObject"})");
        // Both flags are set before the slot is passed on; from here a closed connection no longer
        // counts as a failure.
        entered = done = true;
        ++shared.inRoom;
        worker.Started();
    } else if (op == "create_failed") {
        GiveUp("room not created, code " + std::to_string(message.value("code", 0)));
    } else if (op == "join_failed") {
        // The room's creator is not in yet: ask again shortly, for a while.
        if (++joinAttempts >= JoinAttempts) {
            // Any join failure is taken for a missing creator, so when a creator gives up, its
            // joiners end here too, each under this cause.
            GiveUp("no room to join (its creator found none), code " +
                   std::to_string(message.value("code", 0)));
            return;
        }
        timer.expires_after(std::chrono::milliseconds(20));
        timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Send(R"({"op":"join","room":")" + self->room + R"("})");
        });
    } else if (op == "stream") {
        const auto& values = message["values"];
        // The values are those written by Tick: the sequence number, then the sender's clock in
        // microseconds.
        const auto sentAt = Clock::time_point(std::chrono::microseconds(values[1].get<std::int64_t>()));
        // 32 bits of microseconds hold about 71 minutes, far above any delay expected here.
        worker.latenciesMicro.push_back(static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sentAt).count()));
        const int id = message["id"].get<int>();
        const int sequence = values[0].get<int>();
        auto it = std::find_if(seen.begin(), seen.end(), [&](auto& e) { return e.first == id; });
        // A new sender starts from sequence 0, so its first message is in order when it carries 1.
        // A room has six others at most, which keeps the linear search short.
        if (it == seen.end()) {
            seen.push_back({id, {0, 0}});
            it = seen.end() - 1;
        }
        // Compared with the last number seen, not the highest: 1, 2, 4, 5 counts one break, while
        // 1, 3, 2, 4 counts three. The separate count of arrivals is what the lost messages are
        // worked out from.
        if (sequence != it->second.first + 1) ++shared.outOfOrder;
        it->second = {sequence, it->second.second + 1};
    }
}

void Player::Send(std::string text) {
    out.push_back(std::move(text));
    Write();
}

void Player::Write() {
    // A WebSocket stream allows one write at a time. While one runs, Send just queues, and the
    // completion handler takes the next message.
    if (writing || out.empty()) return;
    writing = true;
    ws.async_write(asio::buffer(out.front()),
                   [self = shared_from_this()](beast::error_code error, std::size_t) {
                       self->writing = false;
                       if (error) return;
                       // Removed after the write has completed, since the buffer handed to
                       // async_write points into this string.
                       self->out.pop_front();
                       self->Write();
                   });
}

void Player::Tick() {
    if (sent >= shared.streamRounds) return;
    // Raised before sending, so the numbers run from 1 to streamRounds, as Handle expects.
    ++sent;
    // The steady clock is the system's monotonic clock: the same in every process of the machine.
    const auto now =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
    // The time is taken before queueing, so the relay time includes any wait in the sender's own
    // queue.
    Send(R"({"op":"stream","id":)" + std::to_string(objectId) + R"(,"values":[)" + std::to_string(sent) +
         "," + std::to_string(now) + "]}");
    // Counted from now, so a late tick delays those after it instead of bunching them. The join
    // retries use the same timer, but they are over once the player is in its room.
    timer.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(StreamPeriodSeconds)));
    timer.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error) self->Tick();
    });
}

// One process of players: the rooms given to it, whole. It reports its setup, streams on "go", and on
// "stop" waits for the last messages and reports what arrived.
[[noreturn]] void RunPlayers(const std::vector<int>& rooms, int players, int threads, std::uint16_t port,
                             int streamRounds, int commands, int reports) {
    const long descriptors = RaiseFileLimit();
    Shared shared;
    shared.server = tcp::endpoint(asio::ip::make_address("127.0.0.1"), port);
    shared.streamRounds = streamRounds;
    // Held by pointer because players keep references to their worker, and an io_context cannot be
    // moved.
    std::vector<std::unique_ptr<Worker>> workers;
    for (int w = 0; w < threads; ++w)
        workers.push_back(std::make_unique<Worker>());
    // Every room's creator first in each worker's order, so that joiners rarely have to ask again.
    std::vector<int> order;
    for (int room : rooms)
        for (int i = room * RoomSize; i < std::min(players, (room + 1) * RoomSize); ++i)
            order.push_back(i);
    std::stable_partition(order.begin(), order.end(), [](int i) { return i % RoomSize == 0; });
    // Dealt out in turn, so members of one room may sit on different threads; they meet through
    // the server and not in memory.
    for (std::size_t k = 0; k < order.size(); ++k) {
        Worker& worker = *workers[k % workers.size()];
        worker.players.push_back(std::make_shared<Player>(worker, shared, worker.io, order[k]));
    }
    for (auto& w : workers) {
        // Posted, so that the start counters are touched on the worker's own thread from the first
        // player on.
        asio::post(w->io, [worker = w.get()] { worker->StartMore(); });
        w->thread = std::thread([worker = w.get()] {
            // Keeps run() from returning when nothing is pending, for instance after every player
            // has given up. The loop then ends through stop() below.
            auto guard = asio::make_work_guard(worker->io);
            worker->io.run();
        });
    }
    const int mine = static_cast<int>(order.size());
    const auto setupEnd = Clock::now() + SetupLimit;
    while (shared.inRoom + shared.failed < mine && Clock::now() < setupEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    json causes = json::object();
    {
        // Needed because the wait may have run out while load threads are still adding causes.
        const std::lock_guard lock(shared.causes.mutex);
        for (const auto& [cause, count] : shared.causes.counts)
            causes[cause] = count;
    }
    const int unanswered = mine - shared.inRoom - shared.failed;
    if (unanswered > 0) causes["no answer within the setup time"] = unanswered;
    WriteLine(reports, {{"in_room", shared.inRoom.load()},
                        {"players", mine},
                        {"descriptors", descriptors},
                        {"causes", causes}});

    // No line means that the benchmark has gone or closed the pipe, and there is nobody left to
    // report to.
    if (!ReadLine(commands)) _exit(2); // "go": each player starts at its own moment within the first period
    // The first room differs between processes, so each draws its own offsets, and the same ones
    // in every run. The list of rooms must not be empty.
    std::mt19937 random(static_cast<unsigned>(7 + rooms.front()));
    std::uniform_int_distribution<int> offsetMs(0, static_cast<int>(StreamPeriodSeconds * 1000) - 1);
    for (auto& w : workers)
        for (auto& p : w->players) {
            if (!p->entered) continue;
            const int offset = offsetMs(random);
            // The offset is drawn here, on the one thread that uses the generator; the timer is
            // set on the player's own thread.
            asio::post(w->io, [p, offset] {
                p->timer.expires_after(std::chrono::milliseconds(offset));
                p->timer.async_wait([p](beast::error_code error) {
                    if (!error) p->Tick();
                });
            });
        }
    if (!ReadLine(commands)) _exit(2);                    // "stop"
    std::this_thread::sleep_for(std::chrono::seconds(2)); // the last messages arrive
    for (auto& w : workers) {
        // Sockets and timers are closed on the thread that uses them. stop() then drops the
        // handlers still waiting, without a closing handshake.
        asio::post(w->io, [worker = w.get()] {
            for (auto& p : worker->players) {
                beast::error_code ignored;
                beast::get_lowest_layer(p->ws).socket().close(ignored);
                p->timer.cancel();
            }
            worker->io.stop();
        });
        // After the join no handler runs any more, so the players' fields can be read below
        // without locks.
        w->thread.join();
    }

    // Expected: every message of every player in a room reached the others in it.
    std::map<std::string, int> roomMembers;
    long received = 0;
    std::vector<std::uint32_t> latencies;
    for (auto& w : workers) {
        latencies.insert(latencies.end(), w->latenciesMicro.begin(), w->latenciesMicro.end());
        for (auto& p : w->players) {
            if (p->entered) ++roomMembers[p->room];
            for (auto& [id, seen] : p->seen)
                received += seen.second;
        }
    }
    long expected = 0;
    // Ten rounds in a full room make 10 * 7 * 6 = 420 messages, in a room of four 120, and for a
    // lone player none. The count is complete because a room is never split between processes.
    for (const auto& [room, members] : roomMembers)
        expected += static_cast<long>(streamRounds) * members * (members - 1);
    WriteLine(reports, {{"received", received},
                        {"expected", expected},
                        {"out_of_order", shared.outOfOrder.load()},
                        {"latencies", latencies.size()}});
    // The line before gives the number of values, so the reader knows how many bytes follow. Their
    // native byte order will do, as both ends are on one machine.
    WriteAll(reports, latencies.data(), latencies.size() * sizeof(std::uint32_t));
    _exit(0);
}

// The benchmark's side of a players' process: it writes to commands and reads from reports.
struct PlayersChild {
    pid_t pid = 0;
    int commands = -1, reports = -1;
};

PlayersChild StartPlayers(const std::vector<int>& rooms, int players, int threads, std::uint16_t port,
                          int streamRounds) {
    int commandFds[2], reportFds[2];
    if (pipe(commandFds) != 0 || pipe(reportFds) != 0) throw std::runtime_error("no pipe for the players");
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a players' process");
    if (pid == 0) {
        DieWithParent(parent);
        close(commandFds[1]);
        close(reportFds[0]);
        // Does not return, so the child never reaches the parent's path below.
        RunPlayers(rooms, players, threads, port, streamRounds, commandFds[0], reportFds[1]);
    }
    close(commandFds[0]);
    // Closed before the next fork, so no sibling inherits this writing end; if the process dies,
    // ReadLine sees the end of its pipe.
    close(reportFds[1]);
    return {pid, commandFds[1], reportFds[0]};
}

// The children of one run, ended with it whatever way it ends.
struct Children {
    std::vector<pid_t> pids;
    // Acts when an exception leaves the run early. The normal path waits for the children itself
    // and empties the list.
    ~Children() {
        for (const pid_t pid : pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

void RunOnce(benchmark::State& state, int players, int seconds, int streamRounds);

void RoomsLoad(benchmark::State& state) {
    const int players = EnvOr("ZK_BENCH_PLAYERS", 10000);
    const int seconds = EnvOr("ZK_BENCH_SECONDS", 20);
    // Rounded down: 20 seconds give 10 rounds, 5 give 2, and 1 gives none.
    const int streamRounds = static_cast<int>(seconds / StreamPeriodSeconds);
    for (auto _ : state) {
        try {
            RunOnce(state, players, seconds, streamRounds);
        } catch (const std::exception& error) {
            // By now the unwinding has ended the run's children. The library requires leaving the
            // loop after an error, hence the break.
            state.SkipWithError(error.what());
            break;
        }
    }
}

void RunOnce(benchmark::State& state, int players, int seconds, int streamRounds) {
    {
        Children children;
        const ServerChild server = StartServer(players);
        children.pids.push_back(server.pid);
        // The server was asked for 100 more than this, so a lower number means it set itself a
        // tighter limit. The run goes on, and the refusals appear among the causes.
        if (server.maxPlayers < players) {
            std::fprintf(stderr,
                         "the server takes %d players at most: its process may open %ld descriptors, one a "
                         "player; %d of the %d will be refused\n",
                         server.maxPlayers, server.descriptors, players - server.maxPlayers, players);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Resident memory before the first player; the figure per player is the growth above it.
        const long baseKilobytes = ProcessKilobytes(server.pid, "VmRSS:");

        // Whole rooms to each players' process, in turn.
        const int rooms = (players + RoomSize - 1) / RoomSize;
        const int processes = std::max(1, (players + PlayersPerProcess - 1) / PlayersPerProcess);
        // With three processes, 8 / 3 gives two threads each.
        const int threads = std::max(1, LoadThreads / processes);
        std::vector<PlayersChild> loads;
        const auto setupStart = Clock::now();
        for (int k = 0; k < processes; ++k) {
            std::vector<int> mine;
            // Rooms are dealt in turn: of three processes, the second gets rooms 1, 4, 7 and so
            // on.
            for (int r = k; r < rooms; r += processes)
                mine.push_back(r);
            loads.push_back(StartPlayers(mine, players, threads, server.port, streamRounds));
            children.pids.push_back(loads.back().pid);
        }
        int inRoom = 0;
        std::map<std::string, int> causes;
        for (auto& load : loads) {
            // Waits until that process has settled its players or its setup time is over. The
            // processes set up side by side, so reading them in order costs little.
            const auto setup = ReadLine(load.reports);
            if (!setup) throw std::runtime_error("a players' process ended in its setup");
            inRoom += (*setup)["in_room"].get<int>();
            for (const auto& [cause, count] : (*setup)["causes"].items())
                causes[cause] += count.get<int>();
        }
        const double setupSeconds = std::chrono::duration<double>(Clock::now() - setupStart).count();
        for (const auto& [cause, count] : causes)
            std::fprintf(stderr, "%d players found no room: %s\n", count, cause.c_str());
        std::this_thread::sleep_for(std::chrono::seconds(1)); // every spawn delivered

        const auto cpuOf = [&] {
            double sum = 0;
            for (const auto& load : loads)
                sum += ProcessCpuSeconds(load.pid);
            return sum;
        };
        // Read after the setup and before "go", so that handshakes and room creation stay out of
        // the load figures.
        const double cpuBefore = ProcessCpuSeconds(server.pid);
        const double loadCpuBefore = cpuOf();
        const auto loadStart = Clock::now();
        for (auto& load : loads)
            WriteLine(load.commands, {{"go", true}});
        // With 20 seconds, a player starts within the first 2 and sends its tenth message 18
        // later, so streaming is over by about 20; the extra period leaves room for delays.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds + StreamPeriodSeconds));
        // Read before "stop", while the players are still connected.
        const long loadedKilobytes = ProcessKilobytes(server.pid, "VmRSS:");
        const double cpuSeconds = ProcessCpuSeconds(server.pid) - cpuBefore;
        const double loadCpuSeconds = cpuOf() - loadCpuBefore;
        const double loadSeconds = std::chrono::duration<double>(Clock::now() - loadStart).count();
        // All are told before any report is read, so that their closing pauses overlap instead of
        // adding up.
        for (auto& load : loads)
            WriteLine(load.commands, {{"stop", true}});

        long expected = 0, received = 0, outOfOrder = 0;
        std::vector<std::uint32_t> latencies;
        for (auto& load : loads) {
            const auto result = ReadLine(load.reports);
            if (!result) throw std::runtime_error("a players' process ended before its report");
            received += (*result)["received"].get<long>();
            expected += (*result)["expected"].get<long>();
            outOfOrder += (*result)["out_of_order"].get<long>();
            const auto count = (*result)["latencies"].get<std::size_t>();
            const std::size_t at = latencies.size();
            latencies.resize(at + count);
            // Every report is read to its end before the children are waited for: a pipe holds
            // little, and a process blocked in writing its latencies would never exit.
            if (!ReadAll(load.reports, latencies.data() + at, count * sizeof(std::uint32_t)))
                throw std::runtime_error("a players' process ended in its report");
            close(load.reports);
            close(load.commands);
        }
        kill(server.pid, SIGTERM);
        for (const pid_t pid : children.pids)
            waitpid(pid, nullptr, 0);
        // These pids have been waited for and the system may give them to other processes, so the
        // destructor must not signal them.
        children.pids.clear();

        std::sort(latencies.begin(), latencies.end());
        // Needs the sorted list. The position is rounded down: of 1000 values, p = 0.50 takes
        // index 499. Microseconds become milliseconds, and an empty list gives 0.
        auto percentile = [&](double p) {
            return latencies.empty()
                       ? 0.0
                       : latencies[static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1))] /
                             1000.0;
        };
        state.counters["players"] = players;
        state.counters["in_rooms"] = inRoom;
        // Includes the players that had no answer in time, as well as those refused.
        state.counters["no_room"] = players - inRoom;
        state.counters["player_processes"] = processes;
        state.counters["setup_s"] = setupSeconds;
        state.counters["relayed"] = static_cast<double>(received);
        state.counters["lost"] = static_cast<double>(expected - received);
        state.counters["out_of_order"] = static_cast<double>(outOfOrder);
        state.counters["p50_ms"] = percentile(0.50);
        state.counters["p90_ms"] = percentile(0.90);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["max_ms"] = percentile(1.0);
        // The divisor is at least 1, so a run in which nobody found a room does not divide by
        // zero.
        state.counters["server_KB_per_player"] =
            static_cast<double>(loadedKilobytes - baseKilobytes) / std::max(1, inRoom);
        // 100 stands for one core busy throughout. The players' figure sums several processes and
        // threads and can go above it.
        state.counters["server_core_pct"] = 100.0 * cpuSeconds / loadSeconds;
        state.counters["players_core_pct"] = 100.0 * loadCpuSeconds / loadSeconds; // the load's processes
    }
}

} // namespace

// One iteration is a whole run with its own processes. Real time is reported because the benchmark
// process mostly sleeps while its children work.
BENCHMARK(RoomsLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
