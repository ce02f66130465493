// The flexible-duct plan symbol builders: each builder 10,000 times per iteration, hand-drawn and
// from the shape program (the engine's calculators and shape programs), every reference dropped
// and its definition erased after each build, as a preview that is thrown away does. Targets:
// 20 µs a hand-drawn build, 40 µs one from the shape program (one bound for every builder,
// three times the slowest). The naming runs build the same
// elbow in a drawing that already holds 100 or 10,000 of its blocks: naming stays O(1) when
// their times agree. A run stops with an error when the block table is not back to its size.
#include "bench_targets.h"
#include "flex_bench_drawing.h"
#include "hostutil/blocks_core.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using host::Point3d;
using Reference = std::unique_ptr<host::BlockReference>;

constexpr int kBuilds = 10'000;
constexpr double kHandTargetMs = kBuilds * 0.020;
constexpr double kGroupTargetMs = kBuilds * 0.040;

struct Builder {
    const char* name;
    std::function<int(Reference&, int useShapeProgram)> build;
};

const std::vector<Builder>& Builders()
{
    static Point3d c1, c2;
    static const std::vector<Builder> builders = {
        {"Elbow",
         [](Reference& out, int shape) {
             return KDuctCore_MakeElbowSymbol(out, 1, 0, 1, {}, 0, 90, c1, c2, shape, 0);
         }},
        {"Hopper",
         [](Reference& out, int shape) {
             return KDuctCore_MakeHopperSymbol(out, 1, 0, 0, 1, {}, 30, c1, c2, shape, 0, 0, 1);
         }},
        {"VerticalElbow",
         [](Reference& out, int shape) {
             return KDuctCore_MakeVerticalElbowSymbol(out, 1, 0, 1, 1, 30, {}, c1, c2, shape, 0);
         }},
        {"Offset",
         [](Reference& out, int shape) {
             return KDuctCore_MakeOffsetSymbol(out, 1, 0, 0, 1, {}, 30, c1, c2, shape, 0, 0);
         }},
        {"Transition",
         [](Reference& out, int shape) {
             return KDuctCore_MakeTransitionSymbol(out, 1, 0, 0, 1, {}, 30, c1, c2, shape, 0, 0, 0);
         }},
        {"RouteJoint",
         [](Reference& out, int shape) {
             return KDuctCore_MakeRouteJointSymbol(out, 0, 0, 0, {}, 30, c1, c2, shape, 0);
         }},
    };
    return builders;
}

host::Database& BenchDrawing()
{
    return kx_bench::FlexBenchDrawing("bench_flex_symbol_blocks");
}

std::size_t TableSize(host::Database& db)
{
    return kx_bench::BlockTableSize(db);
}

// One build and the erase of what it made; false when the build failed.
bool BuildAndErase(const Builder& builder, int useShapeProgram)
{
    Reference reference;
    if (builder.build(reference, useShapeProgram) != 0 || !reference)
        return false;
    const host::ObjectId definition = reference->BlockRecordId();
    reference.reset();
    hostutil::EraseBlockIfUnreferenced(definition);
    return true;
}

void RunBuilder(benchmark::State& state, const Builder& builder, int useShapeProgram)
{
    host::Database& db = BenchDrawing();
    const std::size_t before = TableSize(db);
    for (auto _ : state) {
        for (int i = 0; i < kBuilds; ++i) {
            if (!BuildAndErase(builder, useShapeProgram)) {
                state.SkipWithError("the builder failed");
                return;
            }
        }
    }
    if (TableSize(db) != before)
        state.SkipWithError("the block table is not back to its size");
    state.SetItemsProcessed(state.iterations() * kBuilds);
}

// The elbow built beside existing blocks of its prefix, which stay referenced by nothing but
// kept: the name search must not walk them.
void RunNaming(benchmark::State& state)
{
    host::Database& db = BenchDrawing();
    std::vector<host::ObjectId> kept;
    Reference reference;
    for (int64_t i = 0; i < state.range(0); ++i) {
        Point3d c1, c2;
        if (KDuctCore_MakeElbowSymbol(reference, 0, 0, 0, {}, 0, 90, c1, c2, 0, 0) != 0) {
            state.SkipWithError("the builder failed");
            return;
        }
        kept.push_back(reference->BlockRecordId());
    }
    const std::size_t before = TableSize(db);
    const Builder& elbow = Builders().front();
    for (auto _ : state)
        for (int i = 0; i < kBuilds; ++i)
            if (!BuildAndErase(elbow, 0)) {
                state.SkipWithError("the builder failed");
                return;
            }
    const bool back = TableSize(db) == before;
    for (const host::ObjectId id : kept)
        hostutil::EraseBlockIfUnreferenced(id);
    if (!back)
        state.SkipWithError("the block table is not back to its size");
}

std::vector<kx_bench::Target> RegisterBuilders()
{
    std::vector<kx_bench::Target> targets;
    for (const Builder& builder : Builders()) {
        for (const int useShapeProgram : {0, 1}) {
            const std::string name = std::string("BM_FlexSymbol") + builder.name +
                                     (useShapeProgram != 0 ? "Groups10k" : "Hand10k");
            benchmark::RegisterBenchmark(name.c_str(), [&builder,
                                                        useShapeProgram](benchmark::State& s) {
                RunBuilder(s, builder, useShapeProgram);
            })->Unit(benchmark::kMillisecond);
            targets.push_back(
                kx_bench::AtMostMs(name, useShapeProgram != 0 ? kGroupTargetMs : kHandTargetMs,
                                   kx_bench::kSharedBound));
        }
    }
    benchmark::RegisterBenchmark("BM_FlexSymbolNaming10k", RunNaming)
        ->Arg(100)
        ->Arg(10'000)
        ->Unit(benchmark::kMillisecond);
    targets.push_back(
        kx_bench::Against("BM_FlexSymbolNaming10k/10000", "BM_FlexSymbolNaming10k/100"));
    return targets;
}

const kx_bench::Targets kTargets{RegisterBuilders()};

}  // namespace
