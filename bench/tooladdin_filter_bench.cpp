// The editing-tools add-in's costs per message and per scan: its message filter with both
// switches of the status-bar tool off must let a message pass within 15 ns; quick select's
// "similar" scan of model space, over drawings of 10,000 and 100,000 entities of which a fifth are
// program blocks carrying 20 attributes (a tenth of those the sample's twins), the rest plain
// lines, must take 100,000 entities within 150 ms (each KX_ATTR record is read once per scan).
// In single-click mode over 50,000 entities a mouse move must pass within 20 ns, and a click on a
// program block must find it and start its route command within 10 us. A hover tip for a new
// target must be drawn within 25 us, and the same target again must cost under 7 ns.
#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/app/message_filter.h"
#include "AddIn/KXToolAddIn/click/click_filter.h"
#include "AddIn/KXToolAddIn/selection/similar_scan.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tooltips/hover_tip.h"
#include "bench/bench_targets.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kAttributes = 20;

host::CodedList PartRecord(int size)
{
    host::CodedList data{{1001, std::wstring(L"KX_LINK")},
                         {1000, std::wstring(L"2|1|")},
                         {1001, std::wstring(L"KX_ATTR")},
                         {1000, std::wstring(L"2|RT|1|")}};
    for (int i = 0; i < kAttributes; ++i)
        data.push_back({1000, L"K" + std::to_wstring(100 + i) + L"|" +
                                  std::to_wstring(i == 0 ? size : i) + L"|"});
    return data;
}

// A new drawing of count entities; the first program block is the sample.
host::ObjectId MakeDrawing(int count, std::uint32_t seed)
{
    host::DocumentManager::Get().CloseAll();
    host::SetHostRoot(std::filesystem::temp_directory_path() / "tooladdin_bench");
    (void)host::DocumentManager::Get().New();
    host::Document& doc = *host::DocumentManager::Get().Current();
    host::Database& db = doc.GetDatabase();
    host::DocumentLock lock(doc);
    (void)host::RegisterApp(db, L"KX_LINK");
    (void)host::RegisterApp(db, L"KX_ATTR");
    std::mt19937 random(seed);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    host::ObjectId sample;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<host::Line>(host::Point3d(0, i, 0), host::Point3d(10, i, 0));
        if (i % 5 == 0) {
            const int size = random() % 10 == 0 ? 300 : 200 + static_cast<int>(random() % 50);
            (void)line->SetXData(PartRecord(sample.IsNull() ? 300 : size));
        }
        const host::ObjectId id = *space->AppendEntity(std::move(line));
        if (i == 0)
            sample = id;
    }
    return sample;
}

void BM_SimilarScan(benchmark::State& state)
{
    const host::ObjectId sample = MakeDrawing(static_cast<int>(state.range(0)), 7);
    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    std::size_t found = 0;
    for (auto _ : state) {
        found = kxtool::SimilarObjects(db, {sample}, {}).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SimilarScan)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_FilterWithSwitchesOff(benchmark::State& state)
{
    (void)kxtool::StartStatusBar(L"QZMEAEEEE2017.ini");
    host::Message move{host::MainWindow(), host::msg::kMouseMove, 0, 0, 0, {}};
    for (auto _ : state) {
        kxtool::FilterToolMessage(move);
        benchmark::DoNotOptimize(move);
    }
    kxtool::StopStatusBar();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FilterWithSwitchesOff)->Unit(benchmark::kNanosecond);

// A message at the drawing point over the current drawing's view.
host::Message ViewMessage(host::MessageId id, const host::Point3d& at)
{
    const host::WindowHandle view = host::DocumentManager::Get().Current()->ViewHandle();
    return {view, id, 0, 0, 0, view.ToScreen(host::WorldToPixel(0, at))};
}

void BM_MouseMoveInSingleClickMode(benchmark::State& state)
{
    (void)MakeDrawing(50'000, 11);
    (void)kxtool::StartStatusBar(L"QZMEAEEEE2017.ini");
    if (CMeStatusBar* bar = kxtool::StatusBar())
        bar->SetClickMode(1);
    host::Message move = ViewMessage(host::msg::kMouseMove, {5, 0, 0});
    for (auto _ : state) {
        kxtool::FilterToolMessage(move);
        benchmark::DoNotOptimize(move);
    }
    kxtool::StopStatusBar();
}
BENCHMARK(BM_MouseMoveInSingleClickMode)->Unit(benchmark::kMicrosecond);

void BM_ClickDispatch(benchmark::State& state)
{
    (void)MakeDrawing(50'000, 13);
    host::Document& doc = *host::DocumentManager::Get().Current();
    const host::Message click = ViewMessage(host::msg::kLeftButtonDown, {5, 0, 0});
    bool started = false;
    for (auto _ : state) {
        started = kxtool::FilterClick(click, L"");
        doc.PendingStrings().clear();
        benchmark::DoNotOptimize(started);
    }
    state.counters["started"] = started ? 1 : 0;
}
BENCHMARK(BM_ClickDispatch)->Unit(benchmark::kMicrosecond);

// Two pieces of equipment with hover-tip text added to a drawing of 50,000 entities.
std::array<host::ObjectId, 2> AddEquipment()
{
    (void)MakeDrawing(50'000, 17);
    kxtool::LoadedHoverTables().tipLists[0] = {{L"S001,S002", L"名称,型式", L"KK"}};
    host::Document& doc = *host::DocumentManager::Get().Current();
    host::Database& db = doc.GetDatabase();
    host::DocumentLock lock(doc);
    const host::ObjectId block = *host::OpenForWrite<host::BlockTable>(db.BlockTableId())
                                      ->Add(std::make_unique<host::BlockRecord>(L"KK1-01"));
    std::array<host::ObjectId, 2> placed;
    for (int i = 0; i < 2; ++i) {
        auto reference =
            std::make_unique<host::BlockReference>(host::Point3d(300.0 + 200.0 * i, 300, 0), block);
        (void)reference->SetXData({{1001, std::wstring(L"KX_LINK")},
                                   {1000, std::wstring(L"0|1|")},
                                   {1001, std::wstring(L"KX_ATTR")},
                                   {1000, std::wstring(L"S001|ポンプ|1|0|")},
                                   {1000, std::wstring(L"S002|VP-40|1|0|")}});
        placed[i] = *host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId())
                         ->AppendEntity(std::move(reference));
    }
    return placed;
}

void BM_HoverTipNewTarget(benchmark::State& state)
{
    const std::array<host::ObjectId, 2> equipment = AddEquipment();
    std::size_t next = 0;
    bool drawn = false;
    for (auto _ : state) {
        drawn = kxtool::ShowHoverTip({equipment[next], {300, 300, 0}}, false);
        next = 1 - next;
        benchmark::DoNotOptimize(drawn);
    }
    kxtool::EraseHoverTip();
    kxtool::LoadedHoverTables() = {};
    state.counters["drawn"] = drawn ? 1 : 0;
}
BENCHMARK(BM_HoverTipNewTarget)->Unit(benchmark::kMicrosecond);

void BM_HoverTipSameTarget(benchmark::State& state)
{
    const std::array<host::ObjectId, 2> equipment = AddEquipment();
    (void)kxtool::ShowHoverTip({equipment[0], {300, 300, 0}}, false);
    for (auto _ : state) {
        const bool drawn = kxtool::ShowHoverTip({equipment[0], {310, 300, 0}}, false);
        benchmark::DoNotOptimize(drawn);
    }
    kxtool::EraseHoverTip();
    kxtool::LoadedHoverTables() = {};
}
BENCHMARK(BM_HoverTipSameTarget)->Unit(benchmark::kMicrosecond);

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_FilterWithSwitchesOff", 0.000015),
    kx_bench::AtMostMs("BM_SimilarScan/100000", 150.0),
    kx_bench::AtMostMs("BM_MouseMoveInSingleClickMode", 0.00002),
    kx_bench::AtMostMs("BM_ClickDispatch", 0.01),
    kx_bench::AtMostMs("BM_HoverTipNewTarget", 0.025),
    kx_bench::AtMostMs("BM_HoverTipSameTarget", 0.000007),
};

}  // namespace
