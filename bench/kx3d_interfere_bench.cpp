// The 3D interference check over 2,000 members (one box solid each, laid out on a grid of plan
// parts that do not touch) of which 50 pairs clash: under 900 ms for the collection, the box sweep,
// the common volumes and the marks. Each run checks that exactly the 50 clashes were marked.
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/interfere/interference_check.h"
#include "bench_targets.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_InterferenceCheck/iterations:3", 900.0)};

constexpr int kInterfereMembers = 2'000;
constexpr int kInterfereClashes = 50;
constexpr double kInterfereSpacing = 1'000.0;

// A member reference "_KX_3D<n>_IO" of one 400 mm box at the grid point; members of a clash
// stand 200 mm apart so that their boxes share a quarter of their volume.
void AddInterfereMember(host::Database& db, int number, const host::Point3d& at)
{
    const std::wstring name = L"_KX_3D" + std::to_wstring(100000 + number) + L"_IO";
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(name));
    }
    {
        auto box = host::SolidModel::Box(400, 400, 400);
        auto placed = box->Transformed(host::Matrix3d::Translation(at - host::Point3d{}));
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        (void)record->AppendEntity(std::make_unique<host::Solid3d>(*placed));
    }
    auto reference = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    (void)reference->SetLayer(kx3d::kInterferenceMemberLayer);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    (void)space->AppendEntity(std::move(reference));
}

void BM_InterferenceCheck(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
    host::Document* doc = *host::DocumentManager::Get().New();
    const host::DocumentLock lock(*doc);
    host::Database& db = doc->GetDatabase();
    (void)host::FindOrAddLayer(db, kx3d::kInterferenceMemberLayer);
    const int columns = 50;
    int made = 0;
    for (int k = 0; made < kInterfereMembers; ++k) {
        const host::Point3d at{(k % columns) * kInterfereSpacing, (k / columns) * kInterfereSpacing, 0};
        AddInterfereMember(db, made++, at);
        if (k < kInterfereClashes)
            AddInterfereMember(db, made++, at + host::Vector3d{200, 200, 0});
    }
    for (auto _ : state) {
        state.PauseTiming();
        kx3d::C3dPartContext context(&db);
        host::ObjectIdList marks;
        host::StringList handles;
        state.ResumeTiming();
        const int marked = kx3d::CheckInterference(context, marks, handles);
        state.PauseTiming();
        if (marked != kInterfereClashes)
            state.SkipWithError("the clashes were not all marked");
        for (const host::ObjectId& id : marks)
            if (auto mark = host::OpenForWrite<host::Entity>(id))
                (void)mark->Erase();
        state.ResumeTiming();
    }
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_InterferenceCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
