// One call of the parametric-part library: the largest view of the collar-and-tube family drawn
// into a fresh block of a drawing.
#include "bench_targets.h"

#include "partgeom/para_draw.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ParaDrawCollarTube", 0.15)};

void BM_ParaDrawCollarTube(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    const double params[20] = {300, 400, 300, 150, 250, 100, 60, 160, 120, 20, 12};
    int blockNumber = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(
                std::make_unique<host::BlockRecord>(L"PG" + std::to_wstring(blockNumber++)));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(NordComn_ParaDraw(L"PQV0107403", block, params, 1.0, 1));
    }
    host::SetWorkingDatabase(nullptr);
}
BENCHMARK(BM_ParaDrawCollarTube)->Unit(benchmark::kMillisecond);

}  // namespace
