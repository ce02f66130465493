// The pipe route common functions every pipe command calls over and over. Each area keeps its
// runs in its own section below, with its own targets.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// ---- Part kinds and material route tables ----------------------------------------------------

constexpr int kKindCalls = 100'000;
constexpr int kTableRows = 200;

const kx_bench::Targets kKindAndTableTargets{
    // 100,000 calls at under 0.3 us each.
    kx_bench::AtMostMs("BM_PgetPartsType100kCalls", 30.0),
    kx_bench::AtMostMs("BM_ReadMaterialTable200Rows", 0.04),
};

// A reference to an anonymous block whose KX_ELEMENT record names a tee, as the route engines
// leave their fittings.
host::ObjectId PlaceTee(host::Database& db)
{
    host::ObjectId block;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    (void)hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {L"RBT9"});
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
}

void BM_PgetPartsType100kCalls(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    const host::ObjectId tee = PlaceTee(db);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kKindCalls; ++i)
            sum += PipeComn_PgetPartsType(tee);
        if (sum != 3 * kKindCalls)
            state.SkipWithError("the tee was not kind 3");
        benchmark::DoNotOptimize(sum);
    }
    host::SetWorkingDatabase(nullptr);
}
BENCHMARK(BM_PgetPartsType100kCalls)->Unit(benchmark::kMillisecond);

// The last size of a 200-row table, the table read through the file cache as every call reads it.
void BM_ReadMaterialTable200Rows(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_common_bench");
    std::wstring table;
    for (int i = 1; i <= kTableRows; ++i)
        table += host::Format(L"%dA|SGP|%d.5|3.8|0|SGP%d|立管%d|%dB\r\n", i, i + 10, i, i, i);
    kx_bench::WriteCp932(root / "drive-c" / "kx" / "System" / "材質" / "SGP-RT.csv", table);
    const std::wstring last = host::Format(L"%dA", kTableRows);
    for (auto _ : state) {
        std::wstring drawing, vertical;
        double dimension = 0;
        if (PipeComn_ReadMaterialTable(drawing, dimension, L"SGP", last, nullptr, &vertical) != 0)
            state.SkipWithError("the last size was not found");
        benchmark::DoNotOptimize(dimension);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReadMaterialTable200Rows)->Unit(benchmark::kMillisecond);

}  // namespace
