// The part cache of the pipe route functions: a part drawing copied out of the cache (warm), a
// 50 KB DXF part read and stored on its first insertion (cold), and a settings switch read through
// the settings cache.
#include "bench_targets.h"
#include "hostutil/blocks_core.h"
#include "tarvo/app/shell.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/engine/route_texts.h"
#include "tarvo/common/side_database.h"
#include "tarvo_bench_root.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Limits are in milliseconds whatever unit a benchmark reports in: the 0.002 of the settings
// switch is 2 microseconds, the unit that benchmark prints.
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_WarmPartCacheCopy", 0.3),
    kx_bench::AtMostMs("BM_ColdDxfPart", 1.5),
    kx_bench::AtMostMs("BM_IsIniOptionOnCached", 0.002),
};

constexpr wchar_t kPart[] = L"C:\\kx\\Parts\\BENCH-01.dxf";
// Lines on the code layers and two connection points: about 50 KB of DXF.
constexpr int kLines = 340;

// The host root with the settings, a drawing to work in and the part drawing.
struct Scene {
    fs::path root;
    host::Document* doc = nullptr;
    // Size of the written DXF file, shown as the KB counter of the cold benchmark.
    std::uintmax_t partBytes = 0;
    Scene()
    {
        // QMTOOL has to be ON here, since the settings benchmark skips itself with an error
        // otherwise.
        root = kx_bench::MakeSettingsRoot("pipe_part_cache_bench",
                                          L"[ｵﾌﾟｼｮﾝ]\r\nQMTOOL=ON\r\nPIPE_DIR_SUCCEED=ON\r\n");
        host::Database part = host::Database::CreateDefault();
        // The layers are made first because the entities below are put on them by name: lines on 1
        // and 2, connection points on 11.
        for (const wchar_t* layer : {L"1", L"2", L"11"})
            (void)host::FindOrAddLayer(part, layer, nullptr);
        {
            // The inner scope ends the write access to model space before the drawing is written
            // to its file.
            auto space = host::OpenForWrite<host::BlockRecord>(part.ModelSpaceId());
            for (int i = 0; i < kLines; ++i) {
                auto line = std::make_unique<host::Line>(host::Point3d(i, 0, 0),
                                                         host::Point3d(i + 10.5, 20.25, 0));
                (void)line->SetLayer(i % 2 == 0 ? L"1" : L"2");
                (void)space->AppendEntity(std::move(line));
            }
            for (const double x : {0.0, 100.0}) {
                auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
                (void)point->SetLayer(L"11");
                (void)space->AppendEntity(std::move(point));
            }
        }
        const fs::path file = host::PathArg(kPart).Resolve();
        fs::create_directories(file.parent_path());
        (void)host::dxf::Write(part, file);
        // file_size throws when the file does not exist, so a write that left no file stops the
        // setup here.
        partBytes = fs::file_size(file);
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        // The insertions and the erasing below name no drawing, so the working database is set for
        // them in advance.
        host::SetWorkingDatabase(&doc->GetDatabase());
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// The block the reference shows, erased again so the drawing does not grow with the runs.
void EraseMadeBlock(std::unique_ptr<host::BlockReference>& reference)
{
    if (!reference)
        return;
    // The name is read while the reference still exists, as the block is found through it. The
    // reference is then dropped before the erase, which takes only an unused block.
    std::wstring name;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        name = block->Name();
    reference.reset();
    (void)hostutil::EraseBlockIfUnused(name);
}

void BM_WarmPartCacheCopy(benchmark::State& state)
{
    TheScene();
    // The side database holds the cached parts. It starts empty, and the untimed insertion below
    // fills it, so the loop measures only insertions of a part already held.
    tarvo::SideDatabase() = std::make_unique<host::Database>(host::Database::CreateDefault());
    std::unique_ptr<host::BlockReference> reference;
    if (PipeComn_InsertPartFile(reference, kPart, L"RBL", {0, 0, 0}, true, 1, nullptr) != 0)
        state.SkipWithError("the part was not inserted");
    EraseMadeBlock(reference);
    for (auto _ : state) {
        if (PipeComn_InsertPartFile(reference, kPart, L"RBL", {0, 0, 0}, true, 1, nullptr) != 0) {
            state.SkipWithError("the cached part was not inserted");
            break;
        }
        // Only the insertion is timed; the clean-up runs in each pass with the clock stopped.
        state.PauseTiming();
        EraseMadeBlock(reference);
        state.ResumeTiming();
    }
    tarvo::SideDatabase().reset();
}
BENCHMARK(BM_WarmPartCacheCopy)->Unit(benchmark::kMillisecond);

void BM_ColdDxfPart(benchmark::State& state)
{
    state.counters["KB"] = static_cast<double>(TheScene().partBytes) / 1024.0;
    std::unique_ptr<host::BlockReference> reference;
    for (auto _ : state) {
        state.PauseTiming();
        // A new side database in each pass makes the insertion read the DXF file again; creating
        // and dropping it stay outside the timing.
        tarvo::SideDatabase() =
            std::make_unique<host::Database>(host::Database::CreateDefault());
        state.ResumeTiming();
        if (PipeComn_InsertPartFile(reference, kPart, L"RBL", {0, 0, 0}, true, 1, nullptr) != 0) {
            state.SkipWithError("the part was not inserted");
            // SkipWithError does not leave the loop body by itself, so the break keeps the
            // clean-up from running after a failed insertion.
            break;
        }
        state.PauseTiming();
        EraseMadeBlock(reference);
        tarvo::SideDatabase().reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdDxfPart)->Unit(benchmark::kMillisecond);

void BM_IsIniOptionOnCached(benchmark::State& state)
{
    TheScene();
    std::wstring value;
    // This call checks the switch and also reads the settings once before the timing starts, so
    // the loop measures repeated reads.
    if (!IsIniOptionOn(nullptr, L"QMTOOL", &value))
        state.SkipWithError("QMTOOL is not on");
    for (auto _ : state) {
        bool on = IsIniOptionOn(nullptr, L"QMTOOL", &value);
        benchmark::DoNotOptimize(on);
    }
}
BENCHMARK(BM_IsIniOptionOnCached)->Unit(benchmark::kMicrosecond);

}  // namespace
