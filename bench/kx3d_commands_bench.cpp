// insert3dParts over 2,000 plan parts under the wait window: the sample 3D drawing's crossing pipe
// and its duct pieces repeated on a grid until there are 2,000 parts, all picked, each built into
// its 3D block reference by the insert run (under 400 ms). Each run checks that every part got its
// one 3D reference and that the wait window is gone.
#include "bench_targets.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/commands/model_commands.h"
#include "AddIn/kx3dview/dialogs/wait_dialog.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kCommandParts = 2'000;
constexpr double kCommandSpacing = 20'000.0;

// Copies of the drawing's plan parts, moved by offset, with their records.
void RepeatPlanParts(host::Database& db, const host::ObjectIdList& parts, const host::Vector3d& offset)
{
    for (const host::ObjectId& id : parts) {
        auto source = host::OpenForRead<host::BlockReference>(id);
        auto copy = std::make_unique<host::BlockReference>(source->Position() + offset, source->BlockRecordId());
        (void)copy->SetRotationRad(source->RotationRad());
        (void)copy->SetLayer(source->Layer());
        (void)copy->SetXData(source->XData());
        source.Close();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        (void)space->AppendEntity(std::move(copy));
    }
}

host::ObjectIdList PlanPartsOf(host::Database& db)
{
    host::ObjectIdList parts;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId& id : space->EntityIds())
        if (hostutil::XDataStrings(id, L"KX_LINK"))
            parts.push_back(id);
    return parts;
}

void BM_Insert3dParts2000(benchmark::State& state)
{
    const fs::path data = fs::path(KX_BENCH_SOURCE_ROOT) / "data";
    const fs::path folder = fs::temp_directory_path() / ("kx3d-commands-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* name : {"model3d.dxf", "xref_slab.dxf"})
        fs::copy_file(data / "Drawings" / name, folder / name, fs::copy_options::overwrite_existing);
    for (auto _ : state) {
        state.PauseTiming();
        host::DocumentManager::Get().CloseAll();
        kx3d::ResetProcessState();
        (void)kx3d::ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")},
                                kx3d::Env());
        host::Document* doc = *host::DocumentManager::Get().Open(folder / "model3d.dxf");
        host::Database& db = doc->GetDatabase();
        {
            const host::DocumentLock lock(*doc);
            const host::ObjectIdList parts = PlanPartsOf(db);
            for (int k = 1; static_cast<int>(PlanPartsOf(db).size()) + static_cast<int>(parts.size()) <= kCommandParts; ++k)
                RepeatPlanParts(db, parts, {kCommandSpacing * (k % 10), kCommandSpacing * (k / 10), 0});
        }
        const std::size_t count = PlanPartsOf(db).size();
        host::InputQueue::Get().Push(host::TypedText{L"ALL"});
        host::InputQueue::Get().Push(host::EnterKey{});
        state.ResumeTiming();

        kx3d::Insert3dPartsCommand();

        state.PauseTiming();
        std::size_t built = 0;
        {
            auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId());
            for (const host::ObjectId& id : table->Records()) {
                auto record = host::OpenForRead<host::BlockRecord>(id);
                if (record && record->Name().starts_with(L"_KX_3D") && record->ReferenceCount() == 1)
                    ++built;
            }
        }
        if (built != count || kx3d::OpenWaitWindows() != 0)
            state.SkipWithError("not every part got its one 3D reference, or the wait window stayed");
        state.counters["parts"] = static_cast<double>(count);
        state.ResumeTiming();
    }
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_Insert3dParts2000)->Unit(benchmark::kMillisecond)->Iterations(3);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_Insert3dParts2000", 400.0)};
