// One cursor sample of a cable-rack drag on a drawing of 50,000 lines (fixed seed) with a route of
// 20 pieces: the palette's relay hands the move to the point call-back, which moves the rubber
// band, updates the preview fitting for the drag line (a bend at the route's end, or a tee into
// the middle of its last piece) and redraws the piece. The preview must keep its entity count from
// the first sample on: a sample reshapes the preview, it adds nothing.
#include "bench_targets.h"
#include "rack_bench_route.h"
#include "host_bench_drawing.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/palette/rack_view_drag.h"
#include "tarvo/rack/rack_drag_callbacks.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_route_callbacks.h"
#include "tarvo_bench_root.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackDragSample/0", 0.04),
    kx_bench::AtMostMs("BM_RackDragSample/1", 0.03),
};

constexpr int kDrawingLines = 50'000;
constexpr int kRoutePieces = 20;

struct RackDragDrawing {
    host::Document* document = nullptr;
    host::ObjectIdList pieces;  // along x, end to end, 1000 each
};

const RackDragDrawing& Drawing()
{
    static const RackDragDrawing drawing = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_drag_sample");
        tarvo::ResetProcessState();
        RackDragDrawing made;
        made.document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*made.document);
        const host::DocumentLock lock(*made.document);
        host::Database& db = made.document->GetDatabase();
        host::SetWorkingDatabase(&db);
        host_bench::AddScatteredLongLines(db, kDrawingLines, 5);
        static kxcomn_test::RouteDrawingBuilder builder(db);
        made.pieces = kx_bench::AddRackRouteAlongX(builder, kRoutePieces);
        return made;
    }();
    return drawing;
}

// 0: a bend at the route's end (20000,0) toward the cursor; 1: a tee into the middle of the last
// piece at (19500,0).
void BM_RackDragSample(benchmark::State& state)
{
    using namespace tarvo::rack;
    const RackDragDrawing& drawing = Drawing();
    const host::DocumentLock lock(*drawing.document);
    CCRackView palette;
    palette.widthText = L"300";
    palette.heightText = L"100";
    palette.currentHeightText = L"2500";
    RackPalette = &palette;
    RackMainWidth = RackBranchWidth = 300;
    RackMainHeight = RackBranchHeight = 100;
    RackRouteLevel = RackBranchLevel = 2500;
    RackCore_SetSizeState(300, 100, 300, 100);
    CDrag drag;
    dragdata data;
    data.drag = &drag;
    const bool tee = state.range(0) != 0;
    palette.m_ids = tee ? host::ObjectIdList{drawing.pieces.back()} : drawing.pieces;
    const host::Point3d start = tee ? host::Point3d(19500, 0, 0) : host::Point3d(20000, 0, 0);
    if (tee)
        (void)RackCore_BuildPreview(1, drag, start, {19000, 0, 0}, {20000, 0, 0}, {19500, 2000, 0},
                                    {}, palette);
    else
        (void)RackCore_BuildPreview(0, drag, start, {19000, 0, 0}, {20000, 2000, 0}, {}, {},
                                    palette);
    (void)AppendRackStraightPreview(start, start, drag, palette);
    RackDragCallbacks().assign(1, &RackCore_PointCallback);
    host::Message move;
    move.id = DRAGMSG_MOVE;
    move.lParam = host::LParamFromPointer(&data);
    const host::Point3d samples[] = {{start.x, 2000, 0}, {start.x + 300, 2600, 0}};
    int n = 0;
    host::LResult result = 0;
    data.point = samples[0];
    (void)palette::HandleRackDragMessage(palette, move, result);
    const int entities = drag.Length();
    for (auto _ : state) {
        data.point = samples[++n % 2];
        (void)palette::HandleRackDragMessage(palette, move, result);
    }
    state.counters["preview_entities"] = entities;
    const auto* band =
        drag.Length() > 0 ? dynamic_cast<const host::Line*>(drag.At(drag.Length() - 1)) : nullptr;
    if (drag.Length() != entities)
        state.SkipWithError("the preview's entity count changed after the first sample");
    else if (band == nullptr || band->End().DistanceTo(data.point) > 1e-6)
        state.SkipWithError("the rubber band did not follow the samples");
    drag.RemoveAll(1);
    palette.m_ids.clear();
    RackPalette = nullptr;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackDragSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
