// One duct drag sample as the user draws the corner of an L-shaped route: the route's first leg
// (6,000 along x, double-line, hatched) is committed, and each sample is the cursor moving on
// beyond its end, run through the route callback list as the palette runs a drag update. The
// sample stretches the rubber-band piece from the corner to the cursor and moves the corner's
// elbow preview, in a drawing of 50,000 entities. Two runs: the cursor going further along one
// arm (0) and swinging from one side of the first leg to the other and back (1), which turns the
// elbow preview every sample. Reported per sample: the mean of 500 samples; target 0.3 ms. A run
// fails when a sample does not leave the piece and the one elbow preview in the drag, or when
// the samples add or remove a block definition.
#include "bench_targets.h"
#include "duct_sample_run_bench.h"
#include "hostutil/drag/drag.h"
#include "route_drag_harness.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/route/route_start.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/drawing_render.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"
#include "host/ui/button.h"
#include "host/ui/message.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace ids = tarvo::duct::duct_view;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_DuctDragSample/0/iterations:3/manual_time", 0.3),
    kx_bench::AtMostMs("BM_DuctDragSample/1/iterations:3/manual_time", 0.3),
};

constexpr int kEntities = 50000;
constexpr int kSamples = 500;
constexpr double kFirstLeg = 6000.0;
// Inside the area the drawing's lines fill, away from the sample run at the origin.
const host::Point3d kStart(20000, 20000, 0);
// The route table of 角ダクト 一般 that names the pieces' attributes, with the size and level
// items.
constexpr const wchar_t* kRouteTable = L"一般|角ダクト|S016|KAKU|0|0|1|1|\r\n"
                                       L"一般|角ダクト|S121|0|6|1|2|1|\r\n"
                                       L"一般|角ダクト|S122|0|6|1|3|1|\r\n"
                                       L"一般|角ダクト|S303|一般|0|0|4|1|\r\n"
                                       L"一般|角ダクト|S304|0|6|1|5|1|\r\n"
                                       L"一般|角ダクト|S401|0|6|1|6|1|\r\n";

// The drawing, the palette, the drag and the route's first leg.
struct DuctDragBench {
    kx_bench::SampleRunBench scene{"bench_duct_drag"};
    CDrag drag;
    host::Point3d corner;  // the first leg's end, where the elbow preview stands
    std::string failure;

    DuctDragBench()
    {
        if (!scene.failure.empty()) {
            failure = scene.failure;
            return;
        }
        failure = kx_bench::StartBenchRouteDrawing(scene, drag, kRouteTable, kEntities, 23);
        if (!failure.empty())
            return;
        CDuctView& palette = *scene.palette;
        tarvo::testing::RouteDragHarness harness = Harness();
        corner = {kStart.x + kFirstLeg, kStart.y, 0};
        const std::size_t before = palette.m_routePieceIds.size();
        (void)harness.RunAll({tarvo::testing::AcceptAt(kStart),
                              tarvo::testing::MoveTo({kStart.x + kFirstLeg / 2, kStart.y, 0}),
                              tarvo::testing::MoveTo(corner), tarvo::testing::AcceptAt(corner)});
        if (harness.RouteEnd() != 0 || palette.m_routePieceIds.size() <= before)
            failure = "the first leg was not committed";
    }

    ~DuctDragBench()
    {
        drag.RemoveAll(1);
        (void)tarvo::duct::SetDuctPalette(nullptr);
    }
    DuctDragBench(const DuctDragBench&) = delete;
    DuctDragBench& operator=(const DuctDragBench&) = delete;

    tarvo::testing::RouteDragHarness Harness()
    {
        return tarvo::testing::RouteDragHarness(drag, *scene.palette,
                                                scene.palette->m_routePieceIds);
    }



    std::size_t BlockCount() const
    {
        auto table =
            host::OpenForRead<host::BlockTable>(scene.document->GetDatabase().BlockTableId());
        return table ? table->Records().size() : 0;
    }

    // Whether the drag shows what the sample at cursor should: one elbow preview ("LXX") turned
    // towards the cursor and, beside it, the piece preview running from the corner to the
    // cursor (its block drawn about the corner); the reason when it does not.
    std::string PreviewProblem(const host::Point3d& cursor) const
    {
        const host::Database& db = scene.document->GetDatabase();
        const double reach = cursor.y - corner.y;
        int elbows = 0, pieces = 0;
        for (int i = 0; i < drag.Length(); ++i) {
            int on = 0;
            std::wstring text;
            const auto* reference =
                dynamic_cast<const host::BlockReference*>(drag.At(i, &on, &text));
            if (on == 0 || reference == nullptr)
                continue;
            auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
            if (!block)
                continue;
            const host::Extents2d drawn = host::DrawnExtents(db, block->EntityIds());
            if (!drawn.IsValid())
                continue;
            const bool towardsCursor =
                reach > 0 ? drawn.Max().y > -drawn.Min().y : -drawn.Min().y > drawn.Max().y;
            if (text.rfind(L"LXX", 0) == 0) {
                ++elbows;
                if (!towardsCursor)
                    return "the elbow preview is not turned towards the cursor";
            } else if (std::abs((reach > 0 ? drawn.Max().y : -drawn.Min().y) - std::abs(reach)) <
                       1.0) {
                ++pieces;
            }
        }
        if (elbows != 1 || pieces != 1)
            return "the drag shows " + std::to_string(elbows) + " elbow previews and " +
                   std::to_string(pieces) + " pieces reaching the cursor, not one of each";
        return {};
    }
};

DuctDragBench& Bench()
{
    static DuctDragBench bench;
    return bench;
}

// The cursor of sample i: 1,000 to 3,450 beyond the corner across the first leg, on one side
// (swing 0) or on alternate sides (swing 1).
host::Point3d SampleCursor(const host::Point3d& corner, int i, bool swing)
{
    const double reach = 1000.0 + (i % 50) * 50.0;
    const double side = swing && i % 2 != 0 ? -1.0 : 1.0;
    return {corner.x, corner.y + side * reach, 0};
}

void BM_DuctDragSample(benchmark::State& state)
{
    DuctDragBench& bench = Bench();
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    const bool swing = state.range(0) != 0;
    tarvo::testing::RouteDragHarness harness = bench.Harness();
    // The first sample makes the elbow preview; the timed ones move it.
    (void)harness.Run(tarvo::testing::MoveTo(SampleCursor(bench.corner, 0, swing)));
    const std::size_t blocks = bench.BlockCount();
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < kSamples; ++i) {
            const auto step = tarvo::testing::MoveTo(SampleCursor(bench.corner, i, swing));
            const auto start = std::chrono::steady_clock::now();
            const tarvo::duct::RouteCallbackRound round = harness.Run(step);
            const auto stop = std::chrono::steady_clock::now();
            total += std::chrono::duration<double, std::milli>(stop - start).count();
            if (round.routeEnd != 0) {
                state.SkipWithError("a cursor move ended the route");
                return;
            }
        }
        const std::string shown =
            bench.PreviewProblem(SampleCursor(bench.corner, kSamples - 1, swing));
        if (!shown.empty()) {
            state.SkipWithError(shown.c_str());
            return;
        }
        if (bench.BlockCount() != blocks) {
            const std::string what = "the samples left " + std::to_string(bench.BlockCount()) +
                                     " block definitions, " + std::to_string(blocks) + " before";
            state.SkipWithError(what.c_str());
            return;
        }
        state.SetIterationTime(total / kSamples / 1000.0);
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}

BENCHMARK(BM_DuctDragSample)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
