// The double-line redraw of placed fittings from their parameter lists: 1,000 fittings of a duct
// plan (elbows, tees, crosses and reducers in turn, laid out on a grid by the route-drawing
// builder), each redrawn from its stored KX_DUCTPARA list by its shape generator into its block.
// One iteration redraws all 1,000. A run fails when a fitting was not drawn double-line (its
// flag not 1, which a fall-back to the single-line rebuild would leave) or its block was left
// without the generator's drawing. Target: 1 s for the 1,000.
#include "bench_targets.h"
#include "duct_bench_setup.h"

#include "duct_route_builder.h"
#include "sample_fitting_records.h"

#include "tarvo/duct/parts/fitting_rebuild.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/hatch_pattern.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::Point3d;

constexpr int kFittingCount = 1000;
constexpr double kTargetMs = 1000.0;
// Fewer lines than this in a block: the generator did not draw it.
constexpr std::size_t kLeastDrawnMembers = 10;

struct FittingKind {
    const wchar_t* name;
    std::vector<Point3d> ports;  // relative to the insertion point
    host::StringList head;
    std::vector<double> sizes;
};

host::StringList ParaOf(const FittingKind& kind)
{
    host::StringList para = kind.head;
    for (std::wstring& item : tarvo_test::FittingSizeItems(kind.sizes))
        para.push_back(std::move(item));
    return para;
}

const std::vector<FittingKind>& Kinds()
{
    static const std::vector<FittingKind> kinds = {
        {L"RBL-", {{-400, 0, 0}, {0, 400, 0}},
         {L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"ARM1:180", L"ARM2:90", L"複線PG:LJD120", L"VsNo:1",
          L"複線角度:0", L"Hatch:ANSI31"},
         tarvo_test::kSampleElbowRecord},
        {L"RBT-", {{-400, 0, 0}, {400, 0, 0}, {0, 400, 0}},
         {L"角ﾁｰｽﾞ", L"単線PG:Cheese", L"ARM1:180", L"ARM2:0", L"ARM3:90", L"複線PG:LJD140",
          L"VsNo:1", L"複線角度:0", L"Hatch:ANSI31"},
         tarvo_test::kSampleTeeRecord},
        {L"RBC-", {{-400, 0, 0}, {400, 0, 0}, {0, 400, 0}, {0, -400, 0}},
         {L"角ｸﾛｽ", L"単線PG:Cross", L"ARM1:180", L"ARM2:0", L"ARM3:90", L"ARM4:270",
          L"複線PG:LJD170", L"VsNo:1", L"複線角度:0", L"Hatch:ANSI31"},
         tarvo_test::kSampleCrossRecord},
        {L"RBH-", {{-400, 0, 0}, {400, 0, 0}},
         {L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"ARM1:0", L"複線PG:LJD110", L"VsNo:1", L"複線角度:0",
          L"Hatch:ANSI31"},
         tarvo_test::kSampleReducerRecord},
    };
    return kinds;
}

struct PartsRedrawBench {
    PartsRedrawBench()
    {
        document = kx_bench::OpenDuctBenchDrawing("bench_duct_parts_redraw", root);
        if (document == nullptr) {
            failure = "no drawing";
            return;
        }
        if (host::LoadHatchPatternFile(std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data" /
                                       "System" / "kx.pat") != host::Status::Ok) {
            failure = "the hatch patterns were not loaded";
            return;
        }
        tarvo_test::DuctRouteBuilder builder(document->GetDatabase());
        constexpr int kColumns = 40;
        constexpr double kCell = 2000.0;
        for (int i = 0; i < kFittingCount; ++i) {
            const FittingKind& kind = Kinds()[i % Kinds().size()];
            const Point3d at((i % kColumns) * kCell, (i / kColumns) * kCell, 0);
            std::vector<Point3d> ports;
            for (const Point3d& port : kind.ports)
                ports.emplace_back(at.x + port.x, at.y + port.y, 0);
            fittings.push_back(builder.Fitting(kind.name + std::to_wstring(i), at, ports,
                                               ParaOf(kind), 400, 300, 2500));
        }
    }
    ~PartsRedrawBench() { std::filesystem::remove_all(root); }
    PartsRedrawBench(const PartsRedrawBench&) = delete;
    PartsRedrawBench& operator=(const PartsRedrawBench&) = delete;

    std::filesystem::path root;
    host::Document* document = nullptr;
    host::ObjectIdList fittings;
    std::string failure;
};

PartsRedrawBench& Bench()
{
    static PartsRedrawBench bench;
    return bench;
}

// Field 10 of the KX_LINK record is '1' and the block holds the generator's drawing.
bool DrawnDoubleLine(host::ObjectId fitting)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(fitting, L"KX_LINK", link) != hostutil::XDataRead::Found)
        return false;
    const host::StringList fields = host::Split(link.front(), L"|");
    if (fields.size() <= 10 || fields[10] != L"1")
        return false;
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        if (!reference)
            return false;
        blockId = reference->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    return block && block->EntityIds().size() >= kLeastDrawnMembers;
}

void BM_RedrawPlacedFittings(benchmark::State& state)
{
    PartsRedrawBench& bench = Bench();
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    for (auto _ : state) {
        for (const host::ObjectId fitting : bench.fittings) {
            host::StringList para;
            (void)hostutil::ReadXDataStrings(fitting, L"KX_DUCTPARA", para);
            benchmark::DoNotOptimize(DuctParts_RedrawFitting(fitting, 1.0, para));
        }
    }
    for (const host::ObjectId fitting : bench.fittings) {
        if (!DrawnDoubleLine(fitting)) {
            state.SkipWithError("a fitting was not redrawn by its generator");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFittingCount);
}

BENCHMARK(BM_RedrawPlacedFittings)->Unit(benchmark::kMillisecond)->Iterations(5);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RedrawPlacedFittings", kTargetMs),
};

}  // namespace
