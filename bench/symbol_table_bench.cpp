// Counting the electrical symbols of a large plan into the table's rows: 20,000 equipment symbols
// of 300 kinds must be counted under 30 ms. The row key is hashed, so each symbol costs one
// look-up whatever the number of kinds; the reads of its attributes are what remains.
#include "AddIn/KXLGTList/common/symboltable/symbol_collection.h"
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/format.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSymbols = 20'000;
constexpr int kKinds = 300;

const kx_bench::Targets targets{kx_bench::AtMostMs("BM_Count20000SymbolsOf300Kinds", 30.0)};

void BM_Count20000SymbolsOf300Kinds(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectIdList ids;
    ids.reserve(kSymbols);
    for (int i = 0; i < kSymbols; ++i) {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-LAMP";
        spec.at = {i * 10.0, 0, 0};
        spec.linkKind = 0;
        spec.codeLayerLines = {{L"0", {100, 50, 0}}};
        spec.attributes = {{L"S502", L"E010"},
                           {L"SNAM", L"照明器具"},
                           {L"SBNM", host::Format(L"器具%d", i % kKinds)},
                           {L"S001", L"A"},
                           {L"S315", L"-"}};
        ids.push_back(builder.Place(spec));
    }
    symboltable::SymbolRowTable rows;
    for (auto _ : state) {
        symboltable::CountSymbols(symboltable::ElectricalTable(), ids, rows);
        if (rows.Count() != kKinds || rows[0].count != kSymbols / kKinds + 1) {
            state.SkipWithError("the kinds were not counted exactly");
            break;
        }
    }
}
BENCHMARK(BM_Count20000SymbolsOf300Kinds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
