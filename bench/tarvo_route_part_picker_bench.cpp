// The route part picker opening on a family with all eighteen variants, each drawing about 50 KB,
// each drawn into its 63 x 63 picture; the dialog is then closed without a choice.
#include "bench_targets.h"
#include "tarvo/equipment/paramparts/route_part_picker.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo_bench_root.h"

#include "host/base/paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds a part family on disk and times opening the picker on it. MakeFamily writes eighteen
// generated drawings and two size files under a temporary settings root, and the benchmark then
// points the picker at the first drawing and opens it repeatedly. This constant is a lower bound:
// a drawing ends with the first line entity that reaches it.
constexpr std::size_t kDrawingBytes = 50'000;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_OpenRoutePartPicker", 40.0)};

// Writes a minimal text DXF, each group code on its own line before its value: 8 is the layer, 10
// and 20 the start point, 11 and 21 the end. The generator is passed by reference, so its state
// runs on and the drawings differ.
std::string MakeDrawing(std::mt19937& random)
{
    std::uniform_real_distribution<double> at(0, 100);
    std::string entities;
    while (entities.size() < kDrawingBytes) {
        entities += "0\r\nLINE\r\n8\r\n1\r\n10\r\n" + std::to_string(at(random)) + "\r\n20\r\n" +
                    std::to_string(at(random)) + "\r\n11\r\n" + std::to_string(at(random)) +
                    "\r\n21\r\n" + std::to_string(at(random)) + "\r\n";
    }
    return "0\r\nSECTION\r\n2\r\nENTITIES\r\n" + entities + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

fs::path MakeFamily()
{
    const fs::path root = kx_bench::MakeSettingsRoot(
        "route_part_picker_bench", L"経路部品索引=C:\\kx\\Parts\\経路部品索引\r\n");
    const fs::path family = root / "drive-c" / "kx" / "Parts" / "経路部品" / "配管部材" / "GV";
    std::mt19937 random(7);
    for (int k = 1; k <= 18; ++k) {
        // Pads to two digits, GVS-01 to GVS-18; the path the benchmark sets must name one of these
        // files.
        const std::string name =
            "GVS-" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".dxf";
        fs::create_directories(family);
        (void)host::ReplaceFileAtomically(family / name, MakeDrawing(random));
    }
    kx_bench::WriteCp932(family / "GV.siz", L"50|50A\r\n65|2 1/2B\r\n");
    kx_bench::WriteCp932(family / "フランジ.siz", L"なし|\r\nJIS10K|FL10K\r\n");
    return root;
}

void BM_OpenRoutePartPicker(benchmark::State& state)
{
    const fs::path root = MakeFamily();
    for (auto _ : state) {
        // Set again before each opening, so every iteration starts from the same drawing.
        gblRoutePart_drawingPath = L"C:\\kx\\Parts\\経路部品\\配管部材\\GV\\GVS-01.dxf";
        if (tarvo::paramparts::SelectAndPlacePart() != -1) {
            state.SkipWithError("the picker did not close without a choice");
            break;
        }
    }
    // One item is one variant drawing, eighteen per opening.
    state.SetItemsProcessed(state.iterations() * 18);
    fs::remove_all(root);
}
BENCHMARK(BM_OpenRoutePartPicker)->Unit(benchmark::kMillisecond);

}  // namespace
