// The duct route core's small tables asked at every drag sample: the S458 code of a material in a
// 2,000-row 属性IDパラメータ.csv, the type number of a ".tpy" and the eight route attribute lists
// of DuctRootAttr.Ini, 10,000 calls each. Each keeps its table parsed while the file is unchanged,
// so a call after the first costs a look-up: under 0.6 µs a call (6 ms for the 10,000), 1 µs for
// the route attribute lists.
#include "bench_targets.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/route_attr_settings.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo_bench_root.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kCalls = 10'000;
constexpr int kParameterRows = 2'000;

// The material asked for stands in the last S458 row, after rows of other attributes.
const std::wstring kMaterial = L"材料1999";

std::wstring MakeParameterTable(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, 3);
    const wchar_t* ids[] = {L"SZAI", L"S501", L"SINS", L"S303"};
    std::wstring text = L"# 属性ID|コード|表示\r\n";
    for (int i = 0; i < kParameterRows - 1; ++i)
        text += std::wstring(ids[pick(random)]) + L"|C" + std::to_wstring(i) + L"|材料" +
                std::to_wstring(i) + L"\r\n";
    return text + L"S458|GI1999|" + kMaterial + L"\r\n";
}

struct DuctTables {
    fs::path root;
    DuctTables()
    {
        root = kx_bench::MakeSettingsRoot("duct_tables_bench");
        const fs::path kx = root / "drive-c" / "kx";
        kx_bench::WriteCp932(kx / "Parts" / "属性IDパラメータ.csv", MakeParameterTable(7));
        kx_bench::WriteCp932(kx / "Parts" / "経路" / "ダクト" / "角ダクト" / "一般" / "低圧" /
                                 "亜鉛鉄板" / "亜鉛鉄板.tpy",
                             L"# 型番\r\n3|\r\n");
        kx_bench::WriteCp932(kx / "System" / "経路属性" / "DuctRootAttr.Ini",
                             L"[RTCLICK]\r\nATTRID=S303\r\n[RTKUBUN]\r\nATTRID=S303|S041\r\n"
                             L"[RTPARTS]\r\nATTRID=S401|SELV|S304\r\n");
    }
    ~DuctTables() { fs::remove_all(root); }
};

DuctTables& Tables()
{
    static DuctTables tables;
    return tables;
}

void BM_S458Lookup10000(benchmark::State& state)
{
    Tables();
    for (auto _ : state) {
        int found = 0;
        std::wstring code;
        for (int i = 0; i < kCalls; ++i)
            found += DuctCore_LookupAttrParameter(L"S458", kMaterial, code) ? 1 : 0;
        if (found != kCalls || code != L"GI1999")
            state.SkipWithError("wrong code");
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_S458Lookup10000)->Unit(benchmark::kMillisecond);

void BM_TypeFile10000(benchmark::State& state)
{
    Tables();
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kCalls; ++i)
            sum += DuctCore_ReadTypeFile(L"角ダクト", L"一般", L"低圧", L"亜鉛鉄板");
        if (sum != 3 * kCalls)
            state.SkipWithError("wrong type number");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TypeFile10000)->Unit(benchmark::kMillisecond);

void BM_RouteAttrIni10000(benchmark::State& state)
{
    Tables();
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i)
            DuctCore_LoadRouteAttrIni(2);
        if (tarvo::duct::DuctEngine().routeAttrLists.rtParts.size() != 3)
            state.SkipWithError("wrong lists");
        benchmark::DoNotOptimize(tarvo::duct::DuctEngine().routeAttrLists.rtParts.data());
    }
}
BENCHMARK(BM_RouteAttrIni10000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_S458Lookup10000", 6.0),
                                 kx_bench::AtMostMs("BM_TypeFile10000", 6.0),
                                 kx_bench::AtMostMs("BM_RouteAttrIni10000", 10.0)};

}  // namespace
