// Listing a parts folder in the parts preview pane, as a pipe-parts palette does when its tree
// chooses a folder: 300 route parts in the order of the folder's sort file, each drawing about
// 50 KB, each preview drawn once into the pane's image list.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "tarvo/common/chosen_part.h"
#include "tarvo/app/preview/preview_pane.h"

#include "host/ui/framework.h"
#include "host/ui/list_view.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kParts = 300;
constexpr std::size_t kDrawingBytes = 50'000;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ListPartsFolder", 700.0)};

// A double-line part drawing of about 50 KB: an outline and short lines inside it.
std::string MakeDrawing(std::mt19937& random)
{
    std::uniform_real_distribution<double> at(0, 100);
    std::string entities;
    while (entities.size() < kDrawingBytes) {
        entities += "0\r\nLINE\r\n8\r\n2\r\n10\r\n" + std::to_string(at(random)) + "\r\n20\r\n" +
                    std::to_string(at(random)) + "\r\n11\r\n" + std::to_string(at(random)) +
                    "\r\n21\r\n" + std::to_string(at(random)) + "\r\n";
    }
    return "0\r\nSECTION\r\n2\r\nENTITIES\r\n" + entities + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

// The host root with the settings naming the route-parts library and its folder of parts.
fs::path MakeLibrary()
{
    const fs::path root =
        kx_bench::MakeSettingsRoot("parts_preview_bench", L"区切り記号=|\r\n経路部品=C:\\kx\\Parts\\経路部品\r\n");
    const fs::path folder = root / "drive-c" / "kx" / "Parts" / "経路部品" / "配管部材";
    std::mt19937 random(11);
    std::wstring sortFile;
    for (int i = 0; i < kParts; ++i) {
        const std::wstring name = L"PART" + std::to_wstring(i);
        sortFile += name + L".csv\r\n";
        kx_bench::WriteCp932(folder / (host::ToUtf8(name) + ".csv"), L"INDEX" + std::to_wstring(i));
        const fs::path drawing = folder / (host::ToUtf8(name) + "D-01.dxf");
        (void)host::ReplaceFileAtomically(drawing, MakeDrawing(random));
    }
    kx_bench::WriteCp932(folder / "部品ソート順.csv", sortFile);
    return root;
}

void BM_ListPartsFolder(benchmark::State& state)
{
    const fs::path root = MakeLibrary();
    tarvo::PreviewPaneStartValues() = {1, false};
    host::Window parent;
    CPreView pane;
    if (!parent.Create({.style = host::style::kPopup | host::style::kVisible,
                        .rect = {0, 0, 400, 400}}) ||
        !pane.Create({.style = host::style::kChild | host::style::kVisible,
                      .rect = {0, 0, 400, 400},
                      .parent = parent.Handle()})) {
        state.SkipWithError("the pane could not be made");
        return;
    }
    const std::wstring folder = L"C:\\kx\\Parts\\経路部品\\配管部材\\";
    for (auto _ : state) {
        pane.OnShowFolder(folder.c_str());
        if (pane.List().Count() != kParts) {
            state.SkipWithError("the folder did not give one row per part");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kParts);
    (void)pane.Handle().Destroy();
    (void)parent.Handle().Destroy();
    fs::remove_all(root);
}
BENCHMARK(BM_ListPartsFolder)->Unit(benchmark::kMillisecond);

}  // namespace
