// Quick find's scan of model space: five conditions (two attribute texts, a date written as an
// era date against attributes written with slashes, the area and the colour) over a drawing of
// 100,000 lines of which a fifth carry 20 attributes, must take within 150 ms.
#include "AddIn/KXToolAddIn/quickfind/find_scan.h"
#include "bench/bench_targets.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

// Three attributes are written out in PartRecord and its loop adds the other 17, K103 to K119.
constexpr int kAttributes = 20;

// Builds one flat list in which a 1001 entry names the application and the 1000 strings after it
// belong to that application. The generator comes by reference, so each record continues the same
// random sequence.
host::CodedList PartRecord(std::mt19937& random)
{
    // Years run from 2015 to 2022, on both sides of the date that the search compares with.
    const int year = 2015 + static_cast<int>(random() % 8);
    host::CodedList data{{1001, std::wstring(L"KX_LINK")},
                         {1000, std::wstring(L"0|1|")},
                         {1001, std::wstring(L"KX_ATTR")},
                         {1000, std::wstring(L"S001|ポンプ|1|0|")},
                         {1000, random() % 4 == 0 ? std::wstring(L"S002|VP-50|1|0|")
                                                  : std::wstring(L"S002|VP-40|1|0|")},
                         {1000, L"S010|" + std::to_wstring(year) + L"/4/1|1|0|"}};
    for (int i = 3; i < kAttributes; ++i)
        data.push_back({1000, L"K" + std::to_wstring(100 + i) + L"|" + std::to_wstring(i) + L"|"});
    return data;
}

// A new drawing of count lines, 10 by 10; the first one is the sample.
host::ObjectId MakeDrawing(int count, std::uint32_t seed)
{
    // Drawings of earlier runs are closed first, so the current drawing holds just the entities
    // counted here.
    host::DocumentManager::Get().CloseAll();
    host::SetHostRoot(std::filesystem::temp_directory_path() / "tooladdin_quickselect_bench");
    (void)host::DocumentManager::Get().New();
    host::Document& doc = *host::DocumentManager::Get().Current();
    host::Database& db = doc.GetDatabase();
    host::DocumentLock lock(doc);
    (void)host::RegisterApp(db, L"KX_LINK");
    (void)host::RegisterApp(db, L"KX_ATTR");
    // A fixed seed gives the same attributes on every run, which keeps timings and the found count
    // comparable.
    std::mt19937 random(seed);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    host::ObjectId sample;
    for (int i = 0; i < count; ++i) {
        // Each line spans 10 by 10 units, which matches the 100 in the area condition.
        auto line =
            std::make_unique<host::Line>(host::Point3d(0, i, 0), host::Point3d(10, i + 10, 0));
        if (i % 5 == 0)
            (void)line->SetXData(PartRecord(random));
        const host::ObjectId id = *space->AppendEntity(std::move(line));
        if (i == 0)
            sample = id;
    }
    return sample;
}

void BM_QuickFindScan(benchmark::State& state)
{
    const host::ObjectId sample = MakeDrawing(static_cast<int>(state.range(0)), 7);
    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    // H30.4.1 is 1 April 2018 in the Japanese calendar (1988 + 30), while the attributes hold
    // texts such as 2019/4/1, so the scan must bring both to one form. Years 2019 to 2022 lie
    // after it. About a quarter of the records hold VP-50, which the second condition excludes. No
    // line is given a colour, so all of them meet the colour condition alike.
    const std::vector<kxtool::FindCondition> conditions{
        {L"S001", L"ポンプ", L"＝", L"ポンプ"},   {L"S002", L"VP-50", L"≠", L"VP-50"},
        {L"S010", L"H30.4.1", L"＞", L"H30.4.1"}, {L"$999", L"100", L"＝", L"100"},
        {L"$998", L"256", L"＝", L"256"},
    };
    std::size_t found = 0;
    for (auto _ : state) {
        found = kxtool::FindByConditions(db, sample, conditions, {}).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    // Counts entities rather than scans, so the rates of the two drawing sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QuickFindScan)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The library adds the argument to the name, hence "/100000". The run over 10,000 lines has no
// limit of its own.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_QuickFindScan/100000", 150.0),
};

}  // namespace
