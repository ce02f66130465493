// The fitting shape dispatch and fitting blocks: the dispatch's own cost over a generator that
// draws nothing, for a code of the first row and one of the last (the longest prefix walk), and
// for a code that takes a record copy.
#include "bench_targets.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo_bench_root.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_DispatchFittingShape/0", 0.002),
    kx_bench::AtMostMs("BM_DispatchFittingShape/1", 0.002),
    kx_bench::AtMostMs("BM_DispatchFittingShape/2", 0.002),
};

// Every generator is built, reads a whole record and draws nothing: what is timed is the dispatch.
class NullGenerators final : public tarvo::duct::FittingGenerators {
public:
    int RecordLength(std::string_view) const override { return tarvo::duct::kFittingSizeSlots; }
    int Run(std::string_view, int, double* record, KXGroup**) override
    {
        benchmark::DoNotOptimize(record[0]);
        return 0;
    }
    void SetVariantFlag(int) override {}
};

void SetUpEngine()
{
    static const bool ready = [] {
        (void)kx_bench::MakeSettingsRoot("bench_fitting_dispatch");
        tarvo::ResetProcessState();
        return true;
    }();
    (void)ready;
}

// 0: the first row (LJD120T), 1: the last (D001), 2: the branch collar's copy (LJD461).
void BM_DispatchFittingShape(benchmark::State& state)
{
    SetUpEngine();
    NullGenerators generators;
    const wchar_t* codes[] = {L"LJD120T", L"D001", L"LJD461"};
    const std::wstring code = codes[state.range(0)];
    tarvo::duct::FittingSizeRecord record{};
    record.fill(100.0);
    KXGroup* groups = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvo::duct::DispatchFittingShape(
            tarvo::duct::FittingEngine::Duct, code, 3, record, groups, generators));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchFittingShape)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
