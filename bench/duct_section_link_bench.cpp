// One mirroring step of a duct route drawn in a linked section drawing: a plan and its section
// drawing of 20,000 entities each, paired by the section controller; the section route's level
// last piece drawn on from a plan fitting becomes a plan straight piece, the plan document made
// current and locked for the step and the section document current again afterwards. The plan
// piece made is erased outside the timing, so every step starts from the same drawings.
#include "bench_targets.h"
#include "duct_route_builder.h"
#include "linked_pair_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_MirrorOneSectionStep/20000", 0.069)};

void BM_MirrorOneSectionStep(benchmark::State& state)
{
    const int entities = static_cast<int>(state.range(0));
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("duct_section_link");
    const auto pair = host_bench::OpenLinkedPair(entities);
    if (!pair) {
        state.SkipWithError("the two drawings could not be opened");
        return;
    }
    host::Document* plan = pair->plan;
    host::Document* section = pair->section;

    host::ObjectIdList route;
    host::ObjectId planBend;
    {
        const host::DocumentLock planLock(*plan), sectionLock(*section);
        tarvo_test::DuctRouteBuilder planDuct(plan->GetDatabase());
        tarvo_test::DuctRouteBuilder sectionDuct(section->GetDatabase());
        const host::StringList para{L"角ｴﾙﾎﾞ", L"VsNo:2", L"材質:0"};
        route.push_back(
            sectionDuct.DuctPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}, 400, 300, 2500));
        route.push_back(sectionDuct.Fitting(L"RBL-S01", {1000, 2500, 0}, {{1000, 2500, 0}}, para,
                                            400, 300, 2500));
        route.push_back(
            sectionDuct.DuctPiece(L"RT-S02", {1000, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500));
        planBend = planDuct.Fitting(L"RBL-P01", {500, 500, 0}, {{500, 500, 0}}, para, 400, 300,
                                    2500);
        (void)planDuct.Group(L"RTGR00001", {planBend});
        (void)hostutil::WriteXDataStrings(route[1], L"KX_PLANE",
                                          {planBend.GetHandle().ToText()});
    }
    (void)host::DocumentManager::Get().SetCurrent(*section);
    host::SetWorkingDatabase(&section->GetDatabase());

    dragdata drag;
    drag.point = {2000, 2500, 0};
    std::size_t made = 0;
    for (auto _ : state) {
        host::ObjectIdList out;
        host::ViewParams view;
        {
            const host::DocumentLock command(*section);
            DuctCore_MirrorSectionPieces(&drag, route, *plan, L"A", &view, planBend, &out);
        }
        state.PauseTiming();
        made += out.size();
        host_bench::EraseMadeInPlan(*pair, out);
        state.ResumeTiming();
    }
    if (made == 0)
        state.SkipWithError("the step made no plan piece");
    state.counters["plan objects per step"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
    host_bench::CloseLinkedPair();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_MirrorOneSectionStep)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
