// Automatic grouping of a long chain of ungrouped pieces in a drawing full of grouped ones.
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn_route_bench_support.h"

#include <benchmark/benchmark.h>

namespace {

// Times one RootComn_GetRootGroups call that starts from the first piece of an ungrouped chain.
// Each iteration builds a new drawing, because the call leaves the chain grouped; building,
// checking and freeing it are all done with the timer paused.
void BM_AutomaticGroupingOfAChain(benchmark::State& state)
{
    const int chain = static_cast<int>(state.range(0));
    const int total = static_cast<int>(state.range(1));
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<kxcomn_bench::RouteBenchDrawing>();
        const int grouped = total - chain;
        // With 20000 pieces and a chain of 2000, this makes 900 groups of 20. Their rows start at
        // y = 1000, away from the chain at y = 0.
        for (int g = 0; g < grouped / 20; ++g) {
            host::ObjectIdList members;
            for (int i = 0; i < 20; ++i)
                members.push_back(drawing->Piece(i * 10.0, i * 10.0 + 10.0, 1000.0 + g * 50, 1));
            drawing->Group(members);
        }
        host::ObjectId start;
        // Each piece ends where the next one starts, so the whole chain can be reached from the
        // first piece.
        for (int i = 0; i < chain; ++i) {
            const host::ObjectId piece = drawing->Piece(i * 10.0, i * 10.0 + 10.0, 0, 1);
            if (i == 0)
                start = piece;
        }
        state.ResumeTiming();

        host::ObjectIdList ids;
        host::StringList names;
        std::vector<int> kinds;
        RootComn_GetRootGroups(start, count, ids, names, kinds, 1, 0);

        state.PauseTiming();
        host::ObjectIdList members;
        // Any other count leaves members empty, which the size check below then reports.
        if (count == 1) {
            auto group = host::OpenForRead<host::Group>(ids.front());
            members = group->AllEntityIds();
        }
        if (static_cast<int>(members.size()) != chain)
            state.SkipWithError("the whole chain should be in the new group");
        drawing.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutomaticGroupingOfAChain)
    ->Args({2000, 20000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
