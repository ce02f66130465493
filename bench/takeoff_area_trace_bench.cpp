// Tracing a room's outline from the wall lines of a large plan: 5,000 wall lines (1,250 square
// rooms, each wall split in two collinear pieces, listed in shuffled order), one room traced from
// a seed inside it. The trace's end-point index must keep it under 2 ms; a walk of the whole
// list at every step would be quadratic in the number of walls.
#include "bench_targets.h"
#include "kxcomn/data/wall_chain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_TraceRoomAmongFiveThousandWalls", 2.0)};

std::vector<kxcomn::WallCandidate> PlanWalls(int rooms)
{
    std::vector<kxcomn::WallCandidate> walls;
    const int perRow = 50;
    for (int r = 0; r < rooms; ++r) {
        const double x = (r % perRow) * 5000.0, y = (r / perRow) * 5000.0;
        const host::Point3d c[] = {{x, y, 0}, {x + 4000, y, 0}, {x + 4000, y + 3000, 0}, {x, y + 3000, 0}};
        for (int side = 0; side < 4; ++side) {
            const host::Point3d& a = c[side];
            const host::Point3d& b = c[(side + 1) % 4];
            const host::Point3d mid((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
            walls.push_back({{{a, mid}}});
            walls.push_back({{{mid, b}}});
        }
    }
    std::shuffle(walls.begin(), walls.end(), std::mt19937(11));
    return walls;
}

void BM_TraceRoomAmongFiveThousandWalls(benchmark::State& state)
{
    const std::vector<kxcomn::WallCandidate> walls = PlanWalls(625);  // 625 rooms x 8 = 5,000
    const host::Point3d seed(12 * 5000.0 + 2000, 6 * 5000.0 + 300, 0);
    for (auto _ : state) {
        auto chain = kxcomn::TraceWallChain(seed, walls);
        if (!chain) {
            state.SkipWithError("the room did not close");
            return;
        }
        auto corners = kxcomn::DropCollinearPoints(*chain);
        if (corners.size() != 4) {
            state.SkipWithError("not four corners");
            return;
        }
        benchmark::DoNotOptimize(corners);
    }
}
BENCHMARK(BM_TraceRoomAmongFiveThousandWalls)->Unit(benchmark::kMillisecond);

}  // namespace
