// The placement's route work in a large route: a valve cut into a pipe piece of a route group of
// 2,000 members, and the undo of that placement that joins the two pieces again.
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/equipment/engine/placement_undo.h"
#include "tarvo/equipment/engine/route_insertion.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_ValveCutIntoAPieceOfALargeGroup/2000", 0.3),
    kx_bench::AtMostMs("BM_UndoOfTheValveInALargeGroup/2000", 0.2)};

constexpr int kPipe = 1;

// A pipe piece (0,0)-(3000,0) at level 1000 in one route group with members - 1 further pieces
// laid out far from it.
struct LargeRoute {
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectId piece, group;

    explicit LargeRoute(int members)
    {
        tarvo::ResetProcessState();
        host::ObjectIdList ids;
        piece = builder.Piece(L"RT-P", {0, 0, 0}, {3000, 0, 0}, kPipe,
                              {{L"S401", L"1000"}, {L"S120", L"50"}});
        ids.push_back(piece);
        for (int i = 1; i < members; ++i) {
            const double y = 10'000.0 + 100.0 * i;
            ids.push_back(builder.Piece(L"RT-P", {0, y, 0}, {3000, y, 0}, kPipe,
                                        {{L"S401", L"1000"}, {L"S120", L"50"}}));
        }
        group = builder.Group(L"*", ids);
    }
    host::ObjectId Valve()
    {
        return builder.PartAt(L"RBV-V", {1500, 0, 0}, {{1450, 0, 0}, {1550, 0, 0}}, kPipe,
                              {{L"S401", L"1000"}});
    }
    tarvo::equipment::RouteInsertionRequest OnPiece(host::ObjectId valve) const
    {
        tarvo::equipment::RouteInsertionRequest request;
        request.located = piece;
        request.part = valve;
        request.locatedKind = tarvo::equipment::kLocatedRoutePiece;
        request.partFamily = L"RB";
        return request;
    }
    // The piece at the origin after the undo joined the route again: the first of the two cut
    // pieces, which the join keeps.
    void TakeJoined(const tarvo::equipment::RouteInsertionResult& cut)
    {
        if (!cut.changed.empty())
            piece = cut.changed.front();
    }
};

void BM_ValveCutIntoAPieceOfALargeGroup(benchmark::State& state)
{
    LargeRoute route(static_cast<int>(state.range(0)));
    std::size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const host::ObjectId valve = route.Valve();
        state.ResumeTiming();
        const auto cut = tarvo::equipment::InsertPartIntoRoute(route.OnPiece(valve));
        state.PauseTiming();
        pieces = cut.changed.size();
        host::ObjectIdList placed{valve};
        tarvo::equipment::UndoLastPlacement(placed);
        route.TakeJoined(cut);
        state.ResumeTiming();
    }
    if (pieces != 2)
        state.SkipWithError("the valve should cut the piece in two");
    tarvo::ResetProcessState();
}
BENCHMARK(BM_ValveCutIntoAPieceOfALargeGroup)->Arg(2'000)->Unit(benchmark::kMillisecond);

void BM_UndoOfTheValveInALargeGroup(benchmark::State& state)
{
    LargeRoute route(static_cast<int>(state.range(0)));
    bool joined = true;
    for (auto _ : state) {
        state.PauseTiming();
        const host::ObjectId valve = route.Valve();
        const auto cut = tarvo::equipment::InsertPartIntoRoute(route.OnPiece(valve));
        host::ObjectIdList placed{valve};
        state.ResumeTiming();
        tarvo::equipment::UndoLastPlacement(placed);
        state.PauseTiming();
        route.TakeJoined(cut);
        joined = joined && cut.changed.size() == 2 &&
                 !host::OpenForRead<host::DbObject>(cut.changed.back());
        state.ResumeTiming();
    }
    if (!joined)
        state.SkipWithError("the undo should join the two pieces again");
    tarvo::ResetProcessState();
}
BENCHMARK(BM_UndoOfTheValveInALargeGroup)->Arg(2'000)->Unit(benchmark::kMillisecond);

}  // namespace
