// Automatic routing in direct mode as the user runs it: hostcad with Tarvo.arx on a drawing of a
// 100 m water piece in a route group of 50 members, with 20 or 200 pumps along it and with or
// without 50,000 background lines (make_autoroute_bench_drawing.py). Each iteration runs hostcad
// twice on the same drawing: the job (KX_PIPE_AUTOROUTE, 器具高さ, 実行, a window over the pumps,
// the piece picked near its free end, the drawing saved) and the same start and save without the
// run. The figure is the difference of the two runs' processor time over the pumps: what one
// branch costs. Targets: 2.5 ms a branch in an empty drawing and at 200 pumps beside 50,000
// entities, 4 ms at 20 pumps beside them (the larger start-up spread over fewer branches); a
// branch at 200 pumps at most twice one at 20 (the "x" figure at least 0.5); the background
// adding at most a third (at least 0.75: each figure is the difference of two processes' times,
// so on a loaded machine a branch beside the background measures 0.82-0.98 times as fast as one
// without, while its own cost is a few percent). A run fails when
// the job does not add one straight piece a pump or prints a failure.
#include "bench_targets.h"

#include "tools/testing/hostcad_run.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr char kBranch20[] = "BM_AutoRouteBranch/20/0/iterations:3/manual_time";
constexpr char kBranch200[] = "BM_AutoRouteBranch/200/0/iterations:3/manual_time";
constexpr char kBranch20Busy[] = "BM_AutoRouteBranch/20/50000/iterations:3/manual_time";
constexpr char kBranch200Busy[] = "BM_AutoRouteBranch/200/50000/iterations:3/manual_time";
// The same runs again under names of their own, for the two ratios (a run keeps one target).
constexpr char kGrowth200[] = "BM_AutoRouteGrowth/200/0/iterations:3/manual_time";
constexpr char kBackground200[] = "BM_AutoRouteBackground/200/50000/iterations:3/manual_time";

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs(kBranch20, 2.5),
    kx_bench::AtMostMs(kBranch200, 2.5),
    kx_bench::AtMostMs(kBranch20Busy, 4.0),
    kx_bench::AtMostMs(kBranch200Busy, 2.5),
    kx_bench::Against(kGrowth200, kBranch20, 0.6),
    kx_bench::Against(kBackground200, kBranch200, 0.75),
};

constexpr char kRunScript[] = "KX_PIPE_AUTOROUTE\n"
                              "@ui #10040 349 click\n"
                              "@ui #10040 1 click\n"
                              "@window -1000,-2500 101000,2500\n"
                              "\n"
                              "@pick 99500,0\n"
                              "@ui #10040 2 click\n";
// What the run prints when it fails, and what the host prints for a command it does not know.
constexpr const char* kFailures[] = {"message box", "is not available yet", "Unknown command",
                                     "見つかりません", "取得出来ません", "接続点がありません",
                                     "選択されていません"};

// The sample installation copied once, and the drawings made once per size.
class AutoRouteBenchRoot {
public:
    AutoRouteBenchRoot()
        : m_root(fs::temp_directory_path() / ("autoroute_bench_" + std::to_string(getpid())))
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "data" / "Temp");
        fs::copy(fs::path(KX_BENCH_SOURCE_ROOT) / "data", m_root / "data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~AutoRouteBenchRoot() { fs::remove_all(m_root); }

    const fs::path& Root() const { return m_root; }

    // The drawing of pumps pumps and background lines; empty when its builder failed.
    fs::path Drawing(int pumps, int background)
    {
        const auto key = std::make_pair(pumps, background);
        if (auto found = m_drawings.find(key); found != m_drawings.end())
            return found->second;
        const fs::path out = m_root / ("autoroute_" + std::to_string(pumps) + "_" +
                                       std::to_string(background) + ".dxf");
        const std::string command =
            "/usr/bin/python3 " +
            host::test::ShellQuoted(
                (fs::path(KX_BENCH_SOURCE_ROOT) / "bench" / "make_autoroute_bench_drawing.py")
                    .string()) +
            " " + host::test::ShellQuoted(out.string()) + " " + std::to_string(pumps) + " " +
            std::to_string(background);
        const fs::path made = std::system(command.c_str()) == 0 ? out : fs::path();
        m_drawings[key] = made;
        return made;
    }

    // One hostcad run of script on the drawing, the drawing saved to saved; the processor time
    // the run took in seconds, its output in said.
    double Run(const std::string& script, const fs::path& drawing, const fs::path& saved,
               std::string& said, int& exitCode)
    {
        // The plug-in takes the hand-over file naming its settings as it loads, so each run
        // gets one.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary)
            << script << "@save \"" << saved.string() << "\"\n";
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        const double before = ChildSeconds();
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", (m_root / "data").string(), "--open", drawing.string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (m_root / "job.scr").string()},
            m_root / "stderr.txt");
        const double spent = ChildSeconds() - before;
        fs::current_path(was);
        said = run.out;
        exitCode = run.exitCode;
        return spent;
    }

private:
    static double ChildSeconds()
    {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }

    fs::path m_root;
    std::map<std::pair<int, int>, fs::path> m_drawings;
};

AutoRouteBenchRoot& BenchRoot()
{
    static AutoRouteBenchRoot root;
    return root;
}

// How many straight pieces the saved drawing holds: the KX_ELEMENT data (group 1001) whose first
// string (group 1000) names a "RTM-…" piece.
int StraightPieces(const fs::path& drawing)
{
    std::ifstream in(drawing, std::ios::binary);
    const auto next = [&in](std::string& line) {
        if (!std::getline(in, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    };
    int pieces = 0;
    bool inElement = false;
    for (std::string code, value; next(code) && next(value);) {
        const int group = std::atoi(code.c_str());
        if (group == 1001)
            inElement = value == "KX_ELEMENT";
        else if (inElement && group == 1000) {
            pieces += value.starts_with("RTM-") ? 1 : 0;
            inElement = false;
        }
    }
    return pieces;
}

void BM_AutoRouteBranch(benchmark::State& state)
{
    const int pumps = static_cast<int>(state.range(0));
    const int background = static_cast<int>(state.range(1));
    AutoRouteBenchRoot& root = BenchRoot();
    const fs::path drawing = root.Drawing(pumps, background);
    if (drawing.empty()) {
        state.SkipWithError("the benchmark drawing could not be made");
        return;
    }
    const fs::path plain = root.Root() / "plain.dxf";
    const fs::path routed = root.Root() / "routed.dxf";
    int added = 0;
    for (auto _ : state) {
        std::string said;
        int exitCode = 0;
        const double start = root.Run("", drawing, plain, said, exitCode);
        if (exitCode != 0) {
            state.SkipWithError("hostcad failed on the drawing");
            return;
        }
        const double job = root.Run(kRunScript, drawing, routed, said, exitCode);
        for (const char* failure : kFailures)
            if (said.find(failure) != std::string::npos) {
                state.SkipWithError(("the run printed \"" + std::string(failure) + "\"").c_str());
                return;
            }
        if (exitCode != 0) {
            state.SkipWithError("hostcad failed in the run");
            return;
        }
        added = StraightPieces(routed) - StraightPieces(plain);
        state.SetIterationTime((job - start) / pumps);
    }
    state.counters["pieces added"] = added;
    if (added != pumps)
        state.SkipWithError(("the run added " + std::to_string(added) + " pieces for " +
                             std::to_string(pumps) + " pumps")
                                .c_str());
}
BENCHMARK(BM_AutoRouteBranch)
    ->Args({20, 0})
    ->Args({200, 0})
    ->Args({20, 50000})
    ->Args({200, 50000})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoRouteBranch)
    ->Name("BM_AutoRouteGrowth")
    ->Args({200, 0})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoRouteBranch)
    ->Name("BM_AutoRouteBackground")
    ->Args({200, 50000})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
