// Pieces, far ends and angles of the parts of a route group.
#include "kxcomn/data/route/route_search_graph.h"

#include "kxcomn/data/numeric.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/kept_group_indexes.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace kxcomn::route {
namespace {

constexpr int kPieceClass = 1;      // "RT"
constexpr int kEquipmentClass = 5;  // "KK"
constexpr int kPipeKind = 1;

// Half up to a whole degree, then into 0 to below 360.
int WholeDegrees(double angleDeg)
{
    return static_cast<int>(kxcomn::AngleInTurnDeg(std::trunc(angleDeg + 0.5)));
}

// The shorter way between two angles in whole degrees, 0 to 180.
int Turn(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

}  // namespace

host::ObjectIdList RouteGraph::PiecesOf(host::ObjectId part, const host::ObjectIdList& among)
{
    // The walks ask about the same long member list at every step: its kept index tests only the
    // members near the part's points.
    return KeptTouchingAtPoints(among, part, kPieceClass, kPipeKind).value_or(host::ObjectIdList{});
}

std::optional<host::Point3d> RouteGraph::FarEnd(host::ObjectId piece, const host::Point3d& from,
                                                Ties ties)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(piece);
    if (points.empty())
        return std::nullopt;
    std::size_t best = 0;
    double bestDistance = points[0].DistanceTo(from);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double distance = points[i].DistanceTo(from);
        if (distance > bestDistance || (ties == Ties::Last && distance == bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    return points[best];
}

host::ObjectId RouteGraph::EquipmentAtFarEnd(host::ObjectId piece, const host::Point3d& from,
                                             Ties ties, const host::ObjectIdList& among, int kind)
{
    const std::optional<host::Point3d> far = FarEnd(piece, from, ties);
    if (!far)
        return {};
    const host::ObjectIdList found = KeptTouchingAtPoint(among, piece, *far, kEquipmentClass, kind);
    return found.empty() ? host::ObjectId{} : found.front();
}

int RouteGraph::PieceAngle(host::ObjectId piece)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(piece);
    if (points.size() < 2)
        return 0;
    return WholeDegrees(host::AngleOf(points[0], points[1]) * 180.0 / std::numbers::pi);
}

int RouteGraph::Deviation(int referenceDeg, int pieceDeg)
{
    return std::min(Turn(referenceDeg, pieceDeg), Turn(referenceDeg, pieceDeg + 180));
}

bool RouteGraph::Holds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void RouteGraph::AppendOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!Holds(ids, id))
        ids.push_back(id);
}

}  // namespace kxcomn::route
