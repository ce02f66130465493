// One composite-drawing placement sample as the user drags a valve set along a picked pipe piece:
// the preview is a reference to a 200-entity composite drawing with two connection points, in a
// drawing of 50,000 entities; each sample places the preview at the cursor and lays it along the
// piece (its connection points read from the definition, the piece's line, the foot of the
// cursor on it). Two runs: the free drag (0) and the drag over the picked piece (1). Reported
// per sample: the mean of 500 samples; targets 80 ns for the free drag, 10 µs over the piece. A
// run fails when the last sample does not leave the preview's first connection point on the
// piece's line (run 1).
#include "bench_targets.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/palettes/composite_placement.h"
#include "tarvo/app/process_state.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_CompositeDragSample/0/iterations:3/manual_time", 0.00008),
    kx_bench::AtMostMs("BM_CompositeDragSample/1/iterations:3/manual_time", 0.01),
};

constexpr int kEntities = 50000;
constexpr int kCompositeEntities = 200;
constexpr int kSamples = 500;
const host::Point3d kPieceStart(20000, 20000, 0);

struct CompositeDragBench {
    CompositeDragBench()
    {
        tarvo::ResetProcessState();
        host::Database& db = builder.Db();
        std::mt19937 random(7);
        std::uniform_real_distribution<double> coordinate(0.0, 100000.0);
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            for (int i = 0; i < kEntities; ++i) {
                const host::Point3d a(coordinate(random), coordinate(random), 0);
                (void)space->AppendEntity(std::make_unique<host::Line>(a, a + host::Vector3d(200, 0, 0)));
            }
        }
        piece = builder.Place({.name = L"RT-001",
                               .connectMarks = {{0, 0, 0}, {6000, 0, 0}},
                               .lengthMarks = {{0, 0, 0}, {6000, 0, 0}},
                               .at = kPieceStart,
                               .linkKind = 1,
                               .attributes = {{L"S401", L"2500"}}});
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto block = std::make_unique<host::BlockRecord>(L"COMPOSITE");
        for (int i = 0; i < kCompositeEntities; ++i)
            (void)block->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(-150 + i, -50, 0), host::Point3d(-150 + i, 50, 0)));
        for (const double x : {-150.0, 150.0}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)block->AppendEntity(std::move(point));
        }
        auto id = table->Add(std::move(block));
        if (id)
            definition = *id;
        else
            failure = "the composite block could not be made";
    }
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectId piece;
    host::ObjectId definition;
    std::string failure;
};

CompositeDragBench& Bench()
{
    static CompositeDragBench bench;
    return bench;
}

host::Point3d SampleCursor(int i)
{
    return {kPieceStart.x + 500.0 + (i % 50) * 100.0, kPieceStart.y + 300.0 - (i % 7) * 80.0, 0};
}

void BM_CompositeDragSample(benchmark::State& state)
{
    CompositeDragBench& bench = Bench();
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    const bool picked = state.range(0) != 0;
    tarvo::palettes::PlacementRecord record;
    record.definition = bench.definition;
    CDrag drag;
    (void)drag.Append(new host::BlockReference(host::Point3d::kOrigin, bench.definition));
    dragdata& data = drag.Data();
    data.userData = &record;
    data.drag = &drag;
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < kSamples; ++i) {
            data.point = SampleCursor(i);
            if (picked) {
                data.locateMode = 1;
                data.locate.ids = {bench.piece};
            }
            const auto start = std::chrono::steady_clock::now();
            tarvo::palettes::PlacementSample(&data);
            const auto stop = std::chrono::steady_clock::now();
            total += std::chrono::duration<double, std::milli>(stop - start).count();
        }
        const auto* preview = dynamic_cast<const host::BlockReference*>(data.entities.front());
        const host::Point3d first = preview->BlockTransform() * host::Point3d(-150, 0, 0);
        if (picked && std::abs(first.y - kPieceStart.y) > 0.5) {
            state.SkipWithError("the preview was not laid along the picked piece");
            return;
        }
        state.SetIterationTime(total / kSamples / 1000.0);
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}

BENCHMARK(BM_CompositeDragSample)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
