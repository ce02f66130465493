// The wire-count placement on a long run: one drag sample of a mark (FitToRoute over a run of
// 200 straight pieces of four lines each with a bend of one arc between every two, in a drawing
// of 50,000 entities, then the preview moved) under 0.25 ms, once the drag's first sample has
// collected the run; and KXWT_AUTOUPDATE's size writing
// over 20,000 wires against a pattern of 100 rows under 60 ms. Each run checks what it found.
#include "AddIn/WireMark/commands/auto_update_command.h"
#include "AddIn/WireMark/patterns/wiring_pattern.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "bench_targets.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace {

constexpr int kPieces = 200;
constexpr int kEntities = 50'000;
constexpr int kWires = 20'000;
constexpr double kPieceLength = 1000.0;

const kx_bench::Targets targets{kx_bench::AtMostMs("BM_FitSampleOnA200PieceRun", 0.25),
                                kx_bench::AtMostMs("BM_AutoUpdate20000Wires", 60.0)};

void AddToBlock(host::ObjectId reference, std::unique_ptr<host::Entity> entity)
{
    host::ObjectId block = host::OpenForRead<host::BlockReference>(reference)->BlockRecordId();
    (void)host::OpenForWrite<host::BlockRecord>(block)->AppendEntity(std::move(entity));
}

void FillModelSpace(host::Database& db, int count)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < count; ++i)
        (void)space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(i, -5000, 0), host::Point3d(i, -5010, 0)));
}

// Pieces along x, each with its axis and three more lines, joined by quarter-arc bends that
// lie beside the run (so that the arcs are examined but never nearer than the lines).
host::ObjectId BuildRun(kxcomn_test::RouteDrawingBuilder& builder)
{
    host::ObjectIdList members;
    for (int i = 0; i < kPieces; ++i) {
        const double x = i * kPieceLength;
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W1";
        spec.at = {x, 0, 0};
        spec.connectMarks = {{0, 0, 0}, {kPieceLength, 0, 0}};
        spec.codeLayerLines = {{L"0", {kPieceLength, 0, 0}}};
        spec.linkKind = 3;
        spec.attributes = {{L"S002", L"-"}};
        const host::ObjectId piece = builder.Place(spec);
        for (const double y : {40.0, -40.0, 80.0})
            AddToBlock(piece, std::make_unique<host::Line>(host::Point3d(0, y, 0),
                                                           host::Point3d(kPieceLength, y, 0)));
        members.push_back(piece);
        kxcomn_test::PartSpec bend;
        bend.name = L"RB-W1";
        bend.at = {x + kPieceLength, 0, 0};
        bend.connectMarks = {{0, 0, 0}, {0, 0, 0}};
        bend.linkKind = 3;
        const host::ObjectId arc = builder.Place(bend);
        AddToBlock(arc,
                   std::make_unique<host::Arc>(host::Point3d(0, -3000, 0), host::Vector3d(0, 0, 1),
                                               100.0, 0.0, std::numbers::pi / 2));
        members.push_back(arc);
    }
    (void)builder.Group(L"*", members);
    return members.front();
}

void BM_FitSampleOnA200PieceRun(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId first = BuildRun(builder);
    FillModelSpace(builder.Db(), kEntities - 2 * kPieces);
    CDrawJosu placement(wiremark::kMarkMode, nullptr);
    placement.routeHandle = first.GetHandle();
    placement.routeKind = 3;
    placement.globalScale = 100.0;
    const auto name = hostutil::FreeBlockName(L"AAAA", 4);
    (void)hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(*name));
    std::unique_ptr<host::BlockReference> preview;
    (void)hostutil::MakeInsert(preview, *name, {0, 0, 0}, 0.0, {1, 1, 1});
    // The drag's first preview collects the run, which the later samples of the drag reuse.
    (void)placement.FitToRoute(preview.get(), {1, 30, 0}, false);
    int sample = 0;
    for (auto _ : state) {
        // The cursor walks along the run, 30 above its axis.
        const double x = (sample++ % (kPieces * 10)) * kPieceLength / 10 + 1;
        if (placement.FitToRoute(preview.get(), {x, 30, 0}, false) != 1 ||
            std::abs(preview->Position().y - 40.0) > 1e-9) {
            state.SkipWithError("the mark did not land on the nearest line");
            break;
        }
    }
    if (placement.runPieces.size() != 2u * kPieces)
        state.SkipWithError("the run is not whole");
}
BENCHMARK(BM_FitSampleOnA200PieceRun)->Unit(benchmark::kMillisecond);

void BM_AutoUpdate20000Wires(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder builder;
    wiremark::WiringPattern pattern;
    for (int row = 0; row < wiremark::kPatternRowCount; ++row)
        pattern.rows[static_cast<std::size_t>(row)] = {host::Format(L"IV-%d", row), 0,
                                                       host::Format(L"M%d.dxf", row)};
    for (int i = 0; i < kWires; ++i) {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W1";
        spec.at = {0, i * 10.0, 0};
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.linkKind = 3;
        spec.attributes = {{L"S002", L"-"}};
        const host::ObjectId wire = builder.Place(spec);
        (void)hostutil::WriteXDataStrings(wire, L"KX_WIREJOSU",
                                          {host::Format(L"M%d", i % 150), L"1.0"});
    }
    const host::StringList linetypes = {L"ByLayer"};
    for (auto _ : state) {
        const int written = wiremark::AutoUpdateWireSizes(pattern, linetypes);
        if (written != kWires / 150 * 100 + std::min(kWires % 150, 100)) {
            state.SkipWithError("not every named wire was written");
            break;
        }
    }
}
BENCHMARK(BM_AutoUpdate20000Wires)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
