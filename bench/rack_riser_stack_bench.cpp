// The riser stack of a rack route group of 2,000 parts, 50 of them (riser stands and level-change
// symbols) at the start riser's position: gathering, ordering by height, the height notes and the
// 3D queue, as the section-to-plan builder runs it after placing a riser stand.
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/rack_riser_stack.h"
#include "tarvo_bench_root.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackRiserStack", 0.3),
};

constexpr int kGroupSize = 2'000;
constexpr int kStacked = 50;

struct StackDrawing {
    host::ObjectId group;
    host::ObjectId start;
};

// The drawing, current and working: at the start riser's position 30 riser stands (as many as
// the stack's height notes need, so that no run adds copies) and 20 rising, falling and level
// symbols at heights that repeat; the rest of the route elsewhere. Made once.
const StackDrawing& Drawing()
{
    static const StackDrawing drawing = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_riser_stack");
        tarvo::ResetProcessState();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&made->GetDatabase());
        static kxcomn_test::RouteDrawingBuilder builder(made->GetDatabase());
        const wchar_t* const names[] = {L"RBS-", L"RBSLU-", L"RBSLD-", L"RBHP-"};
        host::ObjectIdList members;
        const host::Point3d stack{5000, 5000, 0};
        for (int i = 0; i < kGroupSize; ++i) {
            const bool stacked = i < kStacked;
            const host::Point3d at = stacked ? stack : host::Point3d{i * 100.0, 0, 0};
            const wchar_t* kind =
                stacked ? (i % 5 < 3 ? names[0] : names[1 + i % 3]) : names[i % 4];
            const std::wstring name = std::wstring(kind) + std::to_wstring(i);
            const std::wstring level = std::to_wstring(2000 + (i % 7) * 100);
            members.push_back(
                builder.PartAt(name, at, {at}, 4, {{L"S401", level}, {L"S304", L""}}));
        }
        return StackDrawing{builder.Group(L"*", members), members.front()};
    }();
    return drawing;
}

void BM_RackRiserStack(benchmark::State& state)
{
    const StackDrawing& drawing = Drawing();
    host::ObjectIdList risers;
    host::ObjectIdList symbols;
    for (auto _ : state) {
        host::ObjectIdList start{drawing.start};
        if (tarvo::rack::UpdateRackRiserStack(drawing.group, start, risers, symbols) != 1)
            state.SkipWithError("the start is no riser stand");
        benchmark::DoNotOptimize(risers.data());
    }
    state.counters["risers"] = static_cast<double>(risers.size());
    state.counters["symbols"] = static_cast<double>(symbols.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackRiserStack)->Unit(benchmark::kMillisecond);

}  // namespace
