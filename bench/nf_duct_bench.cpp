// NF duct capture and neighbours: a drawing of 5,000 duct elements (straight pieces and elbows in
// chains) among 50,000 plain lines; one pass finds the duct blocks by their link record, captures
// each as an element and then looks up the neighbours at both ends of every element. And the
// whole duct export of 5,000 elements in 200 numbered lines among 50,000 other entities, from
// collection to the written line files, with the peak memory of the process.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_export.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/block_reference.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kDuctElements = 5'000;
constexpr int kOtherEntities = 50'000;

struct NfDuctBenchDrawing {
    kxcomn_test::RouteDrawingBuilder builder;

    NfDuctBenchDrawing()
    {
        // Chains of ten: piece, elbow, piece, ... along x, one chain per row.
        for (int i = 0; i < kDuctElements; ++i) {
            const double x = (i % 10) * 1000.0;
            const double y = (i / 10) * 2000.0;
            if (i % 2 == 0) {
                builder.Piece(L"RT-0001", {x, y, 0}, {x + 1000, y, 0}, 2,
                              {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}});
            } else {
                const host::ObjectId elbow = builder.PartAt(
                    L"RBL-E01", {x, y, 0}, {{x, y, 0}, {x + 1000, y, 0}}, 2, {{L"S016", L"KAKU"}});
                (void)hostutil::WriteXDataStrings(
                    elbow, L"KX_DUCTPARA",
                    {L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120", L"複線倍率:",
                     L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"R2:200", L"A2:90"});
            }
        }
        auto space = host::OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        for (int i = 0; i < kOtherEntities; ++i)
            (void)space->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(i, -5000, 0), host::Point3d(i, -6000, 0)));
    }
};

void CaptureAndLink()
{
    kxrvmnf::ResetExportData();
    auto& data = kxrvmnf::ExportData();
    NfProblemList problems;
    host::ObjectIdList ids;
    {
        auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
        ids = space->EntityIds();
    }
    for (host::ObjectId id : ids) {
        if (!hostutil::HasXData(id, L"KX_LINK"))
            continue;
        NfDuctElement element;
        NfDuctLink link;
        NfDuct_InitElement(element, link);
        element.entity = id;
        element.shape = 1;
        link.index = static_cast<int>(data.elements.size());
        if (!NfDuct_ReadCode(id, 2, element) || !NfDuct_IsExportable(id, 2, element.shapeProgram))
            continue;
        bool fitting = !element.shapeProgram.empty();
        if (fitting) {
            if (!NfDuct_CaptureFitting(id, element.shapeProgram, element, link, problems))
                continue;
        } else {
            host::Point3d start, end;
            if (RuleComn_rootPoint(id, start, end, false) != 0)
                continue;
            NfDuct_SetStraight(id, start, end, start, end, element);
        }
        NfDuct_Classify(2, fitting, false, element, link);
        data.elements.push_back(element);
        data.links.push_back(link);
        data.names.emplace_back();
    }
    data.elementCount = static_cast<int>(data.elements.size());
    NfNeighbourList neighbours;
    std::size_t found = 0;
    for (int i = 0; i < data.elementCount; ++i) {
        found += static_cast<std::size_t>(NfDuct_FindEndNeighbours(i, 0, neighbours, true));
        found += static_cast<std::size_t>(NfDuct_FindEndNeighbours(i, 1, neighbours, true));
    }
    benchmark::DoNotOptimize(found);
}

void BM_CaptureAndLinkDuctElements(benchmark::State& state)
{
    NfDuctBenchDrawing drawing;
    for (auto _ : state)
        CaptureAndLink();
    state.SetItemsProcessed(state.iterations() * kDuctElements);
    kxrvmnf::ResetExportData();
}
// The goal: 5,000 duct elements among 50,000 other entities captured and linked under 100 ms.
BENCHMARK(BM_CaptureAndLinkDuctElements)->Unit(benchmark::kMillisecond);

constexpr int kLines = 200;
constexpr int kPerLine = kDuctElements / kLines;

// 200 lines of 25 elements, pieces and level elbows in turn, each line its own number (S037) of
// system SA1, among 50,000 plain lines; the frame names the sample project PJ1.
struct NfDuctLinesBenchDrawing {
    kxcomn_test::RouteDrawingBuilder builder;

    NfDuctLinesBenchDrawing()
    {
        // The frame is a reference to the block named KX_WAKU, as the drawing set-up makes it.
        host::ObjectId frame;
        {
            auto table = host::OpenForWrite<host::BlockTable>(builder.Db().BlockTableId());
            const auto block = table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
            auto space = host::OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
            if (block)
                if (auto placed = space->AppendEntity(std::make_unique<host::BlockReference>(
                        host::Point3d(0, -100000, 0), *block)))
                    frame = *placed;
        }
        (void)hostutil::WriteXDataStrings(frame, L"KX_PROJECT", {L"PJ1|0|0"});
        (void)hostutil::WriteXDataStrings(frame, L"KX_FLOOR", {L"2F"});
        for (int line = 0; line < kLines; ++line) {
            const double y = line * 2000.0;
            const std::vector<std::pair<std::wstring, std::wstring>> named{
                {L"S016", L"KAKU"}, {L"S121", L"400"},  {L"S122", L"300"}, {L"S008", L"SA1"},
                {L"S037", std::to_wstring(line + 1)}, {L"SELV", L"2700"}};
            for (int k = 0; k < kPerLine; ++k) {
                const double x = k * 1000.0;
                if (k % 2 == 0) {
                    builder.Piece(L"RT-" + std::to_wstring(line * kPerLine + k), {x, y, 0},
                                  {x + 1000, y, 0}, 2, named);
                    continue;
                }
                const host::ObjectId elbow =
                    builder.PartAt(L"RBL-E01", {x, y, 0}, {{x, y, 0}, {x + 1000, y, 0}}, 2, named);
                (void)hostutil::WriteXDataStrings(
                    elbow, L"KX_DUCTPARA",
                    {L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120", L"複線倍率:",
                     L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"R2:200", L"A2:90"});
            }
        }
        auto space = host::OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        for (int i = 0; i < kOtherEntities; ++i)
            (void)space->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(i, -5000, 0), host::Point3d(i, -6000, 0)));
    }
};

// The duct category's twelve header items.
void FillDuctDialog(CKXNFDlg& dialog)
{
    dialog.SetKind(1);
    (void)dialog.CreateModeless();
    const wchar_t* const items[] = {L"MODEL1", L"DWG-0001", L"A", L"YAMADA", L"20240401",
                                    L"20240402", L"1", L"PLANTABBR", L"SUBMODEL1", L"PL",
                                    L"BL", L"2F"};
    int n = 0;
    for (const wchar_t* item : items)
        (void)dialog.Item(kxrvmnf::export_dialog::kFirstEdit + n++).SetText(item);
    (void)dialog.Item(kxrvmnf::export_dialog::kTolerance).SetText(L"25");
    (void)dialog.TakeFields();
}

void BM_DuctExportFromCollectionToFiles(benchmark::State& state)
{
    NfDuctLinesBenchDrawing drawing;
    // The sample installation's system table names SA1. The dialog's set-up takes the system
    // folder from the installation's settings, so it is set after every dialog is made.
    const std::wstring systemFolder =
        host::PathToText(std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data" / "System");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nf_duct_bench";
    std::filesystem::create_directories(folder);
    std::size_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        kxrvmnf::ResetExportData();
        CKXNFDlg dialog;
        FillDuctDialog(dialog);
        kxrvmnf::Shared().systemFolder = systemFolder;
        state.ResumeTiming();
        kxrvmnf::NfLineTable lines;
        host::StringList files;
        if (kxrvmnf::ConvertDuctLines(dialog, lines) != 0 ||
            kxrvmnf::WriteDuctLineFiles(dialog, lines, host::PathToText(folder), L"bench",
                                        files) != 0) {
            state.SkipWithError("the duct export failed");
            break;
        }
        written = files.size();
    }
    state.SetItemsProcessed(state.iterations() * kDuctElements);
    state.counters["files"] = static_cast<double>(written);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    kxrvmnf::ResetExportData();
    std::filesystem::remove_all(folder);
}
// The goal: 5,000 duct elements in 200 lines among 50,000 other entities, collected, built into
// lines and written as 200 files under 1 s, the process staying under 200 MB.
BENCHMARK(BM_DuctExportFromCollectionToFiles)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_CaptureAndLinkDuctElements", 100.0),
                                 kx_bench::AtMostMs("BM_DuctExportFromCollectionToFiles", 1000.0)};

}  // namespace
