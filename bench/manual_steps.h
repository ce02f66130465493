// The timing loop of the benchmarks that time one step of a prepared bench themselves: each
// iteration runs bench.Step(), which returns its own milliseconds and leaves bench.failure
// non-empty when the step did not do what it measures; the run then stops with that error.
#pragma once

#include <benchmark/benchmark.h>

namespace kx_bench {

template <class Bench>
void RunManualSteps(benchmark::State& state, Bench& bench)
{
    for (auto _ : state) {
        const double ms = bench.Step();
        if (!bench.failure.empty()) {
            state.SkipWithError(bench.failure.c_str());
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

}  // namespace kx_bench
