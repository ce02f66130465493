// End marks of straight pieces toward their neighbours.
#include "tarvo/duct/fitting/piece_end_updates.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/piece_end_services.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr int kStraightPiece = 1;
constexpr int kAllClasses = 0;
constexpr int kDuctRoute = 2;

bool IsStraightPiece(host::ObjectId id)
{
    return DuctCore_GetPartKindDetail(id) == kStraightPiece;
}

// The angle the neighbour meets the piece at: between the neighbour's connection point nearest
// the middle of the piece's first two and the piece's connection point farthest from that one.
// None when the piece has fewer than two connection points or the neighbour none.
bool JointAngleOf(host::ObjectId piece, host::ObjectId neighbour, double& angleDeg)
{
    const std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(piece);
    if (ends.size() < 2)
        return false;
    host::Point3d middle = ends[0] + (ends[1] - ends[0]) * 0.5;
    host::Point3d joint;
    if (KxComn_GetNearConnectPoint(neighbour, middle, joint, nullptr) != 0)
        return false;
    host::Point3d far;
    if (KxComn_GetFarConnectPoint(piece, joint, far) != 0)
        return false;
    DuctCore_MeasureJointAngle(neighbour, joint, far, angleDeg);
    return true;
}

// The first part the group connects to the piece at the point; null when none.
host::ObjectId ConnectedPieceAt(host::ObjectId group, host::ObjectId piece,
                                const host::Point3d& point)
{
    host::ObjectIdList found;
    if (RootComn_GetConnectBlock5(group, piece, point, found, nullptr, kAllClasses, kDuctRoute) !=
            0 ||
        found.empty())
        return host::ObjectId();
    return found.front();
}

}  // namespace

void DuctCore_UpdatePieceEndToPart(host::ObjectId a, host::ObjectId b)
{
    const bool aIsPiece = IsStraightPiece(a);
    if (aIsPiece == IsStraightPiece(b))
        return;
    const host::ObjectId piece = aIsPiece ? a : b;
    const host::ObjectId neighbour = aIsPiece ? b : a;
    double angleDeg = 0.0;
    if (JointAngleOf(piece, neighbour, angleDeg))
        DuctCore_RedrawPieceEnd(piece, neighbour, angleDeg);
}

void DuctCore_UpdatePieceEnds(host::ObjectId piece)
{
    if (!IsStraightPiece(piece))
        return;
    const std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(piece);
    if (ends.size() < 2)
        return;
    const host::ObjectId group = DuctCore_GetRouteGroup(piece);
    std::array<host::ObjectId, 2> neighbours;
    std::array<double, 2> angles{};
    for (std::size_t end = 0; end < neighbours.size(); ++end) {
        neighbours[end] = ConnectedPieceAt(group, piece, ends[end]);
        if (!neighbours[end].IsNull() && !JointAngleOf(piece, neighbours[end], angles[end]))
            angles[end] = 0.0;
    }
    DuctCore_RedrawPieceEnds(piece, neighbours[0], neighbours[1], angles[0], angles[1]);
}
