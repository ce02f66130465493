// The 3D view's tables asked once per part of an interference check or a conversion: for 2,000
// parts a duct and a pipe sleeve look-up in tables of 500 rows (the rows are kept per file while
// its path and modification time stay the same, so a call after the first costs the passes over
// the kept rows: under 150 ms for the 4,000 calls), and 2,000 parts matched against 500 part-kind
// rules (under 15 ms). Each run checks that the kept rows give the first match a fresh read gives.
#include "bench_targets.h"

#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/fix_parts.h"
#include "AddIn/kx3dview/tables/sleeve_tables.h"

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

constexpr int kParts = 2'000;
constexpr int kTableRows = 500;
constexpr int kRules = 500;

// Written as CP932, dated ten seconds back so that the kept rows are trusted at once.
void WriteCp932(const fs::path& file, const std::wstring& text)
{
    fs::create_directories(file.parent_path());
    const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    std::ofstream(file, std::ios::binary)
        << std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(10));
}

// Rows of other systems first; the row each part finds is the last one, or a dash row of a later
// pass for every other part.
std::wstring DuctTable()
{
    std::wstring text = L"# 種別|材質を含む|形状|保温仕様|スリーブ余裕|第2値|予備\r\n";
    for (int i = 0; i < kTableRows - 2; ++i)
        text += L"S" + std::to_wstring(i) + L"|亜鉛|KAKU|GW25|10|0|x\r\n";
    return text + L"-|-|KAKU|-|50|0|x\r\nSA|亜鉛|KAKU|GW25|60|0|x\r\n";
}

std::wstring PipeTable()
{
    std::wstring text = L"# 種別|呼び径|保温仕様|スリーブ余裕|第2値|予備|予備\r\n";
    for (int i = 0; i < kTableRows - 2; ++i)
        text += L"P" + std::to_wstring(i) + L"|20A|GW20|10|0|x|x\r\n";
    return text + L"-|20A|―|45|0|x|x\r\nSGP|20A|GW20|30|0|x|x\r\n";
}

struct SleeveTables {
    fs::path root;
    SleeveTables()
    {
        root = fs::temp_directory_path() / ("kx3d_tables_bench-" + std::to_string(getpid()));
        fs::remove_all(root);
        WriteCp932(root / "System" / "干渉チェック" / "ダクトスリーブサイズ.csv", DuctTable());
        WriteCp932(root / "System" / "干渉チェック" / "配管スリーブサイズ.csv", PipeTable());
        const fs::path ini = root / "main.ini";
        std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << (root / "System").string() << "\n";
        kx3d::Env().settingsFile = host::PathToText(ini);
    }
    ~SleeveTables() { fs::remove_all(root); }
};

SleeveTables& Tables()
{
    static SleeveTables tables;
    return tables;
}

// What one part asks: every other part is of the system the last rows name.
struct Answer {
    double duct = 0;
    double pipe = 0;
};
Answer AskFor(int part)
{
    Answer answer;
    double second = 0;
    const bool listed = part % 2 == 0;
    (void)kx3d::FindDuctSleeveSize(listed ? L"SA" : L"EA", L"亜鉛鉄板", L"KAKU",
                                   listed ? L"GW25" : L"GW99", answer.duct, second);
    (void)kx3d::FindPipeSleeveSize(listed ? L"SGP" : L"VP", L"GW20", L"20A", answer.pipe, second);
    return answer;
}

void BM_SleeveLookUps2000Parts(benchmark::State& state)
{
    Tables();
    // The answers of a fresh read, to hold the kept rows to.
    kx3d::ClearSleeveTableCache();
    const Answer listed = AskFor(0);
    kx3d::ClearSleeveTableCache();
    const Answer other = AskFor(1);
    if (listed.duct != 60 || listed.pipe != 30 || other.duct != 50 || other.pipe != 45)
        state.SkipWithError("the fresh read gives the wrong rows");
    for (auto _ : state) {
        double sum = 0;
        for (int part = 0; part < kParts; ++part) {
            const Answer answer = AskFor(part);
            sum += answer.duct + answer.pipe;
        }
        if (sum != (listed.duct + listed.pipe + other.duct + other.pipe) * (kParts / 2))
            state.SkipWithError("the kept rows give another first match");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SleeveLookUps2000Parts)->Unit(benchmark::kMillisecond);

// Rules of other names first; half the parts match the last rule, the others none.
void BM_PartKindRules2000Parts(benchmark::State& state)
{
    kx3d::CfixParts rules;
    for (int i = 0; i < kRules - 1; ++i)
        (void)rules.addLine(L"直管/p" + std::to_wstring(i) + L".kxx||SBNM|S" + std::to_wstring(i) +
                            L"|S016|MARU");
    (void)rules.addLine(L"直管/chokkan_01.kxx|pipe|SBNM|SGP|S016|MARU");
    std::vector<kx3d::AttributeMap> parts;
    for (int part = 0; part < kParts; ++part)
        parts.push_back({{L"SBNM", part % 2 == 0 ? L"SGP" : L"VP"},
                         {L"S016", L"MARU"},
                         {L"S401", std::to_wstring(part)}});
    if (rules.rules().size() != kRules)
        state.SkipWithError("a rule line was refused");
    for (auto _ : state) {
        int matched = 0;
        for (const kx3d::AttributeMap& part : parts)
            matched += rules.matchName(part) != nullptr ? 1 : 0;
        if (matched != kParts / 2)
            state.SkipWithError("wrong matches");
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(BM_PartKindRules2000Parts)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_SleeveLookUps2000Parts", 150.0),
                                 kx_bench::AtMostMs("BM_PartKindRules2000Parts", 15.0)};

}  // namespace
