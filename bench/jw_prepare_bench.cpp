// The preparation of a drawing of 50,000 model-space entities for the JW export, in both ways:
// the batch export's flat copy in a side database and the single export's work drawing in place.
// The drawing mixes loose lines, circles and arcs with points and work-layer entities to drop,
// and references of a small block, uniformly and non-uniformly scaled, whose parts take ByLayer
// and ByBlock properties. Each run prepares a drawing of its own, made before the clock runs.
#include "AddIn/KXJWTrans/app/inplace_preparation.h"
#include "AddIn/KXJWTrans/app/purge_layers.h"
#include "AddIn/KXJWTrans/app/side_preparation.h"

#include "bench/bench_targets.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kEntities = 50'000;
constexpr int kReferenceEvery = 25;  // one model-space entity in 25 is a reference: 2,000 in all

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_PrepareSideCopy/iterations:3", 20.0),
    kx_bench::AtMostMs("BM_PrepareInPlace/iterations:3", 29.0),
};

const std::vector<std::wstring>& PurgeLayers()
{
    static const std::vector<std::wstring> layers =
        kxjwtrans::SplitPurgeLayers(kxjwtrans::kBuiltInPurgeLayers);
    return layers;
}

void AddLayer(host::Database& db, const wchar_t* name, int colour)
{
    const auto id = host::FindOrAddLayer(db, name);
    if (!id)
        return;
    if (auto layer = db.OpenForWrite<host::LayerRecord>(*id))
        (void)layer->SetColor(host::Color::FromIndex(colour));
}

// A block of eight parts: lines and a circle on their own layer, ByLayer and ByBlock, an arc,
// a point and a work-layer mark.
host::ObjectId AddUnitBlock(host::Database& db)
{
    host::ObjectId block;
    if (auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId()))
        block = table->Add(std::make_unique<host::BlockRecord>(L"JW-BENCH-UNIT")).value();
    auto record = db.OpenForWrite<host::BlockRecord>(block);
    const host::Vector3d up(0, 0, 1);
    std::vector<std::unique_ptr<host::Entity>> parts;
    parts.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
    parts.push_back(std::make_unique<host::Line>(host::Point3d(100, 0, 0), host::Point3d(100, 50, 0)));
    parts.push_back(std::make_unique<host::Line>(host::Point3d(100, 50, 0), host::Point3d(0, 50, 0)));
    parts.push_back(std::make_unique<host::Circle>(host::Point3d(50, 25, 0), up, 10.0));
    parts.push_back(std::make_unique<host::Arc>(host::Point3d(50, 25, 0), up, 20.0, 0.0, 3.0));
    parts.push_back(std::make_unique<host::Line>(host::Point3d(0, 50, 0), host::Point3d(0, 0, 0)));
    parts.push_back(std::make_unique<host::PointEntity>(host::Point3d(50, 25, 0)));
    parts.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 5, 0)));
    (void)parts[0]->SetLayer(L"OWN");
    (void)parts[3]->SetLayer(L"OWN");
    (void)parts[5]->SetColorIndex(0);  // ByBlock
    (void)parts[7]->SetLayer(L"_KX_TEMP");
    for (auto& part : parts)
        (void)record->AppendEntity(std::move(part));
    return block;
}

std::unique_ptr<host::Database> MakeDrawing()
{
    auto db = std::make_unique<host::Database>(host::Database::CreateDefault());
    AddLayer(*db, L"OWN", 2);
    AddLayer(*db, L"REF", 3);
    AddLayer(*db, L"_KX_TEMP", 1);
    AddLayer(*db, L"_KX_CONNECT", 4);
    const host::ObjectId block = AddUnitBlock(*db);
    auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    const host::Vector3d up(0, 0, 1);
    for (int i = 0; i < kEntities; ++i) {
        const double x = (i % 250) * 200.0;
        const double y = (i / 250) * 100.0;
        std::unique_ptr<host::Entity> entity;
        if (i % kReferenceEvery == 0) {
            auto reference = std::make_unique<host::BlockReference>(host::Point3d(x, y, 0), block);
            // Every other reference is stretched, which no in-place explode can follow.
            if (i % (2 * kReferenceEvery) == 0)
                (void)reference->SetScaleFactors(host::Scale3d{2.0, 1.0, 1.0});
            (void)reference->SetLayer(L"REF");
            entity = std::move(reference);
        } else if (i % 10 == 1) {
            entity = std::make_unique<host::PointEntity>(host::Point3d(x, y, 0));
        } else if (i % 10 == 2) {
            entity = std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 10, y, 0));
            (void)entity->SetLayer(i % 20 == 2 ? L"_KX_TEMP" : L"_KX_CONNECT");
        } else if (i % 10 == 3) {
            entity = std::make_unique<host::Circle>(host::Point3d(x, y, 0), up, 30.0);
        } else if (i % 10 == 4) {
            entity = std::make_unique<host::Arc>(host::Point3d(x, y, 0), up, 40.0, 0.5, 2.5);
        } else {
            entity = std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 150, y + 80, 0));
            (void)entity->SetLayer(L"OWN");
        }
        (void)space->AppendEntity(std::move(entity));
    }
    return db;
}

int ReferencesInModelSpace(const host::Database& db)
{
    int references = 0;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = db.OpenForRead<host::Entity>(id))
                references += host::Cast<host::BlockReference>(&*entity) != nullptr ? 1 : 0;
    return references;
}

void BM_PrepareSideCopy(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto db = MakeDrawing();
        state.ResumeTiming();
        kxjwtrans::FlattenModelSpace(*db, PurgeLayers());
        state.PauseTiming();
        if (ReferencesInModelSpace(*db) != 0) {
            state.SkipWithError("a reference was left in the flat copy");
            return;
        }
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_PrepareSideCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrepareInPlace(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto db = MakeDrawing();
        state.ResumeTiming();
        if (kxjwtrans::ExplodeReferencesInPlace(*db, PurgeLayers()) != kxjwtrans::BlockStep::Done) {
            state.SkipWithError("the references did not explode");
            return;
        }
        kxjwtrans::EraseWorkEntities(*db, PurgeLayers());
        benchmark::DoNotOptimize(kxjwtrans::PurgeUnusedLayers(*db));
        state.PauseTiming();
        // Only the stretched half stays as references.
        if (ReferencesInModelSpace(*db) != kEntities / kReferenceEvery / 2) {
            state.SkipWithError("the uniform references were not replaced by their parts");
            return;
        }
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_PrepareInPlace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
