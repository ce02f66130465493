// The solid modeller's rates: many cylinders built, written to a drawing file and read back (goal:
// 2,000 in under 3 s), and one common volume of two crossing cylinders (goal: under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

namespace {

void BM_CylindersToDxfAndBack(benchmark::State& state)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-10000.0, 10000.0);
    std::uniform_real_distribution<double> size(20.0, 200.0);
    for (auto _ : state) {
        host::Database db = host::Database::CreateDefault();
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            for (std::int64_t i = 0; i < state.range(0); ++i) {
                auto cylinder = host::SolidModel::Frustum(size(random) * 5, size(random), 0)
                                    ->Transformed(host::Matrix3d::Translation(
                                        {place(random), place(random), 0}));
                (void)space->AppendEntity(std::make_unique<host::Solid3d>(std::move(*cylinder)));
            }
        }
        auto text = host::dxf::WriteText(db);
        auto back = host::dxf::ReadText(*text, L"bench.dxf");
        benchmark::DoNotOptimize(back);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CylindersToDxfAndBack)->Arg(200)->Arg(2'000)->Unit(benchmark::kMillisecond);

void BM_CommonVolumeOfTwoCylinders(benchmark::State& state)
{
    const auto along = *host::SolidModel::Frustum(1000, 100, 100);
    const auto across = *along.Transformed(host::Matrix3d::Rotation(1.5707963267948966, {1, 0, 0}));
    for (auto _ : state)
        benchmark::DoNotOptimize(host::SolidModel::CommonVolume(along, across));
}
BENCHMARK(BM_CommonVolumeOfTwoCylinders)->Unit(benchmark::kMillisecond);

}  // namespace
