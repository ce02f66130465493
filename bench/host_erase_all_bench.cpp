// ERASE ALL on a drawing of 200,000 lines and circles, as a user clears a large template: the
// selection of every entity and the erase, through the command prompt as a script types it.
#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntityCount = 200'000;

// The name has to match the one the library gives the run, the function name and its argument, so
// the limit is on the 200,000 run; the 20,000 run has none here.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_EraseAll/200000", 200.0)};

void BM_EraseAll(benchmark::State& state)
{
    host::RegisterHostCommands();
    (void)host::SetVarInt(L"FILEDIA", 0);
    const int count = static_cast<int>(state.range(0));
    // Each pass erases from a drawing of its own, since the erase before it left nothing to
    // select.
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = host::DocumentManager::Get().New();
        if (!doc) {
            state.SkipWithError("no drawing could be opened");
            return;
        }
        {
            // The lock lasts only while the entities are added; its block ends before the command
            // prompt runs.
            host::DocumentLock lock(**doc);
            if (!host_bench::AddScatteredLinesAndCircles((*doc)->GetDatabase(), count)) {
                state.SkipWithError("the drawing was not built");
                return;
            }
        }
        // Queued while the clock is stopped, so the timed part is the one prompt call that takes
        // all three inputs.
        host::InputQueue::Get().Push(host::TypedText{L"ERASE"});
        host::InputQueue::Get().Push(host::TypedText{L"ALL"});
        host::InputQueue::Get().Push(host::EnterKey{});
        state.ResumeTiming();
        const auto problems = host::RunCommandPromptUntilIdle();
        state.PauseTiming();
        if (!problems.empty() || !host::InputQueue::Get().IsEmpty())
            state.SkipWithError("the command did not take its input");
        host::DocumentManager::Get().CloseAll();
        state.ResumeTiming();
    }
    // Items are entities: three passes over 200,000 count as 600,000.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EraseAll)->Arg(20'000)->Arg(kEntityCount)->Unit(benchmark::kMillisecond);

}  // namespace
