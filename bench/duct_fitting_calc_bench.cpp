// The fitting calculators behind the engine's calculator seam: 10,000 mixed fittings (elbows,
// tees, crosses, riser and route tees, reducers, offsets, transitions) asked as the writers ask
// them, through the calculator and the dispatch, once over generators that draw nothing (the
// calculators' and the dispatch's own cost) and once over the shape library's generators (a
// plan fitting end to end); and the outline ray test (72 rays) of a point inside a placed
// fitting of 200 entities.
#include "bench_targets.h"
#include "null_fitting_generators.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/duct/fitting/route_joint_checks.h"
#include "tarvo/duct/params/fitting_calculator.h"

#include "ductform/model/entity_model.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace {

using tarvo::duct::FittingCalculator;
using tarvo::duct::FittingGeometry;

constexpr int kMixedFittings = 10'000;

// Per fitting end to end: 0.6 µs over the null generators, 6 µs over the shape library.
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_MixedFittingsOverNullGenerators/10000", kMixedFittings * 0.0006),
    kx_bench::AtMostMs("BM_MixedFittingsOverTheShapeLibrary/10000", kMixedFittings * 0.006),
    kx_bench::AtMostMs("BM_PointOnFittingOutline/200", 0.2),
};

void SetUpEngine()
{
    kx_bench::SetUpDuctEngine("bench_fitting_calc");
}

using Ask = void (*)(FittingCalculator&, FittingGeometry&);

// The fittings asked, one per family and shape.
const Ask kFamilies[] = {
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0, b = 90.0;
        c.CalcElbowGeometry(1, 0, a, b, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0, b = 270.0;
        c.CalcElbowGeometry(0, 1, a, b, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0, b = 180.0, d = 90.0;
        c.CalcTeeGeometry(1, 0, 0, 1, a, b, d, 0, 0, 0, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0, b = 90.0, d = 180.0;
        c.CalcTeeGeometry(1, 1, 0, 1, a, b, d, 0, 2, 0, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0, b = 90.0, d = 180.0;
        c.CalcTeeGeometry(0, 0, 0, 1, a, b, d, 0, 0, 0, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0, b = 90.0, d = 180.0, e = 270.0;
        c.CalcCrossGeometry(0, 0, 0, a, b, d, e, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        c.CalcXTeeGeometry(0, 0, 0, 0, 0, 0.0, 90.0, 180.0, 0, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0;
        int style = 0;
        c.CalcRiserDownTeeGeometry(0, 0, 0, 0, a, 0, 0, 0, style, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        double a = 0.0;
        c.CalcRouteTeeGeometry(1, 0, 0, 1, a, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        int reve = 0;
        c.CalcHopperGeometry(1, reve, 0, 1, 0, 0.0, 0.0, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) {
        int reve = 0;
        c.CalcSModelGeometry(1, reve, 0, 0, g);
    },
    [](FittingCalculator& c, FittingGeometry& g) { c.CalcSquareCircleGeometry(1, 0, 1, 0, 0, g); },
};

// The families in a fixed random order.
std::vector<Ask> MixedFittings()
{
    std::mt19937 random(/*seed=*/5);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kFamilies) - 1);
    std::vector<Ask> mixed(kMixedFittings);
    for (Ask& ask : mixed)
        ask = kFamilies[pick(random)];
    return mixed;
}

void RunMixed(benchmark::State& state)
{
    // 400 x 300 (D 300) before the fitting, 300 x 250 (D 200) after it.
    DuctCore_SetSizeSetA(400.0, 300.0, 300.0);
    DuctCore_SetSizeSetB(300.0, 250.0, 200.0);
    const std::vector<Ask> mixed = MixedFittings();
    FittingCalculator& calculator = tarvo::duct::CurrentFittingCalculator();
    for (auto _ : state) {
        for (const Ask ask : mixed) {
            FittingGeometry geometry;
            tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
            ask(calculator, geometry);
            benchmark::DoNotOptimize(geometry.type);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mixed.size()));
}

void BM_MixedFittingsOverNullGenerators(benchmark::State& state)
{
    SetUpEngine();
    tarvo::duct::SetFittingGenerators(std::make_shared<kx_bench::NullFittingGenerators>());
    RunMixed(state);
    tarvo::duct::SetFittingGenerators(nullptr);
}
BENCHMARK(BM_MixedFittingsOverNullGenerators)->Arg(kMixedFittings)->Unit(benchmark::kMillisecond);

void BM_MixedFittingsOverTheShapeLibrary(benchmark::State& state)
{
    SetUpEngine();
    tarvo::duct::SetFittingGenerators(nullptr);
    RunMixed(state);
}
BENCHMARK(BM_MixedFittingsOverTheShapeLibrary)->Arg(kMixedFittings)->Unit(benchmark::kMillisecond);

// A drawing of its own with a fitting whose outline is a regular polygon of count lines.
host::ObjectId PlacePolygonFitting(int count)
{
    SetUpEngine();
    host::Document* document =
        host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = document->GetDatabase();
    host::SetWorkingDatabase(&db);
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"RBT-OUTLINE"));
        if (!added)
            return {};
        block = *added;
    }
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        const double radius = 500.0;
        for (int i = 0; i < count; ++i) {
            const double a = 2.0 * std::numbers::pi * i / count;
            const double b = 2.0 * std::numbers::pi * (i + 1) / count;
            (void)record->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(radius * std::cos(a), radius * std::sin(a), 0.0),
                host::Point3d(radius * std::cos(b), radius * std::sin(b), 0.0)));
        }
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block));
    return id ? *id : host::ObjectId();
}

// A point inside: every ray meets the outline, so all 72 are cast.
void BM_PointOnFittingOutline(benchmark::State& state)
{
    const host::ObjectId fitting = PlacePolygonFitting(static_cast<int>(state.range(0)));
    if (fitting.IsNull()) {
        state.SkipWithError("no fitting placed");
        return;
    }
    const host::Point3d inside(10.0, 20.0, 0.0);
    if (DuctCore_IsPointOnFittingOutline(fitting, inside, 0) != 0) {
        state.SkipWithError("the point is not inside the outline");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DuctCore_IsPointOnFittingOutline(fitting, inside, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointOnFittingOutline)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
