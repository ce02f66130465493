// The route-attribute leader while the user drags it over three parallel pipes: one cursor
// sample snaps the segment's end to the correction angle and lays the leader out again (the
// routes ordered from its start, the joined text, the lengthened leader and its crossing marks).
#include "AddIn/KxAinAnnotation/leaders/leader_layout.h"
#include "bench/bench_targets.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_LeaderDragSample/3", 0.0029),
};

void BM_LeaderDragSample(benchmark::State& state)
{
    std::vector<kxannotation::LeaderRoute> routes;
    for (int i = 0; i < state.range(0); ++i) {
        const double y = 600.0 * i;
        routes.push_back({{0, y, 0}, {6000, y, 0}, std::to_wstring(50 - 10 * i) + L"A-SGP"});
    }
    const kxannotation::LeaderSizes sizes{.height = 2.0, .charWidth = 1.6, .distance = 0.5,
                                          .scale = 100.0};
    // The text's width as the leader measures it: its characters and one more.
    const kxannotation::LeaderTextWidth width = [&](const std::wstring& text) {
        return (static_cast<double>(text.size()) + 1.0) * sizes.charWidth * sizes.scale;
    };
    const host::Point3d start(1000, 1200, 0);
    double x = 1300.0;
    std::size_t marks = 0;
    for (auto _ : state) {
        x = x > 1500.0 ? 1300.0 : x + 1.0;
        const auto end = kxannotation::SnappedLeaderPoint(start, {x, -600, 0}, 30.0);
        const auto laid = kxannotation::LayOutLeaders(routes, {start, end.value_or(start)}, sizes,
                                                      width);
        if (const auto* layout = std::get_if<kxannotation::LeaderLayout>(&laid))
            marks = layout->marks.size();
        benchmark::DoNotOptimize(marks);
    }
    state.counters["marks"] = static_cast<double>(marks);
}
BENCHMARK(BM_LeaderDragSample)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
