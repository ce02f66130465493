// Placing a multileader among 200 obstacles that all collide with it, so the search runs through
// the request, its 99 alternatives and the fall-back (101 passes): once with every obstacle
// holding every placement (each pass stops at the first), and once with only the last one doing
// so (each pass tests all 200: route pieces or closed outlines).
#include "kxcomn/data/mleader_drawing.h"
#include "kxcomn_route_bench_support.h"

#include "host/db/entities/polyline.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kObstacles = 200;

host::ObjectId Square(host::Database& db, double x0, double y0, double x1, double y1)
{
    auto square = std::make_unique<host::Polyline>();
    for (auto p : {host::Point2d(x0, y0), host::Point2d(x1, y0), host::Point2d(x1, y1),
                   host::Point2d(x0, y1)})
        square->AddVertexAt(square->NumVerts(), p);
    square->SetClosed(true);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space->AppendEntity(std::move(square)).ValueOr(host::ObjectId{});
}

st_mleaderinfo Note()
{
    st_mleaderinfo info;
    KxComn_InitStMleaderInfo(info);
    info.dAngle = 45;
    info.strText = L"25A";
    info.nContent = 1;
    info.bDogleg = true;
    info.dDoglegLength = 5;
    return info;
}

enum class Layout { AllHoldEveryPlacement, OnlyLastPiecesBefore, OnlyLastOutlinesBefore };

void BM_PlacementAmongCollidingObstacles(benchmark::State& state)
{
    kxcomn_bench::RouteBenchDrawing drawing;
    host::Database& db = drawing.Db();
    const auto layout = static_cast<Layout>(state.range(0));
    host::ObjectIdList obstacles;
    for (int i = 0; i < kObstacles - 1; ++i) {
        const double y = -3000.0 - 20.0 * i;  // below every placement
        switch (layout) {
            case Layout::AllHoldEveryPlacement:
                obstacles.push_back(Square(db, -5000 - i, -5000 - i, 5000 + i, 5000 + i));
                break;
            case Layout::OnlyLastPiecesBefore:
                obstacles.push_back(drawing.Piece(-500, 500, y, 1));
                break;
            case Layout::OnlyLastOutlinesBefore:
                obstacles.push_back(Square(db, -500, y, 500, y + 10));
                break;
        }
    }
    obstacles.push_back(Square(db, -5000, -2000, 5000, 5000));

    int tries = 0;
    for (auto _ : state) {
        tries = 0;
        const host::ObjectId id = kxcomn::mleader::DrawMLeader(
            obstacles, Note(), &db, [&](const kxcomn::mleader::Placement&) { ++tries; });
        state.PauseTiming();
        if (auto drawn = db.OpenForWrite<host::Entity>(id))
            (void)drawn->Erase();
        state.ResumeTiming();
    }
    if (tries != 101)
        state.SkipWithError("every placement should collide");
    state.counters["passes"] = tries;
}
BENCHMARK(BM_PlacementAmongCollidingObstacles)
    ->Arg(static_cast<int>(Layout::AllHoldEveryPlacement))
    ->Arg(static_cast<int>(Layout::OnlyLastPiecesBefore))
    ->Arg(static_cast<int>(Layout::OnlyLastOutlinesBefore))
    ->Unit(benchmark::kMillisecond);

}  // namespace
