// The model-number editor of variable parts filling its list: 500 models of 20 parameters, each
// model with its own parameter-set file of 20 attribute lines (each read once per fill).
#include "bench_targets.h"
#include "tarvo/equipment/paramparts/parametric_style_dialog.h"
#include "tarvo_bench_root.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kModels = 500;
constexpr int kParameters = 20;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FillModelList", 50.0)};

fs::path MakePart()
{
    const fs::path root = kx_bench::MakeSettingsRoot("model_editor_bench");
    const fs::path kx = root / "drive-c" / "kx";
    std::wstring list = L"#models\r\n$1\r\n";
    for (int model = 0; model < kModels; ++model) {
        std::wstring line = L"M-" + std::to_wstring(model) + L"|" + std::to_wstring(model);
        std::wstring set;
        for (int p = 0; p < kParameters; ++p) {
            const std::wstring id = L"P" + std::to_wstring(100 + p);
            line += L"|寸法" + std::to_wstring(p) + L"|" + id + L"|" + std::to_wstring(model + p);
            set += std::to_wstring(p) + L"|寸法|" + id + L"|" + std::to_wstring(model + p) +
                   L"|1|0|0|0|0|0\r\n";
        }
        list += line + L"\r\n";
        kx_bench::WriteCp932(
            kx / "System" / "パラメトリック部品" / "Temp" / ("VP" + std::to_string(model) + ".csw"),
            set);
    }
    kx_bench::WriteCp932(kx / "Parts" / "可変" / "VP.pat", list);
    return root;
}

void BM_FillModelList(benchmark::State& state)
{
    const fs::path root = MakePart();
    for (auto _ : state) {
        CParametricStyleDlg dialog;
        // Nothing is queued: the dialog fills its list and closes with Cancel.
        if (dialog.DoModal(L"VP", L"C:\\kx\\Parts\\可変\\VP.pat",
                           L"C:\\kx\\System\\パラメトリック部品\\Temp") != 2) {
            state.SkipWithError("the editor did not close with Cancel");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kModels);
    fs::remove_all(root);
}
BENCHMARK(BM_FillModelList)->Unit(benchmark::kMillisecond);

}  // namespace
