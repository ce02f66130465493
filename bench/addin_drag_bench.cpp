// The add-ins' drags, one cursor sample each. The route-dimension chain of KxDim.arx: the preview
// of a chain of 50 dimensions on a drawing of 50,000 lines. A sample only places the preview
// dimensions that stand in the drag; the chain is built again only when the cursor crosses to
// another side, which the second run measures. The panel-number symbol of KXOKikiNo.arx: a sample
// whose number changed, so that the symbol's block is built again, on the same drawing.
#include "AddIn/KxDim/app/dim_texts.h"
#include "AddIn/KxDim/chain/chain_preview.h"
#include "AddIn/KxDim/chain/dim_data.h"
#include "AddIn/KXOKikiNo/symbol/symbol_preview.h"
#include "bench/bench_targets.h"
#include "hostutil/drag/drag.h"

#include "host/base/resources.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_ChainPreviewSample/50", 0.8),
    kx_bench::AtMostMs("BM_PanelNumberRebuild", 0.025),
};

constexpr int kDrawingLines = 50'000;
constexpr double kPieceLength = 3000.0;
constexpr double kGap = 500.0;

// The drawing of lines, current, and the chain's items: pieces in one row with gaps.
struct ChainDrawing {
    explicit ChainDrawing(int pieces)
    {
        (void)host::RegisterStringTable(host::ThisModule(), kxdim::DimTexts());
        host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        host::Database& db = doc->GetDatabase();
        host::SetWorkingDatabase(&db);
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (int i = 0; i < kDrawingLines; ++i) {
            const double y = 10'000.0 + (i % 500) * 20.0;
            const double x = (i / 500) * 100.0;
            (void)space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 80, y, 0)));
        }
        for (int i = 0; i < pieces; ++i) {
            const double x = i * (kPieceLength + kGap);
            kxdim::MeasuredItem line;
            line.type = kxdim::kPlainLine;
            line.points = {{x, 0, 0}, {x + kPieceLength, 0, 0}};
            data.items.push_back(line);
            data.extents.AddPoint({x, 0, 0});
            data.extents.AddPoint({x + kPieceLength, 0, 0});
        }
        data.settings = kxdim::MakeDefaults();
    }
    CDimData data;
};

// Pieces are measured in pairs with their gaps: 25 pieces give 49 dimensions, 26 give 51.
void BM_ChainPreviewSample(benchmark::State& state)
{
    ChainDrawing drawing(static_cast<int>(state.range(0) / 2) + 1);
    CDrag drag;
    kxdim::BuildPreview(drag, drawing.data);
    double y = 500.0;
    for (auto _ : state) {
        y = y > 900.0 ? 500.0 : y + 1.0;  // above the row: the same side
        kxdim::UpdatePreview(drag, drawing.data, {40'000.0, y, 0});
    }
    state.counters["dimensions"] = static_cast<double>(drag.Length());
}
BENCHMARK(BM_ChainPreviewSample)->Arg(50)->Unit(benchmark::kMillisecond);

// A sample that crosses to the other side builds the chain again.
void BM_ChainPreviewSideChange(benchmark::State& state)
{
    ChainDrawing drawing(static_cast<int>(state.range(0) / 2) + 1);
    CDrag drag;
    kxdim::BuildPreview(drag, drawing.data);
    bool above = true;
    for (auto _ : state) {
        above = !above;
        kxdim::UpdatePreview(drag, drawing.data, {40'000.0, above ? 600.0 : -600.0, 0});
    }
}
BENCHMARK(BM_ChainPreviewSideChange)->Arg(50)->Unit(benchmark::kMillisecond);

// Each sample shows the next number: the old symbol and its block go, a new block is built.
void BM_PanelNumberRebuild(benchmark::State& state)
{
    ChainDrawing drawing(1);
    CDrag drag;
    int next = 0;
    double x = 0.0;
    for (auto _ : state) {
        const std::wstring number = L"P1-1-" + std::to_wstring(++next % 100);
        if (!okikino::ReplacePreviewSymbol(drag, number, 1, 3.5, 0.8)) {
            state.SkipWithError("the symbol could not be made");
            break;
        }
        x = x > 1000.0 ? 0.0 : x + 1.0;
        if (auto* reference = host::Cast<host::BlockReference>(drag.At(0)))
            (void)reference->SetPosition({x, 500.0, 0});
    }
    drag.RemoveAll(1);
}
BENCHMARK(BM_PanelNumberRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
