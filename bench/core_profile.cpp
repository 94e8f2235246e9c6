// A profile of ten years of daily play, through the file's stream and scrambler, each way.
#include "core/profile/game_save_model.h"
#include "platform/system/clock.h"

#include <benchmark/benchmark.h>

namespace {

// A fixed profile, the same on every call, so the runs of both benchmarks work on the same data.
zk::PlayerModel TenYears() {
    zk::PlayerModel m;
    const zk::platform::LocalTicks start = zk::platform::TicksFromCivil({2017, 1, 1});
    for (int d = 0; d < 3653; ++d) {
        zk::StatisticsModel row;
        // Counting both ends, 3653 days run from 1 January 2017 to 1 January 2027. The remainders
        // vary the rows within bounds: CorrectCount stays in 30 to 40 and TotalCount in 40 to 56,
        // so a day never has more correct answers than answers.
        row.Index = d;
        row.Since = start + d * zk::TicksPerDay;
        row.TotalCount = 40 + d % 17;
        row.CorrectCount = 30 + d % 11;
        row.Score = 55.5 + d % 13;
        row.PlayedTime = 300.25 + d % 7;
        row.UserLevel = d / 260;
        row.DifficultyLevel = d % 262;
        m.Stats.push_back(row);
    }
    for (auto& image : m.Images) {
        image.Solved = true;
        image.Counter = 3;
        for (int cell = 0; cell < 60; ++cell)
            image.ViewData.push_back(cell * 2);
    }
    for (int award = 0; award < 84; ++award)
        m.Achievements[award] = {award, start, 5, 100};
    return m;
}

void Encode(benchmark::State& state) {
    const auto model = TenYears();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Each pass starts from an empty save, because Encrypt changes the object it is called on.
        // The model is built once, outside the timed loop.
        zk::GameSaveModel save;
        save.Set(model);
        save.Encrypt();
        const auto file = save.Save();
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Encode)->Unit(benchmark::kMillisecond);

void Decode(benchmark::State& state) {
    zk::GameSaveModel written;
    written.Set(TenYears());
    written.Encrypt();
    // The file is written once, before timing; each pass then undoes the steps of Encode in
    // reverse order.
    const auto file = written.Save();
    for (auto _ : state) {
        zk::GameSaveModel save;
        save.Load(file);
        save.Decrypt();
        auto model = save.Get();
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(Decode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
