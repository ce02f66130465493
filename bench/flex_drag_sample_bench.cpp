// One flexible-duct drag sample out of a route piece: the fitting-preview dispatch, the piece
// updater its pick names and the in-place regenerators it runs, for the previews of kinds 0
// (corner), 7 (tee and reducer), 12 (45-degree rise) and 18 (riser joint), in a drawing of
// 50,000 entities. The cursor swings about the piece's end, so that every sample turns the
// fitting. Target 25 to 50 µs a sample by kind. A run fails when a sample is refused or changes
// the number of preview pieces.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/flexduct/route/kduct_drag_preview.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kEntities = 50000;
// The piece lies away from the scattered entities (0 to 2000 on both axes).
const host::Point3d kPieceStart{100000, 100000, 0};
const host::Point3d kPieceEnd{103000, 100000, 0};

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_FlexDragSample/0", 0.05),
    kx_bench::AtMostMs("BM_FlexDragSample/7", 0.04),
    kx_bench::AtMostMs("BM_FlexDragSample/12", 0.025),
    kx_bench::AtMostMs("BM_FlexDragSample/18", 0.04),
};

struct FlexDragSampleBench {
    host::Document* document = nullptr;
    CKDuctView palette;
    CDrag drag;
    host::Line band;
    host::ObjectId piece;
    std::string failure;

    explicit FlexDragSampleBench(int kind)
    {
        tarvo::ResetProcessState();
        document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        if (document == nullptr) {
            failure = "no drawing";
            return;
        }
        host::Database& db = document->GetDatabase();
        host::SetWorkingDatabase(&db);
        kxcomn_test::RouteDrawingBuilder builder(db);
        piece = builder.Piece(L"RT-B01", kPieceStart, kPieceEnd, 2,
                              {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}});
        if (piece.IsNull() || !host_bench::ScatterUpTo(db, kEntities)) {
            failure = "the drawing was not made";
            return;
        }
        auto& engine = tarvo::duct::flex::KDuctEngine();
        engine.symbolLength = 200.0;
        engine.symbolScale = 1.0;
        engine.bendRadius = 200;
        engine.shown = {300, 300, 200};
        engine.current = {300, 300, 150};
        palette.m_strSizeD = L"200";
        palette.m_strFL = L"2500";
        drag.Data().drag = &drag;
        const host::Point3d points[5] = {kPieceEnd, kPieceStart, Cursor(0), kPieceStart,
                                         Cursor(0)};
        (void)KDuctCore_DrawRoutePreview(kind, &drag.Data(), points, 5, palette);
        if (drag.Length() == 0)
            failure = "the preview holds no piece";
    }
    ~FlexDragSampleBench()
    {
        drag.RemoveAll(1);
        tarvo::ResetProcessState();
        host::SetWorkingDatabase(nullptr);
        host::DocumentManager::Get().CloseAll();
    }
    FlexDragSampleBench(const FlexDragSampleBench&) = delete;
    FlexDragSampleBench& operator=(const FlexDragSampleBench&) = delete;

    // The cursor 1,000 from the piece's end, turned by 7 degrees a sample over a half turn.
    static host::Point3d Cursor(int sample)
    {
        return host::PolarPoint(kPieceEnd, host::DegToRad(10.0 + (sample * 7) % 170), 1000.0);
    }

    bool Sample(int sample)
    {
        const host::Point3d cursor = Cursor(sample);
        (void)band.SetStart(kPieceEnd);
        (void)band.SetEnd(cursor);
        drag.Data().point = cursor;
        return KDuctCore_ChooseFittingPreview(&drag.Data(), palette, &band, {piece}) == 0;
    }
};

void BM_FlexDragSample(benchmark::State& state)
{
    FlexDragSampleBench bench(static_cast<int>(state.range(0)));
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    const int pieces = bench.drag.Length();
    int sample = 0;
    for (auto _ : state) {
        if (!bench.Sample(sample++) || bench.drag.Length() != pieces) {
            state.SkipWithError("a sample was refused or changed the preview's pieces");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FlexDragSample)->Arg(0)->Arg(7)->Arg(12)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace
