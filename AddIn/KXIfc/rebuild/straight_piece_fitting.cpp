// The fitting of a straight piece to its neighbours after an import.
#include "AddIn/KXIfc/rebuild/straight_piece_fitting.h"

#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/rebuild/height_matching.h"
#include "AddIn/KXIfc/rebuild/route_piece_bindings.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <limits>
#include <vector>

namespace kxifc {

namespace {

std::vector<host::Point3d> PiecePointsOnLayer(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

// The point of the list nearest to p (p itself for an empty list); distance gets its distance.
host::Point3d NearestConnectPointOf(const std::vector<host::Point3d>& points, const host::Point3d& p,
                        double& distance)
{
    // With this start an empty list ranks behind every list that has a point, which matters when
    // two neighbours are put in order.
    distance = std::numeric_limits<double>::max();
    host::Point3d nearest = p;
    for (const host::Point3d& q : points) {
        const double d = q.DistanceTo(p);
        // Of equally near points the first in the list is kept.
        if (d < distance) {
            distance = d;
            nearest = q;
        }
    }
    return nearest;
}

}  // namespace

host::Point3d InsertionPointOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference ? reference->Position() : host::Point3d{};
}

bool FitStraightPieceToNeighbours(host::ObjectId piece, const host::ObjectIdList& neighbours)
{
    std::vector<host::Point3d> lengthPoints = PiecePointsOnLayer(piece, KXLENGTH_LAYER);
    const std::vector<host::Point3d> connect = PiecePointsOnLayer(piece, KXCONECT_LAYER);
    // Returns before any change, so the block and S304 stay as they were.
    if (lengthPoints.size() < 2 || connect.size() < 2)
        return false;
    host::Point3d c0 = connect[0], c1 = connect[1];
    host::Point3d l0 = lengthPoints[0], l1 = lengthPoints[1];
    double d0 = 0.0, d1 = 0.0;
    if (neighbours.size() == 1) {
        const host::ObjectId n = neighbours.front();
        const std::vector<host::Point3d> points = PiecePointsOnLayer(n, KXCONECT_LAYER);
        const host::Point3d q0 = NearestConnectPointOf(points, c0, d0);
        const host::Point3d q1 = NearestConnectPointOf(points, c1, d1);
        // Only the end nearer the neighbour moves; a tie moves the second. For a piece from x 0 to
        // 1000 and a neighbour with its connection point at x -20 and insertion point at x -100,
        // d0 is 20 and d1 is 1020, so c0 goes to -20 and l0 to -100. With l1 at 1000, S304 becomes
        // 1100.
        if (d1 > d0) {
            c0 = q1;
            l0 = InsertionPointOf(n);
        } else {
            c1 = q0;
            l1 = InsertionPointOf(n);
        }
    } else if (neighbours.size() == 2) {
        const std::vector<host::Point3d> first = PiecePointsOnLayer(neighbours[0], KXCONECT_LAYER);
        const std::vector<host::Point3d> second = PiecePointsOnLayer(neighbours[1], KXCONECT_LAYER);
        (void)NearestConnectPointOf(first, c0, d0);
        (void)NearestConnectPointOf(second, c0, d1);
        // The neighbour nearer the first connection point becomes a, so the piece keeps its
        // direction whatever the order of the list.
        const bool firstIsA = d0 <= d1;
        const host::ObjectId a = firstIsA ? neighbours[0] : neighbours[1];
        const host::ObjectId b = firstIsA ? neighbours[1] : neighbours[0];
        l0 = InsertionPointOf(a);
        l1 = InsertionPointOf(b);
        // Measuring from the middle picks the connection point of each neighbour that faces the
        // other. With insertion points at x 0 and 1000 and connection points at -50, 50 and 950,
        // 1050, the middle is 500 and the piece runs from 50 to 950, while its length counts as
        // 1000.
        const host::Point3d middle{(l0.x + l1.x) / 2, (l0.y + l1.y) / 2, (l0.z + l1.z) / 2};
        double unused = 0.0;
        c0 = NearestConnectPointOf(firstIsA ? first : second, middle, unused);
        c1 = NearestConnectPointOf(firstIsA ? second : first, middle, unused);
    }
    (void)ReplaceStraightPieceBlock(RouteKind(piece), piece, c0, c1, l0, l1);
    (void)SetAttributeValue(piece, L"S304", FormatFixedNumber(l0.DistanceTo(l1), 2));
    // True once the points were there, whatever the block replacement and the attribute write
    // returned.
    return true;
}

}  // namespace kxifc
