// Ordering and spacing of an equipment's branches for an even connection, at 5, 20 and 80
// branches (generated with a fixed seed).
#include "tarvo/duct/connect/even_branch_records.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

struct Branches {
    ConnectRecordVector records;
    std::vector<tarvo::duct::PieceEnds> ends;
};

Branches MakeBranches(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(-600.0, 600.0);
    std::uniform_int_distribution<int> category(1, 3);
    std::uniform_real_distribution<double> length(100.0, 3000.0);
    Branches b;
    for (int i = 0; i < count; ++i) {
        ConnectRecord record;
        record.category = category(random);
        record.length = length(random);
        b.records.push_back(record);
        const double y = across(random);
        b.ends.push_back({{500, y, 0}, {500 + record.length, y, 0}});
    }
    return b;
}

void BM_OrderAndSpaceBranches(benchmark::State& state)
{
    const Branches input = MakeBranches(static_cast<int>(state.range(0)), 7);
    const tarvo::wiring::SideLine side{{500, 600, 0}, {500, -600, 0}};
    for (auto _ : state) {
        ConnectRecordVector records = input.records;
        tarvo::duct::OrderBranchesAcross({0, 0, 0}, records, input.ends);
        tarvo::duct::SpaceEvenBranches(records, side, 0.0, 0, false);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderAndSpaceBranches)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
