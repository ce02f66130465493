// Moving parts with their routes: one preview step of a lump move of 200 parts and 400 route
// pieces (the previews only transformed), the commit of that move, and one step of a wiring bend
// drag whose legs run on through three pieces each.
#include "bench_targets.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/equipment/tools/routemove/lump_move_drag.h"
#include "tarvo/equipment/tools/routemove/lump_move_state.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/equipment/tools/routemove/wire_drag_command.h"
#include "tarvo/equipment/tools/routemove/wire_drag_state.h"

#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using tarvo::equipment::CurrentLumpMove;
using tarvo::equipment::LumpMoveItem;
using tarvo::equipment::LumpMoveRun;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_LumpMovePreviewStep/200", 0.01),
                                 kx_bench::AtMostMs("BM_LumpMoveCommit/200", 15.0),
                                 kx_bench::AtMostMs("BM_WiringBendDragStep", 0.001)};

constexpr int kDuct = 2;
constexpr int kWiring = 3;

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

// A wiring bend at (1000, 0) whose two legs run on through three pieces each (the attached line,
// a far bend and the line beyond it), in one route group; the drag's record and its leg previews
// as the command sets them up.
struct WireDragSample {
    kxcomn_test::RouteDrawingBuilder builder;
    tarvo::equipment::WireDragState record;
    std::vector<std::unique_ptr<host::Entity>> previews;
    dragdata data;

    WireDragSample()
    {
        tarvo::ResetProcessState();
        const host::ObjectId farBend0 =
            builder.PartAt(L"RBL-1", {-10, 0, 0}, {{0, 0, 0}, {-10, -10, 0}}, kWiring);
        const host::ObjectId beyond0 =
            builder.Piece(L"RT-1", {-10, -10, 0}, {-10, -1000, 0}, kWiring);
        const host::ObjectId line0 = builder.Piece(L"RT-1", {0, 0, 0}, {990, 0, 0}, kWiring);
        record.fitting =
            builder.PartAt(L"RBL-1", {1000, 0, 0}, {{990, 0, 0}, {1000, 10, 0}}, kWiring);
        const host::ObjectId line1 =
            builder.Piece(L"RT-1", {1000, 10, 0}, {1000, 1000, 0}, kWiring);
        const host::ObjectId farBend1 =
            builder.PartAt(L"RBL-1", {1000, 1010, 0}, {{1000, 1000, 0}, {1010, 1010, 0}}, kWiring);
        const host::ObjectId beyond1 =
            builder.Piece(L"RT-1", {1010, 1010, 0}, {2000, 1010, 0}, kWiring);
        record.routeGroup = builder.Group(
            L"*", {farBend0, beyond0, line0, record.fitting, line1, farBend1, beyond1}, false);
        (void)RootComn_GetGroupMember(record.routeGroup, record.members);
        (void)tarvo::equipment::CollectFittingLegs(record, false);
        previews = tarvo::equipment::MakeLegPreviews(record);
        for (const std::unique_ptr<host::Entity>& preview : previews)
            data.entities.push_back(preview.get());
        tarvo::equipment::CurrentWireDrag() = &record;
    }
    ~WireDragSample()
    {
        tarvo::equipment::CurrentWireDrag() = nullptr;
        data.entities.clear();  // the previews are owned here
    }
};

void BM_WiringBendDragStep(benchmark::State& state)
{
    WireDragSample sample;
    if (sample.previews.size() < 2) {
        state.SkipWithError("the bend's legs were not found");
        return;
    }
    double wobble = 0;
    for (auto _ : state) {
        wobble = wobble > 200 ? 0 : wobble + 7;
        sample.data.point = {900 + wobble, 100 - wobble, 0};
        tarvo::equipment::WelbowMoveCallback(&sample.data);
        benchmark::DoNotOptimize(sample.data.entities.front());
    }
}
BENCHMARK(BM_WiringBendDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
