// The drag benchmarks on the duct drag tests' sample run: a fresh bench drawing with the drag's
// layers and the sample run, the sample fitting tables in the installation's parts folder, and
// the duct palette with the run's sizes. The builder stays for the entities a benchmark adds.
#pragma once

#include "duct_bench_setup.h"

#include "duct_route_builder.h"
#include "route_drag_scene.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_start.h"

#include "hostutil/drag/drag.h"

#include "host/ui/button.h"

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

// The route drawing started as the palette starts it, on the scene's drawing grown to entities with
// lines (seeded): the bench's settings file, the route table of rows where the pieces name it,
// double-line pieces hatched with ANSI31, the engine prepared and the drag's rubber line made.
// The reason when a step failed, else empty.
inline std::string StartBenchRouteDrawing(SampleRunBench& scene, CDrag& drag,
                                          const std::wstring& tableRows, int entities,
                                          unsigned seed)
{
    // The process state reset of the scene forgot the bench's settings file.
    tarvo::Settings().settingsFile = L"BENCH.ini";
    if (!InstallSampleRouteTable(tableRows))
        return "the route table was not installed";
    CDuctView& palette = *scene.palette;
    palette.m_strPartsTable = tarvo_test::kSampleRoutePieceReference;
    host::ClearFileCache();
    palette.CheckField(tarvo::duct::DuctPaletteField::DoubleLine, true);
    palette.m_strHatchPattern = L"ANSI31";
    host::Database& db = scene.document->GetDatabase();
    FillWithLines(db, entities - static_cast<int>(ModelSpaceCount(db)), seed);
    DuctCore_PrepareRouteEngine();
    drag.Data().drag = &drag;
    (void)DuctCore_MakeDragLine({}, {}, &drag.Data(), &palette);
    return {};
}

}  // namespace kx_bench
