// Hidden lines of a whole drawing: KX_ROOT_HIDE's work on 2,000 single-line route pieces with
// 3,000 crossings (60 risers across 50 runs; every piece's extents in one band of the plan, so
// that a sweep along one axis prunes nothing and the pairs are pruned by their boxes before the
// outline tests), the whole-drawing revival of the same drawing, and the revival of an area that
// holds 50 pieces. Each iteration starts from a freshly built drawing, built outside the timing.
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/routeedit/hidden/area_revival.h"
#include "tarvo/routeedit/hidden/hide_revival.h"
#include "tarvo/routeedit/hidden/route_hide.h"

#include "bench_targets.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRisers = 60, kRuns = 50;  // 3,000 crossings
constexpr int kPieces = 2000;
constexpr double kPitch = 100.0;
constexpr double kSpan = 6000.0;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_HideWholeDrawing", 500.0),
    kx_bench::AtMostMs("BM_ReviveWholeDrawing", 10.0),
    kx_bench::AtMostMs("BM_ReviveAreaOfFiftyPieces", 10.0),
};

// One piece of its own definition from a to b: its line on PIPE, its connection and length
// points, inserted at a.
host::ObjectId AddPiece(host::Database& db, const host::Point3d& a, const host::Point3d& b,
                        const wchar_t* level)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return {};
        block = *added;
    }
    const host::Vector3d toBlock = host::Point3d() - a;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto line = std::make_unique<host::Line>(a + toBlock, b + toBlock);
        (void)line->SetLayer(L"PIPE");
        (void)record->AppendEntity(std::move(line));
        for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER})
            for (const host::Point3d& p : {a, b}) {
                auto point = std::make_unique<host::PointEntity>(p + toBlock);
                (void)point->SetLayer(*layer);
                (void)record->AppendEntity(std::move(point));
            }
    }
    if (hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-P"}) !=
        hostutil::XDataWrite::Written)
        return {};
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto reference = std::make_unique<host::BlockReference>(a, block);
        (void)reference->SetLayer(L"PIPE");
        auto added = space->AppendEntity(std::move(reference));
        if (!added)
            return {};
        id = *added;
    }
    (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {L"1|0|0|0|01|0|"});
    (void)hostutil::WriteXDataStrings(id, L"KX_ATTR",
                                      {L"PART", std::wstring(L"S401|") + level + L"|", L"PMSK|1|"});
    return id;
}

struct HiddenDrawing {
    host::Document* document = nullptr;
    host::ObjectIdList pieces;
};

// Risers at 2800 up the band, runs at 2500 across it, and short fillers at 2600 along its top
// that cross nothing: 2,000 pieces in one band 6,000 wide.
HiddenDrawing BuildHiddenDrawing()
{
    HiddenDrawing drawing;
    drawing.document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = drawing.document->GetDatabase();
    for (const wchar_t* layer : {L"PIPE", L"_KX_CONNECT", L"_KX_LENGTH", L"_KX_HIDEMARK"})
        if (!host::FindOrAddLayer(db, layer))
            return {};
    (void)host::DocumentManager::Get().SetCurrent(*drawing.document);
    for (int i = 0; i < kRisers; ++i) {
        const double x = (i + 0.5) * kPitch;
        drawing.pieces.push_back(AddPiece(db, {x, 0, 0}, {x, kSpan, 0}, L"2800"));
    }
    for (int j = 0; j < kRuns; ++j) {
        const double y = (j + 0.5) * kPitch;
        drawing.pieces.push_back(AddPiece(db, {0, y, 0}, {kSpan, y, 0}, L"2500"));
    }
    const int fillers = kPieces - kRisers - kRuns;
    for (int k = 0; k < fillers; ++k) {
        const double x = (k % 60) * kPitch;
        const double y = kSpan + 200.0 + (k / 60) * 20.0;
        drawing.pieces.push_back(AddPiece(db, {x, y, 0}, {x + 50.0, y, 0}, L"2600"));
    }
    tarvo::Settings().hideWidth1 = 10;
    tarvo::Settings().hideWidth2 = 20;
    KxComn_SetScale(1.0);
    return drawing;
}

// The revival of one piece as the whole-drawing revival does it.
void RevivePiece(host::ObjectId piece)
{
    (void)EraseRouteHideMarks(piece);
    if (KxceComn_UndoHide(piece) != 0)
        (void)RuleComn_blockRefresh(piece);
}

void BM_HideWholeDrawing(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const HiddenDrawing drawing = BuildHiddenDrawing();
        state.ResumeTiming();
        if (drawing.document == nullptr) {
            state.SkipWithError("the drawing was not built");
            return;
        }
        benchmark::DoNotOptimize(HideRoutesOf(drawing.pieces));
    }
    state.counters["crossings"] = kRisers * kRuns;
    state.counters["per crossing"] = benchmark::Counter(
        kRisers * kRuns, benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_HideWholeDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReviveWholeDrawing(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const HiddenDrawing drawing = BuildHiddenDrawing();
        const bool hidden = drawing.document != nullptr && HideRoutesOf(drawing.pieces);
        state.ResumeTiming();
        if (!hidden) {
            state.SkipWithError("the drawing was not hidden");
            return;
        }
        for (const host::ObjectId piece : drawing.pieces)
            RevivePiece(piece);
    }
}
BENCHMARK(BM_ReviveWholeDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReviveAreaOfFiftyPieces(benchmark::State& state)
{
    // Around the crossings of the first 25 risers with the first 25 runs: 50 pieces.
    const double reach = 25 * kPitch;
    const std::vector<host::Point3d> area{
        {1, 1, 0}, {reach, 1, 0}, {reach, reach, 0}, {1, reach, 0}, {1, 1, 0}};
    for (auto _ : state) {
        state.PauseTiming();
        const HiddenDrawing drawing = BuildHiddenDrawing();
        const bool hidden = drawing.document != nullptr && HideRoutesOf(drawing.pieces);
        state.ResumeTiming();
        if (!hidden) {
            state.SkipWithError("the drawing was not hidden");
            return;
        }
        ReviveRoutesInArea(area);
    }
}
BENCHMARK(BM_ReviveAreaOfFiftyPieces)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
