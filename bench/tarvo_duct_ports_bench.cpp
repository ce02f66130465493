// Free connection points of one part of a long duct route group, the query behind every route
// started from an existing part.
#include "bench_targets.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn_route_bench_support.h"
#include "tarvo/duct/core/connection_points.h"
#include "tarvo/duct/core/part_entity_readers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// That many duct pieces end to end in one group, and the middle one.
struct DuctChain {
    kxcomn_bench::RouteBenchDrawing drawing;
    host::ObjectId group;
    host::ObjectId middle;
    explicit DuctChain(int members)
    {
        host::ObjectIdList chain;
        for (int i = 0; i < members; ++i)
            chain.push_back(drawing.Piece(i * 10.0, i * 10.0 + 10.0, 0, 2));
        group = drawing.Group(chain);
        middle = chain[chain.size() / 2];
    }
};

// The one pass over the group that the free-port query makes, for reading its figure on a busy
// machine.
void BM_TouchingPartsInGroup(benchmark::State& state)
{
    DuctChain chain(static_cast<int>(state.range(0)));
    host::ObjectIdList out;
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(
            RootComn_GetConnectBlock(chain.group, chain.middle, out, nullptr, 0));
    }
}
BENCHMARK(BM_TouchingPartsInGroup)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FreePortsInGroup(benchmark::State& state)
{
    DuctChain chain(static_cast<int>(state.range(0)));
    const host::ObjectId piece = chain.middle;
    const host::Point3d picked = DuctCore_GetBlockPosition(piece);
    int pointCount = 0;
    int freeCount = 0;
    std::vector<host::Point3d> points;
    host::Point3d chosen;
    for (auto _ : state) {
        points.clear();
        benchmark::DoNotOptimize(
            DuctCore_GetConnectedGroups(piece, picked, pointCount, points, freeCount, chosen));
    }
    if (pointCount != 2 || freeCount != 0)
        state.SkipWithError("the middle piece should have two connected points");
}
BENCHMARK(BM_FreePortsInGroup)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Picking a part to start from must answer at once.
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_FreePortsInGroup/5000", 0.005),
    // A group four times as large costs at most 3 times as much (today about as much).
    kx_bench::Against("BM_FreePortsInGroup/20000", "BM_FreePortsInGroup/5000", 1.0 / 3)};

}  // namespace
