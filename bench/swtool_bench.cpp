// The route-attribute tool's two long runs: SW_OUTCSV over a drawing of 50,000 program blocks
// through the real Tarvo.arx (every block asks for its kind and its attributes) must write the
// interface file within 500 ms, and the walk from the first to the last piece of a 2,000-piece
// route with branches off it within 0.9 ms.
#include "AddIn/KX_SWTool/export/interface_csv.h"
#include "AddIn/KX_SWTool/range/range_walk.h"
#include "bench/bench_targets.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// A host root of its own with the main settings file naming the system folder, its format file,
// and Tarvo.arx loaded as a plain module for the tool's binder to find.
class BenchRoot {
public:
    BenchRoot()
    {
        m_root = fs::temp_directory_path() / "swtool_bench";
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Windows");
        fs::create_directories(m_root / "drive-c" / "kx" / "System");
        host::SetHostRoot(m_root);
        const fs::path ini = m_root / "Windows" / "QZMEAEEEE2017.ini";
        (void)host::WriteProfileString(ini, L"環境設定", L"ｼｽﾃﾑ", L"C:\\kx\\System");
        KxComn_SetIniFile(host::PathToText(ini).c_str());
        std::ofstream(m_root / "drive-c" / "kx" / "System" / "SWFormat.CSV", std::ios::binary)
            << "L,配置座標X,配置座標Y,始点座標X,始点座標Y,終点座標X,終点座標Y,S100\r\n"
               "S,配置座標X,配置座標Y,配置回転角度,S100\r\n";
        if (auto loaded = host::LoadModule(KX_TARVO_MODULE_PATH))
            m_tarvo = *loaded;
    }
    ~BenchRoot()
    {
        host::DocumentManager::Get().CloseAll();
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        KxComn_SetIniFile(L"");
    }
    bool Ready() const { return static_cast<bool>(m_tarvo); }
    fs::path Root() const { return m_root; }

private:
    fs::path m_root;
    host::ModuleHandle m_tarvo{};
};

void BM_OutCsv(benchmark::State& state)
{
    const BenchRoot root;
    if (!root.Ready()) {
        state.SkipWithError("Tarvo.arx does not load");
        return;
    }
    auto doc = host::DocumentManager::Get().New();
    if (!doc) {
        state.SkipWithError("no drawing");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    {
        kxcomn_test::RouteDrawingBuilder builder(*host::WorkingDatabase());
        for (int i = 0; i < count; ++i) {
            const double x = 1000.0 * (i % 200);
            const double y = 1000.0 * (i / 200);
            if (i % 2 == 0)
                (void)builder.Piece(L"RT-001", {x, y, 0}, {x + 800, y, 0}, 1, {{L"S100", L"A"}});
            else
                (void)builder.PartAt(L"KK-01", {x, y, 0}, {{x, y, 0}}, 0, {{L"S100", L"B"}});
        }
    }
    host::WorkingDatabase()->SetFileName(host::PathToText(root.Root() / "plan.dxf"));
    for (auto _ : state)
        kxswtool::OutCsv_Command();
    state.counters["bytes"] = static_cast<double>(fs::file_size(root.Root() / "plan_IF.CSV"));
}
BENCHMARK(BM_OutCsv)->Arg(50000)->Unit(benchmark::kMillisecond);

// A route of count pieces in a line, every tenth with a dead-end branch of three pieces listed
// before the way on, so the walk tries and leaves each branch.
void BM_RangeWalk(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::map<std::uint32_t, host::ObjectIdList> joined;
    const auto id = [](std::uint32_t n) { return host::ObjectId::Make(7, n); };
    const auto join = [&](std::uint32_t a, std::uint32_t b) {
        joined[a].push_back(id(b));
        joined[b].push_back(id(a));
    };
    std::uint32_t next = static_cast<std::uint32_t>(count) + 1;
    for (std::uint32_t n = 1; n < static_cast<std::uint32_t>(count); ++n) {
        if (n % 10 == 0) {
            join(n, next);
            join(next, next + 1);
            join(next + 1, next + 2);
            next += 3;
        }
        join(n, n + 1);
    }
    kxswtool::RouteAnswers answers;
    answers.joined = [&](host::ObjectId piece) { return joined[piece.Slot()]; };
    answers.pieceClass = [](host::ObjectId) { return 3; };
    answers.level = [](host::ObjectId) { return std::wstring(L"2500"); };
    std::size_t found = 0;
    for (auto _ : state) {
        found = kxswtool::WalkStretch(id(1), id(static_cast<std::uint32_t>(count)), answers).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["pieces"] = static_cast<double>(found);
}
BENCHMARK(BM_RangeWalk)->Arg(2000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_OutCsv/50000", 500.0),
    kx_bench::AtMostMs("BM_RangeWalk/2000", 0.9),
};

}  // namespace
