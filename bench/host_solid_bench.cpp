// The host's solid modeller: 2,000 cylinders built, written to DXF and read back, and the common
// volume of two overlapping cylinders, which must take at most 1.5 times the kernel's own Boolean
// step on the same two cylinders.
#include <benchmark/benchmark.h>

#include <memory>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include "bench_targets.h"

namespace {

void BM_CylindersToDxfAndBack(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        host::Database db = host::Database::CreateDefault();
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            for (int i = 0; i < count; ++i) {
                auto cylinder = host::SolidModel::Frustum(1000, 50 + i % 7, 50 + i % 7);
                auto placed = cylinder->Transformed(host::Matrix3d::Translation(
                    host::Vector3d(200.0 * (i % 50), 200.0 * (i / 50), 0)));
                (void)space->AppendEntity(std::make_unique<host::Solid3d>(std::move(*placed)));
            }
        }
        auto text = host::dxf::WriteText(db);
        auto read = host::dxf::ReadText(*text, L"cylinders.dxf");
        benchmark::DoNotOptimize(read.HasValue());
        state.counters["bytes"] = static_cast<double>(text->size());
    }
}
BENCHMARK(BM_CylindersToDxfAndBack)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CommonVolumeOfTwoCylinders(benchmark::State& state)
{
    const auto first = *host::SolidModel::Frustum(1000, 100, 100);
    const auto second = *first.Transformed(host::Matrix3d::Rotation(
        1.5707963267948966, host::Vector3d(1, 0, 0), host::Point3d(0, 0, 500)));
    for (auto _ : state) {
        auto common = host::SolidModel::CommonVolume(first, second);
        benchmark::DoNotOptimize(common.HasValue());
    }
}
BENCHMARK(BM_CommonVolumeOfTwoCylinders)->Unit(benchmark::kMillisecond);

// The kernel's own step on the same two cylinders is timed beside it, in
// solid_kernel_common_run.cpp (the kernel's headers cannot share a file with the database's).


const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_CylindersToDxfAndBack/2000", 1200.0),
    kx_bench::AtMostTimesOf("BM_CommonVolumeOfTwoCylinders", "BM_KernelCommonOfTwoCylinders", 1.5)};

}  // namespace
