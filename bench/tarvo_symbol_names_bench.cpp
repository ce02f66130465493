// The free name of a plan symbol block when the plain name and the first 9,999 counter names
// after it are taken ("RBS-n", "RBS-n0001" to "RBS-n9999"): the search the symbol makers run
// before every block they make.
#include "bench_targets.h"
#include "hostutil/blocks_core.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kTakenCounters = 9'999;
constexpr int kNameWidth = 4;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FreeSymbolNameAfter9999Taken", 1.0)};

// The number the host will give the search's anonymous block: one past the probe's.
int NextAnonymousNumber()
{
    const hostutil::BlockNameSearch probe = hostutil::SearchFreeBlockName(L"P", kNameWidth);
    return std::stoi(probe.firstCandidate.substr(2)) + 1;
}

// Names the taken blocks after the number the next search starts from.
void TakeNamesFor(std::vector<host::ObjectId>& taken, int number)
{
    const std::wstring plain = L"RBS-" + std::to_wstring(number);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        auto record = host::OpenForWrite<host::BlockRecord>(taken[i]);
        const std::wstring name =
            i == 0 ? plain : host::Format(L"%s%04d", plain, static_cast<int>(i));
        (void)record->SetName(name);
    }
}

void BM_FreeSymbolNameAfter9999Taken(benchmark::State& state)
{
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    host::SetWorkingDatabase(&db);
    std::vector<host::ObjectId> taken;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        for (int i = 0; i <= kTakenCounters; ++i)
            taken.push_back(
                *table->Add(std::make_unique<host::BlockRecord>(L"TAKEN" + std::to_wstring(i))));
    }
    for (auto _ : state) {
        state.PauseTiming();
        TakeNamesFor(taken, NextAnonymousNumber());
        host::Transcript::Get().Clear();
        state.ResumeTiming();
        const std::optional<std::wstring> name = hostutil::FreeBlockName(L"RBS", kNameWidth);
        if (!name || !name->ends_with(L"10000"))
            state.SkipWithError("the search did not reach the first counter left free");
        benchmark::DoNotOptimize(name);
    }
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_FreeSymbolNameAfter9999Taken)->Unit(benchmark::kMillisecond);

}  // namespace
