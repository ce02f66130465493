// Look-ups in a duct fitting's parameter list: one million DuctCore_FindParaValue calls over a
// plain elbow's record, asking in turn for items near its start, in its middle, at its end and
// for a key it lacks (a full walk).
#include "bench_targets.h"

#include "tarvo/duct/core/para_record.h"

#include "host/base/text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

constexpr int kCallsPerIteration = 1'000'000;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FindParaValueMillion", 33.0)};

// A rectangular plain elbow as the writers lay it out: header, then size block E1.
host::StringList ElbowRecord()
{
    return {L"角ｴﾙﾎﾞｰ",          L"単線PG:Elbow",     L"単線角度:0.0",     L"単線倍率:1.000000",
            L"直付二又:直付",     L"髭有無:無",        L"ARM1:90.000000",   L"ARM2:180.000000",
            L"UPDOWN:0",          L"SWHTYPE:0",        L"SWINGNO:0",        L"ARML:200.000000",
            L"ELBRL:0",           L"複線PG:LJD120",    L"VsNo:1",           L"材質:0",
            L"Hatch:None",        L"複線角度:90.000000", L"複線倍率:1.0",   L"W1:400.000000",
            L"H1:250.000000",     L"W2:400.000000",    L"H2:250.000000",    L"l1:100.000000",
            L"l2:100.000000",     L"R2:200.000000",    L"A2:90.000000",     L"Z2:150",
            L"-9:0.000000",       L"F1:30.000000",     L"F2:30.000000"};
}

void BM_FindParaValueMillion(benchmark::State& state)
{
    const host::StringList record = ElbowRecord();
    const std::array<std::wstring, 4> keys = {L"単線PG:", L"VsNo:", L"F2:", L"z2:"};
    std::wstring value;
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kCallsPerIteration; ++i)
            found += DuctCore_FindParaValue(record, keys[i & 3], value) == 0 ? 1 : 0;
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
}
BENCHMARK(BM_FindParaValueMillion)->Unit(benchmark::kMillisecond);

}  // namespace
