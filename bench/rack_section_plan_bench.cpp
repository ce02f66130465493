// One accepted point of a rack route drawn in a linked section drawing, built in the plan: the
// plan route the section continues is a rack route group of 2,000 pieces, and the newest section
// piece is a level piece after a straight one, so the builder finds the start group, the base
// piece's plan counterpart and group, makes the new plan straight piece and merges it into the
// group.
#include "bench_targets.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_section_joint.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo_bench_root.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackSectionPlanPoint", 2.0),
};

constexpr int kGroupSize = 2'000;

struct PairDrawing {
    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    host::ObjectIdList list;  // the section pieces, the newest last
};

// The plan with its route group and the section with three level pieces, the oldest linked to
// the group's last piece; paired, the plan current and working. Made once.
const PairDrawing& Drawing()
{
    static const PairDrawing drawing = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_section_plan");
        tarvo::ResetProcessState();
        auto& manager = host::DocumentManager::Get();
        PairDrawing made;
        made.section = manager.Adopt(host::Database::CreateDefault());
        made.plan = manager.Adopt(host::Database::CreateDefault());
        CSecCtrl::RegisterPlan({made.plan, {L"A"}, {made.section}});
        host::ObjectId last;
        {
            const host::DocumentLock lock(*made.plan);
            host::SetWorkingDatabase(&made.plan->GetDatabase());
            static kxcomn_test::RouteDrawingBuilder builder(made.plan->GetDatabase());
            host::ObjectIdList members;
            for (int i = 0; i < kGroupSize; ++i) {
                const host::Point3d at{i * 1000.0, 0, 0};
                members.push_back(builder.PartAt(L"RT-" + std::to_wstring(i), at,
                                                 {at, {at.x + 1000.0, 0, 0}}, 4,
                                                 {{L"S401", L"1000"}, {L"S122", L"100"}}));
            }
            (void)builder.Group(L"RACKROUTE", members);
            last = members.back();
        }
        {
            const host::DocumentLock lock(*made.section);
            host::SetWorkingDatabase(&made.section->GetDatabase());
            static kxcomn_test::RouteDrawingBuilder builder(made.section->GetDatabase());
            const std::vector<std::pair<std::wstring, std::wstring>> sizes = {
                {L"S121", L"300"}, {L"S122", L"100"}};
            for (int i = 0; i < 3; ++i) {
                const host::Point3d a{i * 500.0, 1050, 0}, b{i * 500.0 + 500.0, 1050, 0};
                made.list.push_back(
                    builder.PartAt(L"RT-S" + std::to_wstring(i), a, {a, b}, 4, sizes));
            }
            (void)hostutil::WriteXDataStrings(made.list.front(), L"KX_PLANE",
                                              {last.GetHandle().ToText()});
        }
        (void)manager.SetCurrent(*made.plan);
        host::SetWorkingDatabase(&made.plan->GetDatabase());
        return made;
    }();
    return drawing;
}

void BM_RackSectionPlanPoint(benchmark::State& state)
{
    const PairDrawing& drawing = Drawing();
    dragdata drag;
    drag.point = {1500, 1050, 0};
    CCRackView palette;
    host::ViewParams view = host::CurrentView();
    host::ObjectIdList out;
    tarvo::rack::RackSectionJointCall call;
    call.drag = &drag;
    call.list = &drawing.list;
    call.plan = drawing.plan;
    call.letter = L"A";
    call.palette = &palette;
    call.view = &view;
    call.out = &out;
    const host::DocumentLock sectionLock(*drawing.section);
    for (auto _ : state) {
        out.clear();
        tarvo::rack::MirrorRackSectionJoint(call);
        if (palette.routeEnd.lastPlanPiece.IsNull())
            state.SkipWithError("no plan piece was made");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["made"] = static_cast<double>(out.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackSectionPlanPoint)->Unit(benchmark::kMillisecond);

}  // namespace
