// Ordering and spacing of an equipment's branches for an even connection, at 5, 20 and 80
// branches (generated with a fixed seed); placing 20 wiring routes on one side of a panel (their
// records built from the drawing, ordered and given their points, nothing re-routed); and the
// follow-up queued after an erase of one route at each of 50 panels with 10 routes each.
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/connect/even_branch_records.h"
#include "tarvo/wiring/even_connect_after_command.h"
#include "tarvo/duct/connect/even_connect_jobs.h"
#include "tarvo/wiring/even_connect_placement.h"
#include "tarvo/wiring/even_connect_records.h"
#include "tarvo_bench_root.h"

#include "hostutil/xdata_core.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Measures even connection at three points: ordering and spacing of bare records, placing of
// existing routes, and queueing of jobs from erased ids. The first takes its input from
// MakeBranches and needs no drawing. The other two fetch one shared drawing from Drawing() before
// their loops, so whichever runs first builds it outside the measured time. They use different
// panels of it: one the panel at x = 0, the other the fifty from x = 1000 on. Only these two have
// time limits here.
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_PlaceRoutesOnOneSide", 0.08),
    kx_bench::AtMostMs("BM_FollowUpAfterEraseAtPanels", 7.0),
};

// The two vectors run in parallel: ends[i] holds the two ends of the branch that records[i]
// describes.
struct Branches {
    ConnectRecordVector records;
    std::vector<tarvo::duct::PieceEnds> ends;
};

Branches MakeBranches(int count, unsigned seed)
{
    // One generator feeds category, length and y in that statement order, so adding or moving a
    // draw changes the branches that a given seed yields.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(-600.0, 600.0);
    std::uniform_int_distribution<int> category(1, 3);
    std::uniform_real_distribution<double> length(100.0, 3000.0);
    Branches b;
    for (int i = 0; i < count; ++i) {
        ConnectRecord record;
        record.category = category(random);
        record.length = length(random);
        b.records.push_back(record);
        const double y = across(random);
        // Each branch runs level to the right from x = 500 by its length: with length 1200 and y =
        // 80 its ends are (500, 80) and (1700, 80).
        b.ends.push_back({{500, y, 0}, {500 + record.length, y, 0}});
    }
    return b;
}

void BM_OrderAndSpaceBranches(benchmark::State& state)
{
    const Branches input = MakeBranches(static_cast<int>(state.range(0)), 7);
    const tarvo::wiring::SideLine side{{500, 600, 0}, {500, -600, 0}};
    for (auto _ : state) {
        // Each iteration starts from a copy in the generated order, not from records already
        // ordered and spaced by the one before. The copying is part of the measured time.
        ConnectRecordVector records = input.records;
        tarvo::duct::OrderBranchesAcross({0, 0, 0}, records, input.ends);
        tarvo::duct::SpaceEvenBranches(records, side, 0.0, 0, false);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderAndSpaceBranches)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

// A panel with extents 0..100 x 0..40 from (x, 0), its insertion point on its left face, and one
// evenly connected route from the left to each height, all in one group.
struct Panel {
    host::ObjectId equipment;
    host::ObjectIdList routes;
};

Panel AddPanel(kxcomn_test::RouteDrawingBuilder& builder, double x, const std::vector<double>& heights)
{
    Panel panel;
    std::vector<host::Point3d> points;
    for (const double y : heights)
        points.push_back({x, y, 0});
    points.push_back({x, 0, 0});
    // The route ends all lie on the line at x; this corner and the one before it stretch the
    // points to the full 100 x 40.
    points.push_back({x + 100, 40, 0});
    panel.equipment = builder.PartAt(L"KK-P" + std::to_wstring(static_cast<int>(x)), {x, 20, 0},
                                     points, 0, {{L"S501", L"E11"}});
    host::ObjectIdList members{panel.equipment};
    for (const double y : heights) {
        const host::ObjectId route = builder.Piece(L"RT-W", {x - 300, y, 0}, {x, y, 0}, 3);
        (void)hostutil::WriteXDataStrings(route, L"KX_EVENCONNECT", {L"1", L"0.000000"});
        panel.routes.push_back(route);
        members.push_back(route);
    }
    builder.Group(L"*", members);
    return panel;
}

// The drawing, current and working, made once: a panel with 20 routes, and 50 panels with 10
// routes each of which one has been erased.
struct SpreadDrawing {
    Panel twenty;
    host::ObjectIdList erased;
};

const SpreadDrawing& Drawing()
{
    // Runs once, on the first call; later calls return the same ids, which stay tied to the
    // document adopted here.
    static const SpreadDrawing drawing = [] {
        (void)kx_bench::MakeSettingsRoot("bench_evenconn");
        tarvo::ResetProcessState();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&made->GetDatabase());
        static kxcomn_test::RouteDrawingBuilder builder(made->GetDatabase());
        SpreadDrawing d;
        std::vector<double> heights;
        // The heights fall strictly inside the 40 high face: i = 1 gives 1.90 and i = 20 gives
        // 38.10, so no route ends on a corner.
        for (int i = 1; i <= 20; ++i)
            heights.push_back(40.0 * i / 21);
        d.twenty = AddPanel(builder, 0, heights);
        heights.clear();
        for (int i = 1; i <= 10; ++i)
            heights.push_back(40.0 * i / 11);
        for (int p = 0; p < 50; ++p) {
            // Panels stand 1000 apart so that they stay separate: the one at 1000 ends at 1100,
            // and the routes of the next begin at 1700.
            const Panel panel = AddPanel(builder, 1000.0 * (p + 1), heights);
            // Index 4 is the fifth of ten routes, at height 18.18, so the gap is left between
            // remaining routes and not at an edge.
            if (auto entity = host::OpenForWrite<host::Entity>(panel.routes[4]))
                (void)entity->Erase();
            d.erased.push_back(panel.routes[4]);
        }
        return d;
    }();
    return drawing;
}

void BM_PlaceRoutesOnOneSide(benchmark::State& state)
{
    const Panel& panel = Drawing().twenty;
    const host::ObjectIdList siblings(panel.routes.begin() + 1, panel.routes.end());
    // The line stands half a unit left of the panel's face at x = 0 and spans its whole height.
    const tarvo::wiring::SideLine side{{-0.5, 0, 0}, {-0.5, 40, 0}};
    std::size_t moved = 0;
    for (auto _ : state) {
        // The first route goes in as the only record; the other nineteen are handed over as
        // siblings.
        ConnectRecordVector records(1);
        records[0].piece = panel.routes.front();
        if (!tarvo::wiring::BuildSiblingRecords(panel.equipment, siblings, records))
            state.SkipWithError("a route leads to other equipment");
        PlaceEvenConnectPoints(records, side, 0.0);
        // Set back in each iteration, so the counter shows the routes moved in one placement and
        // not a sum over the run.
        moved = 0;
        for (const ConnectRecord& record : records)
            moved += record.moved ? 1 : 0;
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["routes"] = static_cast<double>(panel.routes.size());
    state.counters["moved"] = static_cast<double>(moved);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(panel.routes.size()));
}
BENCHMARK(BM_PlaceRoutesOnOneSide)->Unit(benchmark::kMillisecond);

void BM_FollowUpAfterEraseAtPanels(benchmark::State& state)
{
    const host::ObjectIdList& erased = Drawing().erased;
    std::size_t jobs = 0;
    for (auto _ : state) {
        tarvo::wiring::QueueWiringEvenConnectJobs(erased);
        jobs = 0;
        for (const EvenConnectData* job = tarvo::wiring::EvenConnectJobs(); job != nullptr;
             job = job->next)
            ++jobs;
        // Clearing is timed too; it has to come after the count and before the next queueing, so
        // that jobs of one iteration are not counted in another.
        tarvo::wiring::ClearEvenConnectJobs();
    }
    // Checks the count of the last iteration: 50 erased routes, each at its own panel, must give
    // 50 jobs.
    if (jobs != erased.size())
        state.SkipWithError("not one job per panel");
    state.counters["jobs"] = static_cast<double>(jobs);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(erased.size()));
}
BENCHMARK(BM_FollowUpAfterEraseAtPanels)->Unit(benchmark::kMillisecond);

}  // namespace
