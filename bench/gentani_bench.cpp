// The unit-rate add-in's point-in-outline test, which the lighting-section input runs for every
// picked point against every existing section: outlines of 50, 200 and 800 vertices.
#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// A star-shaped outline around the origin: radii between 4000 and 6000, fixed seed.
gentani::PointList MakeOutline(int vertices)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> radius(4000, 6000);
    gentani::PointList outline;
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2 * M_PI * i / vertices;
        const double r = radius(random);
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle), 0.0);
    }
    return outline;
}

void BM_IsPointInOutline(benchmark::State& state)
{
    const gentani::PointList outline = MakeOutline(static_cast<int>(state.range(0)));
    const host::Point3d inside(100, 200, 0), outside(9000, 100, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(gentani::IsPointInOutline(outline, inside));
        benchmark::DoNotOptimize(gentani::IsPointInOutline(outline, outside));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_IsPointInOutline)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
