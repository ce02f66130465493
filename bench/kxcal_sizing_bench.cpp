// The calculation add-in's element table on a busy drawing, with the real Tarvo.arx loaded: a
// pipe route combed with tees (main pipe, tee, branch pipe, outlet per tooth) in one route group,
// among plain lines that make the drawing 50,000 entities. Building the table walks the route
// through the main plug-in's link queries; the look-ups then run on the finished table. The
// water supply sizing runs on a tree of its own: a main pipe of pieces each feeding one fixture,
// sized end to end from table files of a system folder the program writes.
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "bench_targets.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kDrawingEntities = 50'000;
constexpr double kSpacing = 100.0;  // between tees along the main pipe

const kx_bench::Targets kTargets{
    {"BM_BuildElementTable/1000", "x", "<=", 2.2, "BM_BuildElementTable/2000"},
    kx_bench::AtMostMs("BM_FindElementIndex/5000", 0.001),
    kx_bench::AtMostMs("BM_GetNextStartElement/5000", 0.020),
    kx_bench::AtMostMs("BM_SizeWaterTree/2000", 1000.0),
};

class CombDrawing {
public:
    explicit CombDrawing(int pieces) : m_db(host::Database::CreateDefault())
    {
        host::SetWorkingDatabase(&m_db);
        {
            auto layers = m_db.OpenForWrite<host::LayerTable>(m_db.LayerTableId());
            (void)layers->Add(std::make_unique<host::LayerRecord>(KXCONECT_LAYER));
        }
        const int teeth = pieces / 4;
        for (int i = 0; i < teeth; ++i) {
            const double x = kSpacing * (i + 1);
            m_main.push_back(
                Part(L"RT-M", {x - kSpacing / 2, 0, 0}, {{x - kSpacing, 0, 0}, {x, 0, 0}}, true));
            m_members.push_back(m_main.back());
            m_members.push_back(
                Part(L"RBT-001", {x, 0, 0}, {{x, 0, 0}, {x + 0.03, 0, 0}, {x, 0.03, 0}}, false));
            m_members.push_back(Part(L"RT-B", {x, 25, 0}, {{x, 0, 0}, {x, 50, 0}}, true));
            m_members.push_back(Part(L"KK-001", {x, 50, 0}, {{x, 50, 0}}, false, 0));
        }
        Group();
        auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        for (int i = static_cast<int>(m_members.size()); i < kDrawingEntities; ++i) {
            const host::Point3d a{10.0 * (i % 500), -1000.0 - 10.0 * (i / 500), 0};
            (void)space->AppendEntity(
                std::make_unique<host::Line>(a, host::Point3d{a.x + 5, a.y, 0}));
        }
    }
    ~CombDrawing() { host::SetWorkingDatabase(nullptr); }

    host::ObjectId Start() const { return m_main.front(); }
    const host::ObjectIdList& Members() const { return m_members; }

private:
    host::ObjectId Part(const std::wstring& name, host::Point3d at,
                        const std::vector<host::Point3d>& marks, bool pipe, int kind = 1)
    {
        host::ObjectId block;
        {
            auto table = m_db.OpenForWrite<host::BlockTable>(m_db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        {
            auto definition = m_db.OpenForWrite<host::BlockRecord>(block);
            for (const host::Point3d& p : marks) {
                auto point =
                    std::make_unique<host::PointEntity>(host::Point3d{p.x - at.x, p.y - at.y, 0});
                (void)point->SetLayer(KXCONECT_LAYER);
                (void)definition->AppendEntity(std::move(point));
            }
        }
        (void)hostutil::WriteXDataStrings(block, kKxElementApp, {name});
        host::ObjectId id;
        {
            auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
            id = *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
        }
        (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp,
                                          {std::to_wstring(kind) + L"|P|0|", L"link"});
        host::StringList attributes{L"1|" + name + L"|1|"};
        if (pipe)
            attributes.push_back(L"S040|SGP|1|0|99|1|");
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes);
        return id;
    }
    void Group()
    {
        host::ObjectId id;
        {
            auto groups = m_db.OpenForWrite<host::Dictionary>(m_db.GroupDictionaryId());
            id = *groups->SetAt(L"*", std::make_unique<host::Group>(L"*", false));
        }
        auto group = m_db.OpenForWrite<host::Group>(id);
        for (const host::ObjectId member : m_members)
            (void)group->Append(member);
    }

    host::Database m_db;
    host::ObjectIdList m_main, m_members;
};

// Tarvo.arx loaded once for the program, and the drawing of the size asked last; null when the
// main plug-in cannot be loaded.
CombDrawing* DrawingOf(int pieces)
{
    static const auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
    static std::unique_ptr<CombDrawing> drawing;
    static int drawnPieces = 0;
    if (!tarvo)
        return nullptr;
    if (!drawing || drawnPieces != pieces) {
        drawing.reset();  // one drawing at a time is the working drawing
        drawing = std::make_unique<CombDrawing>(pieces);
        drawnPieces = pieces;
    }
    return drawing.get();
}

// A main pipe of pieces/2 pieces of kind SGP, each feeding the next piece and one fixture of
// connection size 20, in a drawing of its own; the system folder's tables (written once into
// the temporary folder) carry the whole load.
class WaterTree {
public:
    explicit WaterTree(int pieces) : m_db(host::Database::CreateDefault())
    {
        host::SetWorkingDatabase(&m_db);
        WriteTables(pieces / 2);
        host::ObjectId parent;
        for (int i = 0; i < pieces / 2; ++i) {
            const host::ObjectId pipe = Linked(1, {L"S040|SGP|1|0|99|1|"});
            m_links.emplace_back(pipe, parent);
            m_links.emplace_back(Linked(0, {L"SP12|20|1|0|99|1|"}), pipe);
            parent = pipe;
        }
    }
    ~WaterTree()
    {
        KxComn_SetIniFile(L"");
        host::SetWorkingDatabase(nullptr);
    }
    // The tree as the route collection leaves it, parents before their children.
    bool Fill(cKXCAL_ComFunc& calc) const
    {
        calc.ResetTables();
        for (const auto& [id, parent] : m_links)
            if (!calc.AddElement(id, parent))
                return false;
        return true;
    }

private:
    host::ObjectId Linked(int kind, host::StringList attributes)
    {
        host::ObjectId id;
        {
            auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
            id = *space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        }
        (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp,
                                          {std::to_wstring(kind) + L"|P|0|", L"link"});
        attributes.insert(attributes.begin(), L"1|W|1|");
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes);
        return id;
    }
    static void WriteTables(int fixtures)
    {
        namespace fs = std::filesystem;
        const fs::path system = fs::temp_directory_path() / "kxcal_sizing_bench";
        fs::create_directories(system / "Addin" / "計算機能");
        fs::create_directories(system / "材質");
        std::wstring sizes;
        for (int size = 20; size <= 500; size += 5)
            sizes += std::to_wstring(size) + L"|SGP|0|0|" + std::to_wstring(size * size) + L"\r\n";
        const std::wstring rates = L"1|100\r\n" + std::to_wstring(fixtures) + L"|30\r\n";
        (void)host::WriteTextFile(host::PathToText(system / "材質" / "SGP-RT.csv"), sizes,
                                  host::TextEncoding::Cp932);
        for (const char* name :
             {"同時使用率テーブル（一般）.csv", "同時使用率テーブル（大便器）.csv"})
            (void)host::WriteTextFile(host::PathToText(system / "Addin" / "計算機能" / name), rates,
                                      host::TextEncoding::Cp932);
        const fs::path settings = system / "main.ini";
        (void)host::WriteProfileString(host::PathToText(settings), L"環境設定", L"ｼｽﾃﾑ",
                                       host::PathToText(system));
        KxComn_SetIniFile(host::PathToText(settings).c_str());
    }

    host::Database m_db;
    std::vector<std::pair<host::ObjectId, host::ObjectId>> m_links;  // id, parent
};

bool Build(const CombDrawing& drawing, cKXCAL_ComFunc& calc)
{
    calc.ResetTables();
    return calc.CollectRoute(drawing.Start(), {1e7, 0, 0});
}

void BM_BuildElementTable(benchmark::State& state)
{
    const int pieces = static_cast<int>(state.range(0));
    CombDrawing* drawn = DrawingOf(pieces);
    if (drawn == nullptr) {
        state.SkipWithError("Tarvo.arx could not be loaded");
        return;
    }
    const CombDrawing& drawing = *drawn;
    cKXCAL_ComFunc calc(1);
    for (auto _ : state) {
        if (!Build(drawing, calc) || calc.Elements().size() != drawing.Members().size()) {
            state.SkipWithError("the route was not collected whole");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * pieces);
}
BENCHMARK(BM_BuildElementTable)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FindElementIndex(benchmark::State& state)
{
    CombDrawing* drawn = DrawingOf(static_cast<int>(state.range(0)));
    cKXCAL_ComFunc calc(1);
    if (drawn == nullptr || !Build(*drawn, calc)) {
        state.SkipWithError("the route was not collected");
        return;
    }
    std::mt19937 random(7);
    std::vector<host::ObjectId> asked;
    for (int i = 0; i < 1024; ++i)
        asked.push_back(drawn->Members()[random() % drawn->Members().size()]);
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.FindElementIndex(asked[next++ & 1023]));
}
BENCHMARK(BM_FindElementIndex)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The last call of a walk, the longest: every element but the root processed, so the first pass
// reads the whole table and the second finds the root.
void BM_GetNextStartElement(benchmark::State& state)
{
    CombDrawing* drawn = DrawingOf(static_cast<int>(state.range(0)));
    cKXCAL_ComFunc calc(1);
    if (drawn == nullptr || !Build(*drawn, calc)) {
        state.SkipWithError("the route was not collected");
        return;
    }
    for (const CalElement& element : calc.Elements())
        (void)calc.SetElementState(element.id, element.id == drawn->Start() ? 0 : 1, 0);
    for (auto _ : state) {
        host::ObjectId id;
        benchmark::DoNotOptimize(calc.GetNextStartElement(id));
        if (id != drawn->Start()) {
            state.SkipWithError("the root was not found");
            return;
        }
    }
}
BENCHMARK(BM_GetNextStartElement)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Water supply sizing end to end: every walk from the fixtures towards the source, the tables
// read from their files once for the calculation object.
void BM_SizeWaterTree(benchmark::State& state)
{
    static const auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
    if (!tarvo) {
        state.SkipWithError("Tarvo.arx could not be loaded");
        return;
    }
    const int pieces = static_cast<int>(state.range(0));
    const WaterTree tree(pieces);
    for (auto _ : state) {
        // Entering the tree is the route collection's work, timed above; the sizing starts
        // from a fresh calculation object with no table loaded.
        state.PauseTiming();
        auto calc = std::make_unique<cKXCAL_ComFunc>(1);
        const bool filled = tree.Fill(*calc);
        state.ResumeTiming();
        if (!filled) {
            state.SkipWithError("the tree was not entered");
            return;
        }
        host::ObjectId start, stopped;
        while (calc->GetNextStartElement(start))
            if (!calc->WalkWaterSupplyBranch(start, stopped)) {
                state.SkipWithError("a walk stopped");
                return;
            }
        if (calc->Tables().fileReads != 3 || calc->Elements().front().width <= 0.0) {
            state.SkipWithError("the source was not sized from tables read once");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * pieces);
}
BENCHMARK(BM_SizeWaterTree)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
