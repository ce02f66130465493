// The commit of one accepted point of a rack drag into a route of 2,000 pieces in one route group:
// every run commits a straight piece that turns from the last one (so it is added, not
// lengthened), writes its records and puts it into the route group.
#include "bench_targets.h"
#include "rack_bench_route.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_preview_commit.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo_bench_root.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackCommitIntoLargeGroup", 1.5),
};

constexpr int kGroupMembers = 2'000;

struct RackRouteDrawing {
    host::Document* document = nullptr;
    host::ObjectIdList pieces;  // along x, end to end
};

const RackRouteDrawing& Drawing()
{
    static const RackRouteDrawing drawing = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_commit");
        tarvo::ResetProcessState();
        RackRouteDrawing made;
        made.document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*made.document);
        const host::DocumentLock lock(*made.document);
        host::SetWorkingDatabase(&made.document->GetDatabase());
        static kxcomn_test::RouteDrawingBuilder builder(made.document->GetDatabase());
        made.pieces = kx_bench::AddRackRouteAlongX(builder, kGroupMembers);
        return made;
    }();
    return drawing;
}

void BM_RackCommitIntoLargeGroup(benchmark::State& state)
{
    const RackRouteDrawing& drawing = Drawing();
    const host::DocumentLock lock(*drawing.document);
    CCRackView palette;
    palette.widthText = L"300";
    palette.heightText = L"100";
    palette.currentHeightText = L"2500";
    tarvo::rack::RackPalette = &palette;
    CDrag drag;
    dragdata data;
    data.drag = &drag;
    host::ObjectIdList pieces{drawing.pieces.back()};
    // The route's end and the direction of the next piece: up and right in turn, a staircase.
    host::Point3d end{kGroupMembers * 1000.0, 0, 0};
    bool up = true;
    for (auto _ : state) {
        const host::Point3d next = up ? host::Point3d(end.x, end.y + 1000, 0)
                                      : host::Point3d(end.x + 1000, end.y, 0);
        (void)tarvo::rack::AppendRackStraightPreview(end, next, drag, palette);
        data.point = next;
        const std::size_t before = pieces.size();
        (void)tarvo::rack::RackCore_CommitPreview(data, pieces, palette, nullptr, true);
        if (pieces.size() <= before) {
            state.SkipWithError("no piece was committed");
            break;
        }
        end = next;
        up = !up;
    }
    tarvo::rack::RackPalette = nullptr;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackCommitIntoLargeGroup)->Unit(benchmark::kMillisecond);

}  // namespace
