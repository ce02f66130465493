// The route - route interference check: 5,000 route pieces (a lattice of pipes at mixed heights
// with risers between them) through the plan grid of their outlines, under 2.5 ms, each run
// checking that the grid gives the marks of testing every pair (counted once beforehand); and the
// main plug-in's pair check on one colliding pair in a drawing of 50,000 entities whose mark is
// already there, under 2 ms.
#include "AddIn/KXTA/checks/interference_marks.h"
#include "AddIn/KXTA/checks/route_pair_tests.h"
#include "AddIn/KXTA/checks/route_route_check.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "bench_targets.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_RouteRouteMarks5000", 2.5),
                                 kx_bench::AtMostMs("BM_PairCheckIn50000Entities", 2.0)};

constexpr int kLatticeLines = 1'250;  // pipes each way; risers beside half of them
constexpr double kLatticeStep = 400.0;
constexpr int kDrawingEntities = 50'000;

kxta::RoutePieceInfo BenchPipe(host::Point3d start, host::Point3d end, double diameter)
{
    kxta::RoutePieceInfo piece;
    piece.shapeKind = kxta::shape::kPipe;
    piece.levelMode = kxta::level::kHorizontal;
    piece.start = start;
    piece.end = end;
    piece.width = piece.height = piece.pipeOuterDiameter = diameter;
    piece.centreHeight = start.z;
    piece.planAngle = kxta::PlanDirection(start, end);
    return piece;
}

// Short pipes along x and y on a lattice, each crossing a few of the other direction.
std::vector<kxta::RoutePieceInfo> Lattice()
{
    std::vector<kxta::RoutePieceInfo> pieces;
    for (int i = 0; i < kLatticeLines; ++i) {
        const double at = kLatticeStep * (i % 50);
        const double row = 3'000.0 * (i / 50);
        const double z = 2'500.0 + 40.0 * (i % 4);
        pieces.push_back(BenchPipe({0, row + at, z}, {1'000, row + at, z}, 60));
        pieces.push_back(BenchPipe({at + 15, row - 50, z}, {at + 15, row + 900, z}, 80));
        pieces.push_back(BenchPipe({at + 2'000, row + at, z}, {at + 3'000, row + at, z}, 50));
        kxta::RoutePieceInfo riser;
        riser.shapeKind = kxta::shape::kPipe;
        riser.levelMode = kxta::level::kVertical;
        riser.start = {at + 2'200, row + at + 40, 0};
        riser.end = {at + 2'200, row + at + 40, 4'000};
        riser.width = riser.height = riser.pipeOuterDiameter = 50;
        riser.fullHeight = 1;
        pieces.push_back(riser);
    }
    return pieces;
}

std::size_t EveryPairMarks(const std::vector<kxta::RoutePieceInfo>& pieces)
{
    std::size_t marks = 0;
    std::vector<host::Point3d> points;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (kxta::ArePiecesLinked(pieces[i], pieces[j]) ||
                kxta::ArePiecesTouching(pieces[i], pieces[j]))
                continue;
            points.clear();
            if (kxta::CheckPiecePair(pieces[i], pieces[j], points) == 1)
                marks += points.size();
        }
    return marks;
}

void BM_RouteRouteMarks5000(benchmark::State& state)
{
    const std::vector<kxta::RoutePieceInfo> pieces = Lattice();
    const std::size_t expected = EveryPairMarks(pieces);
    for (auto _ : state) {
        const std::vector<host::Point3d> marks = kxta::RouteRouteMarkPoints(pieces);
        if (marks.size() != expected || expected == 0) {
            state.SkipWithError("the plan grid lost or added marks");
            return;
        }
        benchmark::DoNotOptimize(marks.data());
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
    state.counters["marks"] = static_cast<double>(expected);
}
BENCHMARK(BM_RouteRouteMarks5000)->Unit(benchmark::kMillisecond);

void BM_PairCheckIn50000Entities(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = *host::DocumentManager::Get().New();
    {
        const host::DocumentLock lock(*doc);
        auto space = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (int i = 0; i < kDrawingEntities; ++i) {
            const double x = 10.0 * (i % 500), y = 10.0 * (i / 500);
            (void)space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{x, y, 0}, host::Point3d{x + 5, y, 0}));
        }
    }
    const kxta::RoutePieceInfo first = BenchPipe({0, 1'000, 2'500}, {6'000, 1'000, 2'500}, 90);
    const kxta::RoutePieceInfo second = BenchPipe({3'000, 0, 2'550}, {3'000, 3'000, 2'550}, 60);
    kxta::MarkRoutePair(first, second);  // the first call draws the mark, the others find it
    for (auto _ : state)
        kxta::MarkRoutePair(first, second);
    auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
    if (space->EntityIds().size() != static_cast<std::size_t>(kDrawingEntities) + 1)
        state.SkipWithError("the pair was not marked exactly once");
}
BENCHMARK(BM_PairCheckIn50000Entities)->Unit(benchmark::kMicrosecond);

}  // namespace
