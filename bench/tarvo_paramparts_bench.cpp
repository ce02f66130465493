// The parametric-part builders: every code the plug-in draws itself, in every view it draws, with
// example dimensions, cycled one view per iteration. The sketch alone (the builder through the
// code table), and the whole dispatch into a fresh block (the sketch appended by the emitter).
// Each run is repeated; the report takes the median.
#include "bench_targets.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/app/progparts/param_part_draw.h"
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

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_SketchBuiltViews", 0.05),
                                 kx_bench::AtMostMs("BM_DrawBuiltViewsIntoBlocks", 0.3)};

constexpr double kParams[20] = {1000, 800, 600, 40, 500, 400, 300, 200, 100, 90,
                                80,   70,  60,  50, 40,  30,  20,  10,  5,   1};
// The module grid reads its first two values as counts: a panel of 4 by 3 modules.
constexpr double kGridParams[20] = {4, 3, 200, 50, 100};

const double* BenchParams(const tarvo::paramparts::CodeRow& row)
{
    return std::wstring_view(row.code) == L"P255" ? kGridParams : kParams;
}

struct DrawnView {
    const tarvo::paramparts::CodeRow* row;
    int view;
};

// Every (code, view) a built code draws: the rows that are no placeholder, views 1 to 14 (the
// valves' turned and oblique pictures past the six common ones) that give 0.
std::vector<DrawnView> BuiltViews()
{
    const auto pending = &tarvo::paramparts::CallBuilder<&ParamPart_DrawPending>;
    std::vector<DrawnView> views;
    for (const tarvo::paramparts::CodeRow& row : tarvo::paramparts::CodeTable()) {
        if (row.builder == pending)
            continue;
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

}  // namespace
