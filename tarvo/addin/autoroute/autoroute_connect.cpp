// Free ends, the branch's route piece and the connection of one piece of equipment.
#include "tarvo/addin/autoroute/autoroute_connect.h"

#include "tarvo/addin/autoroute/autoroute_drawing.h"
#include "tarvo/addin/autoroute/autoroute_state.h"
#include "tarvo/addin/autoroute/connection_patterns.h"
#include "tarvo/addin/autoroute/equipment_shape.h"
#include "tarvo/addin/autoroute/route_geometry.h"
#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"

#include "hostutil/xdata.h"

#include "host/base/numbers.h"
#include "host/geom/tolerance.h"

#include <cmath>

namespace tarvo::addin::autoroute {
namespace {

constexpr int kRoutePieceKind = 1;
constexpr double kBranchAngleWithin = 5.0;

int HalfTurnAngle(const host::Point3d& from, const host::Point3d& to)
{
    int angle = DirectionDegrees(from, to);
    while (angle >= 180)
        angle -= 180;
    return angle;
}

int LinkKindOf(host::ObjectId part)
{
    host::StringList link;
    if (ApiComn_extractAttributesArrayID(part, L"KX_LINK", &link, false) != 0 || link.empty())
        return 0;
    return host::WtoI(link.front());
}

// The free end nearer to the equipment (the first of two when equally near).
std::optional<host::Point3d> FreeEndFor(const host::Point3d& equipment)
{
    const std::vector<host::Point3d> free = GetFreeConnectPoints(AutoRouteState().routePiece);
    if (free.empty())
        return std::nullopt;
    if (free.size() == 1 || equipment.DistanceTo(free[0]) <= equipment.DistanceTo(free[1]))
        return free[0];
    return free[1];
}

AutoPath PathOf(const ConnectionPath& points, host::ObjectId routePiece, host::ObjectId equipment)
{
    AutoPath path;
    for (const host::Point3d& point : points)
        path.push_back({point, {}});
    path.front().object = routePiece;
    path.back().object = equipment;
    return path;
}

}  // namespace

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

std::vector<host::Point3d> GetFreeConnectPoints(host::ObjectId piece)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(piece);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (points.empty() ||
        RootComn_GetRootGroups(piece, count, groups, names, kinds, 1, 0) != 0 || groups.empty())
        return {};
    std::vector<host::Point3d> free;
    for (const host::Point3d& point : points) {
        host::ObjectIdList connected;
        int found = 0;
        (void)RootComn_GetConnectBlock5(groups.front(), piece, point, connected, &found, 0, 0);
        if (connected.empty())
            free.push_back(point);
    }
    return free;
}

bool ChooseBranchRoutePart(int index, bool open)
{
    AutoRouteContext& state = AutoRouteState();
    if (state.createdParts.empty())
        return open;
    if (index < 0 || static_cast<std::size_t>(index) >= state.workingPoints.size())
        return false;
    const host::Point3d& equipment = state.workingPoints[static_cast<std::size_t>(index)];
    for (const host::ObjectId part : state.createdParts) {
        if (PipeComn_PgetPartsType(part) != kRoutePieceKind)
            continue;
        const std::vector<host::Point3d> ends = ConnectPointsOf(part);
        if (ends.size() < 2)
            continue;
        const int angle = HalfTurnAngle(ends[0], ends[1]);
        host::Point3d foot;
        if (std::abs(state.routeAngle - angle) < kBranchAngleWithin &&
            PerpendicularFoot(ends[0], ends[1], equipment, foot) == 0) {
            state.routePiece = part;
            return true;
        }
    }
    return false;
}

bool ConnectEquipment(int pattern, int index, double distance, bool swap, bool direct)
{
    AutoRouteContext& state = AutoRouteState();
    if (pattern < 1 || pattern > 3 || index < 0 ||
        static_cast<std::size_t>(index) >= state.workingPoints.size())
        return false;
    std::vector<host::Point3d> ends = ConnectPointsOf(state.routePiece);
    if (ends.size() < 2)
        return false;
    if (swap)
        std::swap(ends[0], ends[1]);
    const std::size_t at = static_cast<std::size_t>(index);
    ConnectionInput input{.first = ends[0],
                          .second = ends[1],
                          .equipment = state.workingPoints[at],
                          .freeEnd = std::nullopt,
                          .firstPhase = state.firstPhase,
                          .pickedNearSecond = state.directionFlag,
                          .direct = direct,
                          .swapped = swap,
                          .distance = distance};
    if (state.firstPhase)
        input.freeEnd = FreeEndFor(input.equipment);
    // The refrigerant pattern goes round the equipment: always through the drag.
    if (pattern == 3)
        input.direct = direct = false;
    std::optional<ConnectionPath> points;
    if (pattern == 1)
        points = GeneralTeePath(input);
    else if (pattern == 2)
        points = Y45Path(input);
    else
        points = RefrigerantPath(input,
                                 EquipmentShapeAt(state.workingEquipment[at], input.equipment));
    if (!points || points->size() < 2)
        return false;
    if (!DrawAutoPath(PathOf(*points, state.routePiece, state.workingEquipment[at]), direct))
        return false;
    if (CPipeView* palette = tarvo::pipe::LivePipePalette())
        for (const host::ObjectId part : palette->m_routeParts)
            if (LinkKindOf(part) != 0)
                state.createdParts.push_back(part);
    return true;
}

}  // namespace tarvo::addin::autoroute
