// The flexible-duct parameter writers: 10,000 calls of each writer per iteration into the
// engine's current list (fill mode 0, as the symbol builders call them), once over a calculator
// that only answers a code and sizes and once over the engine's own calculators and shape
// programs. Targets: 2 µs a call over the answering calculator, 3 µs over the engine's (one
// bound for every writer, three times the slowest). The string-table texts are loaded on the
// first call and kept.
#include "bench_targets.h"
#include "tarvo/app/process_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_para_calculator.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/params/flex_para_writers.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace flex = tarvo::duct::flex;

// Enough calls to bring one iteration into the millisecond range in which the runs are reported.
constexpr int kCallsPerIteration = 10'000;
// In milliseconds for a whole iteration, not a call: 10,000 x 0.002 gives 20 ms here, and 10,000 x
// 0.003 gives 30 ms below. Both follow kCallsPerIteration if it changes.
constexpr double kAnsweredTargetMs = kCallsPerIteration * 0.002;
constexpr double kEngineTargetMs = kCallsPerIteration * 0.003;

// Answers every family with a fixed code and sizes, drawing nothing.
class AnsweringCalculator : public flex::ParaCalculator {
public:
    // The family and the arguments are ignored and the whole answer goes into io, so a run over
    // this class times the writer with almost no calculation behind it.
    void Calculate(flex::ParaFamily, const flex::ParaCalcArgs&, flex::ParaFitting& io) override
    {
        io.code = L"LJD420";
        io.vsNo = 1;
        io.kind = 1;
        // Fills however many sizes io holds with distinct values: 100, 101, 102 and so on.
        for (std::size_t i = 0; i < io.sizes.size(); ++i)
            io.sizes[i] = 100.0 + static_cast<double>(i);
    }
};

// The writers take different argument lists, so each is wrapped with fixed arguments in a call
// that takes none. The std::function indirection is part of the measured time. The name becomes
// the middle of the benchmark's name.
struct Writer {
    const char* name;
    std::function<void()> call;
};

const std::vector<Writer>& Writers()
{
    // Built on the first call and kept until the program ends. The registered benchmarks hold
    // references to these elements, so the vector must stay static and unchanged.
    static const std::vector<Writer> writers = {
        {"PlainElbow", [] { KDuctCore_WritePlainElbowPara({}, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0); }},
        {"XYElbow", [] { KDuctCore_WriteXYElbowPara({}, 0, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0); }},
        {"SwingElbow",
         [] {
             // Local to the lambda, so each call starts from 0 whatever the writer did with the
             // variable before. The other named arguments below follow the same pattern.
             double angle = 0;
             KDuctCore_WriteSwingElbowPara({}, 0, 0, 0, 1, 0, 0, 30, 30, 0, 0, angle, 0, 0);
         }},
        {"Branch",
         [] { KDuctCore_WriteBranchPara({}, 0, 0, 0, 0, 0, 90, 180, 0, 0, 0, 0, 0, 0, 0); }},
        {"FourWay",
         [] { KDuctCore_WriteFourWayPara({}, 0, 0, 0, 0, 0, 90, 180, 270, 0, 0, 0, 0, 0, 0); }},
        {"Tee",
         [] {
             double angle = 0;
             KDuctCore_WriteTeePara({}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, angle, 0, 0);
         }},
        {"45Tee",
         [] { KDuctCore_Write45TeePara({}, 0, 0, 0, 0, 0, 0, 0, 90, 180, 0, 0, 0, 0, 0, 0); }},
        {"Elbow", [] { KDuctCore_WriteElbowPara({}, 0, 0, 0, 0, 1, 0, 90, 0, 0, 0, 0); }},
        {"RiserElbow",
         [] {
             double angle = 0;
             KDuctCore_WriteRiserElbowPara({}, 0, 0, 0, 0, 1, 0, 90, 0, 0, angle, 0);
         }},
        {"InclineDownElbow",
         [] {
             double placement = 0;
             KDuctCore_WriteInclineDownElbowPara({}, 0, 0, 0, 0, 1, 90, 0, 0, placement, 0, 0, 1);
         }},
        {"InclineUpElbow",
         [] {
             double placement = 0;
             KDuctCore_WriteInclineUpElbowPara({}, 0, 0, 0, 0, 1, 90, 0, 0, placement, 0, 0, 1);
         }},
        {"RiserDownTee",
         [] {
             int option = 0;
             KDuctCore_WriteRiserDownTeePara({}, 1, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 90, 1, 0, 0,
                                             0, option);
         }},
        {"RiserUpTee",
         [] {
             int option = 0;
             KDuctCore_WriteRiserUpTeePara({}, 1, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 90, 1, 0, 0, 0,
                                           option);
         }},
        {"Hopper",
         [] {
             int reve = 0;
             KDuctCore_WriteHopperPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
         }},
        {"SModel",
         [] {
             int reve = 0;
             KDuctCore_WriteSModelPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
         }},
        {"SquareCircle",
         [] { KDuctCore_WriteSquareCirclePara({}, 1, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0); }},
        {"RouteJoint", [] { KDuctCore_WriteRouteJointPara({}, 0, 0, 0, 0, 30, 0, 0, 0, 0); }},
        {"StandDuct", [] { KDuctCore_WriteStandDuctPara(0, 0, 0, 90, 0, 12.7, 0, 0, 0); }},
    };
    return writers;
}

// The reset comes first because it would otherwise undo the values set after it. With answered
// false no calculator is set, and the run uses the one in place after the reset.
void SetUpEngine(bool answered)
{
    tarvo::ResetProcessState();
    flex::KDuctEngineState& engine = flex::KDuctEngine();
    engine.shown = {200, 200, 200};
    engine.current = {400, 300, 300};
    engine.bendRadius = 150;
    engine.displayFactor = 1.0;
    engine.symbolScale = 1.0;
    engine.symbolLength = 200.0;
    if (answered)
        flex::SetParaCalculator(std::make_shared<AnsweringCalculator>());
}

// Google Benchmark may enter this several times while it settles the iteration count, so each
// entry prepares the engine anew, outside the timed loop.
void RunWriter(benchmark::State& state, const Writer& writer, bool answered)
{
    SetUpEngine(answered);
    std::size_t items = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCallsPerIteration; ++i) {
            writer.call();
            // Reads the list after each call, inside the timing; the sum has no other use than to
            // give DoNotOptimize a result that depends on the lists.
            items += flex::CurrentParaList().size();
        }
    }
    benchmark::DoNotOptimize(items);
    // Counts writer calls, not list entries, so the reported rate is calls per second.
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
    // Keeps this run's engine values and calculator from reaching the next benchmark.
    tarvo::ResetProcessState();
}

// Registers two runs for each writer and returns their targets. Elbow, for example, gives
// BM_FlexParaElbowAnswered10k with 20 ms and BM_FlexParaElbowEngine10k with 30 ms.
std::vector<kx_bench::Target> RegisterWriters()
{
    std::vector<kx_bench::Target> targets;
    for (const Writer& writer : Writers()) {
        for (const bool answered : {true, false}) {
            const std::string name = std::string("BM_FlexPara") + writer.name +
                                     (answered ? "Answered10k" : "Engine10k");
            // The lambda runs long after this loop has ended: writer can be held by reference
            // because it lives in the static vector, while answered is a loop variable and must be
            // copied.
            benchmark::RegisterBenchmark(name.c_str(), [&writer, answered](benchmark::State& s) {
                RunWriter(s, writer, answered);
            })->Unit(benchmark::kMillisecond);
            // Uses the same name string as the registration, so a run and its target cannot drift
            // apart.
            targets.push_back(
                kx_bench::AtMostMs(name, answered ? kAnsweredTargetMs : kEngineTargetMs,
                                   kx_bench::kSharedBound));
        }
    }
    return targets;
}

// Initialising this constant is what registers the benchmarks, during static initialisation and so
// before they are run.
const kx_bench::Targets kTargets{RegisterWriters()};

}  // namespace
