// The steel ladder plug-in: one ladder with its safety cage built as each click of the placement
// drag builds it (rails, 30 rungs, 15 cage hoops with their three bars, the top's reaches and
// drops and two levels of wall plates: 58 members and solids in its block, 103 KX_STEEL elements),
// and one cursor move of the placement drag as the placement window receives it (the footprint
// rectangle moved and turned; nothing is created). Targets: the ladder under 600 ms (a click of
// the placement; 415-460 ms on a loaded machine), the move under 0.4 µs.
#include "AddIn/3DRungs/generation/ladder_generation.h"
#include "AddIn/3DRungs/placement/ladder_plot_dialog.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "bench_targets.h"
#include "hostutil/drag/drag.h"

#include "host/base/paths.h"
#include "host/db/entities/polyline.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_BuildCagedLadder", 600.0),
                                 kx_bench::AtMostMs("BM_LadderPlacementMove", 0.0004)};

// A drawing to place ladders in, a KxConfig.ini of its own for the settings each ladder saves,
// and the ladder of the benchmark in the ladder settings.
struct LadderBench {
    LadderBench()
    {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "kx_ladder_bench";
        std::filesystem::create_directories(folder);
        const std::filesystem::path config = folder / "KxConfig.ini";
        std::ofstream(config, std::ios::binary).flush();  // empty: every setting its default
        steel3d::SteelState& steel = steel3d::Steel3D_State();
        steel.configIni = host::PathToText(config);
        rungs::ResetLadderSettings();
        rungs::LoadLadderSettings();
        rungs::LadderSettings& s = rungs::Ladder();
        s.side = {0, L"丸鋼", L"RBφ16", 16, 0};
        s.support = {0, L"丸鋼", L"RBφ16", 16, 0};
        s.cage = {1, L"平鋼", L"FB50x6", 50, 6};
        steel.side = {s.side.kindName, s.side.member};
        steel.support = {s.support.kindName, s.support.member};
        steel.cage = {s.cage.kindName, s.cage.member};
        s.rungCount = 30;
        s.bottomSpacing = 300;
        s.middleSpacing = 300;
        s.topSpacing = 1100;
        s.ladderWidth = 500;
        s.drawCage = true;
        s.cageCount = 15;
        s.cageSpacing = 500;
        s.cageHeight = 2000;
        s.drawTop = true;
        s.topWidth = 600;
        s.topHeight = 900;
        s.drawPlates = true;
        s.plateCount = 2;
        s.plateSpacing = 3000;
        s.plateHeight = 1500;
        s.plateW = 600;
        s.plateH = 100;
        s.plateD = 9;
        s.footprintWidth = s.ladderWidth;
        s.footprintDepth = s.topWidth;
        doc = *host::DocumentManager::Get().New();
        lock.emplace(*doc, host::LockMode::Write);
    }
    host::Document* doc = nullptr;
    std::optional<host::DocumentLock> lock;
};

LadderBench& Bench()
{
    static LadderBench bench;
    return bench;
}

void BM_BuildCagedLadder(benchmark::State& state)
{
    (void)Bench();
    const rungs::LadderPlacementTexts placement{
        .height = 1000, .heightText = L"1000", .elText = L"", .floorName = L""};
    double x = 0;
    for (auto _ : state) {
        const host::ObjectId id = rungs::GenerateLadderWith({x, 0, 0}, 0.0, placement);
        if (id.IsNull()) {
            state.SkipWithError("no ladder was built");
            break;
        }
        x += 2000;
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_BuildCagedLadder)->Unit(benchmark::kMillisecond);

void BM_LadderPlacementMove(benchmark::State& state)
{
    (void)Bench();
    steel3d::ResetPlacement();
    auto window = std::make_unique<rungs::CRungsPlotDlg>(&host::MainFrame());
    if (!window->CreateModeless(&host::MainFrame())) {
        state.SkipWithError("no placement window");
        return;
    }
    const host::WindowHandle dialog = window->Handle();
    steel3d::Placement().plotDlg = std::move(window);
    CDrag drag(0);
    auto polyline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 5; ++i)
        (void)polyline->AddVertexAt(i, {0, 0});
    (void)drag.Append(polyline.release(), nullptr, 1);
    dragdata& data = drag.Data();
    data.drag = &drag;
    for (auto _ : state) {
        data.point.x += 1.0;
        data.point.y += 0.5;
        steel3d::Placement().baseCorner = (steel3d::Placement().baseCorner + 1) % 4;
        benchmark::DoNotOptimize(
            host::Send(dialog, DRAGMSG_MOVE, 0, host::LParamFromPointer(&data)));
    }
    if (drag.Length() != 1)
        state.SkipWithError("the move made preview entities");
    steel3d::ResetPlacement();
}
BENCHMARK(BM_LadderPlacementMove)->Unit(benchmark::kMillisecond);

}  // namespace
