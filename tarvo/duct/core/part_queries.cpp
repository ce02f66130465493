// Read-only queries of a placed part's angle, scale and position.
#include "tarvo/duct/core/part_queries.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Rounding comes before the fold into one turn: 359.9996 first rounds up to 360 and then folds to
// 0, so directions a hair either side of zero end up with comparable values. The other order could
// leave a full turn standing.
double RoundedTurn(double angleDeg)
{
    return KXComn_AngleAptitude(DuctCore_Round3(angleDeg));
}

// Host angle of the direction from a to b in radians, [0, 2 pi).
double HostAngle(const host::Point3d& a, const host::Point3d& b)
{
    // atan2 answers in (-pi, pi], so the lower half-plane comes out negative and gets one turn
    // added: a direction straight down, -pi/2, becomes 3 pi/2. Coinciding points give 0, the same
    // as a direction along +X.
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

// The landed comparison of the reach query: both sides shifted by a turn, no wrap-around.
bool AlongWithoutWrap(double a, double d)
{
    // The opposite direction is folded back into one turn before it is compared. With a = 90 and d
    // = 269.5, o is 89.5 and 449 < 449.5 < 451 holds, so the point counts as lying along the line.
    // The bounds are strict: exactly one degree apart is no match.
    const double o = RoundedTurn(d + 180.0);
    return (a + 359.0 < d + 360.0 && d + 360.0 < a + 361.0) ||
           (a + 359.0 < o + 360.0 && o + 360.0 < a + 361.0);
}

// Within one degree of a or of a + 180, measured round the circle.
bool AlongOnCircle(double a, double d)
{
    // Taking the difference modulo 180 makes a direction and its opposite equal, and the second
    // minimum covers the far side of the fold. For a = 0.2 and d = 359.6 the difference 359.4
    // leaves 179.4, which is 0.6 from 180, so the two are along each other.
    const double apart = std::fmod(std::fabs(d - a), 180.0);
    return std::min(apart, 180.0 - apart) < 1.0;
}

host::Point3d Origin(host::ObjectId id)
{
    host::Point3d point;
    // A null id skips the read and leaves the default point. The read's result is dropped, so
    // callers get a point back in either case and are not told of a failure.
    if (!id.IsNull())
        (void)RootComn_GetOriginPoint(id, point);
    return point;
}

}  // namespace

double GetBlockRotationDegrees(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return 0.0;
    return DuctCore_Round3(KxceComn_RadToDeg(reference->RotationRad()));
}

double GetBlockScaleX(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference ? reference->ScaleFactors().sx : 0.0;
}

int GetBlockTransform(host::ObjectId id, host::Matrix3d& transform)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    transform = reference->BlockTransform();
    return 0;
}

bool GetLineAngle(host::ObjectId id, double& angleDeg)
{
    auto line = host::OpenForRead<host::Line>(id);
    if (!line)
        return false;
    const auto start = line->StartPoint();
    const auto end = line->EndPoint();
    if (!start || !end)
        return false;
    // The target point goes first and the point looked from second. Swapping the two would turn
    // the answer by 180 degrees; the connection point queries below rely on the same argument
    // order.
    angleDeg = RootComn_Get2PointAngle(*end, *start);
    return true;
}

host::Vector3d GetOriginOffset(host::ObjectId a, host::ObjectId b)
{
    return Origin(b) - Origin(a);
}

double GetConnectReachAlong(host::ObjectId id, double angleDeg)
{
    const host::Point3d position = DuctCore_GetBlockPosition(id);
    const double a = RoundedTurn(angleDeg);
    // The first match in the order of the marks wins, not the nearest or the farthest, so the
    // result depends on the order in which MarksOn lists them.
    for (const host::Point3d& point : tarvo::MarksOn(id, KXCONECT_LAYER)) {
        if (AlongWithoutWrap(a, RoundedTurn(RootComn_Get2PointAngle(point, position))))
            return position.DistanceTo(point);
    }
    return 0.0;
}

double GetBranchDirection(host::ObjectId id, double runAngleDeg)
{
    const double a = RoundedTurn(runAngleDeg);
    const host::Point3d position = DuctCore_GetBlockPosition(id);
    const std::vector<host::Point3d> points = tarvo::MarksOn(id, KXCONECT_LAYER);
    // A lone connection point is not examined at all: such a part gets the perpendicular below,
    // just like a part with none.
    if (points.size() >= 2) {
        for (std::size_t i = 0; i < points.size() && i < 4; ++i) {
            if (position.DistanceTo(points[i]) < 0.000001)
                continue;  // a point on the position lies along every run
            const double d = RoundedTurn(RootComn_Get2PointAngle(points[i], position));
            if (!AlongOnCircle(a, d))
                return d;
        }
    }
    // The sum can pass a full turn and has to be folded again: a run at 300 gives 390, which
    // becomes 30.
    return KXComn_AngleAptitude(a + 90.0);
}

void WidenQuadOutlines(std::vector<host::Point3d>& points, double width, double margin,
                       std::vector<host::Point3d>* out)
{
    // out must not be the same vector as points, since it is emptied here before the input is
    // read.
    if (out != nullptr)
        out->clear();
    // The margin is added on each side of the middle line: width 200 with margin 10 gives h = 110,
    // an outline 220 across.
    const double h = width * 0.5 + margin;
    const auto toward = [h](const host::Point3d& m, const host::Point3d& from,
                            const host::Point3d& to) {
        const double angle = HostAngle(from, to);
        return host::Point3d{m.x + h * std::cos(angle), m.y + h * std::sin(angle), 0.0};
    };
    // Adding 4 to i, rather than subtracting 4 from the unsigned size, keeps the test right for
    // lists of fewer than four points.
    for (std::size_t i = 0; i + 4 <= points.size(); i += 4) {
        const host::Point3d p0 = points[i], p1 = points[i + 1], p2 = points[i + 2],
                            p3 = points[i + 3];
        const host::Point3d m1{(p0.x + p3.x) / 2, (p0.y + p3.y) / 2, 0.0};
        const host::Point3d m2{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0.0};
        // The old corners supply just the end middles and the directions across; their old spacing
        // is discarded. With p0 (0, 50), p3 (0, -50) and h = 110, the middle is (0, 0) and the new
        // corners are (0, 110) and (0, -110). Each q[k] stays on the side of its old corner, so
        // the corner order is kept.
        const host::Point3d q[4] = {toward(m1, p3, p0), toward(m2, p2, p1), toward(m2, p1, p2),
                                    toward(m1, p0, p3)};
        for (int k = 0; k < 4; ++k) {
            if (out != nullptr)
                out->push_back(q[k]);
            else
                points[i + k] = q[k];
        }
    }
}

namespace tarvo::routeedit {

std::vector<host::Point3d> ConnectPointsOfPart(host::ObjectId id)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

bool PartAngleFromConnectPoints(host::ObjectId part, double& angleDeg)
{
    const std::vector<host::Point3d> points = tarvo::MarksOn(part, KXCONECT_LAYER);
    if (points.size() < 2)
        return false;
    angleDeg = RoundedTurn(RootComn_Get2PointAngle(points[1], points[0]));
    return true;
}

}  // namespace tarvo::routeedit

int GetPartEndAngles(host::ObjectId id, double& angle1, double& angle2)
{
    host::Point3d position;
    // This result is returned only when there are too few connection points. The view number is
    // tested before that, so an unlisted view gives 0 whatever the position read said. Both early
    // returns leave the two angles untouched.
    const int positionResult = RootComn_GetOriginPoint(id, position);
    const std::vector<host::Point3d> points = tarvo::routeedit::ConnectPointsOfPart(id);
    const int view = GetPartViewNumber(id);
    if (view < 1 || view > 6)
        return 0;
    if (points.size() < 2)
        return positionResult;
    const double toDeg = 180.0 / std::numbers::pi;
    if (view <= 2) {
        angle1 = HostAngle(position, points[0]) * toDeg;
        angle2 = HostAngle(position, points[1]) * toDeg;
        return 2;
    }
    const bool firstFarther = position.DistanceTo(points[0]) > position.DistanceTo(points[1]);
    angle1 = HostAngle(position, firstFarther ? points[0] : points[1]) * toDeg;
    angle2 = 0.0;
    return 1;
}

host::Vector3d GetOffsetFromEditBaseLine(host::ObjectId id)
{
    const tarvo::routeedit::RouteEditState& state = tarvo::routeedit::RouteEditStateValue();
    const host::Point3d position = Origin(id);
    host::Point3d along;
    // The second point, 100 away along the normal, serves only to fix the line through the part
    // that is cut with the base line.
    RootComn_PointRotation2(position, 100.0, state.axisAngleNormal, along);
    // The foot starts as the default point and the intersection's result is ignored, so for
    // parallel lines the returned offset is the part's whole position, not zero.
    host::Point3d foot;
    (void)RootComn_IntersectionLineAndLine(position, along, state.axisStart, state.axisEnd, foot);
    return position - foot;
}

int GetGroupMemberIds(host::ObjectId group, host::ObjectIdList& members)
{
    auto opened = host::OpenForRead<host::Group>(group);
    if (!opened)
        return -1;
    members = opened->AllEntityIds();
    return 0;
}
