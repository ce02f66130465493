// The unit-rate add-in's point-in-outline test, which the lighting-section input runs for every
// picked point against every existing section: outlines of 50, 200 and 800 vertices. And the
// placement by unit rate of 500 parts into one section: the first built from its drawing, the
// others copies of it (target: under 6 ms). And the room gathering of a drawing of 100,000
// entities with 300 imported rooms, their ceiling texts and one attached room drawing (budget:
// under 9 ms; candidates in one pass, texts tried per outline after an extents test).
#include "bench_targets.h"

#include "AddIn/KXGenTaniDlg/app/startup.h"
#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"
#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"
#include "AddIn/KXGenTaniDlg/placement/run_placement.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"

#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// A star-shaped outline around the origin: radii between 4000 and 6000, fixed seed.
gentani::PointList MakeOutline(int vertices)
{
    // With a constant seed a run repeats the radii of the last one, so times for the same vertex
    // count can be compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> radius(4000, 6000);
    gentani::PointList outline;
    for (int i = 0; i < vertices; ++i) {
        // Angles rise by equal steps, 7.2 degrees at 50 vertices, and radii stay positive, so no
        // two edges cross. The first vertex is not repeated at the end.
        const double angle = 2 * M_PI * i / vertices;
        const double r = radius(random);
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle), 0.0);
    }
    return outline;
}

// The reported time is the mean of both answers, since inside and outside points alternate.
void BM_IsPointInOutline(benchmark::State& state)
{
    const gentani::PointList outline = MakeOutline(static_cast<int>(state.range(0)));
    // The first point is about 224 from the origin, well within the smallest radius of 4000; the
    // second is beyond the largest, 6000. Both answers hold whatever radii are drawn.
    const host::Point3d inside(100, 200, 0), outside(9000, 100, 0);
    // One call an iteration, a point inside and one outside in turn.
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(gentani::IsPointInOutline(outline, (n++ & 1) != 0 ? outside : inside));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsPointInOutline)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

namespace fs = std::filesystem;

// A parts folder with one 600 x 600 fixture and a main settings file naming it.
fs::path WritePlacementFiles()
{
    // The folder name is fixed, so what an earlier run left there is cleared before anything is
    // written.
    const fs::path root = fs::temp_directory_path() / "gentani_bench";
    fs::remove_all(root);
    fs::create_directories(root / "Parts" / "照明");
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // reader opens it.
    std::ofstream(root / "Parts" / "照明" / "LT-A.csv") << "x|x|SSNM|LT-A|1|0|1|1|\n";
    host::Database part = host::Database::CreateDefault();
    {
        // The braces end the write access to model space before the drawing is written out.
        auto space = host::OpenForWrite<host::BlockRecord>(part.ModelSpaceId());
        const double c[4][2] = {{-300, -300}, {300, -300}, {300, 300}, {-300, 300}};
        // The modulo closes the square: at i = 3 the line runs from (-300, 300) back to (-300,
        // -300).
        for (int i = 0; i < 4; ++i)
            (void)space->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(c[i][0], c[i][1], 0), host::Point3d(c[(i + 1) % 4][0],
                                                                  c[(i + 1) % 4][1], 0)));
    }
    (void)host::dxf::Write(part, root / "Parts" / "照明" / "LT-A-01.dxf");
    (void)host::WriteProfileString(root / "Main.ini", L"環境設定", L"標準部品",
                                   host::PathToText(root / "Parts") + L"\\");
    return root;
}

// Returns the id of the reference placed in model space, not of the block definition that holds
// the outline.
host::ObjectId AddSectionBlock(host::Database& db)
{
    auto outline = std::make_unique<host::Polyline>();
    // 10,000 by 13,000 drawing units, the same section that the benchmark enters as 10.0 by 13.0
    // metres.
    const double c[4][2] = {{0, 0}, {10000, 0}, {10000, 13000}, {0, 13000}};
    for (const auto& p : c)
        (void)outline->AddVertexAt(outline->NumVerts(), host::Point2d(p[0], p[1]));
    (void)outline->SetClosed(true);
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db.BlockTableId());
        // The fixed name meets no earlier SECTION block, because the caller passes a newly opened
        // drawing each time.
        block = table->Add(std::make_unique<host::BlockRecord>(L"SECTION")).value();
    }
    (void)host::OpenForWrite<host::BlockRecord>(block)->AppendEntity(std::move(outline));
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block))
        .value();
}

// The parts folder and the request are made once and reused. The drawing and the process state are
// renewed in each iteration, so no placement starts with the parts of the one before.
void BM_PlaceFiveHundredParts(benchmark::State& state)
{
    const fs::path root = WritePlacementFiles();
    gentani::PlacementRequest request;
    request.rows = {{L"01", L"事務室", L"照明", L"P", L"*500", L"照明", L"照明\\LT-A"}};
    // Put after LT-A from the row above, this gives LT-A-01, the name of the drawing that
    // WritePlacementFiles saved.
    request.viewSuffix = L"-01";
    for (auto _ : state) {
        state.PauseTiming();
        host::DocumentManager::Get().CloseAll();
        gentani::ResetProcessState();
        // Set after the reset, so that the path stands whatever the reset clears.
        gentani::MainSettingsFile() = host::PathToText(root / "Main.ini");
        host::Document* doc = host::DocumentManager::Get().New().value();
        const host::ObjectId section = AddSectionBlock(doc->GetDatabase());
        // A reference to shared state: the values written here stay there for RunPlacement, which
        // is handed just the section id and the request.
        gentani::SectionState& current = gentani::Section();
        current.sectionHandle = gentani::GetHandleText(section);
        current.widthM = 10.0;
        current.depthM = 13.0;
        // Area is entered by hand and must agree with the two sides: 10.0 x 13.0 = 130.0.
        current.areaM2 = 130.0;
        state.ResumeTiming();
        const host::ObjectIdList placed = gentani::RunPlacement(section, request);
        if (placed.size() != 500)
            state.SkipWithError("not every part was placed");
    }
    // The loop closes a drawing at the start of the next iteration, so the last one is still open
    // here.
    host::DocumentManager::Get().CloseAll();
    gentani::ResetProcessState();
}
BENCHMARK(BM_PlaceFiveHundredParts)->Unit(benchmark::kMillisecond);

constexpr int kBenchRooms = 300;
constexpr int kBenchEntities = 100000;

// A closed 4000 x 3000 outline with its lower left corner at (x, y), used for the drawing's own
// rooms and for the attached ones.
std::unique_ptr<host::Polyline> BenchRoomOutline(double x, double y)
{
    auto outline = std::make_unique<host::Polyline>();
    const double c[4][2] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
    for (const auto& p : c)
        (void)outline->AddVertexAt(outline->NumVerts(), host::Point2d(x + p[0], y + p[1]));
    (void)outline->SetClosed(true);
    (void)outline->SetLayer(L"R部屋領域");
    return outline;
}

// The sixth value alone varies with the room number. The attached drawing numbers its rooms 0 to
// 9, so their values repeat those of the main drawing's first ten rooms.
host::StringList BenchRevitValues(int room)
{
    return {L"a", L"b", L"c", L"d", L"e", L"室" + std::to_wstring(room)};
}

// The attached room drawing: ten imported rooms.
fs::path WriteBenchRoomXref()
{
    // A different folder from the placement benchmark's, so clearing one leaves the other's files
    // alone.
    const fs::path root = fs::temp_directory_path() / "gentani_bench_rooms";
    fs::remove_all(root);
    fs::create_directories(root);
    host::Database xref = host::Database::CreateDefault();
    for (int room = 0; room < 10; ++room) {
        // Declared outside the braces, because the id is needed after the space has been released.
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(xref.ModelSpaceId());
            id = space->AppendEntity(BenchRoomOutline(room * 5000.0, 0)).value();
        }
        (void)hostutil::WriteXDataStrings(id, L"REVIT", BenchRevitValues(room));
    }
    (void)host::dxf::Write(xref, root / "rooms_xref.dxf");
    return root;
}

// 300 rooms on a 20 x 15 grid with a ceiling text each, one xref reference, and lines up to
// 100,000 entities in all.
void FillBenchRoomDrawing(host::Database& db, const fs::path& root)
{
    // No office.dxf is written; the name places the drawing in the folder that holds the attached
    // room file.
    db.SetFileName(host::PathToText(root / "office.dxf"));
    int entities = 0;
    for (int room = 0; room < kBenchRooms; ++room) {
        // Integer division picks the row: room 21 lands at x = 5000, y = 4000. The pitch leaves a
        // gap of 1000 between neighbouring outlines, and the text at +500, +500 falls inside its
        // own.
        const double x = (room % 20) * 5000.0, y = (room / 20) * 4000.0;
        host::ObjectId outline, text;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            outline = space->AppendEntity(BenchRoomOutline(x, y)).value();
            auto ceiling = std::make_unique<host::MText>();
            (void)ceiling->SetContents(L"CH2700");
            (void)ceiling->SetLocation(host::Point3d(x + 500, y + 500, 0));
            (void)ceiling->SetLayer(L"A71");
            text = space->AppendEntity(std::move(ceiling)).value();
        }
        (void)hostutil::WriteXDataStrings(outline, L"REVIT", BenchRevitValues(room));
        (void)hostutil::WriteXDataStrings(text, L"REVIT", {L"ceiling"});
        // Counts what goes into model space, here the outline and its text; the line loop below
        // relies on this total.
        entities += 2;
    }
    host::ObjectId xrefBlock;
    {
        auto block = std::make_unique<host::BlockRecord>(L"ROOMS_X");
        (void)block->SetPathName(L"rooms_xref.dwg");
        (void)block->SetBlockFlags(host::block_flags::kExternalReference);
        auto table = host::OpenForWrite<host::SymbolTable>(db.BlockTableId());
        xrefBlock = table->Add(std::move(block)).value();
    }
    // The reference sits at y = 100,000, clear of the room grid, which ends at y = 59,000.
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    (void)space->AppendEntity(
        std::make_unique<host::BlockReference>(host::Point3d(0, 100000, 0), xrefBlock));
    ++entities;
    for (int i = 0; entities < kBenchEntities; ++i, ++entities) {
        const double x = (i % 1000) * 100.0, y = (i / 1000) * 100.0;
        (void)space->AppendEntity(std::make_unique<host::Line>(host::Point3d(x, y, 0),
                                                               host::Point3d(x + 50, y, 0)));
    }
}

// The drawing is built once, before timing starts, and gathered again in each iteration into new,
// empty lists.
void BM_GatherRooms(benchmark::State& state)
{
    const fs::path root = WriteBenchRoomXref();
    host::DocumentManager::Get().CloseAll();
    gentani::ResetProcessState();
    host::Document* doc = host::DocumentManager::Get().New().value();
    FillBenchRoomDrawing(doc->GetDatabase(), root);
    for (auto _ : state) {
        host::ObjectIdList ids;
        host::StringList names;
        gentani::CollectRooms(ids, names);
        // An exact match: the ten rooms of the attached drawing must not appear among the ids, or
        // the count would be 310.
        if (ids.size() != static_cast<std::size_t>(kBenchRooms))
            state.SkipWithError("the imported rooms were not all gathered");
        // The names are not read otherwise, so this keeps the compiler from treating them as
        // unused.
        benchmark::DoNotOptimize(names.data());
    }
    host::DocumentManager::Get().CloseAll();
    gentani::ResetProcessState();
}
BENCHMARK(BM_GatherRooms)->Unit(benchmark::kMillisecond);

// Limits are in milliseconds, so 0.02 means 20 µs although that benchmark reports in microseconds.
// The /200 suffix picks one outline size; the runs with 50 and 800 vertices have no limit here.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_IsPointInOutline/200", 0.02),
                                 kx_bench::AtMostMs("BM_PlaceFiveHundredParts", 6.0),
                                 kx_bench::AtMostMs("BM_GatherRooms", 9.0)};

}  // namespace
