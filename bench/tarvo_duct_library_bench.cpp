// The duct parts-library readers asked again and again while a route is drawn: the stand pattern
// of a use (用途立管模様.sus) and the type number of a material (".tpy"), 10,000 calls each. Both
// keep their tables parsed with the stamps of the files (read through the host's file cache), so
// after the first call a file is only looked at again after the recheck interval.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "tarvo/duct/library/kind_tables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kCalls = 10'000;
constexpr int kUses = 8;  // rows of the stand pattern table; the use asked for is the last

// A host root whose duct library holds a stand pattern table of kUses uses and one type table.
struct DuctLibrary {
    fs::path root;
    DuctLibrary()
    {
        root = kx_bench::MakeSettingsRoot("tarvo_duct_library_bench");
        const fs::path duct = root / "drive-c" / "kx" / "Parts" / "経路" / "ダクト";
        std::wstring patterns = L"# use|stand pattern\r\n";
        for (int n = 1; n <= kUses; ++n)
            patterns += L"用途" + std::to_wstring(n) + L"|" + std::to_wstring(n % 5) + L"\r\n";
        kx_bench::WriteCp932(duct / "用途立管模様.sus", patterns);
        kx_bench::WriteCp932(duct / "丸ダクト" / "フレキ" / "フレキ" / "アルミ" / "アルミ.tpy", L"1\r\n");
    }
    ~DuctLibrary() { fs::remove_all(root); }
};

DuctLibrary& Library()
{
    static DuctLibrary library;
    return library;
}

void BM_StandPattern10000(benchmark::State& state)
{
    Library();
    const std::wstring use = L"用途" + std::to_wstring(kUses);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kCalls; ++i)
            sum += DuctCore_GetStandPattern(use);
        if (sum != kCalls * (kUses % 5))
            state.SkipWithError("wrong pattern");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StandPattern10000)->Unit(benchmark::kMillisecond);

void BM_TypeFile10000(benchmark::State& state)
{
    Library();
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kCalls; ++i)
            sum += DuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキ", L"アルミ");
        if (sum != kCalls)
            state.SkipWithError("wrong type number");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TypeFile10000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_StandPattern10000", 10.0),
                                 kx_bench::AtMostMs("BM_TypeFile10000", 5.0)};

}  // namespace
