// The stage plug-in: one stage with ten intermediate columns each way and five levels (144
// columns on as many footings and base plates, 24 beams and a deck a level: about 560 members and
// solids), as a click of the placement drag builds it, and one preview update of the placement
// drag with the stage's outline, as every cursor move runs it. Targets: the stage under 800 ms,
// the update under 0.4 µs.
#include "AddIn/3DDeck/generation/stage_generation.h"
#include "AddIn/3DDeck/placement/stage_plot_dialog.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/steel_state.h"
#include "bench_targets.h"
#include "hostutil/drag/drag.h"

#include "host/base/paths.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/polyline.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_BuildStageTenByTenFiveLevels", 800.0),
                                 kx_bench::AtMostMs("BM_StagePlacementPreviewUpdate", 0.0004)};

// A drawing to place stages in and a KxConfig.ini of its own for the settings each stage saves.
struct StageBench {
    StageBench()
    {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "kx_stage_bench";
        std::filesystem::create_directories(folder);
        const std::filesystem::path config = folder / "KxConfig.ini";
        std::ofstream(config, std::ios::binary).flush();
        steel3d::Steel3D_State().configIni = host::PathToText(config);
        deck::ResetStageSettings();
        deck::StageSettings& s = deck::Stage();
        s.columnKindName = s.beamKindName = L"Ｈ形鋼";
        s.width = 10000;
        s.depth = 8000;
        s.thickness = 6;
        s.footingWidth = 175;
        s.footingDepth = 250;
        s.footingThickness = 100;
        s.plateWidth = 125;
        s.plateDepth = 200;
        s.plateThickness = 9;
        s.levelIndex = 4;
        s.levelHeights = {1500, 1000, 1000, 1000, 1000};
        s.widthMidColumns = s.depthMidColumns = 10;
        s.columnSectionH = 150;
        s.columnSectionB = 75;
        s.deckColour = 68;
        s.deckTransparency = 35;
        s.deckLayer = L"KX_STAGE";
        doc = *host::DocumentManager::Get().New();
        lock.emplace(*doc, host::LockMode::Write);
    }
    host::Document* doc = nullptr;
    std::optional<host::DocumentLock> lock;
};

StageBench& Bench()
{
    static StageBench bench;
    return bench;
}

void BM_BuildStageTenByTenFiveLevels(benchmark::State& state)
{
    (void)Bench();
    double x = 0;
    for (auto _ : state) {
        deck::BuildStage({x, 0, 0}, 0, host::Matrix3d::Identity(), 0);
        x += 12000;
    }
}
BENCHMARK(BM_BuildStageTenByTenFiveLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StagePlacementPreviewUpdate(benchmark::State& state)
{
    (void)Bench();
    const PlacementOutline outline = deck::StageOutline();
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
        benchmark::DoNotOptimize(Steel3D_UpdatePlacementPreview(data, corner, 30.0, outline));
    }
    if (drag.Length() != 1)
        state.SkipWithError("the update made preview entities");
}
BENCHMARK(BM_StagePlacementPreviewUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
