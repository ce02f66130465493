// The project readers over a project of 300 duct and 300 pipe sections: every key is a profile
// read walking from section 001, so the parsed-once profile cache decides their speed.
#include "tarvo_bench_root.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/files/pipe_readers.h"

#include "host/base/text.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kSections = 300;

// A host root with the settings, KxConfig.ini and the project "BIG" (the last duct and pipe
// sections are the ones the benchmarks ask for, so every walk runs to the end).
struct BigProject {
    fs::path root;
    BigProject()
    {
        root = kx_bench::MakeSettingsRoot("tarvo_project_bench");
        kx_bench::WriteCp932(root / "drive-c" / "kx" / "System" / "KxConfig.ini",
                   L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=C:\\kx\\Projects\r\n");
        std::wstring text = L"[PROJECT]\r\nNAME=BIG\r\n";
        for (int n = 1; n <= kSections; ++n) {
            const std::wstring i = std::to_wstring(n);
            text += L"[DUCT-" +
                    std::wstring(n < 10    ? L"00"
                                 : n < 100 ? L"0"
                                           : L"") +
                    i + L"]\r\nKIND=種別" + std::to_wstring(n % 7) + L"\r\nUSED=用途" + i +
                    L"\r\nMAT1=タイプ" + i + L"\r\nMAT2=材質" + i +
                    L"\r\nCARDINAL=天井\r\nHEIGHT=2400\r\nHEIGHT-2=300\r\n";
        }
        for (int n = 1; n <= kSections; ++n) {
            const std::wstring i = std::to_wstring(n);
            text += L"[PIPE-" +
                    std::wstring(n < 10    ? L"00"
                                 : n < 100 ? L"0"
                                           : L"") +
                    i + L"]\r\nUSED=給水\r\nLINEAGE=系統" + std::to_wstring(n % 20) +
                    L"\r\nKIND=SGP\r\nCARDINAL=天井\r\nHEIGHT-2=300\r\nHEIGHT=2500\r\n";
        }
        for (int n = 1; n <= 9; ++n)
            text += L"[KIKI-00" + std::to_wstring(n) + L"]\r\nFLOOR=" + std::to_wstring(n) +
                    L"F\r\nELEV=4000\r\nHEIGHT=2700\r\n";
        kx_bench::WriteCp932(root / "drive-c" / "kx" / "Projects" / "BIG.prj", text);
    }
    ~BigProject() { fs::remove_all(root); }
};

BigProject& Project()
{
    static BigProject project;
    return project;
}

void BM_ReadPipeSystem(benchmark::State& state)
{
    Project();
    for (auto _ : state) {
        KxPrjPipeSystemNode* first = nullptr;
        if (!KxPrj_ReadPipeSystem(L"BIG|0|0", L"給水", &first, L"1F"))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(first);
        KxPrj_FreePipeSystemList(first);
    }
}
BENCHMARK(BM_ReadPipeSystem)->Unit(benchmark::kMillisecond);

// What the duct palette reads when a kind, use, type and material are chosen in turn.
void BM_DuctChain(benchmark::State& state)
{
    Project();
    const std::wstring n = std::to_wstring(kSections);
    const std::wstring kind = L"種別" + std::to_wstring(kSections % 7), use = L"用途" + n,
                       type = L"タイプ" + n, material = L"材質" + n;
    host::StringList list;
    std::wstring height;
    for (auto _ : state) {
        KxPrj_ReadDuctSystems(L"BIG", list);
        KxPrj_ReadDuctUses(L"BIG", kind.c_str(), list);
        KxPrj_ReadDuctMaterial1(L"BIG", kind.c_str(), use.c_str(), list);
        KxPrj_ReadDuctMaterials(L"BIG", kind.c_str(), use.c_str(), type.c_str(), list);
        if (!KxPrj_GetDuctHeight(L"BIG", kind.c_str(), use.c_str(), type.c_str(), material.c_str(),
                                 height, L"1F") ||
            height != L"3000")
            state.SkipWithError("wrong height");
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_DuctChain)->Unit(benchmark::kMillisecond);

}  // namespace
