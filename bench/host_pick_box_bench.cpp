// Pick-box queries on a model space of 50,000 lines and circles: what every cursor move during a
// drag with picking asks (the entities within the pick box at a point), through the block's grid
// index, against a scan over every entity for comparison.
#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/selection_geometry.h"
#include "host/editor/selection_pick.h"
#include "host/editor/spatial_index.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kEntityCount = 50'000;
constexpr double kAperture = 3.0;

std::vector<host::Point3d> PickPoints()
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> place(0.0, 2000.0);
    std::vector<host::Point3d> points;
    for (int i = 0; i < 256; ++i)
        points.push_back({place(random), place(random), 0.0});
    return points;
}

void BM_PickBoxThroughIndex(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    if (!host_bench::AddScatteredLinesAndCircles(db, kEntityCount)) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    const auto points = PickPoints();
    // The first query builds the grid; later ones reuse it while the drawing stays unchanged.
    (void)host::EntitiesAt(db.ModelSpaceId(), points[0], kAperture);
    std::size_t next = 0;
    for (auto _ : state) {
        auto hits = host::EntitiesAt(db.ModelSpaceId(), points[next++ % points.size()], kAperture);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickBoxThroughIndex)->Unit(benchmark::kMicrosecond);

// What each pick cost before the index: the pick distance of every entity of the block.
void BM_PickBoxByScan(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    if (!host_bench::AddScatteredLinesAndCircles(db, kEntityCount)) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    const auto points = PickPoints();
    const host::ObjectIdList ids =
        db.OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds();
    std::size_t next = 0;
    for (auto _ : state) {
        const host::Point3d& at = points[next++ % points.size()];
        int near = 0;
        for (const host::ObjectId& id : ids) {
            auto entity = db.OpenForRead<host::Entity>(id);
            auto hit = entity ? host::PickDistance(*entity, at) : std::nullopt;
            if (hit && hit->distance <= kAperture)
                ++near;
        }
        benchmark::DoNotOptimize(near);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickBoxByScan)->Unit(benchmark::kMillisecond);

// The index against the scan it replaced, measured in the same run.
const kx_bench::Targets kTargets{kx_bench::Against("BM_PickBoxThroughIndex", "BM_PickBoxByScan")};

// Building the grid from scratch, as the first query after a change does.
void BM_PickGridRebuild(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    if (!host_bench::AddScatteredLinesAndCircles(db, kEntityCount)) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    host::SpatialIndex index(db.ModelSpaceId());
    for (auto _ : state)
        index.Rebuild();
}
BENCHMARK(BM_PickGridRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
