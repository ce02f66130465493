// One linked-drawing step of a flexible-duct route drawn in a linked section drawing: a plan and
// its section drawing of 20,000 entities each, paired by the section controller; the section
// route (a riser mark, a bend and a level piece) gets its plan side through the route step's
// linked update, the plan document made current and locked for the step and the section
// document current again afterwards. The plan objects made are erased outside the timing and the
// links put back, so every step starts from the same drawings.
#include "bench_targets.h"
#include "duct_route_builder.h"
#include "linked_pair_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FlexLinkedStep/20000", 2.5)};

void BM_FlexLinkedStep(benchmark::State& state)
{
    const int entities = static_cast<int>(state.range(0));
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("flex_linked_update");
    const auto pair = host_bench::OpenLinkedPair(entities);
    if (!pair) {
        state.SkipWithError("the two drawings could not be opened");
        return;
    }
    host::Document* plan = pair->plan;
    host::Document* section = pair->section;

    host::ObjectIdList route;
    host::ObjectId planRiser;
    {
        const host::DocumentLock planLock(*plan), sectionLock(*section);
        tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
        tarvo_test::DuctRouteBuilder sectionDuct(section->GetDatabase());
        const host::StringList para{L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"};
        route.push_back(sectionDuct.Fitting(L"RBS-S01", {1000, 2500, 0}, {{1000, 2500, 0}}, para,
                                            400, 300, 2500));
        route.push_back(sectionDuct.Fitting(L"RBL-S01", {1000, 3000, 0}, {{1000, 3000, 0}}, para,
                                            400, 300, 3000));
        route.push_back(
            sectionDuct.DuctPiece(L"RT-S02", {1000, 3000, 0}, {2000, 3000, 0}, 400, 300, 3000));
        planRiser = planDuct.Fitting(L"RBS-P01", {500, 500, 0}, {{500, 500, 0}}, para, 400, 300,
                                     2500);
        (void)planDuct.Group(L"RTGR00001", {planRiser});
        (void)hostutil::WriteXDataStrings(route[0], L"KX_PLANE", {planRiser.GetHandle().ToText()});
    }
    (void)host::DocumentManager::Get().SetCurrent(*section);
    host::SetWorkingDatabase(&section->GetDatabase());

    CKDuctView palette;
    palette.m_sectionLetter = L"A";
    dragdata drag;
    drag.point = {2000, 3000, 0};
    std::size_t made = 0;
    for (auto _ : state) {
        host::ObjectIdList out;
        {
            const host::DocumentLock command(*section);
            KDuctCore_DragPart(&drag, route, palette, nullptr, 0, 0, &out);
        }
        state.PauseTiming();
        made += out.size();
        host_bench::EraseMadeInPlan(*pair, out, planRiser);
        for (std::size_t i = 1; i < route.size(); ++i)
            (void)hostutil::RemoveXData(route[i], L"KX_PLANE");
        state.ResumeTiming();
    }
    if (made == 0)
        state.SkipWithError("the step made no plan object");
    state.counters["plan objects per step"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
    host_bench::CloseLinkedPair();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_FlexLinkedStep)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
