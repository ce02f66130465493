// The connected-parts walk the duct change command runs from one picked piece: a chain of 5,000
// candidates (2,500 straight pieces and 2,500 elbows and reducers in turn, 400 x 300 at level
// 2500, each fitting joining two pieces) walked from the piece at one end, with every member of
// the chain as candidates. A run fails when the walk leaves a member out. Target: 15 ms.
#include "bench_targets.h"
#include "duct_route_bench_drawing.h"
#include "duct_route_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/parts/connected_parts.h"
#include "tarvo_bench_root.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kPieceCount = 2'500;
constexpr double kSpacing = 1'000.0;  // one piece and one fitting along x

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_ConnectedPartsOfAChain", 15.0),
};

// Piece i from (1000 i, 0) to (1000 i + 800, 0), fitting i at (1000 i + 900, 0) joining it to
// piece i + 1 (the last fitting ends the chain).
struct ConnectedChain : kx_bench::RouteBenchDrawing {
    host::ObjectIdList members;

    ConnectedChain() : RouteBenchDrawing("duct_connected_parts")
    {
        if (document == nullptr)
            return;
        for (int i = 0; i < kPieceCount; ++i) {
            const double x = kSpacing * i;
            members.push_back(builder->DuctPiece(L"RT-" + std::to_wstring(i), {x, 0, 0},
                                                 {x + 800, 0, 0}, 400, 300, 2500));
            const bool elbow = i % 2 == 0;
            members.push_back(builder->Fitting(
                (elbow ? L"RBL-" : L"RBH-") + std::to_wstring(i), {x + 900, 0, 0},
                {{x + 800, 0, 0}, {x + 1000, 0, 0}},
                {elbow ? L"角ｴﾙﾎﾞｰ" : L"角ﾚｼﾞｭｰｻ", elbow ? L"複線PG:LJD120" : L"複線PG:LJD110"},
                400, 300, 2500));
        }
    }
};

ConnectedChain& Chain()
{
    static ConnectedChain chain;
    return chain;
}

void BM_ConnectedPartsOfAChain(benchmark::State& state)
{
    if (Chain().document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    std::size_t collected = 0;
    for (auto _ : state) {
        host::ObjectIdList ids = Chain().members;
        DuctView_CollectConnectedParts(Chain().members.front(), ids);
        collected = ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    if (collected != Chain().members.size())
        state.SkipWithError("the walk left members of the chain out");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Chain().members.size()));
}
BENCHMARK(BM_ConnectedPartsOfAChain)->Unit(benchmark::kMillisecond);

}  // namespace
