// A generated fitting's group list drawn into a new block definition, as the symbol blocks of
// double-line drawing take it: lists of 500 and 2,000 nodes mixing lines, arcs, circles,
// ellipses, outline and connection points (fixed seed), each drawn into a fresh definition.
#include "bench_targets.h"
#include "duct_group_lists.h"
#include "ductform/model/entity_model.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/symbols/shape_groups_drawing.h"
#include "tarvo_bench_root.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Only the 2,000-node run has a bound; the name has to carry the argument as the library prints
// it.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_DrawShapeGroups/2000", 2.0)};

struct Drawing {
    host::Document* document = nullptr;
    std::filesystem::path root;
};

// The drawing is created once and shared by both list sizes. A null document is kept as it is, and
// each benchmark run then skips with an error.
Drawing& SharedDrawing()
{
    static Drawing drawing = [] {
        Drawing d;
        d.root = kx_bench::MakeSettingsRoot("bench_group_drawing");
        // Comes after the settings root is made and before the document is created, so the drawing
        // is set up on a reset process state.
        tarvo::ResetProcessState();
        d.document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        if (d.document != nullptr)
            host::SetWorkingDatabase(&d.document->GetDatabase());
        return d;
    }();
    return drawing;
}

// Gives a null id when the block table cannot be opened or does not accept the new record.
host::ObjectId NewDefinition(host::Database& db, int number)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return {};
    auto added = table->Add(std::make_unique<host::BlockRecord>(L"RBL-" + std::to_wstring(number)));
    return added ? *added : host::ObjectId();
}

void BM_DrawShapeGroups(benchmark::State& state)
{
    Drawing& drawing = SharedDrawing();
    if (drawing.document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    host::Database& db = drawing.document->GetDatabase();
    // The fixed seed gives the same list for a given size on every run. It is built once before
    // the loop and freed after it, so neither cost is timed.
    KXGroup* list = kx_bench::MakeGroupList(static_cast<int>(state.range(0)), /*seed=*/7);
    std::vector<host::Point3d> points;
    // Starts again at 0 in each run, so the names RBL-1, RBL-2 and so on come round again in the
    // shared drawing.
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const host::ObjectId definition = NewDefinition(db, ++number);
        state.ResumeTiming();
        {
            // The inner block ends the record's lifetime before the timer is paused, so whatever
            // closing it costs counts as drawing time.
            auto record = host::OpenForWrite<host::BlockRecord>(definition);
            benchmark::DoNotOptimize(DuctCore_DrawShapeGroups(*record, list, &points));
        }
        state.PauseTiming();
        // Erases the definition outside the timed part, so that drawn blocks do not pile up from
        // one iteration to the next.
        if (auto record = host::OpenForWrite<host::BlockRecord>(definition))
            (void)record->Erase();
        state.ResumeTiming();
    }
    // Counts nodes, not lists, which makes the rates of the 500 and 2,000 runs comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    KXFreeGroupAll(&list);
}
BENCHMARK(BM_DrawShapeGroups)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
