// The quantity take-off end to end, from the selection of every part to the written report:
// 10,000 and 100,000 generated parts (alike pumps, pipes of a few sizes, sloped pipes and square
// ducts over two areas), each run into a report file of its own, with no log. Before the timed
// runs, one run without the take-off's caches must give the same report bytes as one with them.
#include "bench_targets.h"

#include "tarvo/ui/takeoff/gathering.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_TakeOff/10000", 100.0),
                                 kx_bench::AtMostMs("BM_TakeOff/100000", 1000.0)};

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Part i of the generated drawing; the kinds repeat so that most parts share lines.
void AddPart(kxcomn_test::RouteDrawingBuilder& builder, int i)
{
    const std::wstring area = i % 2 == 0 ? L"A棟" : L"B棟";
    const std::wstring size = std::to_wstring(20 + 5 * (i % 7));
    switch (i % 3) {
        case 0:
            (void)builder.PartAt(L"KK-PUMP", {0, 0, 0}, {}, 0,
                                 Attributes{{L"S966", area}, {L"S501", L"P1"}, {L"S502", L"K010"},
                                            {L"SNAM", L"ポンプ"}, {L"S120", size},
                                            {L"S304", std::to_wstring(i)}});
            break;
        case 1:
            (void)builder.PartAt(L"RT-PIPE", {0, 0, 0}, {}, 1,
                                 Attributes{{L"S966", area}, {L"S501", L"P1"}, {L"S502", L"P010"},
                                            {L"SNAM", L"配管"}, {L"S120", size},
                                            {L"S304", L"1000"}, {L"S402", L"0.01"}});
            break;
        default:
            (void)builder.PartAt(L"RT-DUCT", {0, 0, 0}, {}, 2,
                                 Attributes{{L"S966", area}, {L"S501", L"A1"}, {L"S502", L"D010"},
                                            {L"SNAM", L"角ダクト"}, {L"S016", L"KAKU"},
                                            {L"S121", size + L"0"}, {L"S122", L"300"},
                                            {L"S304", L"2000"}});
            break;
    }
}

void BM_TakeOff(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kx_takeoff_bench";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "P010.csv") << "配管|10|m|S120\n";
    std::ofstream(folder / "D010.csv") << "角ダクト|10|㎡|S121|S122\n";
    std::ofstream(folder / "K010.csv") << "ポンプ|20|台|S120\n";
    kxcomn_test::RouteDrawingBuilder builder;
    for (int i = 0; i < state.range(0); ++i)
        AddPart(builder, i);
    tarvo::ResetTakeOffTables();
    tarvo::TakeOff().reportFolder = folder.wstring();
    tarvo::TakeOff().midNames = {{L"P010", L"配管"}, {L"D010", L"ダクト"}, {L"K010", L"機器"}};
    const std::wstring report = (folder / "takeoff.csv").wstring();
    const auto reportBytes = [&] {
        std::ifstream in(folder / "takeoff.csv", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    tarvo::TakeOff().useCaches = false;
    const int uncachedResult = Report_Gather(report);
    const std::string uncached = reportBytes();
    tarvo::TakeOff().useCaches = true;
    if (uncachedResult != 0 || Report_Gather(report) != 0 || reportBytes() != uncached ||
        uncached.empty()) {
        tarvo::ResetTakeOffTables();
        state.SkipWithError("the report differs with and without the take-off's caches");
        return;
    }
    for (auto _ : state) {
        tarvo::TakeOff().definitionFiles.clear();  // each run reads its definition files anew
        benchmark::DoNotOptimize(Report_Gather(report));
    }
    tarvo::ResetTakeOffTables();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TakeOff)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
