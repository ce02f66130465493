// The pick-up output's pipe and duct pass over a large plan: 10,000 pipe and duct pieces in
// chains are collected, numbered as systems and written to the drawing list, and 10,000 wiring
// pieces are turned into wiring walk records. The neighbour search goes through a plan index of
// segment ends and the start list is sorted once, so the pass stays near linear; the whole must
// stay under one second.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/pickup/item_collection.h"
#include "AddIn/KXPlotImage/pickup/list_files.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/pickup/system_walk.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kPieces = 10'000;
constexpr int kChain = 50;

// count straight pieces of route kind `kind` in chains of 50 along x, one chain every 2000 in y,
// each piece 1000 long; sizes alternate 50 and 100 by chain.
host::ObjectIdList PlacePieces(kxcomn_test::RouteDrawingBuilder& builder, int count, int kind,
                               double y0)
{
    host::ObjectIdList ids;
    for (int i = 0; i < count; ++i) {
        const double x = (i % kChain) * 1000.0;
        const double y = y0 + (i / kChain) * 2000.0;
        kxcomn_test::PartSpec spec;
        spec.name = kind == 3 ? L"RT-W1" : kind == 2 ? L"RT-DUCT" : L"RT-PIPE";
        spec.at = {x, y, 0};
        spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.linkKind = kind;
        spec.attributes = {{L"S401", L"2500"}, {L"S304", L"1000"},
                           {L"S120", (i / kChain) % 2 == 0 ? L"50" : L"100"},
                           {L"S016", L"MARU"}};
        ids.push_back(builder.Place(spec));
    }
    return ids;
}

void BM_PipeAndDuctPickupToTheDrawingList(benchmark::State& state)
{
    kxplot::ResetProcessState();
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectIdList pieces = PlacePieces(builder, kPieces / 2, 1, 0.0);
    const host::ObjectIdList ducts = PlacePieces(builder, kPieces / 2, 2, 1'000'000.0);
    pieces.insert(pieces.end(), ducts.begin(), ducts.end());
    host::ObjectIdList wiring = PlacePieces(builder, kPieces, 3, 2'000'000.0);
    const std::filesystem::path list =
        std::filesystem::temp_directory_path() / "kx_pickup_bench.csv";
    kxplot::Pickup().drawingScale = 100.0;
    kxplot::Pickup().outputPath = host::PathToText(list);
    const kxplot::AttributeNames names;
    for (auto _ : state) {
        host::ObjectIdList selected = pieces;
        host::ObjectIdList wires = wiring;
        kxplot::CollectPickupItems(selected, names);
        if (kxplot::BuildPickupSystems() != 0)
            state.SkipWithError("the system limit was reached");
        if (kxplot::WriteDrawingList(host::PathToText(list)) != 0)
            state.SkipWithError("the drawing list could not be written");
        kxplot::BuildWiringRecords(wires);
        benchmark::DoNotOptimize(kxplot::Pickup().outputOrder.size());
        benchmark::DoNotOptimize(kxplot::WiringRecords().pieces.size());
    }
    std::filesystem::remove(list);
    kxplot::ResetProcessState();
}
BENCHMARK(BM_PipeAndDuctPickupToTheDrawingList)->Unit(benchmark::kMillisecond)->Iterations(3);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_PipeAndDuctPickupToTheDrawingList/iterations:3", 300.0)};

}  // namespace
