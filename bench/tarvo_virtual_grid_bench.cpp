// Painting the virtual grid over a large table: one client area of a grid of 10,000 rows, every
// visible cell asked of its owner (text, image, colours, check) and drawn, as a scroll repaints it.
#include "bench_targets.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_PaintLargeGrid/10000", 1.0),
};

// An owner answering every text request from the cell's address.
class BenchGridOwner : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != host::msg::kNotify)
            return Default(m);
        auto* record = host::PointerFromParam<NMVIRTUALGRID>(m.lParam);
        if (record->hdr.code == GVN_GETCELLDATA && record->request == kxcomn::kCellDataText)
            record->text = L"R" + std::to_wstring(record->row) + L"C" + std::to_wstring(record->column);
        if (record->hdr.code == GVN_GETCHECKSTATE)
            record->checkState = record->row % 2;
        return 0;
    }
};

void BM_PaintLargeGrid(benchmark::State& state)
{
    BenchGridOwner owner;
    owner.Create({.style = host::style::kPopup, .rect = {0, 0, 640, 480}});
    CVirtualGridCtrl grid;
    grid.Create({0, 0, 600, 400}, &owner, 5, host::style::kVisible);
    for (int column = 0; column < 6; ++column)
        grid.AddColumn(L"列 " + std::to_wstring(column), 90, column % 3);
    grid.SetFixedColumnCount(1);
    grid.SetCheckBoxes(true);
    grid.GetColumn(2)->SetCheckKind(1);
    grid.SetRowCount(static_cast<int>(state.range(0)));
    grid.SetTopRow(static_cast<int>(state.range(0)) / 2);
    const host::SizePx size = grid.GetClientArea().Size();
    for (auto _ : state) {
        host::Canvas canvas(size.cx, size.cy);
        grid.Paint(canvas);
        benchmark::DoNotOptimize(canvas.Recording().size());
    }
    state.SetItemsProcessed(state.iterations() * grid.GetVisibleRowCount());
}
BENCHMARK(BM_PaintLargeGrid)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
