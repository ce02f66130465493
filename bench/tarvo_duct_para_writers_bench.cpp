// Duct fitting parameter lists written by the table-driven writer: 100,000 lists per iteration,
// each a full header followed by one size block, going round every size-block family, appended
// to the current parameter slot as the route preview writes them; and the same through the
// elbow writers (plain, X/Y swing, rise) from a given geometry.
#include "bench_targets.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/size_blocks.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// With the 32 families below this divides evenly: each family is written 3,125 times per
// iteration, so none weighs more than another in the mean.
constexpr int kListsPerIteration = 100'000;

// Both bounds are for a whole iteration: 200 ms over 100,000 lists allows 2 microseconds per list,
// and the elbow writers get 1.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_WriteParaLists100k", 200.0),
                                 kx_bench::AtMostMs("BM_WriteElbowLists100k", 100.0)};

using tarvo::duct::HeaderRow;
using tarvo::duct::SizeBlock;

// The order only decides which list number gets which family. A new family has to be added here to
// be measured, and it also shifts the even split between them.
constexpr SizeBlock kFamilies[] = {
    SizeBlock::E1, SizeBlock::E2, SizeBlock::E3, SizeBlock::E4, SizeBlock::E5,  SizeBlock::E6,
    SizeBlock::E7, SizeBlock::E8, SizeBlock::T1, SizeBlock::T2, SizeBlock::T2a, SizeBlock::T3,
    SizeBlock::T4, SizeBlock::T5, SizeBlock::T6, SizeBlock::C1, SizeBlock::C2,  SizeBlock::H1,
    SizeBlock::H2, SizeBlock::O1, SizeBlock::O2, SizeBlock::Q1, SizeBlock::Q2,  SizeBlock::J1,
    SizeBlock::P1, SizeBlock::P2, SizeBlock::V1, SizeBlock::V2, SizeBlock::V3,  SizeBlock::V4,
    SizeBlock::V5, SizeBlock::S1};

// The longest header the writers lay out (the tee family's), so every list is full length.
constexpr HeaderRow kHeader[] = {
    HeaderRow::PartName,     HeaderRow::SingleProgram, HeaderRow::SingleAngleZero,
    HeaderRow::DisplayScale, HeaderRow::BranchForm,    HeaderRow::SingleShape,
    HeaderRow::Whisker,      HeaderRow::Arm1,          HeaderRow::Arm2,
    HeaderRow::Arm3,         HeaderRow::UpDown,        HeaderRow::SwhType,
    HeaderRow::SwingNo,      HeaderRow::Arml,          HeaderRow::DoubleProgram,
    HeaderRow::VsNo,         HeaderRow::Material,      HeaderRow::Hatch,
    HeaderRow::DoubleAngle,  HeaderRow::DoubleScale};

// Whole millimetres as the size tables give them, and a few lengths the geometry works out.
tarvo::duct::FittingSizeRecord RandomSizes(std::mt19937& random)
{
    std::uniform_int_distribution<int> size(50, 1500);
    std::uniform_real_distribution<double> length(10.0, 500.0);
    tarvo::duct::FittingSizeRecord sizes{};
    // Indices 4, 9, 14 and so on get fractional lengths and the rest whole numbers, so number
    // formatting is exercised with both kinds of value.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = i % 5 == 4 ? length(random) : size(random);
    return sizes;
}

// The options are set after the reset, so the reset cannot undo them. Both benchmarks call this
// first and therefore measure under the same symbol length, decimals and engine variant, whichever
// runs before the other.
void SetUpEngine()
{
    tarvo::ResetProcessState();
    DuctCore_SetSymbolLength(200.0);
    tarvo::duct::DuctOptions().realDecimals = 8;
    tarvo::duct::DuctOptions().rvmEngineVariant = true;
}

void BM_WriteParaLists100k(benchmark::State& state)
{
    SetUpEngine();
    // A fixed seed keeps the sizes, and with them the lengths of the written numbers, the same
    // from run to run.
    std::mt19937 random(7);
    const tarvo::duct::FittingSizeRecord sizes = RandomSizes(random);
    tarvo::duct::HeaderValues values;
    // One set of tee header values serves every family, so the lists differ only in their size
    // block. The three arm angles belong to the three arm rows in the header layout.
    values.partName = L"角ﾁｰｽﾞ";
    values.singleProgram = L"単線PG:Cheese";
    values.armDeg[0] = 90.0;
    values.armDeg[1] = 270.0;
    values.armDeg[2] = 180.0;
    values.code = L"LJD140";
    values.vsNo = 1;
    values.doubleAngleDeg = 90.0;
    // Read once, after SetUpEngine has put the options in place, and reused for every list; later
    // changes to the engine state would not be picked up inside the loop.
    const tarvo::duct::SizeBlockContext context = tarvo::duct::CurrentSizeBlockContext();
    std::size_t items = 0;
    for (auto _ : state) {
        for (int i = 0; i < kListsPerIteration; ++i) {
            // Goes round the table by remainder: list 0 takes E1, list 31 takes S1 and list 32
            // starts again at E1.
            const SizeBlock block = kFamilies[static_cast<std::size_t>(i) % std::size(kFamilies)];
            tarvo::duct::WriteParaList(kHeader, values, block, sizes, context, 0);
            // Reading the size back after each write and handing the sum to DoNotOptimize makes
            // the results count as used.
            items += DuctCore_GetRouteAttrArray().size();
        }
    }
    benchmark::DoNotOptimize(items);
    state.SetItemsProcessed(state.iterations() * kListsPerIteration);
    // Leaves no options or written lists behind for the benchmark that runs next.
    tarvo::ResetProcessState();
}
BENCHMARK(BM_WriteParaLists100k)->Unit(benchmark::kMillisecond);

void BM_WriteElbowLists100k(benchmark::State& state)
{
    SetUpEngine();
    // Another seed than in the table-driven benchmark, so the two work on different size records.
    std::mt19937 random(11);
    const tarvo::duct::FittingSizeRecord sizes = RandomSizes(random);
    std::size_t items = 0;
    for (auto _ : state) {
        for (int i = 0; i < kListsPerIteration; ++i) {
            // The three forms take turns. As 100,000 leaves a remainder of 1 when divided by 3,
            // the first form is written 33,334 times and the other two 33,333 times each.
            switch (i % 3) {
                case 0:
                    DuctCore_WritePlainElbowPara(0, 1, 0, 0, 90.0, 180.0, L"LJD120", 1, 0, 90.0,
                                                 sizes);
                    break;
                case 1:
                    DuctCore_WriteXYElbowPara(0, 0, 0, 0, 0, 1, 0, 90.0, 180.0, 0, L"LJD420X", 2,
                                              45.0, sizes);
                    break;
                // The third form goes through the same writer as the first, with other arm angles
                // (0 and 90 instead of 90 and 180), another program code and a last angle of 0.
                default:
                    DuctCore_WritePlainElbowPara(0, 1, 0, 0, 0.0, 90.0, L"LMJD12A", 3, 0, 0.0,
                                                 sizes);
                    break;
            }
            items += DuctCore_GetRouteAttrArray().size();
        }
    }
    benchmark::DoNotOptimize(items);
    state.SetItemsProcessed(state.iterations() * kListsPerIteration);
    tarvo::ResetProcessState();
}
BENCHMARK(BM_WriteElbowLists100k)->Unit(benchmark::kMillisecond);

}  // namespace
