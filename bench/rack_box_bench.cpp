// The box-route drag on a drawing of 50,000 lines (fixed seed), with the box-route palette made
// over the sample box-route files (rainwater pits, VU 100, slope 1/100): one sampled cursor point
// moving the pipe preview and the following pit after a first pit; and one accepted point that
// commits the following pit and the sloped pipe to it with their records.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/box/box_route_drag.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
namespace box = tarvo::rack::box;
namespace ids = box::view_ids;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_BoxDragSampleOnLargeDrawing", 0.005),
    kx_bench::AtMostMs("BM_BoxCommitPitAndPipeOnLargeDrawing", 2.0),
};

constexpr int kDrawingLines = 50'000;

// The settings root with the sample box-route kinds, pit tables and drawings, pit shapes and
// material tables.
void MakeBoxRoot()
{
    const fs::path root = kx_bench::MakeSettingsRoot(
        "rack_box_bench", L"桝部品=C:\\kx\\Parts\\桝\r\n[CUSTOM]\r\nCUSTOMNAME=\r\n");
    kx_bench::CopySampleFolders(root, fs::path(KX_BENCH_SOURCE_ROOT) / "data",
                                {fs::path("Parts") / "経路" / "桝", fs::path("Parts") / "桝",
                                 fs::path("System") / "桝", fs::path("System") / "材質"});
}

// The drawing, current and working, with its lines, and the palette over it; made once.
CBoxView* BoxPalette()
{
    static CBoxView* palette = []() -> CBoxView* {
        tarvo::ResetProcessState();
        MakeBoxRoot();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::Database& db = made->GetDatabase();
        host::SetWorkingDatabase(&db);
        host_bench::AddScatteredLongLines(db, kDrawingLines, 29);
        ShowBoxView();
        host::PumpUntilIdle();
        CBoxView* shown = box::BoxPaletteWindow();
        if (shown != nullptr) {
            tarvo::duct::controls::Select(shown->Item(ids::kSlopeList), 4);  // 1/100
            tarvo::duct::controls::Select(shown->Item(ids::kLevelList), 0);
        }
        return shown;
    }();
    return palette;
}

// A drag whose route has its first pit committed at from, with the pipe and following pit
// previews there.
bool StartBoxRoute(CDrag& drag, CBoxView& palette, const host::Point3d& from)
{
    drag.Data().drag = &drag;
    palette.m_ids.clear();
    palette.m_groupIds.clear();
    palette.splitPipe = {};
    palette.endPart = {};
    palette.m_pDrag = &drag;
    if (box::AddBoxPitPreview(palette, drag, from, L"KV", -1) != 0)
        return false;
    drag.Data().point = from;
    return box::CommitBoxPoint(palette, drag) == 1 && palette.m_ids.size() == 1;
}

host::LResult SendBoxDragMessage(CBoxView& palette, host::MessageId id, dragdata& data)
{
    host::Message m;
    m.id = id;
    m.lParam = host::LParamFromPointer(&data);
    host::LResult result = 0;
    (void)box::HandleBoxDragMessage(palette, m, result);
    return result;
}

void BM_BoxDragSampleOnLargeDrawing(benchmark::State& state)
{
    CBoxView* palette = BoxPalette();
    if (palette == nullptr) {
        state.SkipWithError("the box-route palette was not made");
        return;
    }
    CDrag drag(0);
    if (!StartBoxRoute(drag, *palette, {0, 0, 0})) {
        state.SkipWithError("the first pit was not committed");
        return;
    }
    dragdata& data = drag.Data();
    int step = 0;
    for (auto _ : state) {
        data.point = {3000.0 + (step++ % 7), 0, 0};
        benchmark::DoNotOptimize(SendBoxDragMessage(*palette, DRAGMSG_MOVE, data));
    }
    // The pipe preview is a route-mark block and its line.
    const host::Line* line = nullptr;
    for (int i = 0; i < drag.Length() && line == nullptr; ++i)
        line = dynamic_cast<host::Line*>(drag.At(i));
    if (line == nullptr || line->End().x < 3000.0)
        state.SkipWithError("the pipe preview did not follow the cursor");
    palette->m_pDrag = nullptr;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoxDragSampleOnLargeDrawing)->Unit(benchmark::kMicrosecond);

// Each iteration commits its first pit outside the timing and accepts the point that commits
// the following pit and the pipe to it.
void BM_BoxCommitPitAndPipeOnLargeDrawing(benchmark::State& state)
{
    CBoxView* palette = BoxPalette();
    if (palette == nullptr) {
        state.SkipWithError("the box-route palette was not made");
        return;
    }
    double y = 0;
    for (auto _ : state) {
        state.PauseTiming();
        y += 10'000;
        CDrag drag(0);
        const bool started = StartBoxRoute(drag, *palette, {0, y, 0});
        dragdata& data = drag.Data();
        data.point = {3000, y, 0};
        (void)SendBoxDragMessage(*palette, DRAGMSG_MOVE, data);
        state.ResumeTiming();
        benchmark::DoNotOptimize(started ? box::CommitBoxPoint(*palette, drag) : 0);
        state.PauseTiming();
        const std::size_t parts = palette->m_ids.size();
        palette->m_pDrag = nullptr;
        state.ResumeTiming();
        if (!started || parts != 3) {
            state.SkipWithError("the point did not commit a pit and a pipe");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoxCommitPitAndPipeOnLargeDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
