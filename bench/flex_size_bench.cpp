// The flexible-duct size change of a long route in a large drawing: 100 straight pieces with
// 100 in-line fittings between them (the route list, 200 parts in route order), all in one
// route group, in a drawing of 50,000 entities; the route goes from D 200 to D 150. Each
// iteration changes a freshly built drawing. The connection marks of a block definition are read
// once within the call (the rework frame keeps them).
#include "bench_targets.h"
#include "rework_bench_drawing.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/rework/flex_size_change.h"

#include "hostutil/xdata_core.h"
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

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FlexSizeChangeOf100Pieces", 60.0)};

constexpr int kSizeUnits = 100;        // a piece and the fitting after it
constexpr double kSizePitch = 1400.0;  // a 1,000 piece and a fitting 400 across
constexpr int kSizeEntities = 50000;

using FlexSizeAttrs = std::vector<std::pair<std::wstring, std::wstring>>;

struct FlexSizeBenchDrawing {
    host::ObjectIdList route;
    host::ObjectId kept;  // a part of the group away from the route
};

FlexSizeBenchDrawing BuildFlexSizeRoute(host::Database& db)
{
    FlexSizeBenchDrawing drawing;
    kxcomn_test::RouteDrawingBuilder builder(db);
    const FlexSizeAttrs pieceAttrs{{L"S120", L"200"}, {L"S401", L"2500"}, {L"S304", L"1000"},
                                   {L"$P0K", L"1"}};
    const FlexSizeAttrs fittingAttrs{{L"SSP1", L"200x200"}, {L"S401", L"2500"}, {L"$P0K", L"1"}};
    for (int i = 0; i < kSizeUnits; ++i) {
        const double x = i * kSizePitch;
        const host::ObjectId piece =
            builder.Piece(L"RT-" + std::to_wstring(i), {x, 0, 0}, {x + 1000, 0, 0}, 2,
                          pieceAttrs);
        const double c = x + 1200;
        const std::wstring name = L"RBTD-" + std::to_wstring(i);
        const host::ObjectId fitting =
            builder.PartAt(name, {c, 0, 0}, {{c - 200, 0, 0}, {c + 200, 0, 0}}, 2, fittingAttrs);
        (void)hostutil::WriteXDataStrings(fitting, tarvo::duct::kDuctParaRecordApp,
                                          {name, L"D1:200", L"D2:200"});
        drawing.route.insert(drawing.route.end(), {piece, fitting});
    }
    drawing.kept = builder.Piece(L"RT-K", {0, 50000, 0}, {1000, 50000, 0}, 2,
                                 {{L"S120", L"250"}, {L"S401", L"2500"}});
    host::ObjectIdList members = drawing.route;
    members.push_back(drawing.kept);
    (void)builder.Group(L"*", members);
    kx_bench::PadWithLines(db, static_cast<int>(members.size()), kSizeEntities);
    return drawing;
}

void BM_FlexSizeChangeOf100Pieces(benchmark::State& state)
{
    std::wstring firstSize;
    std::wstring keptSize;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = kx_bench::FreshReworkDrawing();
        FlexSizeBenchDrawing drawing = BuildFlexSizeRoute(*db);
        host::ObjectIdList other{drawing.kept};
        state.ResumeTiming();
        benchmark::DoNotOptimize(KDuctCore_ChangeSize(0, 150, {drawing.route.front()}, {},
                                                      drawing.route, other, 0));
        state.PauseTiming();
        CAttributeData attributes;
        firstSize = attributes.GetValueAttID(drawing.route.front(), L"S120");
        keptSize = attributes.GetValueAttID(drawing.kept, L"S120");
        host::SetWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    tarvo::ResetProcessState();
    if (firstSize != L"150" || keptSize != L"250")
        state.SkipWithError("the route alone should carry the new diameter");
}
BENCHMARK(BM_FlexSizeChangeOf100Pieces)->Unit(benchmark::kMillisecond);

}  // namespace
