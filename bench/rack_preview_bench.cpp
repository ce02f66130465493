// The rack drag's preview on a drawing of 50,000 lines (fixed seed): an elbow at a corner and the
// slope set of the same corner meeting a rack 300 higher, each preview replacing the one before, as
// a drag does at every cursor move. The block table must keep its size over the run: every preview
// erases the definitions of the one it replaces.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "hostutil/drag/drag.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo_bench_root.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackPreview/0", 0.03),
    kx_bench::AtMostMs("BM_RackPreview/1", 0.1),
};

constexpr int kDrawingLines = 50'000;

// The drawing, current and working, with its lines; made once.
host::Database& PreviewDrawing()
{
    static host::Document* document = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_preview");
        tarvo::ResetProcessState();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::Database& db = made->GetDatabase();
        host::SetWorkingDatabase(&db);
        host_bench::AddScatteredLongLines(db, kDrawingLines, 5);
        return made;
    }();
    return document->GetDatabase();
}

std::size_t BlockTableSize(host::Database& db)
{
    return db.OpenForRead<host::BlockTable>(db.BlockTableId())->RecordCount();
}

// 0: the elbow of a corner; 1: the slope set of a joint with a rack at another level.
void Preview(int kind, CDrag& drag, CCRackView& palette)
{
    (void)tarvo::rack::BuildRackDragPreview(kind == 0 ? 0 : 5, drag, {5000, 0, 0}, {0, 0, 0},
                                            {5000, 4000, 0}, {}, {}, palette);
}

void SetRackSizes()
{
    using namespace tarvo::rack;
    RackMainWidth = RackBranchWidth = 300;
    RackMainHeight = RackBranchHeight = 100;
    RackRouteLevel = 2500;
    RackBranchLevel = 2800;
    RackRisingFlag = 1;
}

void BM_RackPreview(benchmark::State& state)
{
    host::Database& db = PreviewDrawing();
    SetRackSizes();
    CDrag drag;
    CCRackView palette;
    const int kind = static_cast<int>(state.range(0));
    Preview(kind, drag, palette);
    const std::size_t blocks = BlockTableSize(db);
    for (auto _ : state)
        Preview(kind, drag, palette);
    state.counters["block_table_growth"] =
        static_cast<double>(BlockTableSize(db)) - static_cast<double>(blocks);
    if (BlockTableSize(db) != blocks)
        state.SkipWithError("the block table grew: a preview left definitions behind");
    drag.RemoveAll(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,000 previews alternating between the elbow and the slope set, as a drag crossing joints
// shows them.
void BM_RackAlternatingPreviews(benchmark::State& state)
{
    host::Database& db = PreviewDrawing();
    SetRackSizes();
    CDrag drag;
    CCRackView palette;
    Preview(1, drag, palette);
    drag.RemoveAll(1);
    const std::size_t blocks = BlockTableSize(db);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            Preview(i % 2, drag, palette);
        drag.RemoveAll(1);
    }
    if (BlockTableSize(db) != blocks)
        state.SkipWithError("the block table grew: a preview left definitions behind");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RackAlternatingPreviews)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
