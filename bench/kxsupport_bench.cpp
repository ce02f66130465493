// Reading the support models at a command start: every definition file of the folder, read key
// by key, in the order of the sort-order list. Nothing is cached, so 200 models must read within
// 30 ms. Drawing one support's members with their records follows each placement at once, so it
// must stay under 0.15 ms. The placement drag moves the preview along the picked route at every
// cursor move, so one move must stay under 7 µs in a drawing of 50,000 entities.
#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/draw/support_drawing.h"
#include "AddIn/KxSupport/draw2d/support_preview.h"
#include "AddIn/KxSupport/geom/drawing_tables.h"
#include "AddIn/KxSupport/members/member_sizes.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "bench/bench_targets.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A folder of count copies of a ceiling model with two member sets and five parameters, and a
// sort order naming every other one.
fs::path MakeFolder(int count)
{
    const fs::path folder = fs::temp_directory_path() / "kxsupport_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string model =
        "[DUCT]\r\n種別=ceiling\r\n支持方向=1\r\nカタログタイプ=A\r\n[L1]\r\n吊り棒=M10\r\n"
        "主材=L-40x40x5\r\n[L2]\r\n主材=L-50x50x6\r\n[天井部材形状]\r\n部材=主材\r\n回転角度=45\r\n"
        "[標準値]\r\nW=400\r\nH=200\r\nM=1500\r\nL=300\r\nCA=W/2\r\n";
    std::ofstream order(folder / "sort.csv", std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const std::string name = "M" + std::to_string(i) + ".dat";
        std::ofstream(folder / name, std::ios::binary) << model;
        if (i % 2 == 0)
            order << name << "\r\n";
    }
    order.close();
    fs::rename(folder / "sort.csv", folder / fs::u8path("ソート順定義.csv"));
    return folder;
}

void BM_ReadDefinitionFolder(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::wstring folder = host::PathToText(MakeFolder(count));
    std::vector<std::wstring> found;
    for (int i = 0; i < count; ++i)
        found.push_back(folder + L"\\M" + std::to_wstring(i) + L".dat");
    for (auto _ : state) {
        std::vector<std::wstring> sorted;
        (void)kxsupport::SortDefinitionFiles(folder, found, sorted);
        std::vector<kxsupport::SupportDefinition> definitions;
        for (const std::wstring& path : sorted) {
            kxsupport::SupportDefinition definition;
            (void)kxsupport::ReadDefinitionFile(path, definition);
            definitions.push_back(std::move(definition));
        }
        benchmark::DoNotOptimize(definitions.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadDefinitionFolder)->Arg(200)->Unit(benchmark::kMillisecond);

// A whole ceiling support of twelve members: two ceiling pieces, lower and upper members and two
// hanging rods, each with its back member, and a brace on each side, in a drawing that holds its
// styles.
kxsupport::SupportDefinition BenchSupport()
{
    using namespace kxsupport;
    SupportDefinition definition;
    definition.direction = 1;
    MemberSet set;
    set.members = {L"φ12", L"L50x60", L"", L"[100x40", L"L40x40"};
    definition.memberSets.push_back(set);
    definition.routeWidth = 400.0;
    definition.routeHeight = 200.0;
    definition.routeElevation = 2500.0;
    for (const auto& [name, value] : {std::pair{L"W", L"400"},
                                      {L"H", L"200"},
                                      {L"M", L"1500"},
                                      {L"CA", L"30"},
                                      {L"CB", L"20"},
                                      {L"CD", L"1/2"},
                                      {L"CE", L"7"},
                                      {L"T", L"30"}})
        definition.parameters.push_back({.name = name, .value = value});
    definition.specs[kCeilingSpec].rightMember = L"主材";
    definition.specs[kCeilingSpec].leftMember = L"主材";
    definition.specs[kSideSpec].rightMember = L"吊り棒";
    definition.specs[kSideSpec].leftMember = L"吊り棒";
    definition.specs[kSideSpec].addBackMember = 1;
    definition.specs[kLowerSpec].role = L"副材";
    definition.specs[kLowerSpec].addBackMember = 1;
    definition.specs[kUpperSpec].role = L"主材";
    definition.specs[kUpperSpec].addBackMember = 1;
    definition.specs[kDiagonalSpec].rightMember = L"斜材";
    definition.specs[kDiagonalSpec].leftMember = L"斜材";
    definition.specs[kDiagonalSpec].endCut = 1;
    return definition;
}

void BM_BuildSupportMembers(benchmark::State& state)
{
    using namespace kxsupport;
    (void)host::DocumentManager::Get().New();
    host::Database& db = *host::WorkingDatabase();
    for (const auto& [name, width, depth] : {std::tuple{L"φ12", 12.0, 12.0},
                                             {L"L50x60", 50.0, 60.0},
                                             {L"[100x40", 100.0, 40.0},
                                             {L"L40x40", 40.0, 40.0}})
        if (auto id = host::EnsureAecMemberStyle(db, name))
            (void)host::OpenForWrite<host::AecMemberStyle>(*id)->SetSection(width, depth);
    const SupportDefinition definition = BenchSupport();
    PlacementRecord placement;
    placement.points[PlacementRecord::kDirection] = {0, 1000, 0};
    size_t made = 0;
    for (auto _ : state) {
        MemberIds created;
        MemberList members;
        RunBuilders(HorizontalBuilders(), {}, definition, placement, created, MemberRecord{},
                    members);
        host::StringList elements;
        for (const MemberRecord& record : members)
            elements.push_back(SteelElement(record));
        made = created.size();
        benchmark::DoNotOptimize(elements.data());
    }
    state.counters["members"] = static_cast<double>(made);
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_BuildSupportMembers)->Unit(benchmark::kMillisecond);

// Tarvo.arx for the scope, whose exports answer the route queries.
class MainPlugIn {
public:
    MainPlugIn()
    {
        KxComn_SetIniFile(L"/kx/Windows/QZMEAEEEE2017.ini");
        if (auto loaded = host::LoadModule(KX_TARVO_MODULE_PATH))
            m_module = *loaded;
    }
    ~MainPlugIn()
    {
        if (m_module)
            (void)host::UnloadModule(m_module);
        KxComn_SetIniFile(L"");
    }
    bool Loaded() const { return static_cast<bool>(m_module); }

private:
    host::ModuleHandle m_module{};
};

// One preview move along a duct in a drawing of count entities, the cursor walking along it.
void BM_Support2D_MovePreview(benchmark::State& state)
{
    const MainPlugIn tarvo;
    if (!tarvo.Loaded()) {
        state.SkipWithError("Tarvo.arx does not load");
        return;
    }
    (void)host::DocumentManager::Get().New();
    kxsupport::SetSupportMode(kxsupport::kDuctMode);
    {
        kxcomn_test::RouteDrawingBuilder builder(*host::WorkingDatabase());
        for (int64_t i = 1; i < state.range(0); ++i) {
            const double x = static_cast<double>(i % 500) * 10.0;
            const double y = static_cast<double>(i / 500) * 10.0 + 500.0;
            host::ObjectId line;
            (void)kxsupport::AppendToModelSpace(
                std::make_unique<host::Line>(host::Point3d{x, y, 0}, host::Point3d{x + 5, y, 0}),
                line);
        }
        const host::ObjectId duct = builder.PartAt(
            L"RT-001", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 2,
            {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}, {L"S401", L"2500"}});
        host::BlockReference preview({0, 0, 0}, {});
        double x = 0.0;
        for (auto _ : state) {
            x = std::fmod(x + 7.0, 1000.0);
            benchmark::DoNotOptimize(kxsupport::MovePreview(&preview, duct, {x, 50, 0}, 0.0));
        }
        if (!kxsupport::MovePreview(&preview, duct, {500, 50, 0}, 0.0))
            state.SkipWithError("the preview found no foot on the duct");
    }
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_Support2D_MovePreview)->Arg(50'000)->Unit(benchmark::kMicrosecond);

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_ReadDefinitionFolder/200", 30.0),
    kx_bench::AtMostMs("BM_BuildSupportMembers", 0.15),
    kx_bench::AtMostMs("BM_Support2D_MovePreview/50000", 0.007),
};

}  // namespace
