// The drag-update handlers of the duct route drag, one run per handler: the route preview the
// handler expects is built once at the drag start (shape generation, not timed), then 1,000
// cursor samples circle the start point and each sample's handler call is timed, with the
// in-place redraws recorded as the drag records them. Reported per sample: the mean, within
// 0.3 ms (one bound for every handler, three times the slowest). A run fails
// when a handler appended or erased a preview entity or left the fitting size set changed.
#include "bench_targets.h"
#include "duct_sample_run_bench.h"
#include "tarvo_bench_root.h"

#include "duct_route_builder.h"

#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/drag/drag.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"
#include "host/ui/windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using host::Point3d;

// The sampling angle steps by 7 degrees modulo 360, and 7 shares no factor with 360, so the first
// 360 samples hit every whole degree once. With 1,000 samples the circle is covered twice and 280
// of its angles a third time.
constexpr int kSamples = 1000;

// Each value selects both an object in StartObject and a point in StartPoint. The two switches
// have to be extended together, or a handler would get a start point that does not belong to its
// start object.
enum class Start { Piece, PieceEnd, Tee, Elbow, Reducer, Riser, Equipment };

using Handler = int (*)(dragdata*, tarvo::duct::DuctPaletteModel*, host::Line*, host::ObjectId);

// Fits the five-argument route-end handler to the four-argument Handler type by fixing its last
// argument to null, so the table can hold it beside the others.
int FromRouteEnd(dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line* line,
                 host::ObjectId start)
{
    return DuctCore_DragFromRouteEnd(drag, palette, line, start, nullptr);
}

// Each handler with the start object it is dispatched for and the preview situation it moves.
struct HandlerRun {
    // Becomes part of the benchmark's registered name and of the name its time bound is looked up
    // by, so it has to be unique in the table.
    const char* name;
    Handler handler;
    Start start;
    // Handed to DuctCore_DrawRoutePreview before the samples start. It has to be the preview the
    // handler moves: the plain tee on a piece takes 1, its reducer variants take 7.
    int situation;
};

// Lives at namespace scope because each registered benchmark keeps a pointer to its row until it
// runs. A table local to RegisterRuns would leave those pointers dangling.
const HandlerRun kRuns[] = {
    {"TeeOnPiece", DuctCore_DragTeeOnPiece, Start::Piece, 1},
    {"TeeKind3ReducerOnPiece", DuctCore_DragTeeKind3ReducerOnPiece, Start::Piece, 7},
    {"TeeReducerOnPiece", DuctCore_DragTeeReducerOnPiece, Start::Piece, 7},
    {"TeeTransition", DuctCore_DragTeeTransition, Start::Piece, 10},
    {"TeeAtTee", DuctCore_DragTeeAtTee, Start::Tee, 1},
    {"CrossAtTee", DuctCore_DragCrossAtTee, Start::Tee, 3},
    {"CrossKind3ReducerAtTee", DuctCore_DragCrossKind3ReducerAtTee, Start::Tee, 8},
    {"CrossReducerAtTee", DuctCore_DragCrossReducerAtTee, Start::Tee, 8},
    {"TeeAtElbow", DuctCore_DragTeeAtElbow, Start::Elbow, 1},
    {"ElbowAtElbow", DuctCore_DragElbowAtElbow, Start::Elbow, 0},
    {"TeeKind3ReducerAtElbow", DuctCore_DragTeeKind3ReducerAtElbow, Start::Elbow, 7},
    {"TeeReducerAtElbow", DuctCore_DragTeeReducerAtElbow, Start::Elbow, 7},
    {"TeeAtHopper", DuctCore_DragTeeAtHopper, Start::Reducer, 7},
    {"ElbowFromPieceEnd", DuctCore_DragElbowFromPieceEnd, Start::PieceEnd, 0},
    {"ElbowKind3ReducerFromPieceEnd", DuctCore_DragElbowKind3ReducerFromPieceEnd,
     Start::PieceEnd, 19},
    {"ElbowReducerFromPieceEnd", DuctCore_DragElbowReducerFromPieceEnd, Start::PieceEnd, 19},
    {"ElbowOffsetFromPieceEnd", DuctCore_DragElbowOffsetFromPieceEnd, Start::PieceEnd, 20},
    {"ElbowTransition", DuctCore_DragElbowTransition, Start::PieceEnd, 9},
    {"FromRouteEnd", FromRouteEnd, Start::PieceEnd, 12},
    {"TeeInclineOnPiece", DuctCore_DragTeeInclineOnPiece, Start::Piece, 5},
    {"BranchFromPiece", DuctCore_DragBranchFromPiece, Start::PieceEnd, 16},
    {"RiserTeeOnPiece", DuctCore_DragRiserTeeOnPiece, Start::Piece, 23},
    {"RiseDropFromPieceEnd", DuctCore_DragRiseDropFromPieceEnd, Start::PieceEnd, 14},
    {"AtRiserSymbol", DuctCore_DragAtRiserSymbol, Start::Riser, 14},
    {"AtInclineSymbol", DuctCore_DragAtInclineSymbol, Start::Riser, 16},
    {"EquipmentRiserElbow", DuctCore_DragEquipmentRiserElbow, Start::Equipment, 14},
    {"EquipmentRiserIncline", DuctCore_DragEquipmentRiserIncline, Start::Equipment, 16},
};

// The sample duct run with a reducer and a riser symbol beside it, the palette and the settings
// every run shares.
struct DragUpdateBench : kx_bench::SampleRunBench {
    // This and the riser are assigned only when the base set-up succeeded, so callers check
    // failure before asking for a start object.
    host::ObjectId reducer;
    host::ObjectId riser;

    // The base class reports trouble through the failure text instead of throwing it here. The
    // early return keeps the symbols from being built on a sample run that does not exist.
    DragUpdateBench() : SampleRunBench("bench_drag_update")
    {
        if (!failure.empty())
            return;
        const tarvo_test::SampleDuctSymbols symbols = tarvo_test::BuildSampleDuctSymbols(*builder);
        reducer = symbols.reducer;
        riser = symbols.riser;
    }

    // Piece and PieceEnd deliberately use different pieces: piece2 is taken part-way along, piece1
    // at its end. Equipment maps to the fan of the run.
    host::ObjectId StartObject(Start start) const
    {
        switch (start) {
        case Start::Piece: return run.piece2;
        case Start::PieceEnd: return run.piece1;
        case Start::Tee: return run.tee;
        case Start::Elbow: return run.elbow;
        case Start::Reducer: return reducer;
        case Start::Riser: return riser;
        case Start::Equipment: return run.fan;
        }
        // Reached only for a value outside the enumeration; the result is then a default object
        // id.
        return {};
    }
    // World coordinates matching the layout of the sample run and the symbols beside it. If that
    // layout moves, these literals have to move with it, since nothing here derives them from the
    // objects.
    static Point3d StartPoint(Start start)
    {
        switch (start) {
        case Start::Piece: return {2200, 1000, 0};
        case Start::PieceEnd: return {2000, 0, 0};
        case Start::Tee: return {2200, 2200, 0};
        case Start::Elbow: return {2200, 0, 0};
        case Start::Reducer: return {4000, 0, 0};
        case Start::Riser: return {4000, 2000, 0};
        case Start::Equipment: return {500, 0, 0};
        }
        return {};
    }
};

DragUpdateBench& Bench()
{
    // Built on the first call, which comes from a running benchmark and not from registration at
    // start-up. Every handler run then shares this one instance, so a failed set-up makes them all
    // skip, and RunSamples has to put back the engine state it compares.
    static DragUpdateBench bench;
    return bench;
}

bool SameSizes(const tarvo::duct::FittingSizeSet& a, const tarvo::duct::FittingSizeSet& b)
{
    // Compares exactly, without a tolerance: a handler that works with temporary sizes has to
    // restore the very same values, and a rounding difference counts as a change.
    return a.widthA == b.widthA && a.heightA == b.heightA && a.diameterA == b.diameterA &&
           a.widthB == b.widthB && a.heightB == b.heightB && a.diameterB == b.diameterB &&
           a.rise == b.rise;
}

// kSamples samples of one handler; the mean time per sample in ms, or an empty failure text.
double RunSamples(DragUpdateBench& bench, const HandlerRun& entry, std::string& failure)
{
    CDrag drag;
    const Point3d start = DragUpdateBench::StartPoint(entry.start);
    // The preview starts out as a straight 3,000-unit stretch centred on the start point. For the
    // tee at (2200, 2200) it runs from (700, 2200) to (3700, 2200).
    const Point3d back(start.x - 1500, start.y, 0);
    (void)DuctCore_DrawRoutePreview(entry.situation, &drag, start, back, {start.x + 1500, start.y, 0},
                                    {}, {}, bench.palette);
    host::Line* line = DuctCore_MakeDragLine(start, {start.x + 1500, start.y, 0}, &drag.Data(),
                                             bench.palette);
    // The returned 0.0 is no measurement; the caller has to look at the failure text before it
    // uses the time.
    if (line == nullptr) {
        failure = "no drag line";
        return 0.0;
    }
    // Remembers which entities the drag holds and in what order, not just how many. A handler that
    // erased one and appended a different one is therefore still caught, although the two counts
    // in the message would be equal.
    std::vector<const host::Entity*> before;
    for (int i = 0; i < drag.Length(); ++i)
        before.push_back(drag.At(i));
    // A copy, not a reference, because the handlers work on the same shared engine state and would
    // otherwise change the value being compared against.
    const tarvo::duct::FittingSizeSet sizes = tarvo::duct::DuctEngine().fittingSizeSet;
    const host::ObjectId startObject = bench.StartObject(entry.start);
    double totalMs = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        // Jumps 7 degrees per sample instead of sweeping by single degrees; sample 100 lies at 700
        // % 360 = 340 degrees.
        const double angle = (i * 7 % 360) * std::numbers::pi / 180.0;
        const Point3d cursor(start.x + 1500 * std::cos(angle), start.y + 1500 * std::sin(angle), 0);
        (void)line->SetEnd(cursor);
        // The cursor goes into both the line's end and the drag data, so the handler sees one
        // consistent position. Both are set before the clock starts and stay out of the measured
        // time.
        drag.Data().point = cursor;
        const auto begin = std::chrono::steady_clock::now();
        (void)entry.handler(&drag.Data(), bench.palette, line, startObject);
        const auto end = std::chrono::steady_clock::now();
        totalMs += std::chrono::duration<double, std::milli>(end - begin).count();
    }
    std::vector<const host::Entity*> after;
    for (int i = 0; i < drag.Length(); ++i)
        after.push_back(drag.At(i));
    if (after != before)
        failure = std::string(entry.name) + " appended or erased a preview entity (" +
                  std::to_string(before.size()) + " before, " + std::to_string(after.size()) +
                  " after)";
    else if (!SameSizes(sizes, tarvo::duct::DuctEngine().fittingSizeSet))
        failure = std::string(entry.name) + " left the fitting size set changed";
    // Put back even after a failure, so that a handler which changed the sizes cannot influence
    // the next run.
    tarvo::duct::DuctEngine().fittingSizeSet = sizes;
    drag.RemoveAll(1);
    return totalMs / kSamples;
}

void BM_DragUpdate(benchmark::State& state, const HandlerRun* entry)
{
    DragUpdateBench& bench = Bench();
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    for (auto _ : state) {
        // Fresh for each iteration, since an empty text is what marks success.
        std::string failure;
        const double ms = RunSamples(bench, *entry, failure);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        // The library expects seconds, while RunSamples gives the mean milliseconds of one sample.
        // A mean of 0.12 ms is passed on as 0.00012 s and reported as 0.12 ms, directly comparable
        // with the 0.3 ms bound.
        state.SetIterationTime(ms / 1000.0);
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}

std::vector<kx_bench::Target> RegisterRuns()
{
    std::vector<kx_bench::Target> targets;
    for (const HandlerRun& entry : kRuns) {
        const std::string name = std::string("BM_DragUpdate/") + entry.name;
        // Three iterations are fixed because the manual time is tiny compared with the real work;
        // left to itself, the library would keep adding iterations to fill its minimum time.
        benchmark::RegisterBenchmark(name.c_str(), BM_DragUpdate, &entry)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        // The suffix repeats what the library appends to the name for a fixed iteration count and
        // manual time, as in BM_DragUpdate/TeeOnPiece/iterations:3/manual_time. Changing
        // Iterations above means changing it here too.
        targets.push_back(kx_bench::AtMostMs(name + "/iterations:3/manual_time", 0.3,
                                             kx_bench::kSharedBound));
    }
    return targets;
}

// Initialising this constant is what registers the benchmarks, so it happens before main runs
// them.
const kx_bench::Targets kTargets(RegisterRuns());

}  // namespace
