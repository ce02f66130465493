// The duct height change of a long stretch in a large drawing: 200 straight pieces with 100
// in-line fittings between them (list A, 300 parts in route order), all in one route group of
// 2,000 members, in a drawing of 50,000 entities; the stretch moves from 2500 to 2800. Each
// iteration changes a freshly built drawing.
#include "bench_targets.h"
#include "duct_route_builder.h"
#include "rework_bench_drawing.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/rework/height_change.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_HeightChangeOf200Pieces", 60.0)};

constexpr int kUnits = 100;          // piece, fitting, piece
constexpr double kPitch = 2400.0;    // two 1,000 pieces and a fitting 400 across
constexpr int kGroupMembers = 2000;
constexpr int kEntities = 50000;

// The stretch along x in route order, and the other members of its group: pieces on a line
// far above it.
struct BenchDrawing {
    host::ObjectIdList stretch;
    host::ObjectIdList others;
};

BenchDrawing Build(host::Database& db)
{
    BenchDrawing drawing;
    tarvo_test::DuctRouteBuilder builder(db);
    for (int i = 0; i < kUnits; ++i) {
        const double x = i * kPitch;
        const std::wstring n = std::to_wstring(i);
        const host::ObjectId first = builder.DuctPiece(L"RT-A" + n, {x, 0, 0},
                                                       {x + 1000, 0, 0}, 400, 300, 2500);
        const double c = x + 1200;
        const host::ObjectId fitting =
            builder.Fitting(L"RBC-" + n, {c, 0, 0}, {{c - 200, 0, 0}, {c + 200, 0, 0}},
                            {L"RBC", L"D1:400", L"D2:400"}, 400, 300, 2500);
        const host::ObjectId second = builder.DuctPiece(L"RT-B" + n, {c + 200, 0, 0},
                                                        {x + kPitch, 0, 0}, 400, 300, 2500);
        drawing.stretch.insert(drawing.stretch.end(), {first, fitting, second});
    }
    host::ObjectIdList members = drawing.stretch;
    for (int i = 0; members.size() < static_cast<std::size_t>(kGroupMembers); ++i) {
        const double x = i * 1200.0;
        const host::ObjectId piece = builder.DuctPiece(L"RT-C" + std::to_wstring(i),
                                                       {x, 50000, 0}, {x + 1000, 50000, 0}, 400,
                                                       300, 3000);
        drawing.others.push_back(piece);
        members.push_back(piece);
    }
    (void)builder.Group(L"RTGR09999", members);
    kx_bench::PadWithLines(db, kGroupMembers, kEntities);
    return drawing;
}

void BM_HeightChangeOf200Pieces(benchmark::State& state)
{
    std::wstring lastLevel;
    std::wstring otherLevel;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = kx_bench::FreshReworkDrawing();
        BenchDrawing drawing = Build(*db);
        host::ObjectIdList listB;
        state.ResumeTiming();
        benchmark::DoNotOptimize(DuctCore_ChangeDuctHeight(0, 2800, {drawing.stretch.front()}, {},
                                                           drawing.stretch, listB));
        state.PauseTiming();
        CAttributeData attributes;
        lastLevel = attributes.GetValueAttID(drawing.stretch[drawing.stretch.size() - 2], L"S401");
        otherLevel = attributes.GetValueAttID(drawing.others.front(), L"S401");
        host::SetWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    tarvo::ResetProcessState();
    if (lastLevel != L"2800" || otherLevel != L"3000")
        state.SkipWithError("the stretch alone should stand at the new height");
}
BENCHMARK(BM_HeightChangeOf200Pieces)->Unit(benchmark::kMillisecond);

}  // namespace
