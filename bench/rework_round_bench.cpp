// The round size change of a long run: a change list of 300 parts, pieces of 200 with a
// two-leg fitting between each two, all changed to 150 (150 pieces rebuilt, 150 fittings resized
// and 300 pieces refitted to them). Each iteration reworks a freshly built run.
#include "bench_targets.h"
#include "duct_route_builder.h"
#include "rework_bench_drawing.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/rework/round_size_change.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_RoundChangeOf300Parts", 100.0)};

constexpr int kParts = 300;
constexpr double kPitch = 1400.0;  // a 1,000 piece and a fitting 400 across

std::wstring RoundLink()
{
    return L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|";
}

// The run along x: piece i from i/2 * pitch, the fitting after it centred 200 beyond its end.
host::ObjectIdList BuildRun(tarvo_test::DuctRouteBuilder& builder)
{
    host::ObjectIdList parts;
    for (int i = 0; i < kParts / 2; ++i) {
        const double x = i * kPitch;
        const host::ObjectId piece =
            builder.Piece(L"RT-R" + std::to_wstring(i), {x, 0, 0}, {x + 1000, 0, 0}, 2,
                          {{L"S120", L"200"}, {L"S401", L"2500"}, {L"S304", L"1000"}});
        builder.SetLink(piece, RoundLink());
        const double c = x + 1200;
        const host::ObjectId fitting =
            builder.PartAt(L"RBTD-R" + std::to_wstring(i), {c, 0, 0},
                           {{c - 200, 0, 0}, {c + 200, 0, 0}}, 2,
                           {{L"S401", L"2500"}, {L"SSP1", L"200x200"}});
        builder.SetLink(fitting, RoundLink());
        builder.SetDuctPara(fitting, {L"RBTD-R", L"D1:200", L"D2:200"});
        parts.push_back(piece);
        parts.push_back(fitting);
    }
    return parts;
}

void BM_RoundChangeOf300Parts(benchmark::State& state)
{
    std::size_t carried = 0;
    std::wstring lastSize;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = kx_bench::FreshReworkDrawing();
        host::ObjectIdList change;
        {
            tarvo_test::DuctRouteBuilder builder(*db);
            change = BuildRun(builder);
        }
        const host::ObjectId last = change.back();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            DuctCore_ChangeRoundSize(0, 150, {change.front()}, {}, change, {}, 0));
        state.PauseTiming();
        carried = change.size();
        CAttributeData attributes;
        lastSize = attributes.GetValueAttID(change[change.size() - 2], L"S120");
        (void)last;
        host::SetWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    tarvo::ResetProcessState();
    if (carried != kParts || lastSize != L"150")
        state.SkipWithError("every part of the run should carry the new diameter");
}
BENCHMARK(BM_RoundChangeOf300Parts)->Unit(benchmark::kMillisecond);

}  // namespace
