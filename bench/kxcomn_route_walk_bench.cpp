// A walk over a large model space reading the link record of every entity.
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn_route_bench_support.h"

#include "host/db/entities/line.h"

#include <benchmark/benchmark.h>

namespace {

// Times KxComn_GetRootEntity collecting the kind-1 entities of a model space filled with plain
// lines. The lines and their link records are written once, before the loop, and the expected
// number of matches is counted along the way to check the result.
void BM_ModelSpaceLinkWalk(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    const int entities = static_cast<int>(state.range(0));
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (int i = 0; i < entities; ++i)
            (void)space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(i, 0, 0), host::Point3d(i, 1, 0)));
    }
    // Every fourth entity carries a link record, kinds 0 to 3 in turn.
    const host::ObjectIdList ids =
        db.OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds();
    int expected = 0;
    for (std::size_t i = 0; i < ids.size(); i += 4) {
        // Entities 0, 4, 8 and 12 get kinds 0, 1, 2 and 3, and entity 16 starts again at 0. Of
        // 100000 entities, 25000 carry a record and 6250 are of kind 1.
        const int kind = static_cast<int>(i / 4 % 4);
        const host::StringList link{std::to_wstring(kind) + L"|P|0|"};
        ApiComn_appendAttributesArray(ids[i], L"KX_LINK", &link, false);
        expected += kind == 1 ? 1 : 0;
    }
    host::ObjectIdList found;
    for (auto _ : state) {
        // Keeps the matches of one walk only, so the final size can be compared with expected.
        found.clear();
        benchmark::DoNotOptimize(KxComn_GetRootEntity(found, 1));
    }
    if (static_cast<int>(found.size()) != expected)
        state.SkipWithError("wrong number of kind-1 entities");
    // Done before db is destroyed at the end of the function, so the working database never points
    // to a dead object.
    host::SetWorkingDatabase(nullptr);
}
BENCHMARK(BM_ModelSpaceLinkWalk)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
