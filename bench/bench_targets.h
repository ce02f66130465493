// The targets a benchmark program's runs must keep, declared as data beside the runs. They go
// into the context of the program's report, where the results table (bench/results.py) reads
// them to mark each figure pass or miss.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kx_bench {

// One run's figure and, when it has one, the bound the figure must keep.
struct Target {
    std::string run;     // the run's name in the report, such as "BM_ReadDxf/1000000"
    std::string figure;  // "ms": time per iteration; "MB/s": 10^6 bytes a second; "x": the
                         // reference run's time over this run's; "times": this run's time over
                         // the reference run's (times as the report gives them)
    std::string bound;   // "<=" or ">="; empty when the figure has no target
    double value = 0.0;
    std::string reference;  // the run an "x" or "times" figure compares against
    std::string reason;     // why the bound lies further from the figure than usual, if it does
};

// The reason of a bound that a kind of runs share while their figures spread far apart (the
// views of one fitting against another's): set at three times the slowest of them.
inline constexpr char kSharedBound[] = "one bound for every run of its kind, 3 times the slowest";

// A bound more than three times the measured figure catches no slowdown; one that must stay
// looser says why (shown beside the target in the results table; no '|' in it).
inline Target AtMostMs(std::string run, double ms, std::string reason = {})
{
    return {std::move(run), "ms", "<=", ms, {}, std::move(reason)};
}

inline Target AtLeastMBps(std::string run, double rate, std::string reason = {})
{
    return {std::move(run), "MB/s", ">=", rate, {}, std::move(reason)};
}

// The run takes at most this many times the time of a reference run of the same program, such
// as the library step it wraps.
inline Target AtMostTimesOf(std::string run, std::string reference, double times)
{
    return {std::move(run), "times", "<=", times, std::move(reference), {}};
}

// How many times faster the run is than a reference run of the same program; a target only
// when atLeast is given.
inline Target Against(std::string run, std::string reference, double atLeast = 0.0,
                      std::string reason = {})
{
    return {std::move(run), "x", atLeast > 0.0 ? ">=" : "", atLeast, std::move(reference),
            std::move(reason)};
}

// Declared once at namespace scope in a benchmark source; the report's context then holds
// "kx_target <run>" = "figure|bound|value|reference|reason" for each target.
class Targets {
public:
    Targets(std::initializer_list<Target> targets) : Targets(std::vector<Target>(targets)) {}
    // The same for runs registered at run time.
    explicit Targets(const std::vector<Target>& targets)
    {
        for (const Target& t : targets)
            benchmark::AddCustomContext(
                "kx_target " + t.run,
                t.figure + '|' + t.bound + '|' + std::to_string(t.value) + '|' + t.reference +
                    '|' + t.reason);
    }
};

}  // namespace kx_bench
