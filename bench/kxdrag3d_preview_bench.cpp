// The 3D editing companion's handling of one drag preparation (0x1406, wParam 1) of a followed
// duct drag on a drawing of 50,000 lines: it looks the running command up in its command-mode
// table and runs its preparation steps without touching the drawing's entities, so the time per
// notification stays under 0.2 ms whatever the drawing holds. Each run checks that the row was
// found. And the companion's selection function answering a drag's cursor query (":E") from a
// cursor list of five entities, under 20 microseconds, each run checking the set it made.
#include "bench_targets.h"

#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/selection_hook.h"

#include "hostutil/drag/drag.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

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

void BM_CursorQueryFromTheCursorList(benchmark::State& state)
{
    auto doc = host::DocumentManager::Get().New();
    if (!doc) {
        state.SkipWithError("no drawing");
        return;
    }
    host::ObjectIdList under;
    {
        auto space = host::OpenForWrite<host::BlockRecord>((*doc)->GetDatabase().ModelSpaceId());
        for (int i = 0; space && i < 5; ++i)
            if (auto id = space->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d(i, 0, 0), host::Point3d(i, 10, 0))))
                under.push_back(*id);
    }
    kxdrag3d::CompanionSources sources;
    sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
    auto& addIn = kxdrag3d::AddInState();
    addIn.companion =
        std::make_unique<kxdrag3d::CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
    addIn.companion->cursorEntities = under;
    for (auto _ : state) {
        host::SelectionSetName set{};
        const int result =
            kxdrag3d::CompanionSelection(L":E", nullptr, nullptr, nullptr, set, 0);
        std::int32_t length = 0;
        (void)host::SelectionLength(set, length);
        if (result != kxdrag3d::kSelectionNormal || length != 5)
            state.SkipWithError("the cursor list was not answered");
        (void)host::SelectionFree(set);
    }
    kxdrag3d::ResetAddInState();
}
BENCHMARK(BM_CursorQueryFromTheCursorList)->Unit(benchmark::kMicrosecond);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_CompanionPreparation50000Entities", 0.2),
    kx_bench::AtMostMs("BM_CursorQueryFromTheCursorList", 0.02)};

}  // namespace
