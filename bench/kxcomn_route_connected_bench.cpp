// Connected-part search on one piece of a long route group, the query every route edit starts
// with.
#include "bench_targets.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn_route_bench_support.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ConnectedPartsInGroup(benchmark::State& state)
{
    kxcomn_bench::RouteBenchDrawing drawing;
    const int members = static_cast<int>(state.range(0));
    host::ObjectIdList chain;
    for (int i = 0; i < members; ++i)
        chain.push_back(drawing.Piece(i * 10.0, i * 10.0 + 10.0, 0, 1));
    const host::ObjectId group = drawing.Group(chain);
    const host::ObjectId piece = chain[chain.size() / 2];
    host::ObjectIdList out;
    int count = 0;
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(RootComn_GetConnectBlock(group, piece, out, &count, 1));
    }
    if (count != 2)
        state.SkipWithError("the middle piece should touch two pieces");
}
BENCHMARK(BM_ConnectedPartsInGroup)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every route edit starts with this search; it stays well inside an interactive response, and a
// group four times as large costs at most 3 times as much (today about as much).
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_ConnectedPartsInGroup/5000", 0.0015),
    kx_bench::Against("BM_ConnectedPartsInGroup/20000", "BM_ConnectedPartsInGroup/5000", 1.0 / 3,
                      "a bound on the growth with the group, not on the time")};

}  // namespace
