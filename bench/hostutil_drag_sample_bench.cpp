// One drag sample on a drawing of 50,000 entities: the cursor move described to the drag's
// input-point filter (with the pick-box query at the cursor), the sampler, the update with its
// notifications, and the preview frame of 20 lines and one block reference of 500 entities.
// Each iteration runs a drag of kMoves cursor moves; items are samples.
#include "host_bench_drawing.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/draw_context.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kEntityCount = 50'000;
constexpr int kPreviewLines = 20;
constexpr int kBlockEntities = 500;
constexpr int kMoves = 200;

struct Drawing {
    host::Document* doc = nullptr;
    host::ObjectId block;
};

// The drawing is made once for all benchmarks of the program.
Drawing& TheDrawing()
{
    static Drawing drawing = [] {
        Drawing d;
        auto doc = host::DocumentManager::Get().New();
        if (!doc)
            return d;
        d.doc = *doc;
        host::Database& db = d.doc->GetDatabase();
        (void)host_bench::AddScatteredLinesAndCircles(db, kEntityCount);
        auto table = db.OpenForWrite<host::SymbolTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"PART"));
        if (!added)
            return d;
        d.block = *added;
        table = {};
        auto record = db.OpenForWrite<host::BlockRecord>(d.block);
        for (int i = 0; i < kBlockEntities; ++i)
            (void)record->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(i % 25, i / 25, 0), host::Point3d(i % 25 + 0.8, i / 25, 0)));
        return d;
    }();
    return drawing;
}

void FillPreview(CDrag& drag, host::ObjectId block)
{
    for (int i = 0; i < kPreviewLines; ++i)
        drag.Append(new host::Line(host::Point3d(0, i, 0), host::Point3d(30, i, 0)));
    drag.Append(new host::BlockReference(host::Point3d(0, 0, 0), block));
}

void QueueMoves(int seed)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_real_distribution<double> place(0.0, 2000.0);
    for (int i = 0; i < kMoves; ++i)
        host::InputQueue::Get().Push(host::CursorMove{{place(random), place(random), 0.0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
}

// The preview drawn by the preview entity at each sample, as the host redraws the drag.
void DrawPreview(dragdata* data)
{
    host::DrawRecorder frame(&TheDrawing().doc->GetDatabase());
    frame.SetDragging(true);
    data->drag->entity()->Draw(frame);
    benchmark::DoNotOptimize(frame.Items().size());
}

// One drag of kMoves samples per iteration, its preview drawn as dragMode says: 0 by the preview
// entity (through move, as the host redraws the drag), 0x8 by the input-point filter.
void RunDrags(benchmark::State& state, int dragMode, DragVoidFunc move)
{
    Drawing& drawing = TheDrawing();
    if (drawing.doc == nullptr || drawing.block.IsNull()) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    int seed = 1;
    for (auto _ : state) {
        CDrag drag;
        FillPreview(drag, drawing.block);
        drag.SetDragMode(dragMode);
        QueueMoves(seed++);
        const int result = drag.Dynamic(L"P", nullptr, nullptr, move, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kMoves);
}

void BM_DragSampleEntityPreview(benchmark::State& state)
{
    RunDrags(state, 0, &DrawPreview);
}
BENCHMARK(BM_DragSampleEntityPreview)->Unit(benchmark::kMillisecond);

// The same with the preview drawn by the input-point filter, the block thinned.
void BM_DragSampleFilterPreview(benchmark::State& state)
{
    RunDrags(state, 0x8, nullptr);
}
BENCHMARK(BM_DragSampleFilterPreview)->Unit(benchmark::kMillisecond);

}  // namespace
