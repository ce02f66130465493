// Reading the support models at a command start: every definition file of the folder, read key
// by key, in the order of the sort-order list. Nothing is cached, so 200 models must read within
// 100 ms.
#include "AddIn/KxSupport/defs/definition_files.h"
#include "bench/bench_targets.h"

#include "host/base/paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A folder of count copies of a ceiling model with two member sets and five parameters, and a
// sort order naming every other one.
fs::path MakeFolder(int count)
{
    const fs::path folder = fs::temp_directory_path() / "kxsupport_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string model =
        "[DUCT]\r\n種別=ceiling\r\n支持方向=1\r\nカタログタイプ=A\r\n[L1]\r\n吊り棒=M10\r\n"
        "主材=L-40x40x5\r\n[L2]\r\n主材=L-50x50x6\r\n[天井部材形状]\r\n部材=主材\r\n回転角度=45\r\n"
        "[標準値]\r\nW=400\r\nH=200\r\nM=1500\r\nL=300\r\nCA=W/2\r\n";
    std::ofstream order(folder / "sort.csv", std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const std::string name = "M" + std::to_string(i) + ".dat";
        std::ofstream(folder / name, std::ios::binary) << model;
        if (i % 2 == 0)
            order << name << "\r\n";
    }
    order.close();
    fs::rename(folder / "sort.csv", folder / fs::u8path("ソート順定義.csv"));
    return folder;
}

void BM_ReadDefinitionFolder(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::wstring folder = host::PathToText(MakeFolder(count));
    std::vector<std::wstring> found;
    for (int i = 0; i < count; ++i)
        found.push_back(folder + L"\\M" + std::to_wstring(i) + L".dat");
    for (auto _ : state) {
        std::vector<std::wstring> sorted;
        (void)kxsupport::SortDefinitionFiles(folder, found, sorted);
        std::vector<kxsupport::SupportDefinition> definitions;
        for (const std::wstring& path : sorted) {
            kxsupport::SupportDefinition definition;
            (void)kxsupport::ReadDefinitionFile(path, definition);
            definitions.push_back(std::move(definition));
        }
        benchmark::DoNotOptimize(definitions.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadDefinitionFolder)->Arg(200)->Unit(benchmark::kMillisecond);

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_ReadDefinitionFolder/200", 100.0),
};

}  // namespace
