// The standard-equipment drag's cursor moves: 200 equipment in 10 rows of 20, 1,000 cursor moves
// at one row direction, each rebuilding every wire's preview pieces with two 60-degree bends
// (records off, as while the drag runs); the rows are collected only when the direction
// changes, which the "collections" counter shows (1 per run). Target: under 3 ms per move.
#include "tarvo/wiring/equipment_wire_preview.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

constexpr int kRows = 10;
constexpr int kPerRow = 20;
constexpr int kMoves = 1000;

void BM_EquipmentRowsCursorMoves(benchmark::State& state)
{
    std::vector<std::optional<host::Point3d>> points;
    host::ObjectIdList ids;
    for (int row = 0; row < kRows; ++row)
        for (int at = 0; at < kPerRow; ++at) {
            // Each row's parts in a shuffled order, so that the rows are really sorted.
            const int column = (at * 7) % kPerRow;
            points.emplace_back(host::Point3d(column * 1500.0, row * 3000.0, 0));
            ids.push_back(host::ObjectId::FromBits(
                (1ull << 32) | static_cast<unsigned>(row * kPerRow + at + 1)));
        }
    const tarvo::wiring::NearConnectPoint atThePoint = [](host::ObjectId,
                                                          const host::Point3d& p) { return p; };
    const tarvo::wiring::EquipmentWireSettings settings{tarvo::wiring::kTwoBends60, 60, 100, 0,
                                                        true};
    std::size_t pieces = 0;
    int collections = 0;
    for (auto _ : state) {
        tarvo::wiring::EquipmentWiringRows rows;
        for (int move = 0; move < kMoves; ++move) {
            (void)rows.Update(0, points, {});
            const auto made = tarvo::wiring::BuildEquipmentWirePieces(
                rows.Rows(), ids, settings, {700.0, 400.0 + move * 0.5, 0}, atThePoint);
            pieces = made.size();
            benchmark::DoNotOptimize(made.data());
        }
        collections = rows.Collections();
    }
    state.counters["collections"] = collections;
    state.counters["pieces_per_move"] = static_cast<double>(pieces);
    state.counters["moves"] = kMoves;
}
BENCHMARK(BM_EquipmentRowsCursorMoves)->Unit(benchmark::kMillisecond);

}  // namespace
