// The AEC adapter over a drawing of 2,000 structural members and 500 routes: each member
// classified, its girder measured and every route crossed with it, as the interference and
// sleeve add-in asks for a floor of beams. Target: the whole pass under 90 ms.
#include "bench_targets.h"

#include "aecutil/aec_objects_core.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ClassifyAndMeasureMembers", 90.0)};

struct MemberFloor {
    host::Database db = host::Database::CreateDefault();
    std::vector<host::ObjectId> members;
    std::vector<std::pair<double, double>> spans;  // each member's x range in plan
    std::vector<std::pair<host::Point3d, host::Point3d>> routes;
};

// A grid of beams 6 m long, every fifth a column, and routes crossing the grid at right angles.
MemberFloor& Floor()
{
    static MemberFloor floor = [] {
        MemberFloor f;
        auto space = f.db.OpenForWrite<host::BlockRecord>(f.db.ModelSpaceId());
        for (int i = 0; i < 2000; ++i) {
            auto member = std::make_unique<host::AecStructuralMember>();
            const double x = 7000.0 * (i % 50);
            const double y = 5000.0 * (i / 50);
            if (i % 5 == 4)
                (void)member->SetAxis({x, y, 0}, {x, y, 3000});
            else
                (void)member->SetAxis({x, y, 2700}, {x + 6000, y, 2700});
            (void)member->SetJustification(1 + i % 9);
            (void)member->SetSection(150 + 50 * (i % 4), 300 + 100 * (i % 3));
            (void)member->SetTypeCode(i % 3);
            f.spans.push_back({x, i % 5 == 4 ? x : x + 6000});
            f.members.push_back(*space->AppendEntity(std::move(member)));
        }
        for (int r = 0; r < 500; ++r) {
            const double x = 350.0 + 700.0 * r;
            f.routes.push_back({{x, -1000, 2400}, {x, 200000, 2400}});
        }
        return f;
    }();
    return floor;
}

void BM_ClassifyAndMeasureMembers(benchmark::State& state)
{
    MemberFloor& floor = Floor();
    for (auto _ : state) {
        int crossed = 0;
        for (std::size_t m = 0; m < floor.members.size(); ++m) {
            const host::ObjectId id = floor.members[m];
            int kind = 0;
            if (aecutil::CheckObject(id, kind) != 0)
                continue;
            aecutil::GirderInfo info;
            (void)aecutil::MeasureGirder(id, info);
            if (kind != aecutil::kMemberType0)
                continue;
            // The routes over the member's stretch of the grid, as a caller picks them by extents.
            for (auto route : floor.routes) {
                if (route.first.x < floor.spans[m].first || route.first.x > floor.spans[m].second)
                    continue;
                std::vector<host::Point3d> crossings, firstSide, secondSide;
                (void)aecutil::RouteCrossings(id, route.first, route.second, crossings, firstSide,
                                              secondSide);
                crossed += static_cast<int>(crossings.size());
            }
        }
        benchmark::DoNotOptimize(crossed);
    }
}
BENCHMARK(BM_ClassifyAndMeasureMembers)->Unit(benchmark::kMillisecond);

}  // namespace
