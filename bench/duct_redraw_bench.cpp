// One sample of the duct route drag where the new duct branches off a straight piece: the cursor
// moves, the drag line follows it, and the drag-update dispatch sends the sample to the tee
// handler, which redraws the preview tee in place (its block definition, parameter list,
// position and rotation). The drawing holds 50,000 entities (duct pieces, fittings, lines and
// texts beside the sample run) so that a look-up that walks the drawing shows in the figure.
// The preview is built once (not timed); each iteration is one sample, the cursor stepping
// through four points around the drag start so that every sample turns the tee's branch. A run
// fails when a sample appended or erased a preview entity, read a file from disk again, or left
// the tee's arms not toward the last cursor point. Target: 0.05 ms a sample.
#include "bench_targets.h"
#include "duct_sample_run_bench.h"

#include "duct_route_builder.h"

#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/preview/route_preview.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "host/ui/button.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using host::Point3d;

constexpr int kEntityCount = 50'000;
constexpr double kTargetMs = 0.05;

// The tee is drawn where the drag starts on the sample run's first piece, (500,0)-(2000,0); the
// cursor steps through these points around it, so each sample turns the branch.
const Point3d kDragStart{1200, 0, 0};
const std::array<Point3d, 4> kCursors = {
    Point3d{1200, 800, 0}, Point3d{1600, 800, 0}, Point3d{1200, -800, 0}, Point3d{800, -800, 0}};

std::size_t ModelSpaceCount(host::Database& db)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    return space ? space->EntityIds().size() : 0;
}

// Fills the model space up to kEntityCount entities, on a grid to the right of the sample run:
// duct pieces, elbow and tee fittings, lines and texts in turn, as a duct plan holds them.
bool FillDrawing(tarvo_test::DuctRouteBuilder& builder)
{
    host::Database& db = builder.Db();
    const std::size_t have = ModelSpaceCount(db);
    if (have == 0 || have > static_cast<std::size_t>(kEntityCount))
        return false;
    const int toAdd = kEntityCount - static_cast<int>(have);
    constexpr int kColumns = 200;
    constexpr double kCell = 3000.0;
    for (int i = 0; i < toAdd; ++i) {
        const int cell = i / 4;
        const Point3d at(10000.0 + (cell % kColumns) * kCell, (cell / kColumns) * kCell, 0);
        const std::wstring number = std::to_wstring(cell);
        switch (i % 4) {
            case 0:
                (void)builder.DuctPiece(L"RT-G" + number, at, {at.x + 2000, at.y, 0}, 400, 300,
                                        2500);
                break;
            case 1:
                if (cell % 2 == 0)
                    (void)builder.Fitting(L"RBL-G" + number, {at.x + 2200, at.y, 0},
                                          {{at.x + 2000, at.y, 0}, {at.x + 2200, at.y + 200, 0}},
                                          {L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120"},
                                          400, 300, 2500);
                else
                    (void)builder.Fitting(
                        L"RBT-G" + number, {at.x + 2200, at.y, 0},
                        {{at.x + 2000, at.y, 0}, {at.x + 2400, at.y, 0}, {at.x + 2200, at.y + 200, 0}},
                        {L"角T管", L"VsNo:1", L"複線角度:90", L"複線PG:LJD140"}, 400, 300, 2500);
                break;
            case 2: {
                auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
                if (!space || !space->AppendEntity(std::make_unique<host::Line>(
                                  Point3d(at.x, at.y + 600, 0), Point3d(at.x + 2400, at.y + 600, 0))))
                    return false;
                break;
            }
            default: {
                auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
                if (!space || !space->AppendEntity(std::make_unique<host::Text>(
                                  Point3d(at.x + 500, at.y + 250, 0), L"400x300 FL+2500", 150.0)))
                    return false;
                break;
            }
        }
    }
    return ModelSpaceCount(db) == static_cast<std::size_t>(kEntityCount);
}

// The drawing with the sample run and its 50,000 entities, the palette with the run's sizes and
// the sample fitting tables installed, made once for every run of the program.
struct RedrawBench : kx_bench::SampleRunBench {
    RedrawBench() : SampleRunBench("bench_duct_redraw")
    {
        if (failure.empty() && !FillDrawing(*builder))
            failure = "the drawing did not get its " + std::to_string(kEntityCount) + " entities";
    }
};

RedrawBench& Bench()
{
    static RedrawBench bench;
    return bench;
}

int WholeDirection(const Point3d& from, const Point3d& to)
{
    const int whole =
        static_cast<int>(std::lround(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi));
    return (whole % 360 + 360) % 360;
}

// The directions (whole degrees, ascending) from the preview tee's position to its connection
// points: the arms it was last drawn with. Empty when piece 0 is no block reference.
std::vector<int> TeeArms(CDrag& drag)
{
    std::vector<int> directions;
    const auto* tee = dynamic_cast<const host::BlockReference*>(drag.At(0));
    std::vector<Point3d> ports;
    if (tee == nullptr ||
        KxComn_GetConnectPoint(drag.At(0), ports, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return directions;
    for (const Point3d& port : ports)
        directions.push_back(WholeDirection(tee->Position(), port));
    std::sort(directions.begin(), directions.end());
    return directions;
}

// The arms the tee must have for a cursor: along the piece both ways and toward the cursor.
std::vector<int> ExpectedArms(const Point3d& cursor)
{
    std::vector<int> arms = {0, 180, WholeDirection(kDragStart, cursor)};
    std::sort(arms.begin(), arms.end());
    return arms;
}

// What the route drag does for one cursor move: the drag line's end and the drag's point follow
// the cursor, then the drag-update callback runs.
int Sample(CDrag& drag, host::Line& line, const host::ObjectIdList& start, CDuctView* palette,
           const Point3d& cursor)
{
    (void)line.SetEnd(cursor);
    drag.Data().point = cursor;
    return DuctCore_OnDragUpdate(&drag.Data(), start, palette, &line);
}

std::vector<const host::Entity*> PreviewEntities(CDrag& drag)
{
    std::vector<const host::Entity*> entities;
    for (int i = 0; i < drag.Length(); ++i)
        entities.push_back(drag.At(i));
    return entities;
}

void BM_TeeDragSample(benchmark::State& state, bool doubleLine)
{
    RedrawBench& bench = Bench();
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    bench.palette->CheckField(tarvo::duct::DuctPaletteField::DoubleLine, doubleLine);
    CDrag drag;
    // The route's end at the piece's far end with its leg back along it, as the drag tests
    // build the tee preview.
    (void)DuctCore_DrawRoutePreview(1, &drag, {2000, 0, 0}, {500, 0, 0}, {2000, 1500, 0},
                                    {2000, -1500, 0}, {3500, 0, 0}, bench.palette);
    host::Line* line = DuctCore_MakeDragLine(kDragStart, kCursors[0], &drag.Data(), bench.palette);
    if (line == nullptr) {
        state.SkipWithError("no drag line");
        return;
    }
    const host::ObjectIdList start{bench.run.piece1};
    // One untimed round: every cursor point gives its own tee, and settles the file cache.
    for (const Point3d& cursor : kCursors) {
        if (Sample(drag, *line, start, bench.palette, cursor) != 0 ||
            TeeArms(drag) != ExpectedArms(cursor)) {
            state.SkipWithError("a sample did not redraw the tee toward the cursor");
            return;
        }
    }
    const std::vector<const host::Entity*> before = PreviewEntities(drag);
    const std::size_t reads = host::CachedFileReadCount();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sample(drag, *line, start, bench.palette, kCursors[next]));
        next = (next + 1) % kCursors.size();
    }
    const Point3d last = kCursors[(next + kCursors.size() - 1) % kCursors.size()];
    if (PreviewEntities(drag) != before)
        state.SkipWithError("a sample appended or erased a preview entity");
    else if (host::CachedFileReadCount() != reads)
        state.SkipWithError("a sample read a file from disk again");
    else if (TeeArms(drag) != ExpectedArms(last))
        state.SkipWithError("the tee's arms are not toward the last cursor point");
    state.SetItemsProcessed(state.iterations());
    drag.RemoveAll(1);
}

BENCHMARK_CAPTURE(BM_TeeDragSample, SingleLine, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeeDragSample, DoubleLine, true)->Unit(benchmark::kMicrosecond);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_TeeDragSample/SingleLine", kTargetMs),
    kx_bench::AtMostMs("BM_TeeDragSample/DoubleLine", kTargetMs),
};

}  // namespace
