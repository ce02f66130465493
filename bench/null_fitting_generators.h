// Fitting generators for the duct benchmarks that time what surrounds the shape library: every
// generator is built, reads a whole record and draws nothing. And the engine set up once in a
// settings root of the benchmark's own.
#pragma once

#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo_bench_root.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace kx_bench {

class NullFittingGenerators final : public tarvo::duct::FittingGenerators {
public:
    int RecordLength(std::string_view) const override { return tarvo::duct::kFittingSizeSlots; }
    int Run(std::string_view, int, double* record, KXGroup**) override
    {
        benchmark::DoNotOptimize(record[0]);
        return 0;
    }
    void SetVariantFlag(int) override {}
};

// The plug-in's state reset once, in a settings root named root; later calls do nothing.
inline void SetUpDuctEngine(const char* root)
{
    static const bool ready = [root] {
        (void)MakeSettingsRoot(root);
        tarvo::ResetProcessState();
        return true;
    }();
    (void)ready;
}

}  // namespace kx_bench
