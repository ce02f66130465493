// The flexible-duct route preview rebuilt from scratch: kind 19 (an elbow with a reducer of the HI
// form behind it) with real fitting lengths, so that each build runs three shape calculators and
// the parameter-list writers and leaves four pieces in the drag (elbow, edge piece, edge line,
// reducer). 1,000 rebuilds per iteration, each replacing the last; target 0.1 ms a build. A run
// stops with an error when a build leaves other than four pieces or when the block table is not
// back to its size after the last preview is removed.
#include "bench_targets.h"
#include "flex_bench_drawing.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using host::Point3d;

constexpr int kRebuilds = 1'000;
constexpr int kHopperHIKind = 19;
constexpr int kKindPieces = 4;
constexpr double kTargetMs = kRebuilds * 0.1;

host::Database& BenchDrawing()
{
    return kx_bench::FlexBenchDrawing("bench_flex_route_preview");
}

std::size_t TableSize(host::Database& db)
{
    return kx_bench::BlockTableSize(db);
}

void BM_FlexRoutePreviewKind19(benchmark::State& state)
{
    host::Database& db = BenchDrawing();
    CKDuctView palette;
    palette.m_strSizeD = L"250";
    palette.m_strFL = L"2500";
    palette.m_lineToggle = true;  // real fitting lengths: the edge is hatched, with its line
    CDrag drag;
    drag.Data().drag = &drag;
    const Point3d points[] = {{1000, 500, 0}, {0, 500, 0}, {1000, 1500, 0}, {0, 0, 0}, {0, 0, 0}};
    const std::size_t before = TableSize(db);
    for (auto _ : state) {
        for (int i = 0; i < kRebuilds; ++i) {
            (void)KDuctCore_DrawRoutePreview(kHopperHIKind, &drag.Data(), points, 5, palette);
            if (drag.Length() != kKindPieces) {
                state.SkipWithError("the preview does not hold its four pieces");
                drag.RemoveAll(1);
                return;
            }
        }
    }
    drag.RemoveAll(1);
    if (TableSize(db) != before)
        state.SkipWithError("the block table is not back to its size");
    state.SetItemsProcessed(state.iterations() * kRebuilds);
}
BENCHMARK(BM_FlexRoutePreviewKind19)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{{kx_bench::AtMostMs("BM_FlexRoutePreviewKind19", kTargetMs)}};

}  // namespace
