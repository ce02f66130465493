// The section blocks of 500 plan fittings drawing on 30 distinct section drawings with the
// linked-section table warm: every drawing is read from disk once (the kept "$_$_$KXCE" blocks
// serve the rest), and one table look-up on the kept rows.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/routeedit/section/route_part_section.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/read_counter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Builds a throwaway settings root with a two-row link table and a set of small DXF drawings, then
// times two paths over it. The first benchmark fills a fresh database with fittings outside the
// timed span and times only the section drawing, then checks the file-read count. The second times
// a single table look-up and checks the suffix it returns. Both rely on process-wide state, namely
// the kept table rows, the working database and the read counter, so set-up order matters. The
// target names must match the benchmark function names.
const kx_bench::Targets kSectionTargets{
    kx_bench::AtMostMs("BM_SectionBlocksOf500PartsWith30Drawings", 60.0),
    kx_bench::AtMostMs("BM_LinkedSectionLookUp", 0.01),
};

constexpr int kParts = 500;
constexpr int kDrawings = 30;

std::filesystem::path SectionBenchRoot()
{
    // The setting names C:\kx\Parts\索引, and the files below go under drive-c/kx in the root, so
    // the two paths have to change together.
    const std::filesystem::path root =
        kx_bench::MakeSettingsRoot("section_bench", L"経路部品索引=C:\\kx\\Parts\\索引\r\n");
    const std::filesystem::path drive = root / "drive-c" / "kx";
    kx_bench::WriteCp932(drive / "System" / "断面連動.csv", L"GV|0|0|03|0|1\r\nGV|90|0|05|90|1\r\n");
    // Each drawing gets a line of its own length, ending at x = 100 for ELB0 and x = 129 for
    // ELB29.
    for (int i = 0; i < kDrawings; ++i) {
        host::Database drawing = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
            (void)space->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(0, 0, 0), host::Point3d(100 + i, 60, 0)));
        }
        std::filesystem::create_directories(drive / "Parts" / "索引");
        (void)host::dxf::Write(drawing, drive / "Parts" / "索引" /
                                            ("ELB" + std::to_string(i) + "-03.dxf"));
    }
    // Rows kept from an earlier root would otherwise outlive it, as each benchmark builds and
    // removes its own.
    tarvo::section::ForgetLinkedSectionRows();
    return root;
}

// An elbow "RBL-E" at x whose section drawing is ELB<drawing>-03.
host::ObjectId BenchElbow(host::Database& db, double x, int drawing)
{
    // Every call adds its own block definition, so 500 parts share section drawings but never a
    // definition.
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        (void)record->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 10, 0)));
    }
    (void)hostutil::WriteXDataStrings(block, kKxElementApp, {L"RBL-E"});
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(x, 0, 0), block));
    }
    (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {L"1|0|0|0|0|GV"});
    (void)hostutil::WriteXDataStrings(
        id, L"KX_ATTR",
        {L"PART", L"S401|2500|", L"SSNM|ELB" + std::to_wstring(drawing) + L"|", L"SSCL|A/1|"});
    return id;
}

void BM_SectionBlocksOf500PartsWith30Drawings(benchmark::State& state)
{
    const std::filesystem::path root = SectionBenchRoot();
    std::size_t reads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host::Database db = host::Database::CreateDefault();
        host::SetWorkingDatabase(&db);
        (void)host::FindOrAddLayer(db, KXCONECT_LAYER);
        host::ObjectIdList parts;
        // The modulo spreads the parts unevenly: drawings 0 to 19 serve 17 parts each and 20 to 29
        // serve 16, which makes 340 + 160 = 500.
        for (int i = 0; i < kParts; ++i)
            parts.push_back(BenchElbow(db, 100.0 * i, i % kDrawings));
        tarvo::section::SectionRunRecord run;
        (void)tarvo::section::LinkedSectionRows();  // the table is warm
        // The counter is a running total, so only the difference across the timed loop counts.
        const std::size_t before = host::dxf::DrawingFileReads();
        state.ResumeTiming();
        for (host::ObjectId part : parts) {
            host::ObjectId section;
            if (DrawRoutePartSection(part, L"", 1.0, host::Matrix3d::Identity(), run, section, 0,
                                     0, L"A", host::Point3d()) != 0) {
                state.SkipWithError("a part's section was not made");
                break;
            }
        }
        state.PauseTiming();
        // Overwritten on every pass, so the reported counter and the check below see the last pass
        // only. Each pass starts from a new database, hence 30 reads per pass and not 30 overall.
        reads = host::dxf::DrawingFileReads() - before;
        // The database is local to this pass, so the global pointer is cleared before it is
        // destroyed.
        host::SetWorkingDatabase(nullptr);
        state.ResumeTiming();
    }
    state.counters["drawing_reads"] = static_cast<double>(reads);
    if (reads != kDrawings)
        state.SkipWithError("a drawing was read more than once");
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_SectionBlocksOf500PartsWith30Drawings)->Unit(benchmark::kMillisecond);

void BM_LinkedSectionLookUp(benchmark::State& state)
{
    const std::filesystem::path root = SectionBenchRoot();
    std::wstring suffix;
    double rotation = 0.0;
    (void)LookupSectionDrawing({}, 90, L"GV", 0, 1, suffix, rotation, L"", false);
    // The call above has already loaded the table, which keeps the file read out of the timing.
    for (auto _ : state) {
        const int found = LookupSectionDrawing({}, 90, L"GV", 0, 1, suffix, rotation, L"", false);
        benchmark::DoNotOptimize(found);
    }
    // Angle 90 must pick the second CSV row, suffix 05; a result of 03 would mean the angle 0 row
    // was taken.
    if (suffix != L"05")
        state.SkipWithError("the row was not found");
    std::filesystem::remove_all(root);
}
// Reported in microseconds while the target is in milliseconds: 0.01 ms is 10 microseconds here.
BENCHMARK(BM_LinkedSectionLookUp)->Unit(benchmark::kMicrosecond);

}  // namespace
