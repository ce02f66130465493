// The duct palette's number lists: the 100 width choices put one by one into an empty combo by
// ordered insertion (each insertion re-reads, sorts and re-lists the whole list), in the listed
// order and in a shuffled one.
#include "bench_targets.h"

#include "tarvo/duct/palette/duct_view_lists.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The width choices: 100 to 2500 by 25, then 2550, 2600 and 2650.
std::vector<std::wstring> WidthTexts()
{
    std::vector<std::wstring> texts;
    for (int size = 100; size <= 2500; size += 25)
        texts.push_back(std::to_wstring(size));
    for (const int size : {2550, 2600, 2650})
        texts.push_back(std::to_wstring(size));
    return texts;
}

void FillByInsertion(benchmark::State& state, const std::vector<std::wstring>& texts)
{
    const host::WindowHandle combo = host::NewWindow(
        {L"ComboBox", L"", host::style::kComboDropList, 0, {0, 0, 60, 200}, {}, 409, 0});
    for (auto _ : state) {
        (void)host::Send(combo, host::msg::kComboResetContent);
        for (const std::wstring& text : texts)
            benchmark::DoNotOptimize(DuctView_SelectOrInsertNumber(combo, text, 0));
        if (host::Send(combo, host::msg::kComboGetCount) != static_cast<host::LResult>(texts.size()))
            state.SkipWithError("entries lost");
    }
    (void)combo.Destroy();
}

void BM_FillWidthListInOrder(benchmark::State& state)
{
    FillByInsertion(state, WidthTexts());
}
BENCHMARK(BM_FillWidthListInOrder)->Unit(benchmark::kMillisecond);

void BM_FillWidthListShuffled(benchmark::State& state)
{
    std::vector<std::wstring> texts = WidthTexts();
    std::shuffle(texts.begin(), texts.end(), std::mt19937(7));
    FillByInsertion(state, texts);
}
BENCHMARK(BM_FillWidthListShuffled)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FillWidthListInOrder", 3.0),
                                 kx_bench::AtMostMs("BM_FillWidthListShuffled", 3.0)};

}  // namespace
