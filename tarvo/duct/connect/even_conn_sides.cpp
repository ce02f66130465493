// Side lines, crossings and point sides of the even connection.
#include "tarvo/duct/connect/even_conn_sides.h"

#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cstdlib>

namespace {

// Works out how a branch lies against its equipment. EvenConn_GetOutlineSides supplies the four
// sides, and EvenConn_FindCrossedSide tells which of them a segment meets, for instance one
// lengthened by EvenConn_ExtendToEquipmentAxis. Separately, EvenConn_GetBranchSide turns the left
// or right answer of EvenConn_PointSide into the category by which branch records are sorted.
// Nothing is kept between calls.
constexpr double kBranchEndTolerance = 0.2;

// Direction from `from` to `to` in whole thousandths of a degree, 0 to below 360000. The
// fraction is cut off, not rounded: a point less than a thousandth of a degree anticlockwise of
// the line's direction shares its thousandth and counts as on the line.
long long MilliDegrees(const host::Point3d& from, const host::Point3d& to)
{
    const double deg = RootComn_Get2PointAngle(to, from);
    const auto milli = static_cast<long long>(std::floor(deg * 1000.0));
    // The second remainder lifts negative values into range: -500 becomes 359500.
    return ((milli % 360000) + 360000) % 360000;
}

double AngleGap(double a, double b)
{
    // Takes the short way round: 350 and 10 differ by 340, which gives 20.
    const double gap = std::fabs(KXComn_AngleAptitude(a) - KXComn_AngleAptitude(b));
    return gap > 180.0 ? 360.0 - gap : gap;
}

bool NearInPlanAndHeight(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    // Plan and height are tested separately, so a point 0.2 off in both still matches at tolerance
    // 0.2.
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

}  // namespace

int EvenConn_PointSide(const host::Point3d& first, const host::Point3d& second,
                       const host::Point3d& point)
{
    // A point above or below first has no direction in plan, so height is left out of this test.
    if (first.x == point.x && first.y == point.y)
        return 0;
    // Adding a full turn keeps the remainder from going negative: a point at 10 degrees against a
    // line at 350 gives 20000, which is left.
    const long long turn = (MilliDegrees(first, point) - MilliDegrees(first, second) + 360000) %
                           360000;
    if (turn == 0 || turn == 180000)
        return 0;
    return turn < 180000 ? 2 : 1;
}

int EvenConn_FindCrossedSide(const host::Point3d& a, const host::Point3d& b,
                             const tarvo::wiring::OutlineSides& sides)
{
    for (int i = 0; i < 4; ++i) {
        host::Point3d crossing;
        // A result of 0 means a crossing was found; a segment through sides 0 and 2 therefore
        // reports 0.
        if (IntersectSegmentsFlat(a, b, sides[i].start, sides[i].end, crossing, 0) == 0)
            return i;
    }
    return -1;
}

std::vector<host::Point3d> EvenConn_ExtendToEquipmentAxis(const host::Point3d& insertion,
                                                          const host::Point3d& first,
                                                          const host::Point3d& second)
{
    host::Point3d foot;
    if (PerpendicularDistance(first, second, insertion, foot, 3) < 0)
        return {first, second};
    // The far end stays in place. A piece from (100,0) to (400,0) with the insertion point at
    // (0,50) has its foot at (0,0) and becomes (0,0) to (400,0).
    if (foot.DistanceTo(first) <= foot.DistanceTo(second))
        return {foot, second};
    return {first, foot};
}

bool EvenConn_GetOutlineSides(host::ObjectId equipment, double directionDeg,
                              tarvo::wiring::OutlineSides& sides)
{
    host::Matrix3d toWorld;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return false;
        toWorld = reference->BlockTransform();
    }
    const auto toBlock = toWorld.Inverse();
    if (!toBlock)
        return false;
    // Measured in block coordinates, so the box turns with a rotated equipment instead of growing
    // around it.
    host::Extents3d box;
    (void)KxComn_getBlockRefGeomExtents(equipment, box, *toBlock, 0);
    if (!box.IsValid())
        return false;
    const double z = box.Min().z;
    const host::Point3d lowLeft = toWorld.Apply(host::Point3d{box.Min().x, box.Min().y, z});
    const host::Point3d lowRight = toWorld.Apply(host::Point3d{box.Max().x, box.Min().y, z});
    const host::Point3d highRight = toWorld.Apply(host::Point3d{box.Max().x, box.Max().y, z});
    const host::Point3d highLeft = toWorld.Apply(host::Point3d{box.Min().x, box.Max().y, z});
    // Counter-clockwise from the right side; each runs clockwise round the box, so its outward
    // direction is its own direction plus 90 degrees.
    const tarvo::wiring::OutlineSides ring = {{{highRight, lowRight},
                                               {highLeft, highRight},
                                               {lowLeft, highLeft},
                                               {lowRight, lowLeft}}};
    int facing = 0;
    double bestGap = 360.0;
    for (int i = 0; i < 4; ++i) {
        const double outward = RootComn_Get2PointAngle(ring[i].end, ring[i].start) + 90.0;
        const double gap = AngleGap(outward, directionDeg);
        // The margin keeps the earlier side on a tie: on an unrotated box, direction 45 is 45 from
        // both right and top, and right stays.
        if (gap < bestGap - 1e-9) {
            bestGap = gap;
            facing = i;
        }
    }
    // Written after the last failure return, so a false result leaves sides as they were. With
    // facing 2 the order is ring 2, 3, 0, 1.
    for (int i = 0; i < 4; ++i)
        sides[i] = ring[(facing + i) % 4];
    return true;
}

int EvenConn_GetBranchSide(host::ObjectId equipment, host::ObjectId branch,
                           host::ObjectId mainPiece)
{
    const auto equipmentPoints = tarvo::wiring::ConnectPointsOfPart(equipment);
    const auto branchPoints = tarvo::wiring::ConnectPointsOfPart(branch);
    const auto mainPoints = tarvo::wiring::ConnectPointsOfPart(mainPiece);
    if (branchPoints.size() < 2 || mainPoints.size() < 2)
        return 2;
    const host::Point3d middle{(mainPoints[0].x + mainPoints[1].x) / 2,
                               (mainPoints[0].y + mainPoints[1].y) / 2,
                               (mainPoints[0].z + mainPoints[1].z) / 2};
    for (int end = 0; end < 2; ++end) {
        for (const host::Point3d& port : equipmentPoints) {
            if (!NearInPlanAndHeight(branchPoints[end], port, kBranchEndTolerance))
                continue;
            // The line runs away from the equipment, and the side numbers are not the categories.
            // For a branch from (0,0) to (10,0) and a main piece centred on (10,5), the side is 2
            // (left) and the category 1.
            switch (EvenConn_PointSide(branchPoints[end], branchPoints[1 - end], middle)) {
            case 2:
                return 1;
            case 1:
                return 3;
            default:
                return 2;
            }
        }
    }
    return 2;
}
