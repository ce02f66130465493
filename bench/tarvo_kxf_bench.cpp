// KXF figure files of the main plug-in: loading and drawing a generated figure of 100,000
// records into an empty drawing, and writing the figure of 100,000 entities to a file.
#include "bench_targets.h"
#include "hostutil/code_page_text_file.h"
#include "tarvo/app/files/kxf_reader.h"
#include "tarvo/app/files/kxf_writer.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// Measures both directions between a figure file and a drawing, with fixed seeds so that runs are
// comparable. The loading side writes generated text to the temporary folder, then reads it
// through the shared FigureFile() into the shared LoadedFigure(), draws that and frees it, in this
// order. The writing side fills one database before the loop, and each iteration turns its
// entities into figure lines and writes them out. Both set the working database and clear it
// before the database is destroyed.
constexpr int kRecordCount = 100'000;
constexpr int kEntityCount = 100'000;

std::filesystem::path BenchFolder()
{
    // The folder and its files stay after the run; the next run writes over them.
    auto folder = std::filesystem::temp_directory_path() / "kx_kxf_bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// Lines, circles, arcs and points on a few layers, a style record every 50 entities.
std::string MakeFigure(int records, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(0.0, 1000.0);
    std::string text = "H 0 0 1000 1000\n";
    // Counts records, not entities, and starts at 1 for the H line. A hundred entities take 129
    // records (25 lines of two, 75 of one, 4 for style), so 100,000 records hold about 77,500
    // entities. The last pass may go up to three over.
    int written = 1;
    for (int i = 0; written < records; ++i) {
        if (i % 50 == 0) {
            // Entity 250 starts a new style with L L0 and C 5, since 250 / 50 % 5 is 0 and 250 % 7
            // is 5.
            text += "L L" + std::to_string(i / 50 % 5) + "\nC " + std::to_string(i % 7) + "\n";
            written += 2;
        }
        // Ample: the longest text, the two records of case 0, has about 40 characters.
        char line[160];
        const double x = place(random), y = place(random);
        switch (i % 4) {
            case 0:
                std::snprintf(line, sizeof line, "2 %.2f %.2f 0\n0 %.2f %.2f 0\n", x, y, x + 5,
                              y + 3);
                written += 2;
                break;
            case 1:
                std::snprintf(line, sizeof line, "6 %.2f %.2f 0 2.5\n", x, y), ++written;
                break;
            case 2:
                std::snprintf(line, sizeof line, "5 %.2f %.2f 0 4 0 90\n", x, y), ++written;
                break;
            default:
                std::snprintf(line, sizeof line, "1 %.2f %.2f 0\n", x, y), ++written;
                break;
        }
        text += line;
    }
    return text;
}

void BM_LoadAndDrawKxf(benchmark::State& state)
{
    const std::filesystem::path path = BenchFolder() / "load.kxf";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Binary mode keeps the line ends as generated.
    std::ofstream(path, std::ios::binary) << MakeFigure(static_cast<int>(state.range(0)), 5);
    const std::wstring pathText = host::PathToText(path);
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new database for every iteration, made off the clock; in a shared one the entities
        // drawn would pile up and later iterations would not start from an empty drawing.
        auto db = std::make_unique<host::Database>(host::Database::CreateDefault());
        host::SetWorkingDatabase(db.get());
        state.ResumeTiming();
        // KxceComn_LoadKxfLines takes no argument and works on this shared file, so it must be
        // opened first.
        CArxFile& file = tarvo::kxf::FigureFile();
        file.open(pathText.c_str(), L"r");
        KxceComn_LoadKxfLines();
        file.close();
        // Taken before the lines are freed below; the counter reports the last iteration's number.
        lines = tarvo::kxf::LoadedFigure().size();
        benchmark::DoNotOptimize(tarvo::kxf::DrawFigureLines(tarvo::kxf::LoadedFigure()));
        KxceComn_FreeKxfLines(tarvo::kxf::LoadedFigure());
        state.PauseTiming();
        // Cleared first, so that the working database never points to a destroyed one.
        host::SetWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The library appends the argument to the name, so the larger run is BM_LoadAndDrawKxf/100000. The
// target at the end uses that name and must follow a change of kRecordCount; the same goes for
// kEntityCount.
BENCHMARK(BM_LoadAndDrawKxf)->Arg(10'000)->Arg(kRecordCount)->Unit(benchmark::kMillisecond);

void BM_WriteKxf(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    std::mt19937 random(9);
    std::uniform_real_distribution<double> place(0.0, 1000.0);
    host::ObjectIdList ids;
    {
        // The scope closes the model space before FigureLinesOf is given the ids.
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // Four kinds in turn, with the layer changing every fifty entities: 0 to 49 on layer 0, 50
        // to 99 on DUCT.
        for (int i = 0; i < state.range(0); ++i) {
            const host::Point3d a{place(random), place(random), 0.0};
            std::unique_ptr<host::Entity> entity;
            switch (i % 4) {
                case 0:
                    entity = std::make_unique<host::Line>(a, host::Point3d{a.x + 5, a.y + 3, 0});
                    break;
                case 1:
                    entity = std::make_unique<host::Circle>(a, host::Vector3d{0, 0, 1}, 2.5);
                    break;
                case 2:
                    entity = std::make_unique<host::Arc>(a, host::Vector3d{0, 0, 1}, 4, 0.0, 1.5);
                    break;
                default:
                    entity = std::make_unique<host::Text>(a, L"VAV-1", 2.5);
                    break;
            }
            (void)entity->SetLayer(i % 100 < 50 ? L"0" : L"DUCT");
            if (auto id = space->AppendEntity(std::move(entity)))
                ids.push_back(*id);
        }
    }
    const std::wstring path = host::PathToText(BenchFolder() / "write.kxf");
    for (auto _ : state) {
        // Inside the loop, so the figure covers turning the entities into lines as well as writing
        // the file.
        const auto lines = tarvo::kxf::FigureLinesOf(ids);
        if (!tarvo::kxf::WriteFigureFile(path, lines)) {
            state.SkipWithError("the figure file was not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Reached after a failed write too, since the loop is left by break; db is destroyed on return
    // and must not stay the working database.
    host::SetWorkingDatabase(nullptr);
}
BENCHMARK(BM_WriteKxf)->Arg(10'000)->Arg(kEntityCount)->Unit(benchmark::kMillisecond);

// A figure of a large drawing loads, draws and writes at once.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_LoadAndDrawKxf/100000", 150.0),
                                 kx_bench::AtMostMs("BM_WriteKxf/100000", 250.0)};

}  // namespace
