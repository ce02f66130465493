// The fitting shape dispatch and fitting blocks: the dispatch's own cost over a generator that
// draws nothing, for a code of the first row and one of the last (the longest prefix walk), and
// for a code that takes a record copy; and the refit of a fitting block in place from a group
// list of 300 nodes (fixed seed) into the 300 entities an earlier refit left.
#include "bench_targets.h"
#include "duct_group_lists.h"
#include "null_fitting_generators.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"
#include "tarvo_bench_root.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_DispatchFittingShape/0", 0.00015),
    kx_bench::AtMostMs("BM_DispatchFittingShape/1", 0.0002),
    kx_bench::AtMostMs("BM_DispatchFittingShape/2", 0.00015),
    kx_bench::AtMostMs("BM_RefitFittingBlock/300", 0.1),
};

void SetUpEngine()
{
    kx_bench::SetUpDuctEngine("bench_fitting_dispatch");
}

// 0: the first row (LJD120T), 1: the last (D001), 2: the branch collar's copy (LJD461).
void BM_DispatchFittingShape(benchmark::State& state)
{
    SetUpEngine();
    // What is timed is the dispatch.
    kx_bench::NullFittingGenerators generators;
    const wchar_t* codes[] = {L"LJD120T", L"D001", L"LJD461"};
    const std::wstring code = codes[state.range(0)];
    tarvo::duct::FittingSizeRecord record{};
    record.fill(100.0);
    KXGroup* groups = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarvo::duct::DispatchFittingShape(
            tarvo::duct::FittingEngine::Duct, code, 3, record, groups, generators));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchFittingShape)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A drawing of its own, current and working, for the block refits.
host::Database& RefitDrawing()
{
    static host::Document* document = [] {
        SetUpEngine();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&made->GetDatabase());
        return made;
    }();
    return document->GetDatabase();
}

// Every entity of the block is reused: the refit's own cost with the nodes indexed by kind.
void BM_RefitFittingBlock(benchmark::State& state)
{
    host::Database& db = RefitDrawing();
    // The library runs the function more than once: a definition of its own each time.
    static int runs = 0;
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(
            L"RBL-" + std::to_wstring(state.range(0)) + L"-" + std::to_wstring(++runs)));
        if (!added) {
            state.SkipWithError("no block definition");
            return;
        }
        block = *added;
    }
    KXGroup* list = kx_bench::MakeGroupList(static_cast<int>(state.range(0)), /*seed=*/11);
    std::vector<host::Point3d> ports;
    auto refit = [&] {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        benchmark::DoNotOptimize(DuctCore_AppendGroupsToBlock(*record, list, ports));
    };
    refit();
    for (auto _ : state)
        refit();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    KXFreeGroupAll(&list);
}
BENCHMARK(BM_RefitFittingBlock)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
