// One flexible-pipe drag sample: the move step of the route engine with the cursor swinging about
// the corner of a drawn route piece, (0) with the line preview and the round bend fitted at the
// corner, (1) with the tee and 45-degree branch previews turned against the route line the pipe
// branches off. The drawing holds 50,000 entities. Target 2 µs a sample. A run fails when a
// sample is refused or changes the number of previews.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/flexduct/pipe/kpipe_engine_state.h"
#include "tarvo/flexduct/pipe/kpipe_previews.h"
#include "tarvo/flexduct/pipe/kpipe_route_engine.h"
#include "tarvo/flexduct/pipe/kpipe_view.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kEntities = 50000;
// The piece lies away from the scattered entities (0 to 2000 on both axes).
const host::Point3d kPieceStart{100000, 100000, 0};
const host::Point3d kPieceEnd{103000, 100000, 0};
const host::Point3d kBranchPoint{101500, 100000, 0};

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_FlexPipeDragSample/0", 0.002),
    kx_bench::AtMostMs("BM_FlexPipeDragSample/1", 0.0015),
};

struct FlexPipeDragSampleBench {
    host::Document* document = nullptr;
    CKPipeView palette;
    CDrag drag;
    host::ObjectIdList drawn;
    host::ObjectId piece;
    bool tees = false;
    std::string failure;

    explicit FlexPipeDragSampleBench(bool withTees) : tees(withTees)
    {
        tarvo::ResetProcessState();
        document = host_bench::AdoptCurrentDrawing();
        host::Database& db = document->GetDatabase();
        kxcomn_test::RouteDrawingBuilder builder(db);
        piece = builder.Piece(L"RT-P01", kPieceStart, kPieceEnd, 1,
                              {{L"S120", L"16"}, {L"S401", L"2800"}});
        if (piece.IsNull() || !host_bench::ScatterUpTo(db, kEntities)) {
            failure = "the drawing was not made";
            return;
        }
        palette.m_strRadius = L"300";
        palette.m_strPartTable = L"C:\\kx\\Parts\\経路\\可とう配管\\給水\\架橋ポリ管\\架橋ポリ管.csv";
        palette.m_pDrag = &drag;
        drag.Data().drag = &drag;
        drawn.push_back(piece);
        KPipeCore_SetUp();
        KPipeCore_RouteCallbacks().assign({&KPipeCore_TrackCallback});
        tarvo::flexpipe::KPipeEngineState& state = tarvo::flexpipe::KPipeEngine();
        if (withTees) {
            // The branch fittings as the tee previews hold them, turned at the branch point.
            state.teeStart = true;
            state.teeBase = kBranchPoint;
            state.teeFolder = palette.m_strTeeFolder;
            for (const wchar_t* text : {L"T45 Y.csv", L"T90 T.csv"}) {
                auto fitting = std::make_unique<host::BlockReference>();
                (void)fitting->SetPosition(kBranchPoint);
                (void)drag.Append(fitting.release(), text, 0);
            }
            (void)tarvo::flexpipe::AddLinePreview(drag, kBranchPoint, kBranchPoint, palette);
        } else {
            tarvo::flexpipe::AddArcPreview(drag, palette);
            (void)tarvo::flexpipe::AddLinePreview(drag, kPieceEnd, kPieceEnd, palette);
        }
    }
    ~FlexPipeDragSampleBench()
    {
        drag.RemoveAll(1);
        palette.m_pDrag = nullptr;
        tarvo::ResetProcessState();
        host::SetWorkingDatabase(nullptr);
        host::DocumentManager::Get().CloseAll();
    }
    FlexPipeDragSampleBench(const FlexPipeDragSampleBench&) = delete;
    FlexPipeDragSampleBench& operator=(const FlexPipeDragSampleBench&) = delete;

    // The cursor 1,000 from the corner (or branch point), turned by 7 degrees a sample over a
    // half turn; the branch samples pass 45, 90 and 135 degrees.
    host::Point3d Cursor(int sample) const
    {
        return host::PolarPoint(tees ? kBranchPoint : kPieceEnd,
                                host::DegToRad(10.0 + (sample * 7) % 170), 1000.0);
    }

    bool Sample(int sample)
    {
        drag.Data().point = Cursor(sample);
        return KPipeCore_TrackCallback(&drag.Data(), drawn, palette, 0) == 0;
    }
};

void BM_FlexPipeDragSample(benchmark::State& state)
{
    FlexPipeDragSampleBench bench(state.range(0) == 1);
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    const int previews = bench.drag.Length();
    int sample = 0;
    for (auto _ : state) {
        if (!bench.Sample(sample++) || bench.drag.Length() != previews) {
            state.SkipWithError("a sample was refused or changed the previews");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FlexPipeDragSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
