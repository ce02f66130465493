// Port linking of an export: every port of every element joined to the first free port at its
// point, over generated route chains. The step must stay linear in the number of records (the
// walk of each port over the whole list would be quadratic).
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/port_linking.h"

#include "bench/bench_targets.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// count pieces in chains of 50: piece i runs from point i to point i + 1 of its chain, each a
// reference of its own block; every tenth is a pipe fitting among straight pipes.
void BuildChains(kxceq::ExchangeState& state, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> offset(0, 1'000'000);
    int chainStart = 0;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0)
            chainStart = offset(random);
        auto& record = state.exportList.Append(kxceq::NewExportRecord());
        record.blockName = L"*U" + std::to_wstring(i);
        record.elementId = L"P" + std::to_wstring(i + 1);
        record.kind = kxceq::kPipeElement;
        record.kindCode = i % 10 == 0 ? L"B10" : L"A10";
        record.sizeLines = L"25";
        for (int k = 0; k < 2; ++k) {
            auto& port = record.ports[k];
            port.present = 1;
            port.pointText = std::to_wstring(chainStart + i % 50 + k) + L",0,0";
        }
    }
}

void BM_LinkExportPorts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        kxceq::ExchangeState exchange;
        BuildChains(exchange, static_cast<int>(state.range(0)), /*seed=*/7);
        state.ResumeTiming();
        kxceq::LinkExportPorts(exchange);
        benchmark::DoNotOptimize(exchange.exportList.Head());
        state.PauseTiming();
        exchange.exportList.Free();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LinkExportPorts)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_LinkExportPorts/20000", 30.0),
};

}  // namespace
