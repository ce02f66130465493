// The customer build's automatic wire setting on 5,000 pieces and 50 panels under 100 ms: fifty
// branches of 99 route pieces, each from its panel to one hub, and the end piece beyond the hub,
// so that every panel's search crosses the whole network. Beside it, the list table's layout of
// twenty records, the rebuild a drag sample runs after a settings change, under 20 µs.
#include "AddIn/OWireBundle/commands/network_walk.h"
#include "AddIn/WireBundle/common/note/list_table_layout.h"
#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using owirebundle::NetPiece;

const kx_bench::Targets targets{kx_bench::AtMostMs("BM_AutoSetOf5000PiecesAnd50Panels", 100.0),
                                kx_bench::AtMostMs("BM_ListTableRebuildOf20Records", 0.02)};

class CountingWriter : public owirebundle::WalkWriter {
public:
    bool WriteRow(int, int) override
    {
        ++writes;
        return true;
    }
    std::wstring PanelLink(int) override { return {}; }
    void SetPanelLink(int, const std::wstring&) override {}
    std::wstring PanelName(int row) override { return L"P" + std::to_wstring(row); }
    std::optional<int> RowForPanels(const std::wstring& names) override
    {
        return std::stoi(names.substr(1));
    }
    long writes = 0;
};

owirebundle::WireNetwork StarNetwork(int branches, int piecesPerBranch)
{
    owirebundle::WireNetwork net;
    const host::Point2d hub{10.0 * (piecesPerBranch + 1), 0.0};
    for (int b = 0; b < branches; ++b) {
        const double y = 10.0 * (b + 1);
        net.pieces.push_back({0, 0, false, false, false, L"P" + std::to_wstring(b), {{0, y}}});
        for (int i = 0; i < piecesPerBranch; ++i) {
            const host::Point2d from{10.0 * i, y};
            const host::Point2d to = i + 1 == piecesPerBranch ? hub : host::Point2d{10.0 * (i + 1), y};
            net.pieces.push_back({3, 1, false, false, false, L"", {from, to}});
        }
    }
    net.pieces.push_back({3, 1, false, false, false, L"", {hub, {hub.x + 10, 0}}});
    return net;
}

void BM_AutoSetOf5000PiecesAnd50Panels(benchmark::State& state)
{
    const owirebundle::WireNetwork net = StarNetwork(50, 99);
    const int end = static_cast<int>(net.pieces.size()) - 1;
    long writes = 0;
    for (auto _ : state) {
        CountingWriter writer;
        owirebundle::AutoSetWires(net, end, writer);
        writes = writer.writes;
    }
    // Every panel writes its 99 pieces and the end piece.
    if (writes != 50 * 100)
        state.SkipWithError("the walk did not write every branch");
}
BENCHMARK(BM_AutoSetOf5000PiecesAnd50Panels)->Unit(benchmark::kMillisecond);

void BM_ListTableRebuildOf20Records(benchmark::State& state)
{
    std::vector<host::StringList> records;
    for (int i = 0; i < 20; ++i)
        records.push_back({L"動力", L"P-" + std::to_wstring(i), L"A", L"CV 5.5sq", L"E19", L"G22",
                           L"", L"○", L"memo"});
    const auto measure = [](const std::wstring& text, double height, double widthFactor) {
        return static_cast<double>(text.size()) * height * widthFactor;
    };
    wirebundle::ListTableSettings settings;
    for (auto _ : state) {
        settings.textHeight = settings.textHeight == 2.5 ? 3.0 : 2.5;
        benchmark::DoNotOptimize(wirebundle::LayOutListTable(records, false, settings, measure));
    }
}
BENCHMARK(BM_ListTableRebuildOf20Records)->Unit(benchmark::kMillisecond);

}  // namespace
