// The drag benchmarks on the duct drag tests' sample run: a fresh bench drawing with the drag's
// layers and the sample run, the sample fitting tables in the installation's parts folder, and
// the duct palette with the run's sizes. The builder stays for the entities a benchmark adds.
#pragma once

#include "duct_bench_setup.h"

#include "duct_route_builder.h"
#include "route_drag_scene.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/ui/windows.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace kx_bench {

class SampleRunBench {
public:
    // The host root "<temporary folder>/<name>_<pid>", removed again by the destructor.
    explicit SampleRunBench(const std::string& name)
    {
        document = OpenDuctBenchDrawing(name, root);
        if (document == nullptr) {
            failure = "no drawing";
            return;
        }
        std::error_code error;
        if (!tarvo_test::InstallSampleFittingTables(KX_BENCH_SOURCE_ROOT,
                                                    host::NormalizePath(L"C:\\kx\\Parts"), error)) {
            failure = "the sample fitting tables were not installed: " + error.message();
            return;
        }
        host::Database& db = document->GetDatabase();
        if (!tarvo_test::AddRouteDragLayers(db)) {
            failure = "the drag's layers were not added";
            return;
        }
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(db);
        run = tarvo_test::BuildSampleDuctRun(*builder);
        palette = OpenBenchDuctPalette(frame);
        if (palette == nullptr)
            failure = "no palette";
    }
    ~SampleRunBench() { std::filesystem::remove_all(root); }
    SampleRunBench(const SampleRunBench&) = delete;
    SampleRunBench& operator=(const SampleRunBench&) = delete;

    std::filesystem::path root;
    host::Document* document = nullptr;
    host::Window frame;
    CDuctView* palette = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    tarvo_test::SampleDuctRun run;
    std::string failure;  // empty when everything above was made
};

// Writes the route table of the drag's sample pieces (rows of 角ダクト 一般 naming the pieces'
// attributes) where the sample run's pieces name it; false when it could not be written.
inline bool InstallSampleRouteTable(const std::wstring& rows)
{
    const std::filesystem::path file =
        host::NormalizePath(tarvo_test::kSampleRoutePieceReference);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    WriteCp932(file, rows);
    return std::filesystem::exists(file);
}

inline std::size_t ModelSpaceCount(host::Database& db)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    return space ? space->EntityIds().size() : 0;
}

// count lines at random places (seeded, so every run draws the same) to make the drawing large.
inline void FillWithLines(host::Database& db, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(-50000.0, 50000.0);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < count; ++i) {
        const host::Point3d at(coordinate(random), coordinate(random), 0);
        (void)space->AppendEntity(
            std::make_unique<host::Line>(at, host::Point3d(at.x + 500, at.y + 250, 0)));
    }
}

}  // namespace kx_bench
