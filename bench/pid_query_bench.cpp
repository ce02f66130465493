// The P&ID palette's key change over an equipment list of 20,000 workbook rows (20 key-1 values,
// 50 key-2 values under each, 4 key-3 values, every number its own): choosing a key-1 value
// refills the key-2 and key-3 lists and the number list (target: under 0.3 ms).
#include "AddIn/KXPid/equipment/equipment_query.h"
#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 20'000;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ChooseKey1", 0.3)};

std::vector<kxpid::PidEquipmentRow> MakeRows()
{
    std::vector<kxpid::PidEquipmentRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.push_back({L"系統" + std::to_wstring(i % 20), L"区分" + std::to_wstring(i / 20 % 50),
                        L"形式" + std::to_wstring(i % 4), L"P-" + std::to_wstring(10000 + i), L"",
                        L"P"});
    return rows;
}

void BM_ChooseKey1(benchmark::State& state)
{
    const std::vector<kxpid::PidEquipmentRow> rows = MakeRows();
    kxpid::PidLists lists;
    kxpid::RefreshLists(rows, lists);
    int entry = 1;
    for (auto _ : state) {
        kxpid::ChooseKey1(rows, lists, entry);
        benchmark::DoNotOptimize(lists.numbers.entries.data());
        entry = entry % 20 + 1;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ChooseKey1)->Unit(benchmark::kMillisecond);

// A key-1 choice of no condition (the empty entry) collects every number.
void BM_ChooseEveryNumber(benchmark::State& state)
{
    const std::vector<kxpid::PidEquipmentRow> rows = MakeRows();
    kxpid::PidLists lists;
    kxpid::RefreshLists(rows, lists);
    for (auto _ : state) {
        kxpid::ChooseKey1(rows, lists, -1);
        benchmark::DoNotOptimize(lists.numbers.entries.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ChooseEveryNumber)->Unit(benchmark::kMillisecond);

}  // namespace
