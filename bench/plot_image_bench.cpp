// The raster plot of a sheet: an A1 layout with one model viewport over a drawing of 50,000
// lines and circles, plotted by the publish engine to a TIFF file of the A1 200 dpi medium
// (6622 x 4677 pixels). The whole plot, drawing and writing, must stay under 1 s, and the peak
// resident memory of the run (the picture is held once as the canvas's pixels) under 400 MB.
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/viewport.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_manager.h"
#include "host/editor/plot_devices.h"
#include "host/editor/plot_publish.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr int kEntities = 50'000;

const kx_bench::Targets kTargets = {
    kx_bench::AtMostMs("BM_PlotA1Sheet/50000", 1000.0),
};

double PeakRssBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

void ResetPeakRss()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// A host root of the bench's own with the TIFF plotter of the sample user's profile.
fs::path PrepareRoot()
{
    const fs::path root = fs::temp_directory_path() / "kx_plot_image_bench";
    fs::remove_all(root);
    fs::create_directories(root);
    host::SetHostRoot(root);
    (void)host::EnsurePrinterProfileKeys();
    const fs::path plotters = host::NormalizePath(*host::PrinterFolder(L"PrinterConfigDir"));
    fs::create_directories(plotters);
    std::ofstream(plotters / "Raster.pc3", std::ios::binary)
        << "format = TIFF\nplot-to-file = 2\n"
           "media = A1 200 | A1 200dpi (6622.05 X 4677.16 ピクセル) | 6622.05 | 4677.16\n";
    return root;
}

void Append(host::ObjectId space, std::unique_ptr<host::Entity> entity)
{
    auto block = host::OpenForWrite<host::BlockRecord>(space);
    (void)block->AppendEntity(std::move(entity));
}

// 50,000 entities in a 100 m x 70 m plan: rows of short lines and small circles; the sheet
// 841 x 594 with one viewport showing the plan at 1/100.
void BuildDrawing(host::Database& db)
{
    for (int i = 0; i < kEntities; ++i) {
        const double x = (i % 250) * 400.0, y = (i / 250) * 350.0;
        if (i % 2 == 0)
            Append(db.ModelSpaceId(),
                   std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 300, y + 200, 0)));
        else
            Append(db.ModelSpaceId(), std::make_unique<host::Circle>(host::Point3d(x, y, 0),
                                                                      host::Vector3d(0, 0, 1), 100.0));
    }
    auto sheet = std::make_unique<host::Viewport>();
    (void)sheet->SetCenterPoint({420.5, 297, 0});
    (void)sheet->SetWidth(841);
    (void)sheet->SetHeight(594);
    (void)sheet->SetViewCenter({420.5, 297});
    (void)sheet->SetViewHeight(594);
    Append(db.PaperSpaceId(), std::move(sheet));
    auto view = std::make_unique<host::Viewport>();
    (void)view->SetCenterPoint({420.5, 297, 0});
    (void)view->SetWidth(800);
    (void)view->SetHeight(560);
    (void)view->SetViewCenter({50000, 35000});
    (void)view->SetViewHeight(56000);
    (void)view->SetOn(true);
    Append(db.PaperSpaceId(), std::move(view));
}

void BM_PlotA1Sheet(benchmark::State& state)
{
    const fs::path root = PrepareRoot();
    auto doc = host::DocumentManager::Get().New();
    if (!doc) {
        state.SkipWithError("no drawing");
        return;
    }
    host::Database& db = (*doc)->GetDatabase();
    BuildDrawing(db);
    host::PlotSettings settings;
    settings.paperWidth = 841;
    settings.paperHeight = 594;
    (void)host::SetPlotConfiguration(settings, L"Raster.pc3");
    (void)host::SetCanonicalMediaName(settings, L"A1 200");
    settings.plotType = host::PlotType::Layout;
    settings.customNumerator = 7.874015748031496;  // dots per mm of the 200 dpi medium
    const host::PlotRequest request{host::FindLayout(db, L"Layout1"), settings, root / "sheet.tif",
                                    L"bench.dxf", {}};
    ResetPeakRss();
    for (auto _ : state) {
        if (host::PlotToFile(db, request) != host::Status::Ok)
            state.SkipWithError("the plot failed");
    }
    state.counters["peak_rss_MB"] = PeakRssBytes() / 1e6;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(root / "sheet.tif")) / 1e6;
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_PlotA1Sheet)->Arg(kEntities)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
