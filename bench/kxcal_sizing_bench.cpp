// The duct calculator's sizing of a whole route through the real Tarvo.arx: a tree of 1,000 round
// duct pieces (a trunk of 100 with a branch of 9 off each, three outlets at the end of every
// branch: 300 outlets) walked from its outlets to the fan, each piece sized and checked for
// reducers along it, within 30 ms. The reducers themselves are left out: the calculation object
// here is offered none, so the timing is the calculation's own.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "bench/bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kTrunkPieces = 100;
constexpr int kBranchPieces = 9;
constexpr int kOutletsPerBranch = 3;
constexpr double kPieceLength = 1000.0;

// A calculation object whose main plug-in offers no reducer.
class WithoutReducers : public cKXCAL_ComFunc {
public:
    WithoutReducers() : cKXCAL_ComFunc(3) {}
    int CreateReducer(host::ObjectId, const host::Point3d&, const std::array<int, 3>&,
                      const std::array<int, 3>&, host::ObjectId&, host::ObjectId&,
                      host::ObjectId&) override
    {
        return 0;
    }
};

// The drawn route: every part with its parent, in the order the table takes them.
struct Route {
    std::vector<std::pair<host::ObjectId, host::ObjectId>> parts;
};

host::ObjectId Duct(kxcomn_test::RouteDrawingBuilder& builder, int n, host::Point3d a,
                    host::Point3d b)
{
    return builder.Piece(L"RD-" + std::to_wstring(n), a, b, 2,
                         {{L"S016", L"MARU"}, {L"S120", L"100"}, {L"S304", L"1000"}});
}

void GroupAsRoute(host::Database& db, const host::ObjectIdList& members)
{
    auto dictionary = host::OpenForWrite<host::Dictionary>(db.GroupDictionaryId());
    auto added = dictionary->SetAt(L"*", std::make_unique<host::Group>(L"*", false));
    dictionary.Close();
    if (!added)
        return;
    auto group = host::OpenForWrite<host::Group>(*added);
    for (const host::ObjectId member : members)
        (void)group->Append(member);
}

// The trunk runs along x from the fan at the origin; branch i leaves trunk piece i upwards. Each
// trunk piece and the first piece of its branch are one route group, so the reducer check orders
// what lies along the piece.
Route DrawRoute(host::Database& db)
{
    kxcomn_test::RouteDrawingBuilder builder(db);
    Route route;
    int n = 0;
    host::ObjectId trunkParent;
    for (int i = 0; i < kTrunkPieces; ++i) {
        const double x = kPieceLength * i;
        const host::ObjectId trunk = Duct(builder, ++n, {x, 0, 0}, {x + kPieceLength, 0, 0});
        route.parts.emplace_back(trunk, trunkParent);
        trunkParent = trunk;
        host::ObjectId parent = trunk;
        for (int j = 0; j < kBranchPieces; ++j) {
            const double y = kPieceLength * j;
            const host::ObjectId piece =
                Duct(builder, ++n, {x + 500, y + 1, 0}, {x + 500, y + kPieceLength, 0});
            route.parts.emplace_back(piece, parent);
            if (j == 0)
                GroupAsRoute(db, {trunk, piece});
            parent = piece;
        }
        for (int k = 0; k < kOutletsPerBranch; ++k) {
            const host::Point3d at{x + 500 + 100.0 * k, kPieceLength * kBranchPieces + 10, 0};
            route.parts.emplace_back(
                builder.PartAt(L"KK-" + std::to_wstring(++n), at, {at}, 0, {{L"S100", L"150"}}),
                parent);
        }
    }
    return route;
}

void BM_SizeDuctTree(benchmark::State& state)
{
    auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
    if (!tarvo) {
        state.SkipWithError("Tarvo.arx does not load");
        return;
    }
    auto doc = host::DocumentManager::Get().New();
    if (!doc) {
        state.SkipWithError("no drawing");
        return;
    }
    const Route route = DrawRoute((*doc)->GetDatabase());
    DuctSizingParams params;
    WithoutReducers().GetDefaultDuctParams(params);
    int failures = 0;
    double fanWidth = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        WithoutReducers calc;
        for (const auto& [part, parent] : route.parts)
            (void)calc.AddElement(part, parent);
        state.ResumeTiming();
        host::ObjectId start, stopped;
        std::size_t walks = 0;
        while (calc.GetNextStartElement(start) && walks++ < route.parts.size())
            if (!calc.WalkDuctBranch(start, params, stopped)) {
                ++failures;
                (void)calc.SetElementState(stopped, 1, 1);
            }
        // Kept through a const value: in a GCC Release build the writable form of DoNotOptimize
        // gave the double back mangled (its counter showed 6.4e-321 for 1300).
        const double width = calc.Elements().front().width;
        benchmark::DoNotOptimize(width);
        fanWidth = width;
    }
    state.counters["pieces"] = kTrunkPieces * (1 + kBranchPieces);
    state.counters["outlets"] = kTrunkPieces * kOutletsPerBranch;
    // The run must size the whole tree: no walk fails, and the piece at the fan is the widest.
    state.counters["failed_walks"] = failures;
    state.counters["fan_width_mm"] = fanWidth;
    host::DocumentManager::Get().CloseAll();
    (void)host::UnloadModule(*tarvo);
}
BENCHMARK(BM_SizeDuctTree)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_SizeDuctTree", 30.0)};

}  // namespace
