// Moving parts with their routes: one preview step of a lump move of 200 parts and 400 route
// pieces (the previews only transformed), the commit of that move, and one step of a wiring bend
// drag whose legs run on through three pieces each.
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/equipment/tools/routemove/lump_move_drag.h"
#include "tarvo/equipment/tools/routemove/lump_move_state.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/equipment/tools/routemove/wire_drag_geometry.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using tarvo::equipment::CurrentLumpMove;
using tarvo::equipment::LumpMoveItem;
using tarvo::equipment::LumpMoveRun;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_LumpMovePreviewStep/200", 3.0),
                                 kx_bench::AtMostMs("BM_LumpMoveCommit/200", 1500.0),
                                 kx_bench::AtMostMs("BM_WiringBendDragStep", 0.5)};

constexpr int kDuct = 2;

// parts pumps in a row, each with two duct pieces going up from it, all in one move list with
// their previews (owned here, as a drag would own them).
struct LumpSample {
    kxcomn_test::RouteDrawingBuilder builder;
    std::vector<std::unique_ptr<host::Entity>> previews;

    explicit LumpSample(int parts)
    {
        tarvo::ResetProcessState();
        LumpMoveRun& run = CurrentLumpMove();
        run.list.Clear();
        run.basePoint = {0, 0, 0};
        for (int i = 0; i < parts; ++i) {
            const double x = 2000.0 * i;
            const host::ObjectId pump = builder.PartAt(L"KK-PUMP", {x, 0, 0}, {{x, 100, 0}}, 0);
            const host::ObjectId low = builder.Piece(L"RT-D", {x, 100, 0}, {x, 600, 0}, kDuct);
            const host::ObjectId high = builder.Piece(L"RT-D", {x, 600, 0}, {x, 1100, 0}, kDuct);
            builder.Group(L"*", {pump, low, high}, false);
            for (host::ObjectId id : {pump, low, high}) {
                LumpMoveItem& item = run.list.Append(id);
                tarvo::equipment::DescribeLumpItem(item, run.basePoint);
                if (tarvo::equipment::MakeLumpPreview(item))
                    previews.emplace_back(item.preview);
            }
        }
    }
    ~LumpSample()
    {
        LumpMoveRun& run = CurrentLumpMove();
        for (LumpMoveItem* item = run.list.First(); item != nullptr; item = item->next)
            item->preview = nullptr;
        run.list.Clear();
    }
};

void BM_LumpMovePreviewStep(benchmark::State& state)
{
    LumpSample sample(static_cast<int>(state.range(0)));
    double x = 0;
    for (auto _ : state) {
        x += 10;
        tarvo::equipment::MoveLumpTo(CurrentLumpMove().list.First(), {x, 30, 0}, false);
    }
}
BENCHMARK(BM_LumpMovePreviewStep)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LumpMoveCommit(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto sample = std::make_unique<LumpSample>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        // Across the pieces: every part and piece moves as it is.
        tarvo::equipment::MoveLumpTo(CurrentLumpMove().list.First(), {1000, 0, 0}, true);
        state.PauseTiming();
        sample.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LumpMoveCommit)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WiringBendDragStep(benchmark::State& state)
{
    // The two preview lines of a bend whose legs run on through three pieces each: the step
    // moves only the lines attached to the bend.
    host::Line leg0({0, 0, 0}, {1000, 0, 0});
    host::Line leg1({1000, 0, 0}, {1000, 1000, 0});
    double wobble = 0;
    for (auto _ : state) {
        wobble = wobble > 200 ? 0 : wobble + 7;
        const tarvo::equipment::BendStep step = tarvo::equipment::PlainBendStep(
            15, leg0.Start(), leg1.End(), {900 + wobble, 100 - wobble, 0});
        (void)leg0.SetEnd(step.corner);
        (void)leg1.SetStart(step.corner);
        benchmark::DoNotOptimize(step);
    }
}
BENCHMARK(BM_WiringBendDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
