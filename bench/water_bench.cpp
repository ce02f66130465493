// Kx_Water_Setting over a large background: 100,000 lines and circles moved to the origin, turned
// by two picked points and scaled by 200, with the frame record written. The run must stay under
// 50 ms.
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/sheet/model_alignment.h"
#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "host/db/entities/block_reference.h"

#include <benchmark/benchmark.h>

namespace {

// Times one Water_AlignModelSpace call, which takes no arguments and so depends on two things
// prepared beforehand. MakePlan supplies the current drawing, with its background and a reference
// to the KX_WAKU block, and the benchmark fills the shared WaterState. Both steps run with the
// timer paused, so the measured time covers the alignment alone.
constexpr int kBackground = 100'000;

// The "/iterations:1" part is the suffix the library adds to the reported name for Iterations(1);
// changing that count changes the name.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_AlignHundredThousandBackgroundEntities/iterations:1", 50.0),
};

bool MakePlan()
{
    host::Document* doc = host_bench::AdoptCurrentDrawing();
    host::Database& db = doc->GetDatabase();
    if (!host_bench::AddScatteredLinesAndCircles(db, kBackground))
        return false;
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    auto frameBlock = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
    table.Close();
    if (!frameBlock)
        return false;
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return static_cast<bool>(
        space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), *frameBlock)));
}

void BM_AlignHundredThousandBackgroundEntities(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!MakePlan()) {
            state.SkipWithError("the plan was not built");
            return;
        }
        // The reset comes before the assignments, which would otherwise be lost; points[0] is not
        // assigned and keeps its reset value.
        kxwater::ResetState();
        kxwater::WaterState& water = kxwater::State();
        water.originAlignment = 1;
        water.alignmentPoint = {1000, 1000, 0};
        water.twoPointAngle = 1;
        water.points[1] = {1, 1, 0};
        water.applyScale = 1;
        state.ResumeTiming();
        kxwater::Water_AlignModelSpace();
    }
}
BENCHMARK(BM_AlignHundredThousandBackgroundEntities)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
