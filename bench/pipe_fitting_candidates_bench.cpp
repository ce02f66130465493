// The fitting-candidate step of one accepted point of a pipe route: the candidates of a level
// bend (3D slope elbow, two elbows, two plain joints, an angle elbow) and of a branch tee (two
// tees, two plain joints), about ten insertions and their table reads on the sample library.
// Warm: the part cache holds the drawings and the tables are parsed; cold: every drawing and
// table read from its file again.
#include "bench_targets.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tables.h"
#include "tarvo/app/shell.h"
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"
#include "tarvo/common/side_database.h"
#include "tarvo_bench_root.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_FittingCandidatesWarm", 2.0),
    kx_bench::AtMostMs("BM_FittingCandidatesCold", 4.0),
};

// A route end rising to the next point, so the 3D slope elbow is among the candidates.
struct RisingReads : tarvo::pipe::PipeViewReads {
    double NextHeight3D(const CPipeView&) const override { return 100.0; }
    double LastHeight3D(const CPipeView&) const override { return 0.0; }
    int HeightReference(CPipeView&) const override { return 1; }
};

struct Scene {
    fs::path root;
    std::unique_ptr<CPipeView> palette;
    RisingReads reads;
    CDrag drag;
    Scene()
    {
        root = kx_bench::MakeSettingsRoot(
            "pipe_fitting_candidates_bench",
            L"区切り記号=|\r\n経路部品索引=C:\\kx\\Parts\\配管部品\r\n"
            L"継手=C:\\kx\\Parts\\配管継手\r\n[ｵﾌﾟｼｮﾝ]\r\n配管経路角=30\r\n");
        const fs::path parts = host::PathArg(L"C:\\kx\\Parts").Resolve();
        const fs::path library = fs::path(KX_BENCH_SOURCE_ROOT) / "data" / "Parts" / "経路部品";
        fs::create_directories(parts);
        for (const char* folder : {"配管部品", "配管継手"})
            fs::copy(library / folder, parts / folder, fs::copy_options::recursive);
        host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        host::SetWorkingDatabase(&doc->GetDatabase());
        palette = std::make_unique<CPipeView>();
        palette->m_strSize = L"80";
        palette->m_strMaterial = L"SGP";
        palette->m_strJointAbove = L"溶接";
        palette->m_strJointBelow = L"ねじ込み";
        palette->m_strJointBoundary = L"65";
        palette->m_dSizeValue1 = 89.1;
        palette->m_dSizeValue2 = 4.2;
        tarvo::pipe::SetPaletteReads(&reads);
    }
    // The candidates of the point: a level bend and a branch tee; how many were made.
    int Candidates()
    {
        PipeComn_DragPrepareFittings(0, 0, drag, {100, 0, 0}, palette.get(), {}, 0);
        int made = drag.Length();
        PipeComn_DragPrepareFittings(1, 0, drag, {100, 0, 0}, palette.get(), {}, 0);
        made += drag.Length();
        drag.RemoveAll(1);
        return made;
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void BM_FittingCandidatesWarm(benchmark::State& state)
{
    Scene& scene = TheScene();
    tarvo::SideDatabase() = std::make_unique<host::Database>(host::Database::CreateDefault());
    const int made = scene.Candidates();
    if (made < 10)
        state.SkipWithError("fewer candidates than the library offers");
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Candidates());
    state.counters["candidates"] = made;
    tarvo::SideDatabase().reset();
}
BENCHMARK(BM_FittingCandidatesWarm)->Unit(benchmark::kMillisecond);

void BM_FittingCandidatesCold(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        state.PauseTiming();
        host::ClearFileCache();
        kxcomn::ClearTableCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene.Candidates());
    }
}
BENCHMARK(BM_FittingCandidatesCold)->Unit(benchmark::kMillisecond);

}  // namespace
