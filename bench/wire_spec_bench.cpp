// The take-off's parse of wire notation texts: 100,000 texts of the kinds a wiring drawing
// holds (wires with cores, counts, earth wires and conduits, texts meaning no wiring, faulty
// texts), each parsed into a fresh record and validated, with the wire-kind and conduit tables
// loaded and no log.
#include "bench_targets.h"

#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo/ui/takeoff/wire_spec.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kTexts = 100'000;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ParseAndValidate100000Texts", 70.0)};

std::vector<std::wstring> Texts()
{
    const wchar_t* const kinds[] = {L"IV5.5x3 E5.5(E25)x2", L"CV8-3C(E25)", L"VVF1.6-2C",
                                    L"CV5.5-2C+3C",         L"(E19)x2",     L"E5.5",
                                    L"IV5.5xA",             L"-",           L"IV2.0x3 (E19)",
                                    L"(E19)abc"};
    std::vector<std::wstring> texts;
    texts.reserve(kTexts);
    for (int i = 0; i < kTexts; ++i)
        texts.emplace_back(kinds[i % std::size(kinds)]);
    return texts;
}

void BM_ParseAndValidate100000Texts(benchmark::State& state)
{
    tarvo::ResetTakeOffTables();
    tarvo::TakeOff().wireKinds = {{L"電線", L"IV"}, {L"ケーブル", L"VVF"}, {L"ケーブル", L"CV"}};
    tarvo::TakeOff().conduitMaterials = {{L"E", L"薄鋼電線管"}};
    const std::vector<std::wstring> texts = Texts();
    for (auto _ : state) {
        int faults = 0;
        for (const std::wstring& text : texts) {
            CWireSpec spec;
            spec.Reset();
            faults += spec.ExtractString(text) ? 1 : 0;
        }
        benchmark::DoNotOptimize(faults);
    }
    tarvo::ResetTakeOffTables();
}
BENCHMARK(BM_ParseAndValidate100000Texts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
