// The flexible-duct height change of a long route in a large drawing: 100 straight pieces with
// 100 in-line fittings between them (the route list, 200 parts in route order), all in one
// route group, in a drawing of 50,000 entities; the route moves from 2500 to 2800. Each
// iteration changes a freshly built drawing. The connection marks of a block definition are read
// once within the call (the rework session keeps them).
#include "bench_targets.h"
#include "rework_bench_drawing.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/flexduct/rework/flex_height_change.h"

#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FlexHeightChangeOf100Pieces", 60.0)};

constexpr int kUnits = 100;        // a piece and the fitting after it
constexpr double kPitch = 1400.0;  // a 1,000 piece and a fitting 400 across
constexpr int kEntities = 50000;

using FlexAttrs = std::vector<std::pair<std::wstring, std::wstring>>;

struct FlexBenchDrawing {
    host::ObjectIdList route;
    host::ObjectId kept;  // a part of the group away from the route
};

FlexBenchDrawing BuildFlexRoute(host::Database& db)
{
    FlexBenchDrawing drawing;
    kxcomn_test::RouteDrawingBuilder builder(db);
    const FlexAttrs pieceAttrs{{L"S120", L"200"}, {L"S401", L"2500"}, {L"S304", L"1000"},
                               {L"$P0K", L"1"}};
    const FlexAttrs fittingAttrs{{L"S120", L"200"}, {L"S401", L"2500"}, {L"$P0K", L"1"}};
    for (int i = 0; i < kUnits; ++i) {
        const double x = i * kPitch;
        const host::ObjectId piece =
            builder.Piece(L"RT-" + std::to_wstring(i), {x, 0, 0}, {x + 1000, 0, 0}, 2,
                          pieceAttrs);
        const double c = x + 1200;
        const host::ObjectId fitting =
            builder.PartAt(L"RBC-" + std::to_wstring(i), {c, 0, 0},
                           {{c - 200, 0, 0}, {c + 200, 0, 0}}, 2, fittingAttrs);
        drawing.route.insert(drawing.route.end(), {piece, fitting});
    }
    drawing.kept = builder.Piece(L"RT-K", {0, 50000, 0}, {1000, 50000, 0}, 2,
                                 {{L"S120", L"200"}, {L"S401", L"3000"}});
    host::ObjectIdList members = drawing.route;
    members.push_back(drawing.kept);
    (void)builder.Group(L"*", members);
    kx_bench::PadWithLines(db, static_cast<int>(members.size()), kEntities);
    return drawing;
}

void BM_FlexHeightChangeOf100Pieces(benchmark::State& state)
{
    std::wstring firstLevel;
    std::wstring keptLevel;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = kx_bench::FreshReworkDrawing();
        FlexBenchDrawing drawing = BuildFlexRoute(*db);
        host::ObjectIdList other{drawing.kept};
        state.ResumeTiming();
        benchmark::DoNotOptimize(KDuctCore_ChangeHeight(0, 2800, {drawing.route.front()}, {},
                                                        drawing.route, other));
        state.PauseTiming();
        CAttributeData attributes;
        firstLevel = attributes.GetValueAttID(drawing.route.front(), L"S401");
        keptLevel = attributes.GetValueAttID(drawing.kept, L"S401");
        host::SetWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    tarvo::ResetProcessState();
    if (firstLevel != L"2800" || keptLevel != L"3000")
        state.SkipWithError("the route alone should stand at the new height");
}
BENCHMARK(BM_FlexHeightChangeOf100Pieces)->Unit(benchmark::kMillisecond);

}  // namespace
