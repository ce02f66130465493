// The cable-rack palette made and refreshed as KX_VIEW_CRACK makes it, over a 2,000-row
// 属性IDパラメータ.csv (its S041 pairs read while the palette starts) and a 500-row route-layer
// table (searched for the longest leading part of the rack folder on every refresh); and that
// look-up alone.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "tarvo/app/process_state.h"
#include "tarvo/rack/palette/rack_list_files.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/base/text.h"
#include "host/ui/pump.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kAttributeRows = 2000;
constexpr int kLayerRows = 500;
constexpr wchar_t kRackFolder[] = L"C:\\kx\\Parts\\経路\\配線\\強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ";

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_OpenAndRefreshRackPalette", 3.0),
                                 kx_bench::AtMostMs("BM_FindRouteLayerOfRackFolder", 0.05)};

// The route-layer rows after the table's two heading lines: other folders first, the rack's
// category last, so that every length is tried against every row.
std::wstring LayerRows()
{
    std::wstring rows;
    for (int i = 0; i + 1 < kLayerRows; ++i)
        rows += L"_KX_経路" + std::to_wstring(i) + L"|" + std::to_wstring(1 + i % 250) +
                L"|0|0|0||C:\\kx\\Parts\\経路\\ダクト\\区分" + std::to_wstring(i) + L"|\r\n";
    rows += L"_KX_ラック|4|0|0|0||C:\\kx\\Parts\\経路\\配線\\強電|\r\n";
    return rows;
}

fs::path MakeRackRoot()
{
    const fs::path root = kx_bench::MakeSettingsRoot(
        "rack_palette_bench", L"\r\n[ｵﾌﾟｼｮﾝ]\r\nSPA_ROUTE_DIALOG=ON\r\n");
    const fs::path drive = root / "drive-c" / "kx";
    kx_bench::WriteCp932(drive / "System" / "KxConfig.ini", L"[環境設定]\r\n経路画層=経路画層.lay\r\n");
    kx_bench::WriteCp932(drive / "System" / "経路画層.lay",
                         L"経路画層テーブル\r\n画層|色|赤|緑|青|予備|種別|\r\n" + LayerRows());
    std::wstring attributes;
    for (int i = 0; i < kAttributeRows; ++i)
        attributes += (i % 10 == 0 ? std::wstring(L"S041") : L"S" + std::to_wstring(100 + i % 900)) +
                      L"|" + std::to_wstring(i) + L"|材質" + std::to_wstring(i) + L"\r\n";
    kx_bench::WriteCp932(drive / "Parts" / "属性IDパラメータ.csv", attributes);
    fs::create_directories(drive / "Parts" / "経路" / "配線" / "強電" / "幹線設備" / "ｹｰﾌﾞﾙﾗｯｸ");
    return root;
}

void BM_OpenAndRefreshRackPalette(benchmark::State& state)
{
    tarvo::ResetProcessState();
    const fs::path root = MakeRackRoot();
    for (auto _ : state) {
        ShowCRackView();
        host::PumpUntilIdle();
        if (tarvo::rack::RackPaletteWindow() == nullptr) {
            state.SkipWithError("the palette was not made");
            break;
        }
        RefreshCRackView();
        state.PauseTiming();
        tarvo::rack::ResetRackPalette();
        state.ResumeTiming();
    }
    tarvo::ResetProcessState();
    fs::remove_all(root);
}
BENCHMARK(BM_OpenAndRefreshRackPalette)->Unit(benchmark::kMillisecond);

void BM_FindRouteLayerOfRackFolder(benchmark::State& state)
{
    std::vector<kxcomn::NumberedRow> rows;
    for (const std::wstring& line : host::Split(LayerRows(), L"\r\n", false))
        rows.push_back({static_cast<int>(rows.size()) + 1, host::Split(line, L"|")});
    for (auto _ : state) {
        const auto choice = tarvo::rack::FindRouteLayerOfFolder(rows, kRackFolder);
        if (!choice || choice->layer != L"_KX_ラック") {
            state.SkipWithError("the rack's row was not found");
            break;
        }
        benchmark::DoNotOptimize(choice);
    }
}
BENCHMARK(BM_FindRouteLayerOfRackFolder)->Unit(benchmark::kMillisecond);

}  // namespace
