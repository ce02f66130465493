// The 3D view's real-time update: erasing 5,000 plan parts whose 3D blocks are copied into the
// open 3D document, each erase taking its part's blocks out there (under 30 ms for the lot); the
// editor reactor's redraw after a command with 20 watched drawings and nothing changed (under
// 20 ns); and one change report of a moved duct piece of the sample 3D drawing with real-time
// updates on, its 3D block removed and rebuilt (under 0.1 ms). Each run checks what it did.
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/commands/model_runs.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/reactors/database_reactor.h"
#include "AddIn/kx3dview/reactors/editor_reactor.h"
#include "AddIn/kx3dview/reactors/view_reactors.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/update/model_update.h"
#include "bench_targets.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kErasedParts = 5'000;
constexpr int kWatchedDrawings = 20;

// Looks the name up before adding, so a second call with the same name returns the existing block
// instead of adding a duplicate.
host::ObjectId ReactorBenchBlock(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (auto found = table->GetId(name))
        return *found;
    return *table->Add(std::make_unique<host::BlockRecord>(name));
}

host::ObjectId ReactorBenchReference(host::Database& db, host::ObjectId block)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
}

// The plan parts, each with its 3D block referenced in the plan and copied into the 3D document.
host::ObjectIdList AddPartsWithModels(host::Document& plan, int count)
{
    // All the parts share one DUCT block, while each gets a 3D block of its own. The parts are
    // placed first because a 3D block is named after its part's handle, which exists only once the
    // reference is in the database: a part with handle 4AB gets _KX_3D4AB.
    host::Database& db = plan.GetDatabase();
    const host::DocumentLock lock(plan);
    const host::ObjectId duct = ReactorBenchBlock(db, L"DUCT");
    host::ObjectIdList parts;
    for (int i = 0; i < count; ++i)
        parts.push_back(ReactorBenchReference(db, duct));
    for (const host::ObjectId part : parts) {
        const host::ObjectId block = ReactorBenchBlock(db, L"_KX_3D" + part.GetHandle().ToText());
        {
            // The inner scope closes the block record again before the block is referenced and
            // copied below.
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
        }
        const host::ObjectId reference = ReactorBenchReference(db, block);
        kx3d::C3dPartContext context(&db);
        (void)kx3d::Copy3dReferenceToDocument(context, reference);
    }
    return parts;
}

// Erasing uses up the parts, so every iteration builds both documents anew with the timer paused;
// only the erase loop is meant to be measured.
void BM_EraseFiveThousandPlanParts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        host::DocumentManager::Get().CloseAll();
        kx3d::ResetProcessState();
        host::Document* model = *host::DocumentManager::Get().New();
        // Must come before AddPartsWithModels: Copy3dReferenceToDocument is given no target, so
        // the 3D document has to be remembered by the time the copies are made.
        kx3d::RememberSeparate3dDocument(model);
        host::Document* plan = *host::DocumentManager::Get().New();
        const host::ObjectIdList parts = AddPartsWithModels(*plan, kErasedParts);
        // Created after the parts, so that it watches the erases and not the building of the plan.
        // It is destroyed at the end of the loop body, before the next iteration's CloseAll closes
        // the database it was given.
        kx3d::DatabaseReactor reactor(&plan->GetDatabase());
        state.ResumeTiming();

        {
            const host::DocumentLock lock(*plan);
            for (const host::ObjectId part : parts)
                if (auto object = host::OpenForWrite<host::DbObject>(part))
                    (void)object->Erase();
        }

        state.PauseTiming();
        // Counts the block references still in the 3D document's model space; an entity of another
        // type fails the typed open and adds nothing. The expected count is 0, since every part
        // was erased.
        std::size_t left = 0;
        auto space = host::OpenForRead<host::BlockRecord>(model->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            left += host::OpenForRead<host::BlockReference>(id) ? 1 : 0;
        if (left != 0)
            state.SkipWithError("a copy in the 3D document outlived its erased part");
        state.counters["parts"] = kErasedParts;
        state.ResumeTiming();
    }
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
}

void BM_CommandEndedWithTwentyWatchedDrawings(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
    // One drawing per watcher is opened before the editor reactor exists. AnnounceCurrentDrawing
    // takes no drawing, so each one is made current first and then announced.
    for (int i = 0; i < kWatchedDrawings; ++i)
        (void)host::DocumentManager::Get().New();
    kx3d::CreateViewEditorReactor();
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        (void)host::DocumentManager::Get().SetCurrent(*doc, false);
        kx3d::AnnounceCurrentDrawing();
    }
    // Checked before the timed loop, because with fewer database reactors the redraw would have
    // less to go through and the time would mean little.
    if (kx3d::ViewEditorReactor()->databaseReactors().size() != kWatchedDrawings)
        state.SkipWithError("not every drawing is watched");
    // Nothing is changed between the calls, so each iteration takes the path of a command that
    // left no work behind.
    for (auto _ : state)
        kx3d::ViewEditorReactor()->OnCommandEnded(L"LINE");
    state.counters["drawings"] = kWatchedDrawings;
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
}

void BM_OneRealTimeChangeReport(benchmark::State& state)
{
    const fs::path data = fs::path(KX_BENCH_SOURCE_ROOT) / "data";
    // The process id in the folder name keeps two runs at the same time from sharing files. The
    // two drawings are copied side by side, and the bench opens the copy instead of the source
    // data.
    const fs::path folder =
        fs::temp_directory_path() / ("kx3d-reactor-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* name : {"model3d.dxf", "xref_slab.dxf"})
        fs::copy_file(data / "Drawings" / name, folder / name,
                      fs::copy_options::overwrite_existing);
    host::DocumentManager::Get().CloseAll();
    // The reset has to precede ReadEnvFile, which fills the shared settings that a reset after it
    // would clear.
    kx3d::ResetProcessState();
    (void)kx3d::ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")},
                            kx3d::Env());
    host::Document* doc = *host::DocumentManager::Get().Open(folder / "model3d.dxf");
    host::Database& db = doc->GetDatabase();
    // DXF files store entity handles, so the same piece of the sample drawing can be found by its
    // handle on every run.
    const host::ObjectId piece = *db.IdFromHandle(*host::Handle::FromText(L"4AB"));
    // The piece's 3D block is built once before timing, so that the first timed report already has
    // a block to replace, like all the later ones. Real-time mode is switched on only after this
    // build.
    host::StringList first{L"4AB"};
    (void)kx3d::Rebuild3dParts(db, first);
    kx3d::ModeState().realTime = true;
    KX3DParam change;
    change.id = piece;
    change.mode = kx3d::kChangedObject;
    // The same report is sent in each iteration. The piece itself is not edited in between; the
    // report alone names it as changed.
    const KX3DParamList report{change};
    for (auto _ : state)
        kx3d::UpdateModelForChanges(report);
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    const auto block = table->GetId(L"_KX_3D4AB");
    // Exactly one reference must remain however many iterations ran: none would mean the block was
    // removed and not rebuilt, two or more that old references were left beside the new one. The
    // null test comes first because the second operand dereferences the id.
    if (!block || host::OpenForRead<host::BlockRecord>(*block)->BlockReferenceIds().size() != 1)
        state.SkipWithError("the piece did not keep its one 3D reference");
    // Closed by hand because the table belongs to the database that CloseAll closes next;
    // otherwise it would stay open until the function returns.
    table.Close();
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
    fs::remove_all(folder);
}

}  // namespace

// A fixed iteration count makes the library report the name with "/iterations:3" appended, which
// is why the target below spells it that way.
BENCHMARK(BM_EraseFiveThousandPlanParts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CommandEndedWithTwentyWatchedDrawings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneRealTimeChangeReport)->Unit(benchmark::kMillisecond);

// Being const at namespace scope, this has internal linkage and does not clash with the kTargets
// of the other benches. The limits are in milliseconds, so 0.00002 stands for 20 ns.
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_EraseFiveThousandPlanParts/iterations:3", 30.0),
    kx_bench::AtMostMs("BM_CommandEndedWithTwentyWatchedDrawings", 0.00002),
    kx_bench::AtMostMs("BM_OneRealTimeChangeReport", 0.1)};
