// The drawing-wide route - structure check's tests: 300 beams (pairs of edges across the plan)
// against 5,000 route pieces (pipes and ducts across them at heights inside, beside and below the
// beams, and risers standing in them), under 90 ms, with the beam clearances read once for the run;
// before timing, the results with the clearances read once are checked against reading them at
// every test on a sample of the pieces.
#include "AddIn/KXTA/checks/beam_pair_tests.h"
#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_StructureTests300x5000", 90.0)};

constexpr int kBenchBeams = 300;
constexpr int kBenchPieces = 5'000;
constexpr double kBeamSpacing = 2'000.0;
constexpr double kPlanLength = kBenchBeams * kBeamSpacing;

std::vector<kxta::BeamInfo> BenchBeams()
{
    std::vector<kxta::BeamInfo> beams;
    for (int i = 0; i < kBenchBeams; ++i) {
        kxta::BeamInfo beam;
        const double x = kBeamSpacing * i + 1'000.0;
        beam.width = 300;
        beam.depth = 700;
        beam.bottomLevel = 3'300;
        beam.material = i % 3 == 0 ? 2 : 1;
        beam.edgeKind = 1;
        beam.outwardAngle = 3.141592653589793;
        beam.edge1Start = {x - 150, 0, 0};
        beam.edge1End = {x - 150, 60'000, 0};
        beam.edge2Start = {x + 150, 0, 0};
        beam.edge2End = {x + 150, 60'000, 0};
        beams.push_back(beam);
    }
    return beams;
}

std::vector<kxta::RoutePieceInfo> BenchPieces()
{
    constexpr std::array<double, 5> kHeights = {3'650, 3'520, 2'800, 3'900, 4'200};
    std::vector<kxta::RoutePieceInfo> pieces;
    for (int i = 0; i < kBenchPieces; ++i) {
        kxta::RoutePieceInfo piece;
        const double y = 10.0 * i + 5.0;
        const double z = kHeights[static_cast<std::size_t>(i) % kHeights.size()];
        if (i % 10 == 9) {
            const double x = kBeamSpacing * (i % kBenchBeams) + 1'000.0 + (i % 20 == 9 ? 0 : 400);
            piece.shapeKind = kxta::shape::kPipe;
            piece.levelMode = kxta::level::kVertical;
            piece.start = {x, y, z};
            piece.end = {x, y, z + 500};
        } else {
            piece.shapeKind = i % 4 == 0 ? kxta::shape::kRectDuct : kxta::shape::kPipe;
            piece.levelMode = kxta::level::kHorizontal;
            // Each piece runs across a tenth of the plan, so it passes thirty beams.
            const double from = kPlanLength * (i % 10) / 10.0;
            piece.start = {from, y, z};
            piece.end = {from + kPlanLength / 10.0, y, z};
        }
        piece.centreHeight = z;
        piece.width = piece.shapeKind == kxta::shape::kRectDuct ? 400 : 60.5;
        piece.height = piece.shapeKind == kxta::shape::kRectDuct ? 200 : 60.5;
        piece.pipeOuterDiameter = 60.5;
        piece.sleeveSizeX = piece.shapeKind == kxta::shape::kRectDuct ? 450 : 100;
        piece.sleeveSizeY = piece.shapeKind == kxta::shape::kRectDuct ? 250 : 100;
        pieces.push_back(piece);
    }
    return pieces;
}

int TestOnce(kxta::BeamInfo& beam, const kxta::RoutePieceInfo& piece,
             const kxta::BeamClearances* clearances)
{
    host::Point3d point;
    if (piece.levelMode != kxta::level::kHorizontal)
        return kxta::TestBeamRiser(beam, piece, point);
    return clearances != nullptr
               ? kxta::TestBeamCrossing(beam, piece, point, clearances->For(beam.material))
               : kxta::TestBeamCrossing(beam, piece, point);
}

std::array<std::size_t, 3> Results(std::vector<kxta::BeamInfo>& beams,
                                   const std::vector<kxta::RoutePieceInfo>& pieces,
                                   const kxta::BeamClearances* clearances)
{
    std::array<std::size_t, 3> counts{};
    for (kxta::BeamInfo& beam : beams)
        for (const kxta::RoutePieceInfo& piece : pieces)
            ++counts[static_cast<std::size_t>(TestOnce(beam, piece, clearances))];
    return counts;
}

void BM_StructureTests300x5000(benchmark::State& state)
{
    std::vector<kxta::BeamInfo> beams = BenchBeams();
    const std::vector<kxta::RoutePieceInfo> pieces = BenchPieces();
    const kxta::BeamClearances clearances = kxta::ReadBeamClearances();
    // Reading at every test reads the settings file each time: the reference is taken on every
    // fiftieth piece, outside the timing.
    std::vector<kxta::RoutePieceInfo> sample;
    for (std::size_t i = 0; i < pieces.size(); i += 50)
        sample.push_back(pieces[i]);
    if (Results(beams, sample, nullptr) != Results(beams, sample, &clearances)) {
        state.SkipWithError("the clearances read once changed a result");
        return;
    }
    const std::array<std::size_t, 3> expected = Results(beams, pieces, &clearances);
    for (auto _ : state) {
        const kxta::BeamClearances once = kxta::ReadBeamClearances();
        const std::array<std::size_t, 3> counts = Results(beams, pieces, &once);
        if (counts != expected || expected[1] == 0 || expected[2] == 0) {
            state.SkipWithError("a run gave other results");
            return;
        }
        benchmark::DoNotOptimize(counts.data());
    }
    state.counters["allowed"] = static_cast<double>(expected[1]);
    state.counters["not allowed"] = static_cast<double>(expected[2]);
    state.counters["clearance"] = clearances.For(1);
}
BENCHMARK(BM_StructureTests300x5000)->Unit(benchmark::kMillisecond);

}  // namespace
