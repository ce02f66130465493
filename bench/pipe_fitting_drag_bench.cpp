// The pipe drag at a bend with its fittings: a cursor move placing the elbow among every
// candidate of the joint (the full dispatch over 15: the joint family's own and elbows of nine
// more bend angles) on a drawing of 50,000 entities, and an accepted point committing the
// elbow and the next piece into a route group of 5,000 members, warm (drawings and tables held)
// and cold (every drawing and table read from its file again); the warm commit also with the
// drawing's undo recording on, as inside an edit command that set its undo mark, which may cost
// at most a tenth more.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tables.h"
#include "tarvo/app/shell.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/fitting_placements.h"
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "tarvo/common/side_database.h"
#include "pipe_route_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_PipeDragBendMove", 0.03),
    kx_bench::AtMostMs("BM_PipeDragCommitFittingWarm", 1.0),
    kx_bench::AtMostMs("BM_PipeDragCommitFittingCold", 1.5),
    kx_bench::Against("BM_PipeDragCommitFittingWarmUndo", "BM_PipeDragCommitFittingWarm",
                      1.0 / 1.1),
};


// The candidates of the bend: the family's six and the elbows of the nine angle tables.
constexpr int kFullDispatch = 15;

struct Scene {
    fs::path root;
    std::unique_ptr<CPipeView> palette;
    tarvo::pipe::PipeViewReads reads;
    host::ObjectId group;
    host::Database* db = nullptr;
    Scene()
    {
        root = kx_bench::MakeSettingsRoot(
            "pipe_fitting_drag_bench",
            L"区切り記号=|\r\n経路部品索引=C:\\kx\\Parts\\配管部品\r\n"
            L"継手=C:\\kx\\Parts\\配管継手\r\n[ｵﾌﾟｼｮﾝ]\r\n配管経路角=15\r\n");
        const fs::path parts = host::PathArg(L"C:\\kx\\Parts").Resolve();
        const fs::path library = fs::path(KX_BENCH_SOURCE_ROOT) / "data" / "Parts" / "経路部品";
        fs::create_directories(parts);
        for (const char* folder : {"配管部品", "配管継手"})
            fs::copy(library / folder, parts / folder, fs::copy_options::recursive);
        // Elbow tables of more bend angles in the screwed family (sizes below 65): each a bend
        // candidate of its own at every move.
        const fs::path screwed = parts / "配管部品" / "ねじ込み";
        for (const char* angle : {"15", "30", "60", "75", "105", "120", "135", "150", "165"})
            fs::copy_file(screwed / "L.csv", screwed / (std::string(angle) + ".00L.csv"),
                          fs::copy_options::overwrite_existing);
        db = &host_bench::AdoptCurrentDrawing()->GetDatabase();
        group = kx_bench::AddBusyPipeDrawing(*db);
        palette = std::make_unique<CPipeView>();
        palette->m_strSize = L"50";
        palette->m_strHeight = L"2800";
        palette->m_strMaterial = L"SGP";
        palette->m_strJointAbove = L"溶接";
        palette->m_strJointBelow = L"ねじ込み";
        palette->m_strJointBoundary = L"65";
        palette->m_dSizeValue2 = 60.5;  // the outer diameter, the size row's third column
        tarvo::pipe::SetPaletteReads(&reads);
    }
    // A straight piece of the route ending at the bend.
    host::ObjectId Piece(double y)
    {
        host::Line axis({0, y, 0}, {6000, y, 0});
        host::ObjectId piece;
        double length = 0.0;
        (void)RuleComn_rootBlock(&axis, {0, y, 0}, {6000, y, 0}, &piece, &length);
        return piece;
    }
    // The candidates of the bend at the piece's end and the rubber band up from it.
    host::Line* Prepare(CDrag& drag, host::ObjectId piece, double y)
    {
        PipeComn_DragPrepareFittings(0, 0, drag, {6000, y, 0}, palette.get(), piece, 0);
        auto* band = new host::Line({6000, y, 0}, {6000, y + 3000, 0});
        (void)drag.Append(band, L"RT band |0");
        return band;
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void BM_PipeDragBendMove(benchmark::State& state)
{
    Scene& scene = TheScene();
    tarvo::SideDatabase() = std::make_unique<host::Database>(host::Database::CreateDefault());
    ResetPipeDragState();
    PipeComn_SetDisplayScale(1.0);
    CDrag drag;
    drag.Data().drag = &drag;
    const host::ObjectId piece = scene.Piece(0.0);
    host::Line* band = scene.Prepare(drag, piece, 0.0);
    host::ObjectIdList route{piece};
    int step = 0;
    for (auto _ : state) {
        (void)band->SetEnd({6000.0 + (step++ % 2 == 0 ? 0.0 : 1500.0), 3000.0, 0});
        benchmark::DoNotOptimize(
            PipeComn_DragOffsetPreview(&drag.Data(), scene.palette.get(), band, &route, nullptr));
    }
    state.counters["candidates"] = drag.Length() - 1;
    if (drag.Length() - 1 != kFullDispatch)
        state.SkipWithError("the bend did not offer the full dispatch's candidates");
    drag.RemoveAll(1);
    tarvo::SideDatabase().reset();
}
BENCHMARK(BM_PipeDragBendMove)->Unit(benchmark::kMillisecond);

// One accepted point at a bend: the elbow and the next piece committed. With recordUndo an undo
// mark is set before each commit and the drawing taken back to it afterwards (neither timed), so
// that the commit's changes are kept for undo and nothing is recorded after the run.
void CommitAtBend(benchmark::State& state, bool cold, bool recordUndo = false)
{
    Scene& scene = TheScene();
    tarvo::SideDatabase() = std::make_unique<host::Database>(host::Database::CreateDefault());
    ResetPipeDragState();
    PipeComn_SetDisplayScale(1.0);
    PipeDrag().m_routeGroupID = scene.group;
    double y = -50000.0;
    std::size_t committed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) {
            host::ClearFileCache();
            kxcomn::ClearTableCache();
        }
        CDrag drag;
        drag.Data().drag = &drag;
        const host::ObjectId piece = scene.Piece(y);
        host::Line* band = scene.Prepare(drag, piece, y);
        (void)PipeComn_DragPlaceElbow(&drag.Data(), scene.palette.get(), band, piece);
        host::ObjectIdList placed{piece};
        drag.Data().point = band->End();
        y -= 5000.0;
        if (recordUndo)
            host::SetUndoMark(*scene.db);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PipeComn_CommitDragParts(
            &drag.Data(), placed, scene.palette.get(), nullptr, CommitFlags{}, nullptr, nullptr));
        committed = placed.size();
        if (recordUndo) {
            state.PauseTiming();
            const bool recorded = host::UndoStepCount(*scene.db) > 0;
            const host::Status back = host::UndoBackToMark(*scene.db);
            state.ResumeTiming();
            if (!recorded || back != host::Status::Ok) {
                state.SkipWithError("the commit was not kept for undo or not taken back");
                break;
            }
        }
    }
    if (committed != 3)
        state.SkipWithError("the accepted point committed no elbow and piece");
    tarvo::SideDatabase().reset();
}

void BM_PipeDragCommitFittingWarm(benchmark::State& state)
{
    CommitAtBend(state, false);
}
BENCHMARK(BM_PipeDragCommitFittingWarm)->Unit(benchmark::kMillisecond);

void BM_PipeDragCommitFittingCold(benchmark::State& state)
{
    CommitAtBend(state, true);
}
BENCHMARK(BM_PipeDragCommitFittingCold)->Unit(benchmark::kMillisecond);

void BM_PipeDragCommitFittingWarmUndo(benchmark::State& state)
{
    CommitAtBend(state, false, true);
}
BENCHMARK(BM_PipeDragCommitFittingWarmUndo)->Unit(benchmark::kMillisecond);

}  // namespace
