// One CScan over a model space of 100,000 lines and circles on a few layers, with a range
// condition: the scan the suite runs to gather the parts inside a drawn window.
#include "bench_targets.h"
#include "hostutil/selection_scanner.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kEntityCount = 100'000;
const wchar_t* const kLayers[] = {L"PIPE", L"DUCT", L"EQUIP", L"0"};

// Lines and circles scattered over 1000 x 1000; the count of those wholly inside the lower-left
// quarter, which a range scan must find.
int FillModelSpace(host::Database& db)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(0.0, 1000.0);
    std::uniform_real_distribution<double> size(0.5, 20.0);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    int inside = 0;
    for (int i = 0; i < kEntityCount; ++i) {
        const host::Point3d a{place(random), place(random), 0.0};
        const double d = size(random);
        std::unique_ptr<host::Entity> entity;
        double minX = a.x, minY = a.y, maxX = a.x + d, maxY = a.y + d;
        if (i % 2 == 0) {
            entity = std::make_unique<host::Line>(a, host::Point3d{a.x + d, a.y + d, 0.0});
        } else {
            entity = std::make_unique<host::Circle>(a, host::Vector3d{0, 0, 1}, d);
            minX = a.x - d, minY = a.y - d;
        }
        (void)entity->SetLayer(kLayers[i % 4]);
        if (!space->AppendEntity(std::move(entity)))
            return -1;
        if (minX >= 0 && minY >= 0 && maxX <= 500 && maxY <= 500)
            ++inside;
    }
    return inside;
}

void BM_ScanModelSpaceWithRange(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    const int inside = FillModelSpace(db);
    if (inside <= 0) {
        state.SkipWithError("the drawing was not built");
        host::SetWorkingDatabase(nullptr);
        return;
    }
    const host::Point3d range[2] = {{0, 0, 0}, {500, 500, 0}};
    int found = 0;
    for (auto _ : state) {
        CScan scan;
        scan.SetRangeData(range);
        if (scan.Ssget() != 0) {
            state.SkipWithError("the scan failed");
            break;
        }
        found = scan.GetLength();
        benchmark::DoNotOptimize(found);
    }
    if (found != inside)
        state.SkipWithError("the scan found another number of entities than lie in the range");
    state.counters["found"] = found;
    state.SetItemsProcessed(state.iterations() * kEntityCount);
    host::SetWorkingDatabase(nullptr);
}
BENCHMARK(BM_ScanModelSpaceWithRange)->Unit(benchmark::kMillisecond);

// Gathering the parts inside a drawn window answers at once.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ScanModelSpaceWithRange", 10.0)};

}  // namespace
