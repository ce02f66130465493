// Next parts beyond the symbols a rework walk reaches.
#include "tarvo/routeedit/rework/route_end_neighbours.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/routeedit/rework/connect_point_picks.h"

#include <vector>

namespace {

constexpr int kWalkGoesOn = 0;
constexpr int kWalkStops = 1;
constexpr int kRoutePieceClassAtTee = 1;

host::ObjectId OtherConnectedPart(const host::ObjectIdList& connected, host::ObjectId skip)
{
    if (connected.empty())
        return host::ObjectId{};
    if (connected[0] != skip || connected.size() < 2)
        return connected[0];
    return connected[1];
}

int StopWithoutNext(host::ObjectId& next, host::Point3d& point)
{
    next = host::ObjectId{};
    point = host::Point3d{};
    return kWalkStops;
}

int GoOnBeyond(host::ObjectId symbol, host::ObjectId skip, host::ObjectId& next,
               const host::ObjectIdList& connected, host::Point3d& point)
{
    next = OtherConnectedPart(connected, skip);
    GetFarEndFromOrigin(symbol, next, point);
    return kWalkGoesOn;
}

void EndAllBut(const host::ObjectIdList& connected, host::ObjectId next, host::ObjectId skip,
               host::ObjectIdList& ends)
{
    for (host::ObjectId part : connected)
        if (part != next && part != skip)
            IdArray_AddUnique(ends, part);
}

host::ObjectIdList PiecesAtTeePoint(const host::ObjectIdList& connected, host::ObjectId tee,
                                    const host::Point3d& at)
{
    host::ObjectIdList pieces;
    (void)RootComn_GetConnectBlock7(connected, tee, at, pieces, nullptr, kRoutePieceClassAtTee, 0);
    return pieces;
}

}  // namespace

int RouteEnd_NextBeyondElbow(int follow, int connectedCount, host::ObjectId skip,
                             host::ObjectId elbow, host::ObjectId& next,
                             const host::ObjectIdList& connected, host::ObjectIdList& ends,
                             host::Point3d& point, int stop)
{
    if (connectedCount < 2)
        return StopWithoutNext(next, point);
    if (follow != 0 && stop == 0)
        return GoOnBeyond(elbow, skip, next, connected, point);
    ends.push_back(OtherConnectedPart(connected, skip));
    return StopWithoutNext(next, point);
}

int RouteEnd_NextBeyondSymbol(int connectedCount, host::ObjectId symbol, host::ObjectId skip,
                              host::ObjectId& next, const host::ObjectIdList& connected,
                              host::Point3d& point)
{
    if (connectedCount < 2)
        return StopWithoutNext(next, point);
    return GoOnBeyond(symbol, skip, next, connected, point);
}

int RouteEnd_NextBeyond45(int connectedCount, host::ObjectId symbol, host::ObjectId skip,
                          host::ObjectId& next, const host::ObjectIdList& connected,
                          host::Point3d& point, int stop)
{
    if (connectedCount < 2 || stop != 0)
        return StopWithoutNext(next, point);
    return GoOnBeyond(symbol, skip, next, connected, point);
}

int RouteEnd_TakeNextBeyond(int connectedCount, host::ObjectId symbol, host::ObjectId skip,
                            host::ObjectId& next, host::ObjectIdList& connected,
                            host::ObjectIdList& ends, host::Point3d& point)
{
    if (connectedCount < 2)
        return StopWithoutNext(next, point);
    (void)GoOnBeyond(symbol, skip, next, connected, point);
    IdArray_AddUnique(ends, next);
    std::erase(connected, next);
    return kWalkGoesOn;
}

int RouteEnd_NextBeyondTee(host::ObjectId skip, host::ObjectId tee, const host::Point3d& arrival,
                           const host::ObjectIdList& connected, host::ObjectIdList& ends,
                           host::ObjectId& next, host::Point3d& point, int branch)
{
    next = host::ObjectId{};
    std::vector<host::Point3d> points;
    int runStart = 0;
    int runEnd = 0;
    int branchPoint = 0;
    const int at = ClassifyTeeConnectPoints(tee, arrival, points, runStart, runEnd, branchPoint);
    const bool onRun = at >= 0 && (at == runStart || at == runEnd);
    host::Point3d target{};
    if (onRun)
        target = points[static_cast<std::size_t>(at == runStart ? runEnd : runStart)];
    if (onRun && branch == 0) {
        const host::ObjectIdList pieces = PiecesAtTeePoint(connected, tee, target);
        if (pieces.empty()) {
            EndAllBut(connected, host::ObjectId{}, skip, ends);
            return kWalkStops;
        }
        next = pieces.front();
        GetOtherEndFrom(target, next, point);
        EndAllBut(connected, next, skip, ends);
        return kWalkGoesOn;
    }
    EndAllBut(connected, host::ObjectId{}, skip, ends);
    const host::ObjectIdList pieces = PiecesAtTeePoint(connected, tee, target);
    if (!pieces.empty()) {
        next = pieces.front();
        GetOtherEndFrom(target, next, point);
    }
    return kWalkStops;
}
