// The wiring drag on a drawing of 50,000 lines (fixed seed): one sampled cursor point with the
// corner arc fitted between the last piece and the rubber line; the bend fillet shrinking from
// radius 500 on 100-unit legs in steps of 5; and one accepted point whose bend joins a route
// group of 5,000 or 20,000 members.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/app/process_state.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_drag_state.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_piece_records.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo_bench_root.h"

#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_WiringDragSampleWithCornerArc", 0.005),
    kx_bench::AtMostMs("BM_WiringFilletShrinkFrom500", 0.05),
    kx_bench::AtMostMs("BM_WiringAcceptOnLargeGroup/5000", 2.7),
    // A group four times as large costs at most 4.5 times as much.
    kx_bench::Against("BM_WiringAcceptOnLargeGroup/20000", "BM_WiringAcceptOnLargeGroup/5000",
                      1.0 / 4.5),
};

constexpr int kDrawingLines = 50'000;

// The drawing, current and working, with its lines; made once.
host::Database& WiringDrawing()
{
    static host::Document* document = [] {
        (void)kx_bench::MakeSettingsRoot("bench_wiring_drag");
        tarvo::ResetProcessState();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::Database& db = made->GetDatabase();
        host::SetWorkingDatabase(&db);
        host_bench::AddScatteredLongLines(db, kDrawingLines, 11);
        return made;
    }();
    return document->GetDatabase();
}

host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b)
{
    host::Line line(a, b);
    host::ObjectId id;
    (void)RuleComn_rootBlock(&line, a, b, &id, nullptr);
    return id;
}

// Whether every part of the route is a member of the group.
bool AllInGroup(const host::ObjectIdList& route, host::ObjectId group)
{
    host::ObjectIdList held;
    if (RootComn_GetGroupMember(group, held) != 0)
        return false;
    return std::all_of(route.begin(), route.end(), [&](host::ObjectId part) {
        return std::find(held.begin(), held.end(), part) != held.end();
    });
}

// A drag holding the corner arc and the rubber line from the route's last point.
void PrepareDrag(CDrag& drag, const host::Point3d& from)
{
    drag.Data().drag = &drag;
    (void)drag.Append(new host::Arc(), L"RT", 0);
    (void)drag.Append(new host::Line(from, from), L"RT", 1);
}

void BM_WiringDragSampleWithCornerArc(benchmark::State& state)
{
    (void)WiringDrawing();
    CWiringView palette;
    palette.m_dRadius = 150;
    host::ObjectIdList route{Piece({0, 0, 0}, {1000, 0, 0})};
    CDrag drag(0);
    PrepareDrag(drag, {1000, 0, 0});
    dragdata& data = drag.Data();
    int step = 0;
    for (auto _ : state) {
        data.point = {1000.0 + (step++ % 7), 1000, 0};
        benchmark::DoNotOptimize(WiringDrag_NextPoint(data, route, palette, 0));
    }
    if (data.entityEnabled.front() == 0)
        state.SkipWithError("the corner arc was not fitted");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WiringDragSampleWithCornerArc)->Unit(benchmark::kMicrosecond);

void BM_WiringFilletShrinkFrom500(benchmark::State& state)
{
    const kxcomn::esg::Line first{{-100, 0}, {0, 0}};
    const kxcomn::esg::Line second{{0, 0}, {0, 100}};
    for (auto _ : state) {
        double radius = 500;
        kxcomn::esg::Arcs arc{};
        kxcomn::esg::Line a{}, b{};
        benchmark::DoNotOptimize(
            FilletWithShrinkingRadius({-10, 10}, first, second, radius, arc, a, b));
        benchmark::DoNotOptimize(radius);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WiringFilletShrinkFrom500)->Unit(benchmark::kMicrosecond);

// Each iteration builds its corner outside the timing and accepts one point that makes the bend
// and the next piece, all joining the large group: the route's last piece is a wiring piece with
// its records, behind members that tell no kind, and each accept starts a drag of its own (the
// drag state of the one before would give its route group to the new parts).
void BM_WiringAcceptOnLargeGroup(benchmark::State& state)
{
    (void)WiringDrawing();
    CWiringView palette;
    palette.m_dRadius = 150;
    host::ObjectIdList members;
    const int groupMembers = static_cast<int>(state.range(0));
    for (int i = 0; i < groupMembers; ++i)
        members.push_back(Piece({0, 10.0 * i + 50'000, 0}, {500, 10.0 * i + 50'000, 0}));
    double y = 0;
    for (auto _ : state) {
        state.PauseTiming();
        y += 5000;
        tarvo::wiring::ResetWiringDragState();
        const host::ObjectId last = Piece({0, y, 0}, {1000, y, 0});
        (void)tarvo::wiring::WritePartRecords(last, tarvo::wiring::RecordInputsOf(palette), 1000.0,
                                              false);
        host::ObjectIdList groupMembers = members;
        groupMembers.push_back(last);
        host::ObjectId group;
        (void)RootComn_CreateNewGroup(L"*", groupMembers, group, true);
        host::ObjectIdList().swap(groupMembers);
        host::ObjectIdList route{last};
        auto drag = std::make_unique<CDrag>(0);
        PrepareDrag(*drag, {1000, y, 0});
        dragdata& data = drag->Data();
        data.point = {1000, y + 1000, 0};
        state.ResumeTiming();
        benchmark::DoNotOptimize(WiringDrag_NextPoint(data, route, palette, 1));
        // The check and the freeing of this iteration's lists are no part of the accept.
        state.PauseTiming();
        drag.reset();
        if (!AllInGroup(route, group)) {
            state.SkipWithError("the new parts did not join the large group");
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
// Each iteration leaves its group in the drawing, which the next ones meet: a fixed count keeps
// the drawing each run meets the same (left to the library, the smaller run made hundreds of
// groups and the larger one measured 4-15 ms from one program run to the next).
BENCHMARK(BM_WiringAcceptOnLargeGroup)
    ->Arg(5'000)
    ->Arg(20'000)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace
