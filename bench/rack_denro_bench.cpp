// The conduit drag on a drawing of 50,000 lines (fixed seed), with the conduit palette made over
// the sample conduit files: one sampled cursor point fitting the route-mark preview PF 16 along
// the rubber line after a first piece; and one accepted point at a right angle that commits the
// piece and its cross joint with their records and route group.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_ids.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
namespace conduit = tarvo::rack::conduit;
namespace ids = conduit::view_ids;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_DenroDragSampleOnLargeDrawing", 0.003),
    kx_bench::AtMostMs("BM_DenroCommitCornerOnLargeDrawing", 3.0),
};

constexpr int kDrawingLines = 50'000;

// The settings root with the sample conduit folders, material tables and joint folders.
void MakeDenroRoot()
{
    const fs::path root = kx_bench::MakeSettingsRoot(
        "rack_denro_bench", L"経路部品索引=C:\\kx\\Parts\\経路部品\\配管部品\r\n"
                            L"[ｵﾌﾟｼｮﾝ]\r\nSPA_ROUTE_DIALOG=ON\r\n");
    kx_bench::CopySampleFolders(root, fs::path(KX_BENCH_SOURCE_ROOT) / "data",
                                {fs::path("Parts") / "経路" / "電路", fs::path("Parts") / "経路部品",
                                 fs::path("System") / "材質"});
}

// The drawing, current and working, with its lines, and the palette over it; made once.
CDenroView* DenroPalette()
{
    static CDenroView* palette = []() -> CDenroView* {
        tarvo::ResetProcessState();
        MakeDenroRoot();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::Database& db = made->GetDatabase();
        host::SetWorkingDatabase(&db);
        host_bench::AddScatteredLongLines(db, kDrawingLines, 19);
        ShowDenroView();
        host::PumpUntilIdle();
        CDenroView* shown = conduit::DenroPaletteWindow();
        if (shown != nullptr) {
            tarvo::duct::controls::Select(shown->Item(ids::kSizeList), 0);  // 16
            (void)shown->UpdateSavedSelections();
        }
        return shown;
    }();
    return palette;
}

// A drag whose route has its first point at from: the route-mark preview and the rubber line.
void StartDenroRoute(CDrag& drag, CDenroView& palette, const host::Point3d& from)
{
    drag.Data().drag = &drag;
    (void)drag.Append(new host::Line(from, from), L"RT", 1);
    conduit::DenroEngineSetup();
    palette.m_ids.clear();
    palette.m_groupIds.clear();
    palette.m_undoIds.clear();
    dragdata& data = drag.Data();
    data.point = from;
    (void)conduit::DenroFirstPoint(data, palette.m_ids, palette, 1);
}

void BM_DenroDragSampleOnLargeDrawing(benchmark::State& state)
{
    CDenroView* palette = DenroPalette();
    if (palette == nullptr) {
        state.SkipWithError("the conduit palette was not made");
        return;
    }
    CDrag drag(0);
    StartDenroRoute(drag, *palette, {0, 0, 0});
    dragdata& data = drag.Data();
    int step = 0;
    for (auto _ : state) {
        data.point = {3000.0 + (step++ % 7), 0, 0};
        benchmark::DoNotOptimize(conduit::DenroNextPoint(data, palette->m_ids, *palette, 0));
    }
    int shown = 0;
    const auto* mark = drag.Length() >= 2 ? dynamic_cast<host::BlockReference*>(
                                                drag.At(drag.Length() - 2, &shown))
                                          : nullptr;
    if (mark == nullptr || shown == 0)
        state.SkipWithError("the route-mark preview was not fitted along the segment");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DenroDragSampleOnLargeDrawing)->Unit(benchmark::kMicrosecond);

// Each iteration draws its first piece outside the timing and accepts the corner point that
// commits the second piece with the joint at the corner.
void BM_DenroCommitCornerOnLargeDrawing(benchmark::State& state)
{
    CDenroView* palette = DenroPalette();
    if (palette == nullptr) {
        state.SkipWithError("the conduit palette was not made");
        return;
    }
    double y = 0;
    for (auto _ : state) {
        state.PauseTiming();
        y += 10'000;
        CDrag drag(0);
        StartDenroRoute(drag, *palette, {0, y, 0});
        dragdata& data = drag.Data();
        data.point = {3000, y, 0};
        (void)conduit::DenroNextPoint(data, palette->m_ids, *palette, 0);
        (void)conduit::DenroNextPoint(data, palette->m_ids, *palette, 1);
        data.point = {3000, y + 2000, 0};
        (void)conduit::DenroNextPoint(data, palette->m_ids, *palette, 0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(conduit::DenroNextPoint(data, palette->m_ids, *palette, 1));
        state.PauseTiming();
        const std::size_t parts = palette->m_ids.size();
        state.ResumeTiming();
        if (parts != 3) {
            state.SkipWithError("the corner did not commit a piece and a joint");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DenroCommitCornerOnLargeDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
