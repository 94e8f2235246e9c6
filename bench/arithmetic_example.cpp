// The cost of one example: operands, hidden member and four options.
#include <benchmark/benchmark.h>

#include "arithmetic/network_object.h"
#include "arithmetic/rules/rule_data.h"

namespace {

// Every row in turn, as the single-player level draws them (platform random).
void BM_ExampleEveryRow(benchmark::State& state) {
    auto& rows = zk::RuleData::Data();
    std::size_t row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rows[row].CreateExample(true));
        row = (row + 1) % rows.size();
    }
}
BENCHMARK(BM_ExampleEveryRow);

// The heaviest rows: products and divisor lists of the largest operands.
void BM_ExampleRow(benchmark::State& state) {
    auto& rule = zk::RuleData::Data()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(rule.CreateExample(true));
}
BENCHMARK(BM_ExampleRow)->Arg(0)->Arg(187)->Arg(189)->Arg(226)->Arg(261);

// A match example, seeded, with its hidden member.
void BM_NetworkExample(benchmark::State& state) {
    auto& rule = zk::RuleData::Data()[189];
    std::uint64_t seed = 0x876543210ull;
    for (auto _ : state) {
        const auto e = rule.CreateNetworkExample(seed);
        seed = e.Seed;
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_NetworkExample);

// A whole 90-example match at the top of the table.
void BM_MatchSequence(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zk::MatchSequence(90, 261, 0x0123456789ABCDEFull));
}
BENCHMARK(BM_MatchSequence);

} // namespace

BENCHMARK_MAIN();
