// The duct route preview while a route is dragged: 1,000 cursor samples cycling the corner, the
// tee, the tee with hopper and the elbow with transition (situations 0, 1, 7, 9) in a drawing of
// 20,000 entities that holds 5,000 "RB"/"RT" block definitions (fixed seed), in single-line and
// double-line drawing. Reported per sample: the mean and, as a second run, the 99th percentile.
// A run fails when the drag leaves a block definition behind or the settings file is read again.
#include "bench_targets.h"
#include "duct_bench_setup.h"
#include "tarvo_bench_root.h"

#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/drag/drag.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"
#include "host/ui/button.h"
#include "host/ui/windows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RoutePreviewMean/0/iterations:3/manual_time", 0.07),
    kx_bench::AtMostMs("BM_RoutePreviewMean/1/iterations:3/manual_time", 0.1),
    kx_bench::AtMostMs("BM_RoutePreviewP99/0/iterations:3/manual_time", 0.15),
    kx_bench::AtMostMs("BM_RoutePreviewP99/1/iterations:3/manual_time", 0.24),
};

constexpr int kSamples = 1000;
constexpr int kEntities = 20000;
constexpr int kBlocks = 5000;
constexpr int kSituations[] = {0, 1, 7, 9};

// The drawing, the palette and the settings every run shares.
struct PreviewBench {
    fs::path root;
    host::Document* document = nullptr;
    host::Window frame;
    CDuctView* palette = nullptr;

    PreviewBench()
    {
        document = kx_bench::OpenDuctBenchDrawing("bench_route_preview", root);
        if (document == nullptr)
            return;
        FillDrawing(document->GetDatabase());
        palette = kx_bench::OpenBenchDuctPalette(frame);
    }
    ~PreviewBench() { fs::remove_all(root); }

    // 5,000 definitions named as the route's pieces and symbols are, each holding a line and
    // referenced once, and 15,000 lines beside them.
    static void FillDrawing(host::Database& db)
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> coordinate(-50000.0, 50000.0);
        std::vector<host::ObjectId> blocks;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            for (int i = 0; i < kBlocks; ++i) {
                auto record = std::make_unique<host::BlockRecord>(
                    (i % 2 == 0 ? L"RBL" : L"RT") + std::to_wstring(100000 + i));
                (void)record->AppendEntity(
                    std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(200, 0, 0)));
                if (auto added = table->Add(std::move(record)))
                    blocks.push_back(*added);
            }
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (int i = 0; i < kEntities; ++i) {
            const host::Point3d at(coordinate(random), coordinate(random), 0);
            if (i < static_cast<int>(blocks.size()))
                (void)space->AppendEntity(std::make_unique<host::BlockReference>(at, blocks[i]));
            else
                (void)space->AppendEntity(std::make_unique<host::Line>(
                    at, host::Point3d(at.x + 500, at.y + 250, 0)));
        }
    }

    std::size_t BlockCount() const
    {
        auto table = host::OpenForRead<host::BlockTable>(document->GetDatabase().BlockTableId());
        return table ? table->Records().size() : 0;
    }
};

PreviewBench& Bench()
{
    static PreviewBench bench;
    return bench;
}

// Runs kSamples samples on a drag and gives each one's time in ms; an empty list when the
// drawing lost or gained a block definition or a file was read from disk again.
std::vector<double> RunSamples(PreviewBench& bench, bool doubleLine, std::string& failure)
{
    bench.palette->CheckField(tarvo::duct::DuctPaletteField::DoubleLine, doubleLine);
    const std::size_t blocks = bench.BlockCount();
    CDrag drag;
    const host::Point3d joint(2000, 0, 0);
    const host::Point3d back(500, 0, 0);
    // The first call reads the settings into the cache; the samples must not read them again.
    (void)DuctCore_DrawRoutePreview(0, &drag, joint, back, {3500, 0, 0}, {}, {}, bench.palette);
    const std::size_t reads = host::CachedFileReadCount();
    std::vector<double> times;
    times.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double angle = (i * 7 % 360) * std::numbers::pi / 180.0;
        const host::Point3d cursor(joint.x + 1500 * std::cos(angle), 1500 * std::sin(angle), 0);
        const host::Point3d left(joint.x - cursor.y, cursor.x - joint.x, 0);
        const host::Point3d right(joint.x + cursor.y, joint.x - cursor.x, 0);
        const auto start = std::chrono::steady_clock::now();
        (void)DuctCore_DrawRoutePreview(kSituations[i % 4], &drag, joint, back, cursor, left,
                                        right, bench.palette);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (host::CachedFileReadCount() != reads)
        failure = "a file was read again during the samples";
    drag.RemoveAll(1);
    if (bench.BlockCount() != blocks)
        failure = "the drag left " + std::to_string(bench.BlockCount()) + " block definitions, " +
                  std::to_string(blocks) + " before";
    return times;
}

// One run: manual time per iteration is the mean (percentile 0) or the given percentile of the
// samples' times.
void RunPreview(benchmark::State& state, double percentile)
{
    PreviewBench& bench = Bench();
    if (bench.document == nullptr || bench.palette == nullptr) {
        state.SkipWithError("no drawing or palette");
        return;
    }
    const bool doubleLine = state.range(0) != 0;
    for (auto _ : state) {
        std::string failure;
        std::vector<double> times = RunSamples(bench, doubleLine, failure);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        double ms = 0.0;
        if (percentile == 0.0) {
            for (const double t : times)
                ms += t;
            ms /= static_cast<double>(times.size());
        } else {
            std::sort(times.begin(), times.end());
            ms = times[static_cast<std::size_t>(percentile * (times.size() - 1))];
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}

void BM_RoutePreviewMean(benchmark::State& state)
{
    RunPreview(state, 0.0);
}
void BM_RoutePreviewP99(benchmark::State& state)
{
    RunPreview(state, 0.99);
}
BENCHMARK(BM_RoutePreviewMean)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoutePreviewP99)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
