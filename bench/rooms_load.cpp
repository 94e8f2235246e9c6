// A bounded load on the room server over loopback: players in rooms of 7, each writing its stream
// every 2 s for a fixed time, then a pause for the last messages, then the end.
//
// The server runs in a child process on one thread, so that its memory and its time are its own.
// Reported: relay time of a stream message (sender to each receiver) at the 50th and 99th percentile,
// messages lost or out of order, the server's resident memory per player and its share of its core.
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
#include <numeric>
#include <random>
#include <sched.h>
#include <sstream>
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

constexpr int RoomSize = 7;
constexpr double StreamPeriodSeconds = 2.0;
constexpr int LoadThreads = 8;
constexpr int ConnectsInFlightPerThread = 64;

int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

void RaiseFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

long ProcessKilobytes(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

double ProcessCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        rest >> skip;
    double user = 0, system = 0;
    rest >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The server in a child process; answers its pid and port.
std::pair<pid_t, std::uint16_t> StartServer(int players) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        RaiseFileLimit();
        // One thread serves every connection; ZK_BENCH_SERVER_CORE pins it to that core as well.
        if (const char* core = std::getenv("ZK_BENCH_SERVER_CORE")) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(std::atoi(core), &one);
            sched_setaffinity(0, sizeof one, &one);
        }
        zk::server::RoomServerOptions options;
        options.port = 0;
        options.limits.maxPlayers = players + 100;
        options.limits.maxRooms = players / RoomSize + 100;
        options.log = [](std::string_view) {}; // thousands of rooms open and close
        zk::server::RoomServer server(options);
        const std::uint16_t port = server.Port();
        if (write(pipeFds[1], &port, sizeof port) != sizeof port) _exit(1);
        close(pipeFds[1]);
        server.Run(true);
        _exit(0);
    }
    close(pipeFds[1]);
    std::uint16_t port = 0;
    if (read(pipeFds[0], &port, sizeof port) != sizeof port) std::abort();
    close(pipeFds[0]);
    return {pid, port};
}

struct Shared {
    tcp::endpoint server;
    int streamRounds = 0;
    std::atomic<int> inRoom{0};
    std::atomic<int> failed{0};
    std::atomic<bool> stream{false};
    std::atomic<long> outOfOrder{0};
};

struct Worker;

struct Player : std::enable_shared_from_this<Player> {
    Worker& worker;
    Shared& shared;
    int index = 0;
    bool creator = false;
    std::string room;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    asio::steady_timer timer;
    std::deque<std::string> out;
    bool writing = false;
    int objectId = 0;
    int sent = 0;
    // What arrived from each other object of the room: the last sequence number and the count.
    std::vector<std::pair<int, std::pair<int, int>>> seen;

    Player(Worker& worker, Shared& shared, asio::io_context& io, int index);
    void Start();
    void Read();
    void Handle(const json& message);
    void Send(std::string text);
    void Write();
    void Tick();
};

struct Worker {
    asio::io_context io;
    std::vector<std::shared_ptr<Player>> players;
    std::vector<std::uint32_t> latenciesMicro;
    std::size_t nextToStart = 0;
    int inFlight = 0;
    std::thread thread;

    // Starts players in order, a few at a time, so that the listen queue never overflows.
    void StartMore() {
        while (inFlight < ConnectsInFlightPerThread && nextToStart < players.size()) {
            ++inFlight;
            players[nextToStart++]->Start();
        }
    }
    void Started() {
        --inFlight;
        StartMore();
    }
};

Player::Player(Worker& worker, Shared& shared, asio::io_context& io, int index)
    : worker(worker), shared(shared), index(index), creator(index % RoomSize == 0),
      room(std::to_string(index / RoomSize)), ws(io), timer(io) {}

void Player::Start() {
    beast::get_lowest_layer(ws).async_connect(
        shared.server, [self = shared_from_this()](beast::error_code error) {
            if (error) {
                ++self->shared.failed;
                return self->worker.Started();
            }
            beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true));
            self->ws.async_handshake("127.0.0.1", "/", [self](beast::error_code error) {
                if (error) {
                    ++self->shared.failed;
                    return self->worker.Started();
                }
                self->ws.text(true);
                self->Send(R"({"op":"hello","version":"bench"})");
                self->Read();
            });
        });
}

void Player::Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (error) return;
        const auto message = json::parse(beast::buffers_to_string(self->buffer.data()), nullptr, false);
        self->buffer.consume(self->buffer.size());
        self->Handle(message);
        self->Read();
    });
}

void Player::Handle(const json& message) {
    const std::string op = message.value("op", "");
    if (op == "welcome") {
        Send(creator ? R"({"op":"create","room":")" + room + R"(","max":7})"
                     : R"({"op":"join","room":")" + room + R"("})");
    } else if (op == "joined") {
        objectId = message["me"].get<int>() * 1000 + 1;
        Send(R"({"op":"spawn","id":)" + std::to_string(objectId) + R"(,"res":"RoomPlayerObject"})");
        ++shared.inRoom;
        worker.Started();
    } else if (op == "join_failed" || op == "create_failed") {
        // The room's creator is not in yet: ask again shortly.
        timer.expires_after(std::chrono::milliseconds(20));
        timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Send(R"({"op":"join","room":")" + self->room + R"("})");
        });
    } else if (op == "stream") {
        const auto& values = message["values"];
        const auto sentAt = Clock::time_point(std::chrono::microseconds(values[1].get<std::int64_t>()));
        worker.latenciesMicro.push_back(static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sentAt).count()));
        const int id = message["id"].get<int>();
        const int sequence = values[0].get<int>();
        auto it = std::find_if(seen.begin(), seen.end(), [&](auto& e) { return e.first == id; });
        if (it == seen.end()) {
            seen.push_back({id, {0, 0}});
            it = seen.end() - 1;
        }
        if (sequence != it->second.first + 1) ++shared.outOfOrder;
        it->second = {sequence, it->second.second + 1};
    }
}

void Player::Send(std::string text) {
    out.push_back(std::move(text));
    Write();
}

void Player::Write() {
    if (writing || out.empty()) return;
    writing = true;
    ws.async_write(asio::buffer(out.front()),
                   [self = shared_from_this()](beast::error_code error, std::size_t) {
                       self->writing = false;
                       if (error) return;
                       self->out.pop_front();
                       self->Write();
                   });
}

void Player::Tick() {
    if (sent >= shared.streamRounds) return;
    ++sent;
    const auto now =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
    Send(R"({"op":"stream","id":)" + std::to_string(objectId) + R"(,"values":[)" + std::to_string(sent) +
         "," + std::to_string(now) + "]}");
    timer.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(StreamPeriodSeconds)));
    timer.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error) self->Tick();
    });
}

void RoomsLoad(benchmark::State& state) {
    const int players = EnvOr("ZK_BENCH_PLAYERS", 10000);
    const int seconds = EnvOr("ZK_BENCH_SECONDS", 20);
    RaiseFileLimit();
    for (auto _ : state) {
        const auto [pid, port] = StartServer(players);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long baseKilobytes = ProcessKilobytes(pid, "VmRSS:");

        Shared shared;
        shared.server = tcp::endpoint(asio::ip::make_address("127.0.0.1"), port);
        shared.streamRounds = static_cast<int>(seconds / StreamPeriodSeconds);
        std::vector<std::unique_ptr<Worker>> workers;
        for (int w = 0; w < LoadThreads; ++w)
            workers.push_back(std::make_unique<Worker>());
        // Every room's creator first in each worker's order, so that joiners rarely have to ask again.
        std::vector<int> order(static_cast<std::size_t>(players));
        std::iota(order.begin(), order.end(), 0);
        std::stable_partition(order.begin(), order.end(), [](int i) { return i % RoomSize == 0; });
        for (std::size_t k = 0; k < order.size(); ++k) {
            Worker& worker = *workers[k % LoadThreads];
            worker.players.push_back(std::make_shared<Player>(worker, shared, worker.io, order[k]));
        }
        const auto setupStart = Clock::now();
        for (auto& w : workers) {
            asio::post(w->io, [worker = w.get()] { worker->StartMore(); });
            w->thread = std::thread([worker = w.get()] {
                auto guard = asio::make_work_guard(worker->io);
                worker->io.run();
            });
        }
        const auto setupLimit = setupStart + std::chrono::seconds(120);
        while (shared.inRoom + shared.failed < players && Clock::now() < setupLimit)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const double setupSeconds = std::chrono::duration<double>(Clock::now() - setupStart).count();
        std::this_thread::sleep_for(std::chrono::seconds(1)); // every spawn delivered

        // Streaming: each player starts at its own moment within the first period.
        const double cpuBefore = ProcessCpuSeconds(pid);
        const double loadCpuBefore = ProcessCpuSeconds(getpid());
        const auto loadStart = Clock::now();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> offsetMs(0, static_cast<int>(StreamPeriodSeconds * 1000) - 1);
        for (auto& w : workers)
            for (auto& p : w->players) {
                const int offset = offsetMs(random);
                asio::post(w->io, [p, offset] {
                    p->timer.expires_after(std::chrono::milliseconds(offset));
                    p->timer.async_wait([p](beast::error_code error) {
                        if (!error) p->Tick();
                    });
                });
            }
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds + StreamPeriodSeconds));
        const long loadedKilobytes = ProcessKilobytes(pid, "VmRSS:");
        const double cpuSeconds = ProcessCpuSeconds(pid) - cpuBefore;
        const double loadCpuSeconds = ProcessCpuSeconds(getpid()) - loadCpuBefore;
        const double loadSeconds = std::chrono::duration<double>(Clock::now() - loadStart).count();
        std::this_thread::sleep_for(std::chrono::seconds(2)); // the last messages arrive

        for (auto& w : workers) {
            asio::post(w->io, [worker = w.get()] {
                for (auto& p : worker->players) {
                    beast::error_code ignored;
                    beast::get_lowest_layer(p->ws).socket().close(ignored);
                    p->timer.cancel();
                }
                worker->io.stop();
            });
            w->thread.join();
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);

        // Expected: every message of every player reached the others of its room.
        long expected = 0, received = 0;
        std::vector<std::uint32_t> latencies;
        for (auto& w : workers) {
            latencies.insert(latencies.end(), w->latenciesMicro.begin(), w->latenciesMicro.end());
            for (auto& p : w->players)
                for (auto& [id, seen] : p->seen)
                    received += seen.second;
        }
        for (int i = 0; i < players; ++i) {
            const int roomStart = i / RoomSize * RoomSize;
            const int inRoom = std::min(RoomSize, players - roomStart);
            expected += static_cast<long>(shared.streamRounds) * (inRoom - 1);
        }
        std::sort(latencies.begin(), latencies.end());
        auto percentile = [&](double p) {
            return latencies.empty()
                       ? 0.0
                       : latencies[static_cast<std::size_t>(p * (latencies.size() - 1))] / 1000.0;
        };
        state.counters["players"] = players;
        state.counters["failed_connects"] = shared.failed.load();
        state.counters["setup_s"] = setupSeconds;
        state.counters["relayed"] = static_cast<double>(received);
        state.counters["lost"] = static_cast<double>(expected - received);
        state.counters["out_of_order"] = static_cast<double>(shared.outOfOrder);
        state.counters["p50_ms"] = percentile(0.50);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["max_ms"] = percentile(1.0);
        state.counters["server_KB_per_player"] =
            static_cast<double>(loadedKilobytes - baseKilobytes) / players;
        state.counters["server_core_pct"] = 100.0 * cpuSeconds / loadSeconds;
        state.counters["players_core_pct"] = 100.0 * loadCpuSeconds / loadSeconds; // this process: the load
        state.counters["p90_ms"] = percentile(0.90);
    }
}

} // namespace

BENCHMARK(RoomsLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
