// Extraction of a target layer from a plan and three referenced drawings of 50,000 lines each,
// written to a temporary folder: every drawing read, its lines copied, moved to where the plan
// shows them and inserted into one new drawing. The whole extraction must stay under 700 ms. The
// run checks that all 150,000 lines arrived.
#include "AddIn/KxXrefCommands/extract/extraction.h"
#include "bench_targets.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/xref_attach.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Writes the referenced drawings to a folder of this process, attaches them to an otherwise empty
// plan and times ExtractTargetLayers filling a new drawing. Building the files, attaching them and
// making the extraction table happen before the timed loop. The count check and the removal of the
// folder come after it, so the measured time covers the extraction only.
constexpr int kReferences = 3;
constexpr int kEntities = 50'000;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_ExtractThreeReferencesOf50000Lines/iterations:1", 700.0),
};

// The process id in the name keeps runs going on at the same time out of each other's files.
std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() /
           ("xref_extract_bench." + std::to_string(::getpid()));
}

// Every line has its own y, so no two in a file coincide, and the seed shifts x between files:
// with i = 300 and seed 2, 11102 % 10000 puts the line from (1102, 300) to (1107, 300).
void WriteReferencedDrawing(const std::filesystem::path& file, int seed)
{
    host::Database db = host::Database::CreateDefault();
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < kEntities; ++i) {
        const double x = (i * 37 + seed) % 10'000;
        auto line =
            std::make_unique<host::Line>(host::Point3d(x, i, 0), host::Point3d(x + 5, i, 0));
        (void)line->SetLayer(L"A-WALL");
        (void)space->AppendEntity(std::move(line));
    }
    // Ends the write access to model space before the database is written out.
    space.Close();
    (void)host::dxf::Write(db, file);
}

std::size_t ModelEntities(const host::Database& db)
{
    return host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds().size();
}

void BM_ExtractThreeReferencesOf50000Lines(benchmark::State& state)
{
    const std::filesystem::path folder = BenchFolder();
    std::filesystem::create_directories(folder);
    host::Database plan = host::Database::CreateDefault();
    for (int r = 0; r < kReferences; ++r) {
        const std::filesystem::path file = folder / ("ref" + std::to_string(r) + ".dxf");
        WriteReferencedDrawing(file, r);
        (void)host::AttachXref(plan, {.path = host::PathToText(file),
                                      .name = L"ref" + std::to_wstring(r),
                                      .position = {1000.0 * r, 0, 0},
                                      .rotationRad = 0.1 * r});
    }
    // Made after the loop above so that it covers the attached references; the check below expects
    // four rows, one more than the references.
    const auto table = kxxref::ExtractionTable(plan);
    host::Database target = host::Database::CreateDefault();
    for (auto _ : state)
        kxxref::ExtractTargetLayers(target, &plan, table, {L"A-WALL"});
    // The plan has no lines of its own, so the expected 3 * 50,000 must all come from the
    // references. The target is created once, outside the loop, and this total allows for a single
    // extraction, which is why the iteration count is fixed at 1.
    if (table.size() != kReferences + 1 || ModelEntities(target) != kReferences * kEntities)
        state.SkipWithError("not every line was extracted");
    state.SetItemsProcessed(static_cast<int64_t>(kReferences) * kEntities);
    // Reached after a failed check too, since SkipWithError does not leave the function.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExtractThreeReferencesOf50000Lines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
