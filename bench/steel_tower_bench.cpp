// The steel tower plug-in: one tower drawn with the default settings (about 80 members and
// solids in its block, the ring stage with its 9 posts), as each click of the placement drag
// draws it, and one preview update of the placement drag, as every cursor move runs it (it
// reuses its outline and two arcs and creates nothing); and the same update for the step stool's
// outline (the rectangle alone) and for the handrail's U outline of its three legs, each in a
// drawing of 50,000 entities, which they must not walk (a handrail's members are built only when
// a point is accepted). Targets: the tower under 250 ms, the tower's update under 1 µs, the
// stool's and the handrail's under 0.4 µs.
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/3DMast/tower/draw_tower.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/steel_state.h"
#include "bench_targets.h"
#include "hostutil/drag/drag.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_DrawDefaultTower", 250.0),
    kx_bench::AtMostMs("BM_PlacementPreviewUpdate", 0.001),
    kx_bench::AtMostMs("BM_StoolPreviewUpdateInALargeDrawing/50000", 0.0004),
    kx_bench::AtMostMs("BM_HandrailPreviewUpdateInALargeDrawing/50000", 0.0004)};

// A drawing to place towers in and a KxConfig.ini of its own for the settings each tower saves.
struct TowerBench {
    TowerBench()
    {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "kx_steel_tower_bench";
        std::filesystem::create_directories(folder);
        const std::filesystem::path config = folder / "KxConfig.ini";
        std::ofstream(config, std::ios::binary).flush();  // empty: every setting its default
        steel3d::Steel3D_State().configIni = host::PathToText(config);
        mast::ResetTowerSettings();
        mast::LoadTowerSettings();
        mast::LoadTowerLook();
        mast::ShareTowerSteel();
        doc = *host::DocumentManager::Get().New();
        lock.emplace(*doc, host::LockMode::Write);
    }
    host::Document* doc = nullptr;
    std::optional<host::DocumentLock> lock;
};

TowerBench& Bench()
{
    static TowerBench bench;
    return bench;
}

void BM_DrawDefaultTower(benchmark::State& state)
{
    (void)Bench();
    mast::TowerPlacement placement;
    placement.height = 1000;
    placement.heightText = L"1000";
    double x = 0;
    for (auto _ : state) {
        const host::ObjectId id = mast::DrawTowerWith({x, 0, 0}, 0.0, placement);
        if (id.IsNull()) {
            state.SkipWithError("no tower was drawn");
            break;
        }
        x += 3000;
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_DrawDefaultTower)->Unit(benchmark::kMillisecond);

void BM_PlacementPreviewUpdate(benchmark::State& state)
{
    (void)Bench();
    const mast::TowerSettings& s = mast::Tower();
    const PlacementOutline outline{
        1200, 1500, s.stageInnerRadius, s.stageOuterRadius, s.innerTrimRad, s.outerTrimRad};
    CDrag drag(0);
    auto polyline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 5; ++i)
        (void)polyline->AddVertexAt(i, {0, 0});
    (void)drag.Append(polyline.release(), nullptr, 1);
    (void)drag.Append(new host::Arc(), nullptr, 1);
    (void)drag.Append(new host::Arc(), nullptr, 1);
    dragdata& data = drag.Data();
    data.drag = &drag;
    int corner = 0;
    for (auto _ : state) {
        data.point.x += 1.0;
        data.point.y += 0.5;
        corner = (corner + 1) % 4;
        benchmark::DoNotOptimize(Steel3D_UpdatePlacementPreview(data, corner, 30.0, outline));
    }
    if (drag.Length() != 3)
        state.SkipWithError("the update made preview entities");
}
BENCHMARK(BM_PlacementPreviewUpdate)->Unit(benchmark::kMillisecond);

// Fills the current drawing's model space with lines up to count entities, once.
void FillDrawing(std::size_t count)
{
    host::Database& db = Bench().doc->GetDatabase();
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (std::size_t i = space->EntityIds().size(); i < count; ++i) {
        const double x = static_cast<double>(i % 500) * 100, y = static_cast<double>(i / 500) * 100;
        (void)space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 80, y, 0)));
    }
}

void BM_StoolPreviewUpdateInALargeDrawing(benchmark::State& state)
{
    FillDrawing(static_cast<std::size_t>(state.range(0)));
    // A stool of two steps: L = 1 x 400 (tread) + 600 (top board), W = 500; no arcs.
    PlacementOutline outline;
    outline.width = 1000;
    outline.depth = 500;
    outline.stageArcs = false;
    CDrag drag(0);
    auto polyline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 5; ++i)
        (void)polyline->AddVertexAt(i, {0, 0});
    (void)drag.Append(polyline.release(), nullptr, 1);
    dragdata& data = drag.Data();
    data.drag = &drag;
    int corner = 0;
    for (auto _ : state) {
        data.point.x += 1.0;
        data.point.y += 0.5;
        corner = (corner + 1) % 4;
        benchmark::DoNotOptimize(Steel3D_UpdatePlacementPreview(data, corner, 90.0, outline));
    }
    if (drag.Length() != 1)
        state.SkipWithError("the update made preview entities");
}
BENCHMARK(BM_StoolPreviewUpdateInALargeDrawing)->Arg(50'000)->Unit(benchmark::kMillisecond);

void BM_HandrailPreviewUpdateInALargeDrawing(benchmark::State& state)
{
    FillDrawing(static_cast<std::size_t>(state.range(0)));
    // A handrail of L 1500, M 3000, R 1500: the open line through its four corners.
    PlacementOutline outline;
    outline.stageArcs = false;
    outline.corners = {{0, 0}, {0, 1500}, {3000, 1500}, {3000, 0}};
    CDrag drag(0);
    auto polyline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 4; ++i)
        (void)polyline->AddVertexAt(i, {0, 0});
    (void)drag.Append(polyline.release(), nullptr, 1);
    dragdata& data = drag.Data();
    data.drag = &drag;
    int corner = 0;
    for (auto _ : state) {
        data.point.x += 1.0;
        data.point.y += 0.5;
        corner = (corner + 1) % 4;
        benchmark::DoNotOptimize(Steel3D_UpdatePlacementPreview(data, corner, 30.0, outline));
    }
    if (drag.Length() != 1)
        state.SkipWithError("the update made preview entities");
}
BENCHMARK(BM_HandrailPreviewUpdateInALargeDrawing)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
