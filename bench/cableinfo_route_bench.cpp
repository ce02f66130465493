// KX_SetCableDist on a large cable floor: 200 lanes of 100 wiring pieces each (20,000 pieces)
// with a piece of equipment at both ends of every lane (400), and 300 cables along the lanes
// (every lane From to To, then 100 of them back), the shortest-route setting on. End to end
// under 700 ms; one row's search, on the graph the command builds once, under 10 µs. Each run
// checks that every cable was routed with the lane's length.
#include "AddIn/KXSetCableInfo/app/cable_settings.h"
#include "AddIn/KXSetCableInfo/lists/cable_project.h"
#include "AddIn/KXSetCableInfo/routes/cable_entities.h"
#include "AddIn/KXSetCableInfo/routes/route_graph.h"
#include "AddIn/KXSetCableInfo/routes/set_cable_dist.h"
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/format.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// The expected result comes from these sizes: 100 pieces of 1000 mm make 100000 mm, which the
// division by 1000.0 turns into a lane length of 100 m.
constexpr int kLanes = 200;
constexpr int kPiecesPerLane = 100;
constexpr int kBackCables = 100;
constexpr int kPieceMm = 1000;
constexpr double kLaneLengthM = kPiecesPerLane * kPieceMm / 1000.0;

// The bounds are in milliseconds, so 0.01 stands for 10 µs.
const kx_bench::Targets targets{kx_bench::AtMostMs("BM_SetCableDist300Cables", 700.0),
                                kx_bench::AtMostMs("BM_OneRowSearch", 0.01)};

// Equipment and cable rows both take their names from here, so a cable end always has its
// equipment: lane 7 gives S7 at the start and E7 at the far end.
std::wstring Mark(int lane, bool start)
{
    return host::Format(start ? L"S%d" : L"E%d", lane);
}

// The floor in the current document, and its cables.
struct CableFloor {
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    cableinfo::CableProject project;
};

CableFloor BuildFloor()
{
    CableFloor floor;
    // The benchmark library may call a benchmark function several times, and each call builds a
    // floor. Closing the earlier documents first leaves the new one as the only floor in the
    // session, which matters because CollectCableEntities is given no document.
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = *host::DocumentManager::Get().New();
    floor.builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(doc->GetDatabase());
    floor.project.facility = L"B棟";
    const auto equipment = [&](int lane, bool start, double x) {
        // Lanes lie 10 units apart in y and the equipment sits exactly on the lane's end points, x
        // = 0 and x = 500, so a lane touches its own equipment and no other lane.
        const host::Point3d at{x, lane * 10.0, 0};
        (void)floor.builder->PartAt(L"KK-1", at, {at}, 0,
                                    {{L"CB01", Mark(lane, start)},
                                     {L"CB02", L"N"},
                                     {L"CB00", L""},
                                     {L"CB11", L"B棟"},
                                     {L"S225", L"0"}});
    };
    for (int lane = 0; lane < kLanes; ++lane) {
        const double y = lane * 10.0;
        equipment(lane, true, 0.0);
        // Piece i ends where piece i + 1 starts, which is what joins the lane. A piece is drawn 5
        // units long but carries 1000 in S304, so the expected 100 m can't come from the drawn 500
        // units.
        for (int i = 0; i < kPiecesPerLane; ++i)
            (void)floor.builder->Piece(L"RT-1", {i * 5.0, y, 0}, {(i + 1) * 5.0, y, 0}, 3,
                                       {{L"S304", std::to_wstring(kPieceMm)}});
        equipment(lane, false, kPiecesPerLane * 5.0);
    }
    const auto cable = [&](int n, int lane, bool forward) {
        floor.project.rows.push_back({host::Format(L"C%d", n), L"CV2sq-3C", Mark(lane, forward),
                                      L"N", Mark(lane, !forward), L"N", L"", L"", false, 0.0});
    };
    for (int lane = 0; lane < kLanes; ++lane)
        cable(lane, lane, true);
    // Numbering goes on after the forward cables: C200 runs from E0 to S0, C299 from E99 to S99.
    // The first 100 lanes are thus routed in both directions.
    for (int lane = 0; lane < kBackCables; ++lane)
        cable(kLanes + lane, lane, false);
    return floor;
}

void BM_SetCableDist300Cables(benchmark::State& state)
{
    CableFloor floor = BuildFloor();
    cableinfo::CableInfoSettings settings;
    settings.shortestRoute = true;
    for (auto _ : state) {
        // The floor is built once, outside the timing, and every iteration routes the same 300
        // rows again.
        const cableinfo::CableDistRun run = cableinfo::SetCableDistances(floor.project, settings);
        if (run.routed != kLanes + kBackCables) {
            state.SkipWithError("not every cable was routed");
            break;
        }
    }
    // Lengths are checked after the loop to keep the check out of the timing, so it sees the rows
    // as the last iteration left them.
    for (const cableinfo::CableRow& row : floor.project.rows)
        if (!row.hasLength || std::abs(row.length - kLaneLengthM) > 1e-9) {
            state.SkipWithError("a cable has another length than its lane");
            break;
        }
}
BENCHMARK(BM_SetCableDist300Cables)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OneRowSearch(benchmark::State& state)
{
    CableFloor floor = BuildFloor();
    const host::ObjectIdList entities = cableinfo::CollectCableEntities();
    const std::vector<cableinfo::MarkedEntity> marks = cableinfo::ReadMarks(entities);
    cableinfo::CableRouteGraph graph(entities);
    // Lane 100, from S100 to E100, lies in the middle of the floor.
    const int lane = kLanes / 2;
    const auto from =
        graph.IndexOf(cableinfo::FindEquipment(marks, Mark(lane, true), L"N", L"", L"B棟").front());
    const auto to = graph.IndexOf(
        cableinfo::FindEquipment(marks, Mark(lane, false), L"N", L"", L"B棟").front());
    int calls = 0;
    for (auto _ : state) {
        cableinfo::CableRouteSearch search(graph, true, calls);
        const std::vector<int> path = search.Find(*from, *to);
        // A whole path holds the 100 pieces and the equipment at both ends, 102 entries.
        if (path.size() != static_cast<std::size_t>(kPiecesPerLane + 2)) {
            state.SkipWithError("the lane's route was not found whole");
            break;
        }
    }
}
BENCHMARK(BM_OneRowSearch)->Unit(benchmark::kMillisecond);

}  // namespace
