// The duct piece routines on large route groups: the riser stack at one riser symbol of a group
// of 5,000 members, ten of which stand at the symbol.
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/piece/riser_stack.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_RiserStackInALargeGroup/5000", 5.0)};

// Riser symbols are told apart by their block's name: the builder's anonymous block takes it.
host::ObjectId Named(host::ObjectId part, const std::wstring& name)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->SetName(name);
    return part;
}

void BM_RiserStackInALargeGroup(benchmark::State& state)
{
    tarvo::duct::ResetDuctEngineState();
    kxcomn_test::RouteDrawingBuilder builder;
    const int members = static_cast<int>(state.range(0));
    constexpr int kAtThePoint = 10;
    const host::Point3d point{50'000, 50'000, 0};
    host::ObjectIdList ids;
    const host::ObjectId riser =
        Named(builder.PartAt(L"RBS-S", point, {point}, 2, {{L"S401", L"2500"}, {L"S304", L""}}),
              L"RBS-S");
    ids.push_back(riser);
    for (int i = 1; i < members; ++i) {
        const bool atPoint = i < kAtThePoint;
        const std::wstring name = (atPoint ? L"RBSLD-" : L"RT-") + std::to_wstring(i);
        const host::Point3d at = atPoint ? point : host::Point3d{i * 10.0, 0, 0};
        ids.push_back(Named(
            builder.PartAt(name, at, {at}, 2, {{L"S401", std::to_wstring(2000 + (i * 37) % 900)}}),
            name));
    }
    const host::ObjectId group = builder.Group(L"RTGR00001", ids);
    std::size_t stacked = 0;
    for (auto _ : state) {
        host::ObjectIdList risers;
        host::ObjectIdList others;
        benchmark::DoNotOptimize(DuctCore_CollectRiserStack(group, {riser}, risers, others));
        stacked = others.size();
    }
    if (stacked != kAtThePoint - 1)
        state.SkipWithError("the stack should hold the nine parts at the symbol");
}
BENCHMARK(BM_RiserStackInALargeGroup)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace
