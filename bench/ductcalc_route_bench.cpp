// The duct pressure-loss add-in's index-route search over a large network: a spine of straight
// pieces from a unit with a tee every fifth joint, each tee opening a branch of three pieces
// upwards whose lengths vary with a fixed seed, so that the search weighs every branch.
#include "AddIn/KXDuctCalc/route/index_route.h"
#include "AddIn/KXDuctCalc/tests/duct_network.h"
#include "bench_targets.h"
#include "kxcomn/data/part_blocks.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_IndexRoute/5000", 25.0)};

constexpr double kPiece = 1000.0;
constexpr double kTeeLength = 200.0;

struct Network {
    kxductcalc_test::DuctNetwork net;
    host::ObjectId unit;
};

// A network of at least parts parts.
std::unique_ptr<Network> MakeNetwork(int parts)
{
    auto made = std::make_unique<Network>();
    kxductcalc_test::DuctNetwork& net = made->net;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> branchPiece(500.0, 1500.0);
    made->unit = net.Unit({0, 0, 0});
    double x = 0.0;
    for (int joint = 0; static_cast<int>(net.Parts().size()) < parts; ++joint) {
        if (joint % 5 != 4) {
            net.Piece({x, 0, 0}, {x + kPiece, 0, 0});
            x += kPiece;
            continue;
        }
        net.Fitting(L"RBT-001", {x, 0, 0},
                    {{x, 0, 0}, {x + kTeeLength / 2, 100, 0}, {x + kTeeLength, 0, 0}});
        double y = 100.0;
        for (int i = 0; i < 3; ++i) {
            const double length = branchPiece(random);
            net.Piece({x + kTeeLength / 2, y, 0}, {x + kTeeLength / 2, y + length, 0});
            y += length;
        }
        x += kTeeLength;
    }
    net.Group();
    return made;
}

void BM_IndexRoute(benchmark::State& state)
{
    KxComn_setTolerance(0.1, 0.1);
    const std::unique_ptr<Network> network = MakeNetwork(static_cast<int>(state.range(0)));
    std::size_t routeParts = 0;
    for (auto _ : state) {
        kxductcalc::IndexRouteSearch search({0, 0, 0});
        const host::ObjectIdList route = search.Run(network->unit);
        routeParts = route.size();
        benchmark::DoNotOptimize(routeParts);
    }
    state.counters["route_parts"] = static_cast<double>(routeParts);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IndexRoute)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace
