// Merging and sorting the air outlets of a large plan into the rows of the two tables: 5,000
// outlets of 200 kinds in 20 rooms must be merged and sorted under 25 ms (the room rows 3 ms).
// The row key is hashed, so each outlet costs one look-up whatever the number of rows, and the
// sort is a stable sort instead of repeated adjacent swaps.
#include "AddIn/KxAinSeikiList/rows/table_rows.h"
#include "bench_targets.h"

#include "host/base/format.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kOutlets = 5'000;

const kx_bench::Targets targets{kx_bench::AtMostMs("BM_Merge5000OutletsIntoListRows", 25.0),
                                kx_bench::AtMostMs("BM_Merge5000OutletsIntoRoomRows", 3.0)};

std::vector<seikilist::OutletValues> Outlets()
{
    std::mt19937 random(7);
    std::vector<seikilist::OutletValues> outlets;
    outlets.reserve(kOutlets);
    for (int i = 0; i < kOutlets; ++i) {
        const unsigned kind = random() % 200;
        outlets.push_back({.room = host::Format(L"%d号室", static_cast<int>(random() % 20)),
                           .use = kind % 2 == 0 ? L"SA" : L"RA",
                           .airflow = host::Format(L"%d", static_cast<int>(100 + 50 * (kind % 8))),
                           .width = host::Format(L"%d.0", static_cast<int>(150 + 50 * (kind % 5))),
                           .depth = kind % 3 == 0 ? L"-" : L"150",
                           .remarks = kind % 7 == 0 ? L"天井" : L"",
                           .kindCode = kind % 2 == 0 ? L"1" : L"2",
                           .designation = host::Format(L"VHS-%d", static_cast<int>(kind % 25)),
                           .grade = L"ユニバーサル"});
    }
    return outlets;
}

void BM_Merge5000OutletsIntoListRows(benchmark::State& state)
{
    const std::vector<seikilist::OutletValues> outlets = Outlets();
    for (auto _ : state) {
        const auto rows = seikilist::BuildListRows(outlets);
        if (rows.empty()) {
            state.SkipWithError("no rows");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_Merge5000OutletsIntoListRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Merge5000OutletsIntoRoomRows(benchmark::State& state)
{
    const std::vector<seikilist::OutletValues> outlets = Outlets();
    const host::StringList uses = {L"SA", L"RA"};
    for (auto _ : state) {
        const auto rows = seikilist::BuildRoomRows(outlets, uses);
        if (rows.empty()) {
            state.SkipWithError("no rows");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_Merge5000OutletsIntoRoomRows)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
