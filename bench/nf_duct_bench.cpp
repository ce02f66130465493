// NF duct capture and neighbours: a drawing of 5,000 duct elements (straight pieces and elbows in
// chains) among 50,000 plain lines; one pass finds the duct blocks by their link record, captures
// each as an element and then looks up the neighbours at both ends of every element.
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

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
// The goal: 5,000 duct elements among 50,000 other entities captured and linked under 0.5 s.
BENCHMARK(BM_CaptureAndLinkDuctElements)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_CaptureAndLinkDuctElements", 500.0)};

}  // namespace
