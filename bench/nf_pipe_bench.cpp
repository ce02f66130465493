// NF pipe conversion: 20,000 pipes in 500 systems, as the collect step leaves them (each system
// a chain of 40 pipes along x on a row of its own, joined by flanges, with a reducer where the
// size falls half way), traced into their lines, oriented, and formatted into the three records
// of every element.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_module_state.h"
#include "AddIn/KXRVMNFFILE/tests/nf_pipe_fixture.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kSystems = 500;
constexpr int kPipesPerSystem = 40;

std::vector<CNfPipe> CollectedPipes()
{
    std::vector<CNfPipe> pipes;
    pipes.reserve(kSystems * kPipesPerSystem * 2 + kSystems);
    for (int system = 1; system <= kSystems; ++system) {
        const double y = system * 1000.0;
        // A flange at the start; pipes of 900 joined by flanges, a reducer where the size falls.
        pipes.push_back(nf_pipe_test::Piece(
            nf_pipe_test::Fitting(L"FL  ", {{-100, y, 3000}, {0, y, 3000}}, system)));
        for (int n = 0; n < kPipesPerSystem; ++n) {
            const double x = n * 1000.0;
            const double size = n < kPipesPerSystem / 2 ? 100.0 : 50.0;
            pipes.push_back(nf_pipe_test::Piece(
                nf_pipe_test::PipeFrom({x, y, 3000}, {x + 900, y, 3000}, system, size)));
            if (n + 1 == kPipesPerSystem)
                break;
            const wchar_t* joint = n + 1 == kPipesPerSystem / 2 ? L"RD  " : L"FL  ";
            pipes.push_back(nf_pipe_test::Piece(
                nf_pipe_test::Fitting(joint, {{x + 900, y, 3000}, {x + 1000, y, 3000}}, system)));
        }
    }
    return pipes;
}

void BM_NfPipeTraceAndFormat(benchmark::State& state)
{
    const std::vector<CNfPipe> collected = CollectedPipes();
    CKXNFDlg dialog;
    for (auto _ : state) {
        kxrvmnf::ResetModuleState();
        std::vector<CNfPipe> pipes = collected;
        kxrvmnf::NfLineTable table;
        if (kxrvmnf::ConvertPipeLines(pipes, table, dialog) != 0) {
            state.SkipWithError("the conversion refused the pipes");
            break;
        }
        std::size_t records = 0;
        for (int line = 0; line < table.LineCount(); ++line)
            records += kxrvmnf::PipeLineRecords(pipes, table.Line(line)).size();
        benchmark::DoNotOptimize(records);
    }
    kxrvmnf::ResetModuleState();
}
// The budget: the whole conversion of the 20,000 pipes under one second.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_NfPipeTraceAndFormat/iterations:3", 1000.0)};
BENCHMARK(BM_NfPipeTraceAndFormat)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
