// The rebuild after an IFC import as the user waits for it: 500 generated objects, as the import's
// rewrite leaves them, made into program parts by the real main plug-in and joined into routes.
// The mix: 40 rectangular duct runs of five straight pieces and four elbows, each run a staircase
// of alternate left and right turns; 15 steel pipe runs of eight straight pipes; 10 flexible
// copper pipes and 10 pumps. Tarvo.arx is loaded in this process as the host loads it (as the
// add-in's rebuild tests load it), on a copy of the sample installation with its settings, and
// every iteration rebuilds into a new drawing. Outside the timing each rebuild's parts are counted
// (every object its parts, every run one route group), and a rebuild short of the whole import
// fails the run. Figures: the whole rebuild (target 600 ms) and
// the processor time per object (target 1 ms).
#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/rebuild_driver.h"
#include "AddIn/KXIfc/routines/entity_groups.h"
#include "bench/bench_targets.h"

#include "hostutil/process_state.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/process_state.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kDuctRuns = 40;
constexpr int kStraightsPerDuctRun = 5;  // with an elbow between each two
constexpr int kPipeRuns = 15;
constexpr int kPipesPerRun = 8;
constexpr int kFlexiblePipes = 10;
constexpr int kPumps = 10;
constexpr int kObjectsPerDuctRun = 2 * kStraightsPerDuctRun - 1;
constexpr int kObjects =
    kDuctRuns * kObjectsPerDuctRun + kPipeRuns * kPipesPerRun + kFlexiblePipes + kPumps;
static_assert(kObjects == 500);

// What a whole rebuild makes: one part per duct object, straight pipe and pump; a flexible pipe
// gives its two pieces and the elbow between them. Each run, each flexible pipe and each pump
// is a group of its own.
constexpr int kFlexiblePipeParts = 3;
constexpr int kExpectedGroups = kDuctRuns + kPipeRuns + kFlexiblePipes + kPumps;

constexpr char kWhole[] = "BM_ImportRebuildOf500Objects/iterations:3";
constexpr char kPerObject[] = "BM_ImportRebuildPerObject/iterations:3/manual_time";

// Whole millimetres, as the generated layout has them.
std::wstring PointText(double x, double y, double z)
{
    const auto whole = [](double v) { return std::to_wstring(static_cast<long long>(v)); };
    return whole(x) + L',' + whole(y) + L',' + whole(z);
}

// A rectangular duct object of the pattern (3001 straight, 1001 elbow): its placement, its
// BE-Bridge pattern and its fitting set.
host::StringList DuctObject(int large, const host::StringList& placement,
                            const host::StringList& fitting)
{
    host::StringList list{L"Pset_BE-Bridge_Common", L"data_class", L"D"};
    list.insert(list.end(), placement.begin(), placement.end());
    list.insert(list.end(),
                {L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number", std::to_wstring(large),
                 L"small_pattern_number", L"1", L"use", L"1",
                 L"Pset_BE-Bridge_DuctRectangleFitting"});
    list.insert(list.end(), fitting.begin(), fitting.end());
    return list;
}

// A 400 x 300 straight duct from (x, y) along +X (alongX) or +Y, 2700 high.
host::StringList StraightDuct(double x, double y, double length, bool alongX)
{
    const double ex = alongX ? x + length : x, ey = alongX ? y : y + length;
    return DuctObject(3,
                      {L"setting_basis_point", PointText(x, y, 2700), L"connecting_point_1",
                       PointText(x, y, 2700), L"connecting_point_2", PointText(ex, ey, 2700),
                       L"main_vecter", alongX ? L"1,0,0" : L"0,1,0", L"sub_vecter", L"0,0,1"},
                      {L"wa", L"400", L"ha", L"300", L"spal", L"1"});
}

// A 400 x 300 elbow at (x, y) turning from +X to +Y (fromX) or from +Y to +X; the program's
// elbow of these sizes ends 600 along each leg from its corner.
host::StringList DuctElbow(double x, double y, bool fromX)
{
    return DuctObject(1,
                      {L"setting_basis_point", PointText(x, y, 2700), L"connecting_point_1",
                       PointText(x, y, 2700), L"connecting_point_2",
                       PointText(x + 600, y + 600, 2700), L"main_vecter",
                       fromX ? L"1,0,0" : L"0,1,0", L"sub_vecter", fromX ? L"0,1,0" : L"1,0,0"},
                      {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300", L"ra", L"90"});
}

// A pipe object of the sample pipe material table's codes: "A 10 01" steel, "A 20 02" copper.
host::StringList PipeObject(const wchar_t* middle, const wchar_t* small, const wchar_t* size,
                            const host::StringList& points)
{
    host::StringList list{L"Pset_BE-Bridge_Common", L"data_class", L"P"};
    list.insert(list.end(), points.begin(), points.end());
    list.insert(list.end(),
                {L"Pset_BE-Bridge_PipeCommon", L"large_material_code", L"A",
                 L"middle_material_code", middle, L"small_material_code", small,
                 L"nominal_outer_size_1", size});
    return list;
}

// The import's objects: the duct runs side by side, then the pipe runs, the flexible pipes and
// the pumps beyond them, every run's pieces meeting end to end.
std::vector<host::StringList> GeneratedObjects()
{
    std::vector<host::StringList> objects;
    objects.reserve(kObjects);
    for (int run = 0; run < kDuctRuns; ++run) {
        double x = 0, y = 6000.0 * run;
        for (int piece = 0; piece < kStraightsPerDuctRun; ++piece) {
            const bool alongX = piece % 2 == 0;
            const double length = alongX ? 2000 : 1000;
            objects.push_back(StraightDuct(x, y, length, alongX));
            (alongX ? x : y) += length;
            if (piece + 1 < kStraightsPerDuctRun) {
                objects.push_back(DuctElbow(x, y, alongX));
                x += 600;
                y += 600;
            }
        }
    }
    const double pipesFrom = 6000.0 * kDuctRuns;
    for (int run = 0; run < kPipeRuns; ++run) {
        const double y = pipesFrom + 1000.0 * run;
        for (int pipe = 0; pipe < kPipesPerRun; ++pipe)
            objects.push_back(PipeObject(
                L"10", L"01", L"50",
                {L"connecting_point_1", PointText(3000.0 * pipe, y, 2500), L"connecting_point_2",
                 PointText(3000.0 * (pipe + 1), y, 2500)}));
    }
    const double flexibleFrom = pipesFrom + 1000.0 * kPipeRuns + 1000;
    for (int i = 0; i < kFlexiblePipes; ++i) {
        const double x = 2000.0 * i, y = flexibleFrom;
        host::StringList pipe = PipeObject(
            L"20", L"02", L"9.52",
            {L"connecting_point_1", PointText(x, y, 2400), L"connecting_point_2",
             PointText(x + 1000, y + 500, 2400)});
        pipe.insert(pipe.end(),
                    {L"Pset_BE-Bridge_FlexibleSegment", L"cp", PointText(x + 500, y, 2400)});
        objects.push_back(std::move(pipe));
    }
    const double pumpsFrom = flexibleFrom + 2000;
    for (int i = 0; i < kPumps; ++i)
        objects.push_back({L"Pset_BE-Bridge_Common", L"data_class", L"K", L"setting_basis_point",
                           PointText(3000.0 * i, pumpsFrom, 0), L"Pset_BE-Bridge_EquipmentData",
                           L"CGRYCODE", L"KXPUMP00000001"});
    return objects;
}

// The sample installation copied, Tarvo.arx loaded on it as the host loads it; all undone at the
// end of the run, while the plug-in's own state is still there to unload.
class IfcImportBenchRoot {
public:
    IfcImportBenchRoot()
        : m_root(fs::temp_directory_path() / ("kx_ifc_import_bench_" + std::to_string(getpid()))),
          m_was(fs::current_path())
    {
        try {
            CopySampleInstallation();
        } catch (const fs::filesystem_error& e) {
            m_error = std::string("the sample installation was not copied: ") + e.what();
            return;
        }
        fs::current_path(m_root);  // the sample settings name their folders below it
        host::SetHostRoot(m_root / "data");
        if (!host::DocumentManager::Get().New()) {
            m_error = "no new drawing";
            return;
        }
        auto tarvo = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        if (!tarvo)
            m_error = "Tarvo.arx did not load: " + host::ToUtf8(tarvo.error().message);
    }
    ~IfcImportBenchRoot()
    {
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        host::DocumentManager::Get().CloseAll();
        kxifc::ResetImportState();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
        std::error_code ignored;
        fs::current_path(m_was, ignored);
        fs::remove_all(m_root, ignored);
    }
    IfcImportBenchRoot(const IfcImportBenchRoot&) = delete;
    IfcImportBenchRoot& operator=(const IfcImportBenchRoot&) = delete;

    // Empty when the plug-in is loaded and ready.
    const std::string& Error() const { return m_error; }

private:
    void CopySampleInstallation() const
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_BENCH_SOURCE_ROOT) / "data", m_root / "data",
                 fs::copy_options::recursive);
        // The plug-in takes its settings file from the hand-over file as it loads.
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
    }

    fs::path m_root, m_was;
    std::string m_error;
};

// A new drawing and the import's lists as the rewrite leaves them.
bool StartImport(const std::vector<host::StringList>& objects)
{
    auto& documents = host::DocumentManager::Get();
    documents.CloseAll();
    if (!documents.New())
        return false;
    kxifc::ResetImportState();
    kxifc::ImportLists().rebuildList = objects;
    return true;
}

// The parts of the drawing by the kind their link record names ("0" equipment, "1" pipe, "2"
// duct), the groups that hold them and the parts no group holds.
struct RebuiltParts {
    std::map<std::wstring, int> byKind;
    std::set<host::ObjectId> groups;
    int ungrouped = 0;
};

RebuiltParts PartsInDrawing(const host::Database& db)
{
    RebuiltParts found;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return found;
    for (const host::ObjectId id : space->EntityIds()) {
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (!link || link->empty())
            continue;
        const std::wstring& first = link->front();
        ++found.byKind[first.substr(0, first.find(L'|'))];
        if (const host::ObjectId group = kxifc::FindOwningGroup(id); !group.IsNull())
            found.groups.insert(group);
        else
            ++found.ungrouped;
    }
    return found;
}

// "" when the rebuild made every part and joined every run, else what it made.
std::string CheckRebuilt()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return "no drawing";
    const RebuiltParts parts = PartsInDrawing(*db);
    const std::map<std::wstring, int> expected{
        {L"0", kPumps},
        {L"1", kPipeRuns * kPipesPerRun + kFlexiblePipes * kFlexiblePipeParts},
        {L"2", kDuctRuns * kObjectsPerDuctRun}};
    if (parts.byKind == expected && static_cast<int>(parts.groups.size()) == kExpectedGroups &&
        parts.ungrouped == 0 && kxifc::ImportLists().rebuildList.empty())
        return {};
    std::string made = "the rebuild made, by link kind,";
    for (const wchar_t* kind : {L"0", L"1", L"2"}) {
        const auto it = parts.byKind.find(kind);
        made.append(" ").append(host::ToUtf8(kind)).append(": ");
        made.append(std::to_string(it == parts.byKind.end() ? 0 : it->second)).append(" of ");
        made.append(std::to_string(expected.at(kind))).append(",");
    }
    made.append(parts.byKind.size() > expected.size() ? " parts of other kinds," : "");
    made.append(" parts in ").append(std::to_string(parts.groups.size())).append(" of ");
    made.append(std::to_string(kExpectedGroups)).append(" groups, ");
    return made.append(std::to_string(parts.ungrouped)).append(" in none");
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One iteration's rebuild; its processor time in seconds, or a negative time after an error.
double TimedRebuild(benchmark::State& state, const std::vector<host::StringList>& objects)
{
    state.PauseTiming();
    const bool started = StartImport(objects);
    state.ResumeTiming();
    if (!started) {
        state.SkipWithError("no new drawing for the import");
        return -1;
    }
    const double before = ThreadSeconds();
    kxifc::RunImportRebuild(nullptr, nullptr);
    const double spent = ThreadSeconds() - before;
    state.PauseTiming();
    const std::string wrong = CheckRebuilt();
    state.ResumeTiming();
    if (!wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return -1;
    }
    return spent;
}

void BM_ImportRebuildOf500Objects(benchmark::State& state)
{
    const IfcImportBenchRoot root;
    if (!root.Error().empty()) {
        state.SkipWithError(root.Error().c_str());
        return;
    }
    const std::vector<host::StringList> objects = GeneratedObjects();
    for (auto _ : state)
        if (TimedRebuild(state, objects) < 0)
            break;  // timing calls are refused once a run is skipped
}
BENCHMARK(BM_ImportRebuildOf500Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same rebuild, each iteration's figure its processor time over the objects.
void BM_ImportRebuildPerObject(benchmark::State& state)
{
    const IfcImportBenchRoot root;
    if (!root.Error().empty()) {
        state.SkipWithError(root.Error().c_str());
        return;
    }
    const std::vector<host::StringList> objects = GeneratedObjects();
    for (auto _ : state) {
        const double spent = TimedRebuild(state, objects);
        if (spent < 0)
            break;
        state.SetIterationTime(spent / kObjects);
    }
}
BENCHMARK(BM_ImportRebuildPerObject)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

const kx_bench::Targets targets{
    kx_bench::AtMostMs(kWhole, 600.0),
    kx_bench::AtMostMs(kPerObject, 1.0),
};

}  // namespace
