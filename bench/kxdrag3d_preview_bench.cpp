// The 3D editing companion's handling of one drag preparation (0x1406, wParam 1) of a followed
// duct drag on a drawing of 50,000 lines: it looks the running command up in its command-mode
// table and runs its preparation steps without touching the drawing's entities, so the time per
// notification stays under 0.2 ms whatever the drawing holds. Each run checks that the row was
// found.
#include "bench_targets.h"

#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/drag/drag.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEntities = 50'000;

bool FillDrawing()
{
    auto doc = host::DocumentManager::Get().New();
    if (!doc)
        return false;
    auto space = host::OpenForWrite<host::BlockRecord>((*doc)->GetDatabase().ModelSpaceId());
    if (!space)
        return false;
    for (int i = 0; i < kEntities; ++i)
        if (!space->AppendEntity(std::make_unique<host::Line>(host::Point3d(i, 0, 0),
                                                              host::Point3d(i, 10, 0))))
            return false;
    return true;
}

void BM_CompanionPreparation50000Entities(benchmark::State& state)
{
    if (!FillDrawing()) {
        state.SkipWithError("the drawing could not be filled");
        return;
    }
    kxdrag3d::CompanionSources sources;
    sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
    kxdrag3d::CKxDrag3D companion(sources, kxdrag3d::ParseRoute3dOption(L"ON,UCS"));
    if (!companion.CreateHidden({})) {
        state.SkipWithError("no companion window");
        return;
    }
    CDrag drag;
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    dragdata& data = drag.Data();
    data.drag = &drag;
    const auto address = reinterpret_cast<host::LParam>(&data);
    for (auto _ : state) {
        const host::LResult result = host::Send(companion.Handle(), DRAGMSG_START, 1, address);
        if (result != 1 || companion.Row() != 2)
            state.SkipWithError("the duct row was not followed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CompanionPreparation50000Entities)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_CompanionPreparation50000Entities", 0.2)};

}  // namespace
