// The parametric-part builders: every code the plug-in draws itself, in every view it draws, with
// example dimensions, cycled one view per iteration. The sketch alone (the builder through the
// code table), and the whole dispatch into a fresh block (the sketch appended by the emitter).
// Each run is repeated; the report takes the median.
#include "bench_targets.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/equipment/paramparts/code_table.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_SketchBuiltViews", 0.0025),
    kx_bench::AtMostMs("BM_DrawBuiltViewsIntoBlocks", 0.04),
    kx_bench::AtMostMs("BM_PanelGridSketchAndEmit/20", 10.0),
    kx_bench::Against("BM_PanelGridSketchAndEmit/10", "BM_PanelGridSketchAndEmit/20", 3.0)};

constexpr double kParams[20] = {1000, 800, 600, 40, 500, 400, 300, 200, 100, 90,
                                80,   70,  60,  50, 40,  30,  20,  10,  5,   1};
// The grids read their first values as counts: a panel of 4 by 3 modules, a box of 3 by 2 by 2
// panels, 3 by 2 units.
constexpr double kGridParams[20] = {4, 3, 200, 50, 100};
constexpr double kPanelParams[20] = {3, 2, 2, 1000, 300};
constexpr double kUnitParams[20] = {3, 2, 600, 500, 800, 300};
// The unit on a two-plate base with its outlet up (index 10).
constexpr double kPlateUnitParams[20] = {400, 1200, 300, 200, 150, 250, 100, 350, 600, 500, 1};

const double* BenchParams(const tarvo::paramparts::CodeRow& row)
{
    const std::wstring_view code(row.code);
    if (code == L"P255")
        return kGridParams;
    if (code == L"P501")
        return kPanelParams;
    if (code == L"P506" || code == L"P507")
        return kUnitParams;
    return code == L"P516" ? kPlateUnitParams : kParams;
}

// The dispatch by code goes through the routine the plug-in installs as it loads; the reset the
// tests call installs it too.
void InstallPlugInRoutines()
{
    static const bool installed = [] {
        tarvo::ResetProcessState();
        return true;
    }();
    (void)installed;
}

struct DrawnView {
    const tarvo::paramparts::CodeRow* row;
    int view;
};

// Every (code, view) a code draws: views 1 to 14 (the
// valves' turned and oblique pictures past the six common ones) that give 0.
std::vector<DrawnView> BuiltViews()
{
    std::vector<DrawnView> views;
    for (const tarvo::paramparts::CodeRow& row : tarvo::paramparts::CodeTable()) {
        for (int view = 1; view <= 14; ++view) {
            partgeom::kit::Sketch sketch;
            const partgeom::kit::ParamView params(BenchParams(row), 20, 0.0);
            // Views answered 0 with nothing drawn are not timed.
            if (row.builder(sketch, params, view, row.fourth) == 0 && !sketch.Empty())
                views.push_back({&row, view});
        }
    }
    return views;
}

void BM_SketchBuiltViews(benchmark::State& state)
{
    const std::vector<DrawnView> views = BuiltViews();
    std::size_t next = 0;
    for (auto _ : state) {
        const DrawnView& drawn = views[next++ % views.size()];
        partgeom::kit::Sketch sketch;
        const int result =
            drawn.row->builder(sketch, partgeom::kit::ParamView(BenchParams(*drawn.row), 20, 0.0),
                               drawn.view, drawn.row->fourth);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(sketch.Size());
    }
    state.counters["views"] = static_cast<double>(views.size());
}
BENCHMARK(BM_SketchBuiltViews)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_DrawBuiltViewsIntoBlocks(benchmark::State& state)
{
    InstallPlugInRoutines();
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    host::SetWorkingDatabase(&db);
    const std::vector<DrawnView> views = BuiltViews();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        state.ResumeTiming();
        const DrawnView& drawn = views[next++ % views.size()];
        if (ParamPart_DrawByCode(drawn.row->code, block, BenchParams(*drawn.row), 1.0,
                                 drawn.view) != 0)
            state.SkipWithError("a built view was refused");
    }
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_DrawBuiltViewsIntoBlocks)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The panel grid P501 of n by n by 5 panels in its plan (20: 400 roof panels, 5,600 entities):
// the sketch and its emission into a fresh block; the time grows with the panels.
void BM_PanelGridSketchAndEmit(benchmark::State& state)
{
    InstallPlugInRoutines();
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    host::SetWorkingDatabase(&db);
    const double n = static_cast<double>(state.range(0));
    const double params[20] = {n, n, 5, 1000, 300};
    for (auto _ : state) {
        state.PauseTiming();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        state.ResumeTiming();
        if (ParamPart_DrawByCode(L"P501", block, params, 1.0, 1) != 0)
            state.SkipWithError("the panel grid was refused");
    }
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_PanelGridSketchAndEmit)
    ->Arg(10)
    ->Arg(20)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
