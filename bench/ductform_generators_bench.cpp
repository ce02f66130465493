// The shape library's fitting generators as the main plug-in calls them while it builds block
// definitions: every built code in every view on a typical record, and a long run of mixed calls.
// Each run reports the heap allocations per call (the generators build many small items).
#include "bench/bench_targets.h"
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/sheet/builder_rows.h"
#include "host/base/modules.h"
#include "ductform/model/entity_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Every heap allocation of this program goes through these, so a run can count the ones its
// calls make; the C library's own entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

namespace {
std::uint64_t g_allocations = 0;
}

void* malloc(std::size_t size)
{
    ++g_allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    ++g_allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    ++g_allocations;
    return __libc_realloc(block, size);
}
}

namespace {

using Record = std::array<double, ductform::gen::kMaxRecordLength>;  // the longest record

struct Call {
    std::string code;
    std::uint32_t type;
    Record record;
};

// The cross with square branches (branch 2 decides), and with slanted ones that branch 4's
// setback exchanges.
constexpr Record kCrossSquare{600, 400, 300, 300, 400, 400, 250, 300, -99999, -99999,
                              90,  90,  0,   0,   300, 300, 0,   0,   0,      1500,
                              50,  50,  50,  50,  25,  25,  25,  25};
constexpr Record kCrossExchanged{800, 400, 250, 250, 400, 350, 300, 300, 260, 320,
                                 45,  60,  -20, -250, 350, 400, 10, 20, -30, 1900,
                                 60,  30,  50,  40,  25,  30,  25, 20};

// The record each code is drawn from in each view: the sizes the tests' cases use.
std::vector<Call> Calls()
{
    std::vector<Call> calls;
    for (const ductform::GeneratorRow& row : ductform::GeneratorTable()) {
        const std::string code(row.code);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            Record record{1000, 500, 1000, 500, 300, 30, 0, 1};
            if (code == "D001") {
                record = {1, 0, 1, 200, 0, 20, 5, 0};
            } else if (code == "LJD110") {
                record = {400, 300, 600, 300, 100, 500, 25, 25, -50, 25, 25, 1};
            } else if (code == "LJD111") {
                record = {400, 300, 200, 175, 40, -30, 25, 30, 25, 0};
            } else if (code == "LJD113") {
                record = type <= 2   ? Record{400, 300, 400, 300, 500, 300, 500, 0}
                         : type <= 4 ? Record{400, 300, 400, 300, 300, 0, 0, 0}
                                     : Record{400, 300, 400, 300, 300, 1000, 300, 1000};
            } else if (code == "LMDP001" || code == "LMDP001S") {
                record = {400, 300, 400, 300, 600, 40, 50, 0};
            } else if (code == "LMDP001SS") {
                record = {400, 600};
            } else if (code == "LJD120" || code == "LJD120T") {
                // Plans at 60 degrees (chords for the trapezoid), views along the arms at 90.
                record = {400, 300, 300, 250, 100, 120, 300, type <= 2 ? 60.0 : 90.0, 50, -99999,
                          30, 30};
            } else if (code == "LMDP011") {
                record = {400, 300, 500, 250, 200, 30, 20, 40, 50, 1};
            } else if (code == "LMDP011S") {
                record = {300, 200};
            } else if (code == "LJD410") {
                record = {400, 300, 95, 0, 0, 0, 0, 405};
            } else if (code == "LJD420") {
                record = {300, 300, 200, 150, 50, 450, 60};
            } else if (code == "LJD421") {
                record = {300, 300, 90, 450, 0.01};
            } else if (code == "LJD420x") {
                record = {300, 300, 0, 0, 0, 300, 90, 0, 0, 0, 0, 90};
            } else if (code == "LJD420y") {
                record = {300, 300, 0, 0, 0, 300, 90};
            } else if (code == "LJD112") {
                record = {400, 300, 400, 300, 100, 100, -99999, -99999, 1000, 300, 0, 25, 25};
            } else if (code == "LJD11E") {
                record = {400, 300, 600, 300, 25, 25, -99999, -99999, 900, 100, 200, 25, 25};
            } else if (code == "LJD113D") {
                record = {400, 300, 400, 300, 600, 200,  100, 100, 200, -100,
                          0,   100, 100, 400, 400, 1400, 700, 50,  50};
            } else if (code == "LJD11C") {
                record = {400, 300, 400, 300, 600, 200, 100, 100, 400, -100, 0, 1000, 500, 50, 50};
            } else if (code == "LJD11T") {
                record = {400, 300, 600, 400, 100, 1000, 100, 100, 50, 25, 25};
            } else if (code == "LRDF0" || code == "LRDF1") {
                record = type == 3 || type == 4 ? Record{400, 100} : Record{400, 1000, 0};
            } else if (code == "LJD421x" || code == "LJD421y") {
                record = {200, 200, 90, 200, 0.01};
            } else if (code == "LJDF20" || code == "LJDF2A") {
                record = {300, 100, 300, 100, 45};
            } else if (code == "LJDF29" || code == "LJDF2Z") {
                record = {300, 100, 300, 100, 90};
            } else if (code == "LJD470") {
                record = {300, 200, 100, 120, 50, 0, 0, 30, 300, 200};
            } else if (code == "LJD461") {
                // Each pair's own record of W1 400, D2 200, L2 30, H1 300, Z2 20.
                record = type <= 2   ? Record{400, 200, 30}
                         : type <= 4 ? Record{400, 300, 200, 20, 400, 300, 30}
                                     : Record{300, 200, 20, 300};
            } else if (code == "LJD450" || code == "LJD450y") {
                record = {200, 300, 100, 150, 20, 30, 40, 300, 0, 90, 90};
            } else if (code == "LJD440" || code == "LJD440x") {
                record = {300, 200, 30, 20, 40, 150, 100, 90, 300};
            } else if (code == "LJDF21" || code == "LJDF2B" || code == "LJDF22" ||
                       code == "LJDF2C") {
                record = {300, 100, 400, 100, 90};
            } else if (code == "LJDF30") {
                record = {300, 100, 0, 0, 45};
            } else if (code == "LJDF10") {
                record = {400, 100, 300, 100, 20};
            } else if (code == "LJDF40") {
                record = {300, 100, 90};
            } else if (code == "LJDF50" || code == "LJDF5A") {
                record = {300, 100, 300, 100, 300, 100};
            } else if (code == "LJDF60" || code == "LJDF6A") {
                record = {600, 100, 400, 100, 600, 100};
            } else if (code == "LJDF7B" || code == "LJDF7C") {
                record = {600, 100, 400, 100, 600, 100, 400, 100};
            } else if (code == "LMJD12A") {
                record = {400, 300, 300, 250, 400, 90, 0, 30, 30, 150, 120, 40, 1};
            } else if (code == "LJD12B" || code == "LJD12BK") {
                record = {400, 300, 250};
            } else if (code == "LMJD12D") {
                record = {300, 250, 0.5};
            } else if (code == "LJD121" || code == "LJD121K") {
                record = {400, 300, 250, 200, 100, 120, 300, 90, 40, 450, 30, 30};
            } else if (code == "LJD127" || code == "LJD127K") {
                record = {400, 300, 250, 200, 100, 120, 300, 90, 40, 525, 30, 30, 3};
            } else if (code == "LJD126") {
                record = {400, 300, 300, 250, 100, 100, 40, 700, 800, 200, 30, 30};
            } else if (code == "LJD140" || code == "LJD14A") {
                // The worked tee: the plans and the three-part views at 90 degrees.
                record = {600, 400, 300, 300, 400, 400, -99999, 0,  1200, 20, -10,
                          90,  200, 25,  25,  25,  25,  25,     25, 0,    0};
            } else if (code == "LJD141") {
                record = {800, 500, 300, 250, 40, 0, 0, 400, 0, 20, 30, 300, 100};
            } else if (code == "LJD151") {
                record = {600, 400, 300, 300, 400, 350, 200, 250, 20, -10, 100, 80, 90, 25, 30,
                          35, 50};
            } else if (code == "LJD411") {
                // Each pair's own record of D1 300, W2 400, H2 250, S2 20, Z2 -30, L2 500.
                record = type <= 2   ? Record{300, 400, 250, 20, 500}
                         : type <= 4 ? Record{300, 400, 250, 20, -30}
                                     : Record{300, 400, 250, -30, 500};
            } else if (code == "LJD150") {
                // The Y-branch with both branches slanted (the face-on builders in the views).
                record = {500, 300, 250, 200, 300, 300, 0,  0,  0,  30, -20, 45,
                          60,  900, 700, 80,  80,  90,  70, 25, 30,  25, 0,  0};
            } else if (code == "LJD170") {
                record = kCrossSquare;
            }
            calls.push_back({code, type, record});
        }
    }
    return calls;
}

void Generate(benchmark::State& state, KXFittingGenerator generator, std::uint32_t type,
              Record record)
{
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = g_allocations;
        KXGroup* list = nullptr;
        benchmark::DoNotOptimize(generator(type, record.data(), &list));
        KXFreeGroupAll(&list);
        allocations += g_allocations - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_MixedGeneratorCalls(benchmark::State& state)
{
    const std::vector<Call> calls = Calls();
    std::vector<KXFittingGenerator> generators;
    for (const Call& call : calls)
        generators.push_back(ductform::FindGenerator(call.code));
    const auto total = static_cast<std::size_t>(state.range(0));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = g_allocations;
        for (std::size_t i = 0; i < total; ++i) {
            const Call& call = calls[i % calls.size()];
            KXGroup* list = nullptr;
            benchmark::DoNotOptimize(
                generators[i % calls.size()](call.type, call.record.data(), &list));
            KXFreeGroupAll(&list);
        }
        allocations += g_allocations - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(total),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixedGeneratorCalls)->Arg(10000)->Unit(benchmark::kMillisecond);

// The seamed elbow at the largest seam count it draws (R2 300, 90 degrees: pi x 300 x SC =
// 10,000 seams), and just past it, where it refuses.
void BM_SeamedElbowAtTheSeamCap(benchmark::State& state)
{
    const double factor = state.range(0) == 0 ? 10.61033 : 10.6114;
    Generate(state, &LJD421, 1, Record{300, 300, 90, 300, factor});
}
BENCHMARK(BM_SeamedElbowAtTheSeamCap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The views of one kind of run range from under a microsecond to tens of microseconds, so a bound
// shared by the kind is set at three times its slowest view (kx_bench::kSharedBound); the mixed
// runs of 10,000 calls hold the lot within three times their figure.
using kx_bench::kSharedBound;

// One run per code and view, "BM_Generate/<code>/<type>", each call within 150 µs.
std::vector<kx_bench::Target> RegisterGeneratorRuns()
{
    // The elbow with its second arm out of the plane draws only inside the main plug-in; a
    // module of that name stands in for it.
    (void)host::LoadModule(KX_BENCH_TARVO_STUB);
    std::vector<kx_bench::Target> targets{
        kx_bench::AtMostMs("BM_MixedGeneratorCalls/10000", 300.0),
        kx_bench::AtMostMs("BM_SeamedElbowAtTheSeamCap/0", 8.0),
        kx_bench::AtMostMs("BM_SeamedElbowAtTheSeamCap/1", 0.0001)};
    for (const Call& call : Calls()) {
        const std::string name = "BM_Generate/" + call.code + "/" + std::to_string(call.type);
        benchmark::RegisterBenchmark(name.c_str(), Generate, ductform::FindGenerator(call.code),
                                     call.type, call.record)
            ->Unit(benchmark::kMicrosecond);
        targets.push_back(kx_bench::AtMostMs(name, 0.15, kSharedBound));
    }
    // The ringed elbows with a ring count just under the cap (9997 rings), within 8 ms, and just
    // past it, refused within 0.1 µs.
    const Record nearCap{200, 200, 90, 3184, 1};
    const Record pastCap{200, 200, 90, 3200, 1};
    for (const char* code : {"LJD421x", "LJD421y"}) {
        for (const auto& [suffix, record] : {std::pair{"/cap", nearCap}, std::pair{"/past-cap", pastCap}}) {
            const std::string name = std::string("BM_Generate/") + code + suffix;
            benchmark::RegisterBenchmark(name.c_str(), Generate, ductform::FindGenerator(code), 1u,
                                         record)
                ->Unit(benchmark::kMillisecond);
            const bool nearTheCap = std::string_view(suffix) == "/cap";
            if (nearTheCap)
                targets.push_back(kx_bench::AtMostMs(name, 8.0,
                                                     "13,600 allocations a call: 1.3-2.5 ms alone, "
                                                     "2-5.3 ms after the program's other runs"));
            else
                targets.push_back(kx_bench::AtMostMs(name, 0.0001));
        }
    }
    return targets;
}

const kx_bench::Targets g_targets(RegisterGeneratorRuns());

// The tail of single calls: each iteration times one call, and the counters give the median and
// the 99th percentile of those times in microseconds (the views of the Y-branch and the cross: p99
// within 600 µs).
void GenerateTail(benchmark::State& state, KXFittingGenerator generator, std::uint32_t type,
                  Record record)
{
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        KXGroup* list = nullptr;
        benchmark::DoNotOptimize(generator(type, record.data(), &list));
        KXFreeGroupAll(&list);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started)
                .count());
    }
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

int RegisterYBranchTailRuns()
{
    for (const Call& call : Calls()) {
        if (call.code != "LJD150" || call.type < 3)
            continue;
        const std::string name = "BM_GenerateTail/LJD150/" + std::to_string(call.type);
        benchmark::RegisterBenchmark(name.c_str(), GenerateTail, &LJD150, call.type, call.record)
            ->Iterations(2000)
            ->Unit(benchmark::kMicrosecond);
        // Both branches higher than the inlet: the inlet's end, the branches and their flanges
        // share edges three at a time, and the masks come from the union's boundary.
        Record tall = call.record;
        tall[3] = 400;  // H2 past H1 300
        tall[5] = 360;  // H3
        const std::string tallName = "BM_GenerateTail/LJD150/tall/" + std::to_string(call.type);
        benchmark::RegisterBenchmark(tallName.c_str(), GenerateTail, &LJD150, call.type, tall)
            ->Iterations(2000)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}

const int g_yBranchTailRuns = RegisterYBranchTailRuns();

// "BM_Cross/<record>/<type>": plans within 20 µs, views within 90 µs (their p99 within 600 µs,
// read from the counter).
std::vector<kx_bench::Target> RegisterCrossRuns()
{
    std::vector<kx_bench::Target> targets;
    for (const auto& [label, record] :
         {std::pair{"square", kCrossSquare}, std::pair{"exchanged", kCrossExchanged}}) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            const std::string name =
                std::string("BM_Cross/") + label + "/" + std::to_string(type);
            benchmark::RegisterBenchmark(name.c_str(), GenerateTail, &LJD170, type, record)
                ->Unit(benchmark::kMicrosecond);
            targets.push_back(kx_bench::AtMostMs(name, type <= 2 ? 0.02 : 0.09));
        }
    }
    return targets;
}

const kx_bench::Targets g_crossTargets(RegisterCrossRuns());

// The rung plan of a long straight rack: 16 rungs at L 4800, within 10 µs plus 0.1 µs a rung.
std::vector<kx_bench::Target> RegisterLongRackRun()
{
    const std::string name = "BM_Generate/LRDF1/1/L4800";
    benchmark::RegisterBenchmark(name.c_str(), Generate, &LRDF1, 1u, Record{400, 4800, 0})
        ->Unit(benchmark::kMicrosecond);
    return {kx_bench::AtMostMs(name, 0.010 + 16 * 0.0001)};
}

const kx_bench::Targets g_longRackTargets(RegisterLongRackRun());

// The rack bends' plans at exactly 90 degrees (axis-parallel construction) and, for the corner
// rungs of the outside bend, with a second leg 1000 wide (four further rungs): within 7 µs.
std::vector<kx_bench::Target> RegisterRackBendRuns()
{
    std::vector<kx_bench::Target> targets;
    const std::pair<KXFittingGenerator, const char*> codes[] = {
        {&LJDF20, "LJDF20"}, {&LJDF2A, "LJDF2A"}, {&LJDF29, "LJDF29"}, {&LJDF2Z, "LJDF2Z"}};
    for (const auto& [generator, code] : codes) {
        const bool corner = std::string_view(code) == "LJDF2Z";
        const std::string name = std::string("BM_Generate/") + code + (corner ? "/1/W1000" : "/1/A90");
        benchmark::RegisterBenchmark(name.c_str(), Generate, generator, 1u,
                                     Record{300, 100, corner ? 1000.0 : 300.0, 100, 90})
            ->Unit(benchmark::kMicrosecond);
        targets.push_back(kx_bench::AtMostMs(name, 0.007));
    }
    return targets;
}

const kx_bench::Targets g_rackBendTargets(RegisterRackBendRuns());

// The rack branches and cross: "BM_RackBranch/<code>/W1000", the rung plans of the one-sided
// branch and the cross with a branch (y arms) 1000 wide, within 10 µs plus 0.1 µs a rung (the
// branch's end rungs and six middle rungs; the cross's y arms' end rungs, the x arms' end rungs
// and six middle rungs); and 5,000 fittings of the six codes, each a plan and one view, within
// 90 ms.
struct RackBranchCode {
    const char* code;
    KXFittingGenerator generator;
    Record record;
};

const RackBranchCode kRackBranchCodes[] = {
    {"LJDF50", &LJDF50, {300, 100, 300, 100, 300, 100}},
    {"LJDF5A", &LJDF5A, {600, 100, 600, 100, 600, 100}},
    {"LJDF60", &LJDF60, {600, 100, 400, 100, 600, 100}},
    {"LJDF6A", &LJDF6A, {600, 100, 1000, 100, 600, 100}},
    {"LJDF7B", &LJDF7B, {600, 100, 400, 100, 600, 100, 400, 100}},
    {"LJDF7C", &LJDF7C, {600, 100, 1000, 100, 600, 100, 1000, 100}},
};

void BM_MixedRackBranchCalls(benchmark::State& state)
{
    const auto fittings = static_cast<std::size_t>(state.range(0)) / 2;
    constexpr std::size_t kCodes = std::size(kRackBranchCodes);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = g_allocations;
        for (std::size_t i = 0; i < fittings; ++i) {
            const RackBranchCode& c = kRackBranchCodes[i % kCodes];
            // The plan, then one of the four views, turn about.
            for (const std::uint32_t type : {1u, static_cast<std::uint32_t>(3 + i / kCodes % 4)}) {
                KXGroup* list = nullptr;
                benchmark::DoNotOptimize(c.generator(type, c.record.data(), &list));
                KXFreeGroupAll(&list);
            }
        }
        allocations += g_allocations - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(2 * fittings),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixedRackBranchCalls)->Arg(10000)->Unit(benchmark::kMillisecond);

std::vector<kx_bench::Target> RegisterRackBranchRuns()
{
    std::vector<kx_bench::Target> targets{
        kx_bench::AtMostMs("BM_MixedRackBranchCalls/10000", 90.0)};
    const std::tuple<KXFittingGenerator, const char*, Record, int> runs[] = {
        {&LJDF6A, "LJDF6A", Record{600, 100, 1000, 100, 600, 100}, 3 + 6},
        {&LJDF7C, "LJDF7C", Record{600, 100, 1000, 100, 600, 100, 1000, 100}, 4 + 6},
    };
    for (const auto& [generator, code, record, rungs] : runs) {
        const std::string name = std::string("BM_RackBranch/") + code + "/W1000";
        benchmark::RegisterBenchmark(name.c_str(), Generate, generator, 1u, record)
            ->Unit(benchmark::kMicrosecond);
        targets.push_back(kx_bench::AtMostMs(name, 0.010 + rungs * 0.0001));
    }
    return targets;
}

const kx_bench::Targets g_rackBranchTargets(RegisterRackBranchRuns());

// The round tee at 45 degrees, "BM_Generate/LJD440/45/<type>", standard and customer variant:
// its plans within 3 µs, the views along and across the main within 15 µs, the customer
// variant's within 60 µs.
std::vector<kx_bench::Target> RegisterFortyFiveTeeRuns()
{
    std::vector<kx_bench::Target> targets;
    const Record record{300, 200, 30, 20, 40, 150, 100, 45, 300};
    for (std::uint32_t type = 1; type <= 6; ++type) {
        const std::string name = "BM_Generate/LJD440/45/" + std::to_string(type);
        benchmark::RegisterBenchmark(name.c_str(), Generate, &LJD440, type, record)
            ->Unit(benchmark::kMicrosecond);
        targets.push_back(type <= 2 ? kx_bench::AtMostMs(name, 0.003)
                                    : kx_bench::AtMostMs(name, 0.015, kSharedBound));
    }
    // The customer variant's view across the main clips the main at the end ellipse.
    const std::string customer = "BM_Generate/LJD440/45/5/customer";
    benchmark::RegisterBenchmark(customer.c_str(), [record](benchmark::State& state) {
        SetRVMFlag(1);
        Generate(state, &LJD440, 5, record);
        SetRVMFlag(0);
    })->Unit(benchmark::kMicrosecond);
    targets.push_back(kx_bench::AtMostMs(customer, 0.06));
    return targets;
}

const kx_bench::Targets g_teeTargets(RegisterFortyFiveTeeRuns());
// The rectangular elbows on their edge-case records, six views each, drawn the standard way and
// as the customer variant: "BM_Elbow/<code>/<record>/<S|C>/<type>", plans within 7 µs and views
// along an arm within 100 µs; and 10,000 mixed calls of them.
struct ElbowCase {
    const char* name;
    Record record;
};

const ElbowCase kElbowCases[] = {
    {"right", {400, 300, 300, 250, 100, 120, 300, 90, 50, -99999, 30, 30}},
    {"acute", {400, 300, 300, 250, 100, 120, 300, 60, 50, -99999, 30, 30}},
    {"sharp", {400, 300, 300, 250, 100, 120, 300, 60, 50, 0, 30, 30}},
    {"overhang", {400, 300, 400, 250, 0, 0, 200, 90, 0, -99999, 30, 30}},
};

void GenerateElbow(benchmark::State& state, KXFittingGenerator generator, std::uint32_t type,
                   Record record, int variant)
{
    SetRVMFlag(variant);
    Generate(state, generator, type, record);
    SetRVMFlag(0);
}

void BM_MixedElbowCalls(benchmark::State& state)
{
    const auto total = static_cast<std::size_t>(state.range(0));
    constexpr std::size_t kCases = std::size(kElbowCases);
    for (auto _ : state) {
        for (std::size_t i = 0; i < total; ++i) {
            const std::size_t type = i % 6 + 1;
            const int variant = static_cast<int>(i / 6 % 2);
            const ElbowCase& c = kElbowCases[i / 12 % kCases];
            Record record = c.record;
            SetRVMFlag(variant);
            KXGroup* list = nullptr;
            benchmark::DoNotOptimize((i / 48 % 2 == 0 ? &LJD120 : &LJD120T)(
                static_cast<std::uint32_t>(type), record.data(), &list));
            KXFreeGroupAll(&list);
        }
        SetRVMFlag(0);
    }
}
BENCHMARK(BM_MixedElbowCalls)->Arg(10000)->Unit(benchmark::kMillisecond);

std::vector<kx_bench::Target> RegisterElbowRuns()
{
    std::vector<kx_bench::Target> targets{kx_bench::AtMostMs("BM_MixedElbowCalls/10000", 500.0)};
    for (const auto& [code, generator] :
         {std::pair{"LJD120", &LJD120}, std::pair{"LJD120T", &LJD120T}}) {
        for (const ElbowCase& c : kElbowCases) {
            for (int variant : {0, 1}) {
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    const std::string name = std::string("BM_Elbow/") + code + "/" + c.name +
                                             (variant == 0 ? "/S/" : "/C/") + std::to_string(type);
                    benchmark::RegisterBenchmark(name.c_str(), GenerateElbow, generator, type,
                                                 c.record, variant)
                        ->Unit(benchmark::kMicrosecond);
                    targets.push_back(
                        kx_bench::AtMostMs(name, type <= 2 ? 0.007 : 0.1, kSharedBound));
                }
            }
        }
    }
    return targets;
}

const kx_bench::Targets g_elbowTargets(RegisterElbowRuns());

// The rectangular elbows with a free bend angle at 90 and 60 degrees, six views each:
// "BM_FreeAngleElbow/<code>/<angle>/<type>", plans within 10 µs, views within 100 µs. The jointed
// elbows draw no plan below 90 degrees; LJD126 is bent by 90 only.
std::vector<kx_bench::Target> RegisterFreeAngleElbowRuns()
{
    struct Call {
        const char* code;
        KXFittingGenerator generator;
        const char* angle;
        Record record;
    };
    const Call calls[] = {
        {"LJD121", &LJD121, "90", {400, 300, 250, 200, 100, 120, 300, 90, 40, 450, 30, 30}},
        {"LJD121", &LJD121, "60", {400, 300, 250, 200, 100, 120, 300, 60, 40, 450, 30, 30}},
        {"LJD121K", &LJD121K, "90", {400, 300, 250, 200, 100, 120, 300, 90, 40, 450, 30, 30}},
        {"LJD121K", &LJD121K, "60", {400, 300, 250, 200, 100, 120, 300, 60, 40, 450, 30, 30}},
        {"LJD127", &LJD127, "90", {400, 300, 250, 200, 100, 120, 300, 90, 40, 525, 30, 30, 3}},
        {"LJD127", &LJD127, "60", {400, 300, 250, 200, 100, 120, 600, 60, 40, 900, 30, 30, 2}},
        {"LJD127K", &LJD127K, "90", {400, 300, 250, 200, 100, 120, 300, 90, 40, 525, 30, 30, 3}},
        {"LJD127K", &LJD127K, "60", {400, 300, 250, 200, 100, 120, 600, 60, 40, 900, 30, 30, 2}},
        {"LJD126", &LJD126, "90", {400, 300, 300, 250, 100, 100, 40, 700, 800, 200, 30, 30}},
    };
    std::vector<kx_bench::Target> targets;
    for (const Call& call : calls) {
        const bool plans = std::string(call.angle) == "90" || std::string(call.code).starts_with("LJD121");
        for (std::uint32_t type = plans ? 1 : 3; type <= 6; ++type) {
            const std::string name = std::string("BM_FreeAngleElbow/") + call.code + "/" +
                                     call.angle + "/" + std::to_string(type);
            benchmark::RegisterBenchmark(name.c_str(), Generate, call.generator, type, call.record)
                ->Unit(benchmark::kMicrosecond);
            targets.push_back(type <= 2 ? kx_bench::AtMostMs(name, 0.01, kSharedBound)
                                        : kx_bench::AtMostMs(name, 0.1, kSharedBound));
        }
    }
    return targets;
}

const kx_bench::Targets g_freeAngleElbowTargets(RegisterFreeAngleElbowRuns());

}  // namespace

// The mitred arm builders that the elbow without inner radius draws its arms with, each on the
// arms of its test table: "BM_MitredArm/<builder>/<arm>".
#include "ductform/gen/arms/arm_sections.h"

namespace {

using ArmArgs = std::array<double, 8>;
using ArmBuilderCall = int (*)(const ArmArgs&, KXGroup**, KXGroup**);

struct MitredArmRow {
    const char* name;
    ArmArgs args;
};

// Unclipped arms (a, b, c, d, e, f): every edge class, quarter and cut bends.
constexpr MitredArmRow kMitredSideArms[] = {
    {"level", {200, 200, 0, 300, 200, 30}},
    {"top-quarter", {400, 100, 150, 200, 100, 30}},
    {"top-cut", {400, 100, 150, 100, 50, 30}},
    {"both-narrowing", {400, 200, 0, 60, 20, 30}},
    {"both-widening", {200, 400, 0, 300, 200, 30}},
    {"widening-cut", {200, 600, 0, 100, 50, 30}},
    {"bottom-cut", {400, 100, -150, 100, 50, 30}},
};

// Face-on arms (a, b, c, d, e, f, g, h): chamfered corners, radius 1, far end left of the opening.
constexpr MitredArmRow kMitredFaceOnArms[] = {
    {"chamfer", {200, 100, 0, 30, 400, 10, 30, 30}},
    {"radius-1", {200, 198, 0, 30, 400, 10, 100, 30}},
    {"left-of-opening", {200, 100, 0, 30, 400, -300, 100, 30}},
    {"widening", {200, 400, -100, 30, 400, 200, 200, 30}},
};

void DrawMitredArm(benchmark::State& state, ArmBuilderCall builder, ArmArgs args)
{
    for (auto _ : state) {
        KXGroup* lines = nullptr;
        KXGroup* outline = nullptr;
        benchmark::DoNotOptimize(builder(args, &lines, &outline));
        KXFreeGroupAll(&lines);
        KXFreeGroupAll(&outline);
    }
}

std::vector<kx_bench::Target> RegisterMitredArmRuns()
{
    const std::pair<const char*, ArmBuilderCall> side[] = {
        {"KXMakeArmSectionMitred",
         [](const ArmArgs& v, KXGroup** o1, KXGroup** o2) {
             return KXMakeArmSectionMitred(v[0], v[1], v[2], v[3], v[4], v[5], o1, o2);
         }},
        {"KXMakeArmSection2Mitred",
         [](const ArmArgs& v, KXGroup** o1, KXGroup** o2) {
             return KXMakeArmSection2Mitred(v[0], v[1], v[2], v[3], v[4], v[5], o1, o2);
         }},
    };
    const std::pair<const char*, ArmBuilderCall> faceOn[] = {
        {"KXMakeArmSectionClippedMitred",
         [](const ArmArgs& v, KXGroup** o1, KXGroup** o2) {
             return KXMakeArmSectionClippedMitred(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                                  o1, o2);
         }},
        {"KXMakeArmSectionClipped2Mitred",
         [](const ArmArgs& v, KXGroup** o1, KXGroup** o2) {
             return KXMakeArmSectionClipped2Mitred(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                                   o1, o2);
         }},
    };
    std::vector<kx_bench::Target> targets;
    const auto add = [&](const char* builder, ArmBuilderCall call, const MitredArmRow& row,
                         double boundMs, const std::string& reason) {
        const std::string name = std::string("BM_MitredArm/") + builder + "/" + row.name;
        benchmark::RegisterBenchmark(name.c_str(), DrawMitredArm, call, row.args)
            ->Unit(benchmark::kMicrosecond);
        targets.push_back(kx_bench::AtMostMs(name, boundMs, reason));
    };
    for (const auto& [builder, call] : side) {
        for (const MitredArmRow& row : kMitredSideArms)
            add(builder, call, row, 0.0025, {});
    }
    // The face-on builders clip their edge paths or rectangles against an outline.
    for (const auto& [builder, call] : faceOn) {
        for (const MitredArmRow& row : kMitredFaceOnArms)
            add(builder, call, row, 0.02, kSharedBound);
    }
    return targets;
}

const kx_bench::Targets g_mitredArmTargets(RegisterMitredArmRuns());

}  // namespace

namespace {

// The side-view and end-view builders on the rows of the builders' sheet, as the generators call
// them: "BM_Builder/<row>", each call (both lists made and freed) within 6 µs, the clipping
// builders within 70 µs.
void BuildRow(benchmark::State& state, const ductform::sheet::BuilderRow* row)
{
    const ductform::sheet::RowSettings settings(*row);
    const std::uint64_t before = g_allocations;
    for (auto _ : state) {
        KXGroup* first = nullptr;
        KXGroup* second = nullptr;
        benchmark::DoNotOptimize(row->call(row->sizes, &first, &second));
        KXFreeGroupAll(&first);
        KXFreeGroupAll(&second);
    }
    state.counters["allocs/call"] = benchmark::Counter(
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations()));
}

std::vector<kx_bench::Target> RegisterBuilderRuns()
{
    std::vector<kx_bench::Target> targets;
    for (const ductform::sheet::BuilderRow& row : ductform::sheet::BuilderRows()) {
        const std::string name = std::string("BM_Builder/") + row.label;
        benchmark::RegisterBenchmark(name.c_str(), BuildRow, &row)->Unit(benchmark::kMicrosecond);
        targets.push_back(kx_bench::AtMostMs(name, row.clips ? 0.07 : 0.006, kSharedBound));
    }
    return targets;
}

const kx_bench::Targets g_builderTargets(RegisterBuilderRuns());

}  // namespace

#include <algorithm>
#include <chrono>

namespace {

// A view drawn call by call, every call timed on its own (the branch tees' three-part views as
// "BM_TeeView/<code>/<angle>/<type>"), with the median and the 99th percentile of the calls as
// counters p50_us and p99_us (goals 300 and 600 µs); the report checks the mean against 100 µs.
void DrawTeeView(benchmark::State& state, KXFittingGenerator generator, std::uint32_t type,
                 Record record)
{
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        KXGroup* list = nullptr;
        benchmark::DoNotOptimize(generator(type, record.data(), &list));
        KXFreeGroupAll(&list);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

std::vector<kx_bench::Target> RegisterTeeViewRuns()
{
    // The worked tee, and a slanted branch with heights of their own.
    const Record square{600, 400, 300, 300, 400, 400, -99999, 0,  1200, 20, -10,
                        90,  200, 25,  25,  25,  25,  25,     25, 0,    0};
    const Record slanted{400, 300, 200, 300, 300, 300, 150, 0,  1400, 30, -20,
                         45,  300, 50,  40,  30,  20,  25,  30, 0,    0};
    std::vector<kx_bench::Target> targets;
    for (const auto& [code, generator] :
         {std::pair{"LJD140", &LJD140}, std::pair{"LJD14A", &LJD14A}}) {
        for (const auto& [angle, record] : {std::pair{"90", square}, std::pair{"45", slanted}}) {
            for (std::uint32_t type = 3; type <= 6; ++type) {
                const std::string name =
                    std::string("BM_TeeView/") + code + "/" + angle + "/" + std::to_string(type);
                benchmark::RegisterBenchmark(name.c_str(), DrawTeeView, generator, type, record)
                    ->Unit(benchmark::kMicrosecond);
                targets.push_back(kx_bench::AtMostMs(name, 0.1));
            }
        }
    }
    return targets;
}

const kx_bench::Targets g_teeViewTargets(RegisterTeeViewRuns());

// The views outlined as the union of their parts, through the same timed calls: the two-sided
// tee's side view of the clip case with the most cuts (its silhouette, three further outlines and
// the near flange) and the transition's end views.
std::vector<kx_bench::Target> RegisterUnionViewRuns()
{
    const Record fiveCuts{400, 400, 200, 100, 300, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0,
                          0, 0};
    const std::tuple<const char*, KXFittingGenerator, std::uint32_t, Record> runs[] = {
        {"BM_UnionView/LJD151/five-cuts/5", &LJD151, 5u, fiveCuts},
        {"BM_UnionView/LJD411/3", &LJD411, 3u, Record{300, 400, 250, 20, -30}},
        {"BM_UnionView/LJD411/4", &LJD411, 4u, Record{300, 400, 250, 20, -30}},
    };
    std::vector<kx_bench::Target> targets;
    for (const auto& [name, generator, type, record] : runs) {
        benchmark::RegisterBenchmark(name, DrawTeeView, generator, type, record)
            ->Unit(benchmark::kMicrosecond);
        targets.push_back(kx_bench::AtMostMs(name, 0.15));
    }
    return targets;
}

const kx_bench::Targets g_unionViewTargets(RegisterUnionViewRuns());

}  // namespace
