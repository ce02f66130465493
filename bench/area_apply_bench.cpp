// 区画情報設定 over a large floor: 50 areas in a row of squares and 20,000 route pieces, 5,000 of
// them crossing an area's outline. Every area costs a fence and a window-polygon selection over
// the plan index and crossing tests of the fenced pieces against its edges only; the whole run
// must stay under 3 s. Without the main plug-in in this process the cutter stops at the line
// kind, after the crossings; the parts inside are given the area's attribute as in the command.
#include "AddIn/KxAinReport/area/area_apply.h"

#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kAreas = 50;
constexpr int kPieces = 20'000;
constexpr int kCrossing = 5'000;
constexpr double kAreaSide = 10'000.0;
constexpr double kAreaGap = 2'000.0;
constexpr double kPieceLength = 1'000.0;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_ApplyFiftyAreasToTwentyThousandPieces/iterations:1", 3000.0),
};

host::ObjectId AddBlockReference(host::Database& db, host::ObjectId block, const host::Point3d& at)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto added = space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    return added ? *added : host::ObjectId();
}

// One block for every piece: a duct route line with its connection and length points.
host::ObjectId PieceBlock(host::Database& db)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    (void)record->AppendEntity(
        std::make_unique<host::Line>(host::Point3d(), host::Point3d(kPieceLength, 0, 0)));
    for (const std::wstring& layer : {KXCONECT_LAYER, KXLENGTH_LAYER})
        for (const double x : {0.0, kPieceLength}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
            (void)point->SetLayer(layer);
            (void)record->AppendEntity(std::move(point));
        }
    record.Close();
    (void)hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {L"RT-DUCT"});
    return block;
}

// An area: its outline square in a block named KUKAKU-n, the reference with the kind's records.
void AddArea(host::Database& db, int n)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    const double x0 = n * (kAreaSide + kAreaGap);
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto outline = std::make_unique<host::Polyline>();
        const double xs[] = {x0, x0 + kAreaSide, x0 + kAreaSide, x0};
        const double ys[] = {0, 0, kAreaSide, kAreaSide};
        for (int i = 0; i < 4; ++i)
            (void)outline->AddVertexAt(i, host::Point2d(xs[i], ys[i]));
        (void)outline->SetClosed(true);
        (void)record->AppendEntity(std::move(outline));
    }
    (void)hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {L"KUKAKU-" + std::to_wstring(n)});
    const host::ObjectId area = AddBlockReference(db, block, host::Point3d());
    (void)hostutil::WriteXDataStrings(
        area, L"KX_ATTR",
        {L"4|区画設定|0.00|", L"KUKU|A" + std::to_wstring(n) + L"|1|0|1|1|", L"KUET|－|1|0|1|1|",
         L"KUEB||1|0|1|1|", L"KUIO|" + std::to_wstring(n % 3) + L"|1|0|1|1|"});
}

host::Document* MakeFloor()
{
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    (void)host::DocumentManager::Get().SetCurrent(*doc);
    host::SetWorkingDatabase(&db);
    for (const std::wstring& layer : {KXCONECT_LAYER, KXLENGTH_LAYER})
        (void)host::FindOrAddLayer(db, layer);
    for (int n = 0; n < kAreas; ++n)
        AddArea(db, n);
    const host::ObjectId block = PieceBlock(db);
    // Rows of pieces in every area: the crossing ones start left of its left side, the others lie
    // wholly inside.
    const int perArea = kPieces / kAreas, crossingPerArea = kCrossing / kAreas;
    for (int n = 0; n < kAreas; ++n) {
        const double x0 = n * (kAreaSide + kAreaGap);
        for (int i = 0; i < perArea; ++i) {
            const bool crossing = i < crossingPerArea;
            const double x = crossing ? x0 - kPieceLength / 2 : x0 + 1000 + (i % 8) * kPieceLength;
            const double y = 50 + (i / 8) * (kAreaSide - 100) / (perArea / 8 + 1);
            const host::ObjectId piece = AddBlockReference(db, block, host::Point3d(x, y, 0));
            (void)hostutil::WriteXDataStrings(piece, L"KX_LINK", {L"2|D|0|", L"link"});
            (void)hostutil::WriteXDataStrings(
                piece, L"KX_ATTR",
                {L"3|RT-DUCT|1|", L"KUKU||1|0|99|1|", L"S304|1000|1|0|99|1|"});
        }
    }
    return doc;
}

void BM_ApplyFiftyAreasToTwentyThousandPieces(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (MakeFloor() == nullptr) {
            state.SkipWithError("the floor was not built");
            return;
        }
        state.ResumeTiming();
        kxreport::ApplyAreasToParts();
    }
}
BENCHMARK(BM_ApplyFiftyAreasToTwentyThousandPieces)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
