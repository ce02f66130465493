// The pipe route drag on a large drawing: one cursor move with the palette unchanged (the rubber
// band follows, the preview set is kept) on a drawing of 50,000 entities, and one accepted point
// committing a straight piece with its records into a route group of 5,000 members.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "pipe_route_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The limits are keyed by the names of the benchmark functions below, so renaming a function means
// changing its string here too.
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_PipeDragMove", 0.006),
    kx_bench::AtMostMs("BM_PipeDragCommitPiece", 0.56),
};

const std::wstring kRouteTable = L"C:\\kx\\Parts\\経路\\配管\\給水\\鋼管\\鋼管.csv";

struct Scene {
    fs::path root;
    host::Document* doc = nullptr;
    std::unique_ptr<CPipeView> palette;
    tarvo::pipe::PipeViewReads reads;
    host::ObjectId group;
    Scene()
    {
        root = kx_bench::MakeSettingsRoot("pipe_drag_bench",
                                          L"区切り記号=|\r\n経路部品索引=C:\\kx\\Parts\\配管部品\r\n");
        const fs::path parts = host::PathArg(L"C:\\kx\\Parts").Resolve();
        fs::create_directories(parts);
        // fs::copy creates the last folder of its target but not the parents, hence the
        // create_directories before it. With no overwrite option it throws on a file that is
        // already there.
        fs::copy(fs::path(KX_BENCH_SOURCE_ROOT) / "data" / "Parts" / "経路", parts / "経路",
                 fs::copy_options::recursive);
        doc = host_bench::AdoptCurrentDrawing();
        host::Database& db = doc->GetDatabase();
        group = kx_bench::AddBusyPipeDrawing(db);
        palette = std::make_unique<CPipeView>();
        palette->m_strSize = L"50";
        palette->m_strHeight = L"2800";
        palette->m_strMaterial = L"SGP";
        palette->m_strRouteTable = kRouteTable;
        palette->m_dSizeValue2 = 60.5;  // the outer diameter, the size row's third column
        tarvo::pipe::SetPaletteReads(&reads);
    }
};

// Built on the first call, so either benchmark can run alone or first; both then share one
// drawing, palette and route group. Being static, it also keeps alive the reads object that is
// registered by address.
Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void BM_PipeDragMove(benchmark::State& state)
{
    Scene& scene = TheScene();
    // The drag state is shared through PipeDrag(), so it is reset to keep an earlier benchmark's
    // state out of this one.
    ResetPipeDragState();
    CDrag drag;
    // The engine calls are handed the drag data and not the CDrag itself, so the data has to point
    // back to it.
    drag.Data().drag = &drag;
    (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
    host::ObjectIdList parts;
    drag.Data().point = host::Point3d(0, 0, 0);
    if (PipeComn_DragStart(&drag.Data(), &parts, scene.palette.get(), 1) != 0) {
        state.SkipWithError("the drag did not start");
        return;
    }
    const int kept = drag.Length();
    int step = 0;
    for (auto _ : state) {
        // The cursor moves along y = 500 and changes at each step: step 0 gives x = 1000, step 999
        // gives 1999 and step 1000 is back at 1000.
        drag.Data().point = host::Point3d(1000.0 + (step++ % 1000), 500.0, 0);
        benchmark::DoNotOptimize(
            PipeComn_DragSegment(&drag.Data(), &parts, scene.palette.get(), 0));
    }
    if (drag.Length() != kept)
        state.SkipWithError("a move with the palette unchanged rebuilt the preview set");
    state.counters["preview"] = kept;
    drag.RemoveAll(1);
}
BENCHMARK(BM_PipeDragMove)->Unit(benchmark::kMillisecond);

void BM_PipeDragCommitPiece(benchmark::State& state)
{
    Scene& scene = TheScene();
    ResetPipeDragState();
    PipeDrag().m_routeGroupID = scene.group;
    const std::wstring text = L"RT " + kRouteTable + L" |0";
    // Each piece gets its own row 500 below the last, -50000 and then -50500, so that none is laid
    // over an earlier one of this run.
    double y = -50000.0;
    // Declared outside the loop so that the last commit's count can be checked after it; clearing
    // it in each pass keeps the pieces from adding up.
    host::ObjectIdList placed;
    for (auto _ : state) {
        state.PauseTiming();
        placed.clear();
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(new host::Line(host::Point3d(0, y, 0), host::Point3d(3000, y, 0)),
                          text.c_str(), 1);
        drag.Data().point = host::Point3d(3000, y, 0);
        y -= 500.0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(PipeComn_CommitDragParts(
            &drag.Data(), placed, scene.palette.get(), nullptr, CommitFlags{}, nullptr, nullptr));
    }
    if (placed.size() != 1)
        state.SkipWithError("the accepted point committed no piece");
}
BENCHMARK(BM_PipeDragCommitPiece)->Unit(benchmark::kMillisecond);

}  // namespace
