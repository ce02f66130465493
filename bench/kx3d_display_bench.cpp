// The 3D display window's frames: 2,000 solid boxes of a drawing's 3D blocks pictured at
// 1024 x 768 from the south-west (triangulated at the first frame, under 30 ms), one frame of a
// pan or a wheel zoom over the same model once its triangles are kept (under 25 ms), and the
// layer visibility applied over 10,000 copies without copying again (under 0.4 ms).
#include "bench_targets.h"

#include "AddIn/kx3dview/display/display_window.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/solid/solid_model.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kSolids = 2'000;
constexpr int kCopies = 10'000;
constexpr int kCopiesPerBlock = 10;

host::ObjectId AddBenchBlock(host::Database& db, const std::wstring& name)
{
    auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
    auto id = table->Add(std::make_unique<host::BlockRecord>(name));
    return id ? *id : host::ObjectId{};
}

void AddBenchReference(host::Database& db, host::ObjectId block, const std::wstring& layer,
                       const host::Point3d& at)
{
    (void)host::FindOrAddLayer(db, layer);
    auto reference = std::make_unique<host::BlockReference>(at, block);
    (void)reference->SetLayer(layer);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    (void)space->AppendEntity(std::move(reference));
}

// kSolids boxes in a grid, one 3D block each, on two 3D layers.
void BuildBoxes(host::Database& db)
{
    auto box = host::SolidModel::Box(400, 300, 200);
    for (int i = 0; i < kSolids; ++i) {
        const host::ObjectId block = AddBenchBlock(db, L"_KX_3D" + std::to_wstring(i + 1));
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            (void)record->AppendEntity(std::make_unique<host::Solid3d>(*box));
        }
        AddBenchReference(db, block, i % 2 == 0 ? L"_KX_3D_DUCT" : L"_KX_3D_PIPE",
                          {(i % 50) * 600.0, (i / 50) * 500.0, (i % 7) * 100.0});
    }
}

// kCopies lines in blocks of kCopiesPerBlock, on two 3D layers.
void BuildLines(host::Database& db)
{
    for (int b = 0; b < kCopies / kCopiesPerBlock; ++b) {
        const host::ObjectId block = AddBenchBlock(db, L"_KX_3D" + std::to_wstring(b + 1));
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (int k = 0; k < kCopiesPerBlock; ++k)
                (void)record->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d(0, k * 10.0, 0), host::Point3d(100, k * 10.0, 50)));
        }
        AddBenchReference(db, block, b % 2 == 0 ? L"_KX_3D_DUCT" : L"_KX_3D_PIPE",
                          {b * 200.0, 0, 0});
    }
}

void PrepareWindow(kx3d::Ckx3ddisp& window, host::Database& db)
{
    kx3d::Env().layers3d = {L"_KX_3D"};
    window.OnInitialUpdate();
    window.OnSize(1024, 768);
    window.BindDatabase(&db);
}

void BM_FirstPictureOf2000Solids(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    BuildBoxes(db);
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<kx3d::Ckx3ddisp>();
        PrepareWindow(*window, db);
        state.ResumeTiming();
        const host::Bitmap picture = window->Render();
        if (picture.Width() != 1024 || !window->UndrawableSolids().empty())
            state.SkipWithError("the picture is not whole");
        benchmark::DoNotOptimize(picture.Pixels().data());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPictureOf2000Solids)->Unit(benchmark::kMillisecond);

void BM_PanOrZoomFrame(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    BuildBoxes(db);
    kx3d::Ckx3ddisp window;
    PrepareWindow(window, db);
    (void)window.Render();  // the triangles are made once
    window.SetMouseMode(2);
    window.OnMouseMove(kx3d::mouse_flags::kLeft, 500, 400);
    int step = 0;
    for (auto _ : state) {
        if (step++ % 2 == 0)
            window.OnMouseMove(kx3d::mouse_flags::kLeft, 500 + step % 40, 400);
        else
            window.OnMouseWheel(0, step % 4 < 2 ? 120 : -120, 500, 400);
        const host::Bitmap picture = window.Render();
        benchmark::DoNotOptimize(picture.Pixels().data());
    }
}
BENCHMARK(BM_PanOrZoomFrame)->Unit(benchmark::kMillisecond);

void BM_LayerVisibilityOver10000Copies(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    BuildLines(db);
    kx3d::Ckx3ddisp window;
    PrepareWindow(window, db);
    window.Scene().hiddenLayers() = {L"_KX_3D_PIPE"};
    std::size_t copies = 0;
    for (const auto& entry : window.Scene().entries())
        copies += entry.copies.size();
    if (copies != kCopies)
        state.SkipWithError("the set does not hold every copy");
    for (auto _ : state) {
        window.View()->EraseAll();
        window.Scene().applyLayerVisibility();
        if (window.View()->DrawableCount() != kCopies / 2)
            state.SkipWithError("the hidden layer's copies are shown");
    }
}
BENCHMARK(BM_LayerVisibilityOver10000Copies)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FirstPictureOf2000Solids", 30.0),
                                 kx_bench::AtMostMs("BM_PanOrZoomFrame", 25.0),
                                 kx_bench::AtMostMs("BM_LayerVisibilityOver10000Copies", 0.4)};

}  // namespace
