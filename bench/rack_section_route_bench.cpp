// One mirroring step of a rack piece edited in a linked section drawing: a plan and a section of
// 20,000 entities each, a section piece linked to its plan piece; every run re-makes the plan
// piece from the section piece (ends by view letter, level, slope items, links both ways) and
// erases the one it replaces.
#include "bench_targets.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_section_route.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo_bench_root.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackSectionRouteMirror", 0.15),
};

constexpr int kEntitiesPerDrawing = 20'000;

struct LinkedPair {
    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    host::ObjectId sectionPiece;
};

// Rack pieces in a row in one route group, the last of them the linked one; made once.
host::ObjectId FillDrawing(host::Document& document, double y,
                           const std::vector<std::pair<std::wstring, std::wstring>>& sizes)
{
    const host::DocumentLock lock(document);
    host::SetWorkingDatabase(&document.GetDatabase());
    static std::vector<std::unique_ptr<kxcomn_test::RouteDrawingBuilder>> builders;
    builders.push_back(std::make_unique<kxcomn_test::RouteDrawingBuilder>(document.GetDatabase()));
    kxcomn_test::RouteDrawingBuilder& builder = *builders.back();
    host::ObjectIdList pieces;
    for (int i = 0; i < kEntitiesPerDrawing; ++i) {
        const host::Point3d a{i * 3000.0, y, 0}, b{i * 3000.0 + 2000.0, y, 0};
        pieces.push_back(builder.PartAt(L"RT-" + std::to_wstring(i), a, {a, b}, 4, sizes));
    }
    // Drawn rack pieces belong to a route group; an ungrouped one would be grouped
    // automatically, a scan of the whole drawing, at every group look-up.
    (void)builder.Group(L"*", pieces);
    return pieces.back();
}

const LinkedPair& Pair()
{
    static const LinkedPair pair = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_section_route");
        tarvo::ResetProcessState();
        auto& manager = host::DocumentManager::Get();
        LinkedPair made;
        made.section = manager.Adopt(host::Database::CreateDefault());
        made.plan = manager.Adopt(host::Database::CreateDefault());
        CSecCtrl::RegisterPlan({made.plan, {L"A"}, {made.section}});
        const host::ObjectId planPiece =
            FillDrawing(*made.plan, 0.0, {{L"S401", L"1000"}, {L"S122", L"100"}});
        made.sectionPiece = FillDrawing(
            *made.section, 1050.0, {{L"S401", L"1000"}, {L"S121", L"300"}, {L"S122", L"100"}});
        {
            const host::DocumentLock lock(*made.section);
            (void)hostutil::WriteXDataStrings(made.sectionPiece, L"KX_PLANE",
                                              {planPiece.GetHandle().ToText()});
        }
        (void)manager.SetCurrent(*made.section);
        host::SetWorkingDatabase(&made.section->GetDatabase());
        return made;
    }();
    return pair;
}

void BM_RackSectionRouteMirror(benchmark::State& state)
{
    const LinkedPair& pair = Pair();
    dragdata drag;
    const double endX = (kEntitiesPerDrawing - 1) * 3000.0 + 2000.0;
    drag.point = {endX, 1050, 0};
    CCRackView palette;
    host::ObjectIdList made;
    const host::ObjectIdList parts{pair.sectionPiece};
    const host::DocumentLock sectionLock(*pair.section);
    for (auto _ : state) {
        // The plan piece the section piece names now (the one the last run made).
        const auto plane = hostutil::XDataStrings(pair.sectionPiece, L"KX_PLANE");
        const std::wstring handle = plane && !plane->empty() ? plane->front() : std::wstring();
        made.clear();
        (void)tarvo::rack::RackCore_MirrorSectionRoute(drag, parts, palette, &handle, 0, &made);
        if (made.empty()) {
            state.SkipWithError("no plan piece was re-made");
            break;
        }
        benchmark::DoNotOptimize(made.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackSectionRouteMirror)->Unit(benchmark::kMillisecond);

}  // namespace
