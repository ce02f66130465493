// The legend survey of a legend check over a drawing group: ten drawings of about 5 MB each
// (wiring pieces with wire-count strokes, legend samples and many texts) are read from their
// files and surveyed into the survey tables, and the legends' texts read beside them; the whole
// must stay under three seconds. The kind and legend look-ups stay linear in the few distinct
// kinds, and each legend meets only the texts near its height (a plan index), so the time goes to
// reading.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_survey.h"
#include "AddIn/KXPlotImage/legend/legend_texts.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"
#include "hostutil/xdata_core.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSurveyDrawings = 10;
constexpr int kSurveyPieces = 4'000;
constexpr int kSurveyTexts = 20'000;

void AddSurveyStroke(host::ObjectId piece, double x)
{
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        block = reference->BlockRecordId();
    }
    auto line = std::make_unique<host::Line>(host::Point3d(x - 10, -20, 0), host::Point3d(x + 10, 20, 0));
    (void)line->SetLayer(KXANNO_LAYER);
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    (void)definition->AppendEntity(std::move(line));
}

// One drawing of the group: pieces of one to four strokes in rows, every 50th a legend sample,
// and texts between them.
std::filesystem::path WriteSurveyDrawing(const std::filesystem::path& dir, int index)
{
    kxcomn_test::RouteDrawingBuilder builder;
    for (int i = 0; i < kSurveyPieces; ++i) {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W1";
        spec.at = {(i % 100) * 1200.0, (i / 100) * 600.0, 0};
        spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {1000, 0, 0}};
        spec.codeLayerLines = {{L"0", {1000, 0, 0}}};
        spec.linkKind = 3;
        spec.attributes = {{L"S401", L"2500"}, {L"S304", L"1000"}};
        const host::ObjectId piece = builder.Place(spec);
        for (int s = 0; s <= i % 4; ++s)
            AddSurveyStroke(piece, 400.0 + 50.0 * s);
        if (i % 50 == 0)
            (void)hostutil::WriteXDataStrings(piece, L"KX_WIREHANREI", {L"x", L"y", L"0", L"10"});
    }
    {
        auto space = host::OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        for (int t = 0; t < kSurveyTexts; ++t)
            (void)space->AppendEntity(std::make_unique<host::Text>(
                host::Point3d((t % 200) * 600.0, (t / 200) * 240.0 + 300.0, 0),
                L"IV2.0-" + std::to_wstring(t), 3.0));
    }
    const std::filesystem::path file = dir / ("survey_" + std::to_string(index) + ".dxf");
    (void)host::dxf::Write(builder.Db(), file);
    return file;
}

void BM_LegendSurveyOfTenDrawings(benchmark::State& state)
{
    kxplot::ResetProcessState();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "kx_legend_survey_bench";
    std::filesystem::create_directories(dir);
    std::vector<std::wstring> files;
    std::uintmax_t bytes = 0;
    for (int i = 0; i < kSurveyDrawings; ++i) {
        const std::filesystem::path file = WriteSurveyDrawing(dir, i);
        bytes += std::filesystem::file_size(file);
        files.push_back(host::PathToText(file));
    }
    state.counters["MB_per_drawing"] = static_cast<double>(bytes) / kSurveyDrawings / 1e6;
    kxplot::LegendState().wireCountTextsWanted = true;
    for (auto _ : state) {
        kxplot::WireLegendState& legends = kxplot::LegendState();
        legends.wireKinds.clear();
        legends.legendEntries.clear();
        legends.legendTexts.clear();
        for (int i = 0; i < kSurveyDrawings; ++i)
            if (kxplot::CollectLegendData(i + 1, files[static_cast<std::size_t>(i)]) != 0)
                state.SkipWithError("a drawing could not be surveyed");
        legends.legendLineLength = 1000.0;
        if (kxplot::ReadLegendTexts() != 0)
            state.SkipWithError("no legend texts read");
        benchmark::DoNotOptimize(legends.legendTexts.size());
        kxplot::ReleaseSurveyedDrawings();
    }
    std::filesystem::remove_all(dir);
    kxplot::ResetProcessState();
}
BENCHMARK(BM_LegendSurveyOfTenDrawings)->Unit(benchmark::kMillisecond)->Iterations(3);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_LegendSurveyOfTenDrawings/iterations:3", 1500.0)};

}  // namespace
