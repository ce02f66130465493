// The duct route drawn through the route callback list as the palette drives it, in a drawing of
// 50,000 entities. Live sample: one drag update of a route of 20 pieces whose segment starts in
// the middle of its last piece, so that every sample redraws the tee preview there (mean of 500
// samples per iteration). Commit: one accepted point of that route, which commits the corner's
// elbow and the new piece and rebuilds the piece before it (2 pieces, 1 fitting, hatched), with
// the route group grown to 2,000 members. A run fails when the preview is not the tee or the
// commit adds nothing.
#include "bench_targets.h"
#include "manual_steps.h"
#include "duct_sample_run_bench.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/route/route_start.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "host/ui/button.h"
#include "host/ui/message.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace ids = tarvo::duct::duct_view;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RouteLiveSample/iterations:3/manual_time", 0.2),
    kx_bench::AtMostMs("BM_RouteCommit/iterations:10/manual_time", 1.5),
};

constexpr int kEntities = 50000;
constexpr int kRoutePieces = 20;
constexpr int kGroupMembers = 2000;
constexpr int kSamples = 500;
constexpr double kLeg = 1500.0;
// The route table of 角ダクト 一般 that names the pieces' attributes, with the size and level
// items.
constexpr const wchar_t* kRouteTable = L"一般|角ダクト|S016|KAKU|0|0|1|1|\r\n"
                                       L"一般|角ダクト|S120|0|6|1|2|1|\r\n"
                                       L"一般|角ダクト|S121|0|6|1|3|1|\r\n"
                                       L"一般|角ダクト|S122|0|6|1|4|1|\r\n"
                                       L"一般|角ダクト|S303|一般|0|0|5|1|\r\n"
                                       L"一般|角ダクト|S304|0|6|1|6|1|\r\n"
                                       L"一般|角ダクト|S390|0|6|1|7|1|\r\n"
                                       L"一般|角ダクト|S401|0|6|1|8|1|\r\n";

// The drawing, the palette, the drag and the route drawn so far.
struct RouteBench {
    kx_bench::SampleRunBench scene{"bench_duct_route"};
    CDrag drag;
    host::ObjectIdList pieces;
    host::Point3d end;  // the route's last accepted point
    int leg = 0;        // legs drawn: they alternate along x and y
    std::string failure;

    RouteBench()
    {
        if (!scene.failure.empty()) {
            failure = scene.failure;
            return;
        }
        failure = kx_bench::StartBenchRouteDrawing(scene, drag, kRouteTable, kEntities, 11);
        if (!failure.empty())
            return;
        end = {100000, 100000, 0};
        (void)Round(end, 1);
        while (static_cast<int>(PieceCount()) < kRoutePieces && failure.empty())
            (void)Step();
        if (failure.empty() && static_cast<int>(PieceCount()) < kRoutePieces)
            failure = "the route was not drawn";
    }

    ~RouteBench()
    {
        drag.RemoveAll(1);
        (void)tarvo::duct::SetDuctPalette(nullptr);
    }
    RouteBench(const RouteBench&) = delete;
    RouteBench& operator=(const RouteBench&) = delete;



    std::size_t PieceCount() const
    {
        std::size_t count = 0;
        for (const host::ObjectId id : scene.palette->m_routePieceIds)
            count += DuctCore_GetPartKind(id) == 1 ? 1 : 0;
        return count;
    }
    tarvo::duct::RouteCallbackRound Round(const host::Point3d& point, int accepted)
    {
        dragdata& data = drag.Data();
        data.point = point;
        data.samplePoint = point;
        return tarvo::duct::RunRouteCallbacks(&data, scene.palette->m_routePieceIds,
                                              scene.palette, accepted);
    }
    // The next leg's end: x and y legs in turn, so that every joint is a corner.
    host::Point3d NextEnd() const
    {
        return leg % 2 == 0 ? host::Point3d(end.x + kLeg, end.y, 0)
                            : host::Point3d(end.x, end.y + kLeg, 0);
    }
    // One segment: an update to the next end, then that point accepted. The accepted round's
    // time in ms.
    double Step()
    {
        const host::Point3d next = NextEnd();
        (void)Round({(end.x + next.x) / 2, (end.y + next.y) / 2, 0}, 0);
        (void)Round(next, 0);
        const std::size_t before = scene.palette->m_routePieceIds.size();
        const auto start = std::chrono::steady_clock::now();
        const auto round = Round(next, 1);
        const auto stop = std::chrono::steady_clock::now();
        if (round.routeEnd != 0 || scene.palette->m_routePieceIds.size() <= before)
            failure = "the accepted point committed nothing: " + std::to_string(round.callsMade) +
                      " calls, result " + std::to_string(round.lastResult) + ", " +
                      std::to_string(before) + " objects, preview " +
                      std::to_string(drag.Length());
        end = next;
        ++leg;
        return std::chrono::duration<double, std::milli>(stop - start).count();
    }
    // Puts members into the route's group until it has count.
    void GrowGroup(int count)
    {
        const host::ObjectId group = DuctCore_GetRouteGroup(scene.palette->m_routePieceIds.back());
        if (group.IsNull()) {
            failure = "the route has no group";
            return;
        }
        host::Database& db = scene.document->GetDatabase();
        int members = static_cast<int>(scene.palette->m_routePieceIds.size());
        std::wstring name;
        for (; members < count; ++members) {
            host::ObjectId line;
            {
                auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
                const host::Point3d at(-90000.0 + members * 10.0, -90000.0, 0);
                auto added = space->AppendEntity(
                    std::make_unique<host::Line>(at, host::Point3d(at.x + 5, at.y, 0)));
                if (!added)
                    break;
                line = *added;
            }
            (void)RootComn_AddGroupMember(group, line, name);
        }
    }
};

RouteBench& Bench()
{
    static RouteBench bench;
    return bench;
}

void BM_RouteLiveSample(benchmark::State& state)
{
    RouteBench& bench = Bench();
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    // The segment starts in the middle of the last leg: the tee preview there.
    const host::Point3d joint = bench.leg % 2 == 0
                                    ? host::Point3d(bench.end.x, bench.end.y - kLeg / 2, 0)
                                    : host::Point3d(bench.end.x - kLeg / 2, bench.end.y, 0);
    const host::Point3d back = bench.leg % 2 == 0 ? host::Point3d(joint.x, joint.y - kLeg / 2, 0)
                                                  : host::Point3d(joint.x - kLeg / 2, joint.y, 0);
    const host::Point3d side = bench.leg % 2 == 0 ? host::Point3d(joint.x + 1000, joint.y, 0)
                                                  : host::Point3d(joint.x, joint.y + 1000, 0);
    // The segment update starts the segment at the drag's base point, so the base point moves
    // to the joint as a branch start there would put it.
    (void)DuctCore_DrawRoutePreview(1, &bench.drag, joint, back, side, bench.end, {},
                                    bench.scene.palette);
    bench.drag.SetBasePoint(joint);
    (void)DuctCore_MakeDragLine(joint, joint, &bench.drag.Data(), bench.scene.palette);
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < kSamples; ++i) {
            const double reach = 600.0 + (i % 50) * 20.0;
            const host::Point3d cursor = bench.leg % 2 == 0
                                             ? host::Point3d(joint.x + reach, joint.y, 0)
                                             : host::Point3d(joint.x, joint.y + reach, 0);
            const auto start = std::chrono::steady_clock::now();
            (void)bench.Round(cursor, 0);
            const auto stop = std::chrono::steady_clock::now();
            total += std::chrono::duration<double, std::milli>(stop - start).count();
        }
        std::wstring first;
        (void)bench.drag.At(0, nullptr, &first);
        if (first.rfind(L"TXX ", 0) != 0) {
            state.SkipWithError("the live preview is not the tee");
            return;
        }
        state.SetIterationTime(total / kSamples / 1000.0);
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}

void BM_RouteCommit(benchmark::State& state)
{
    RouteBench& bench = Bench();
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    // Back to the corner at the route's end, then the group grown.
    (void)DuctCore_DrawRoutePreview(0, &bench.drag, bench.end, bench.end, bench.end, {}, {},
                                    bench.scene.palette);
    bench.drag.SetBasePoint(bench.end);
    (void)DuctCore_MakeDragLine(bench.end, bench.end, &bench.drag.Data(), bench.scene.palette);
    bench.GrowGroup(kGroupMembers);
    kx_bench::RunManualSteps(state, bench);
}

BENCHMARK(BM_RouteLiveSample)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouteCommit)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
