// The duct parts-library readers asked again and again while a route is drawn: the stand pattern
// of a use (用途立管模様.sus) and the type number of a material (".tpy"), 10,000 calls each. Both
// read through the host's file cache, so after the first call no file is read while the tables
// stay unchanged.
#include "bench_targets.h"

#include "kxcomn/data/settings.h"
#include "tarvo/app/plugin_settings.h"
#include "tarvo/duct/library/kind_tables.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kCalls = 10'000;
constexpr int kUses = 8;  // rows of the stand pattern table (a use per kind); the asked use is the last

void WriteCp932(const fs::path& file, const std::wstring& text)
{
    fs::create_directories(file.parent_path());
    const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    std::ofstream(file, std::ios::binary)
        << std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Dated back, so that the file cache trusts its stamp at once.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(10));
}

// A host root whose duct library holds a stand pattern table of kUses uses and one type table.
struct DuctLibrary {
    fs::path root;
    DuctLibrary()
    {
        root = fs::temp_directory_path() / ("tarvo_duct_library_bench_" + std::to_string(getpid()));
        fs::remove_all(root);
        host::SetHostRoot(root);
        WriteCp932(root / "Windows" / "BENCH.ini",
                   L"[環境設定]\r\nｼｽﾃﾑ=C:\\kx\\System\r\n標準部品=C:\\kx\\Parts\r\n");
        tarvo::Settings().settingsFile = L"BENCH.ini";
        KxComn_SetIniFile(L"BENCH.ini");
        const fs::path duct = root / "drive-c" / "kx" / "Parts" / "経路" / "ダクト";
        std::wstring patterns = L"# use|stand pattern\r\n";
        for (int n = 1; n <= kUses; ++n)
            patterns += L"用途" + std::to_wstring(n) + L"|" + std::to_wstring(n % 5) + L"\r\n";
        WriteCp932(duct / "用途立管模様.sus", patterns);
        WriteCp932(duct / "丸ダクト" / "フレキ" / "フレキ" / "アルミ" / "アルミ.tpy", L"1\r\n");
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

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_StandPattern10000", 20.0),
                                 kx_bench::AtMostMs("BM_TypeFile10000", 20.0)};

}  // namespace
