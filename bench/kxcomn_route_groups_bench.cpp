// The route groups of one part in a drawing of many groups, scanning every group as drawings
// without the speed-up option do.
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn_route_bench_support.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GroupsOfAPart(benchmark::State& state)
{
    kxcomn_bench::RouteBenchDrawing drawing;
    const int groups = static_cast<int>(state.range(0));
    const int perGroup = static_cast<int>(state.range(1));
    host::ObjectId probe;
    for (int g = 0; g < groups; ++g) {
        host::ObjectIdList members;
        for (int i = 0; i < perGroup; ++i)
            members.push_back(drawing.Piece(i * 10.0, i * 10.0 + 10.0, g * 100.0, 1 + g % 4));
        drawing.Group(members);
        if (g == groups / 2)
            probe = members[static_cast<std::size_t>(perGroup / 2)];
    }
    int count = 0;
    for (auto _ : state) {
        host::ObjectIdList ids;
        host::StringList names;
        std::vector<int> kinds;
        RootComn_GetRootGroups(probe, count, ids, names, kinds, 0, 0);
        benchmark::DoNotOptimize(ids.data());
    }
    if (count != 1)
        state.SkipWithError("the part should be in one group");
}
BENCHMARK(BM_GroupsOfAPart)->Args({1000, 20})->Unit(benchmark::kMillisecond);

}  // namespace
