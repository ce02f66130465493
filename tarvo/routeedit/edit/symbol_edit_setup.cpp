// The symbol edit's set-up and the plane geometry of the route-edit drag.
#include "tarvo/routeedit/edit/symbol_edit_setup.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/core/edit_searches.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tarvo::routeedit {

namespace {

using host::kPi;

// The second point of the line through p in the direction angleDeg.
host::Point3d Along(const host::Point3d& p, double angleDeg)
{
    host::Point3d q;
    // Cross extends both of its lines, so for it the 100 units fix only a direction and do not
    // limit where a crossing may lie.
    RootComn_PointRotation2(p, 100.0, angleDeg, q);
    return q;
}

// The crossing of the line through p at angleP with the line through q at angleQ, both
// extended (plan, z 0); false when they do not cross. Worked out directly rather than with
// temporary entities: the drag asks for thousands of these per sample.
bool Cross(const host::Point3d& p, double angleP, const host::Point3d& q, double angleQ,
           host::Point3d& out)
{
    const std::optional<host::Point3d> crossing =
        host::IntersectLines2d(p, Along(p, angleP), q, Along(q, angleQ), true);
    if (!crossing)
        return false;
    // The result is built anew at z 0, so a position or foot that comes from here loses the height
    // of the points it was made from. Without a crossing out stays untouched.
    out = host::Point3d(crossing->x, crossing->y, 0.0);
    return true;
}

double Direction(const host::Point3d& from, const host::Point3d& to)
{
    return RootComn_Get2PointAngle(to, from);
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Works from the first picked part and the base point in the edit state, so both must be set
// before a placement runs. On false the shift is not written, which is why the placements test the
// result before they use it.
bool EquipmentPickShift(host::Vector3d& shift)
{
    const RouteEditState& state = RouteEditStateValue();
    if (state.pickedRouteKind != 0 || state.pickedParts.empty())
        return false;
    const host::ObjectId picked = state.pickedParts.front();
    const std::vector<host::Point3d> points = ConnectPointsOfPart(picked);
    host::Point3d position;
    if (points.empty() || RootComn_GetOriginPoint(picked, position) != 0)
        return false;
    const auto nearest = std::min_element(
        points.begin(), points.end(), [&](const host::Point3d& a, const host::Point3d& b) {
            return a.DistanceTo(state.basePoint) < b.DistanceTo(state.basePoint);
        });
    // A part at (100, 50) whose nearest connection point is (120, 50) gives (20, 0, 0). Taking
    // that off the point the dragged line runs through leaves the part's position 20 short, so
    // that the connection point is what lands there.
    shift = host::Vector3d(nearest->x - position.x, nearest->y - position.y, 0.0);
    return true;
}

namespace {

// The symbol between two pieces: the point the edit pulls and whether it follows the offset of
// the pieces' axes.
host::Point3d TwoPieceTarget(host::ObjectId q1, host::ObjectId q2, const host::Point3d& s,
                             double d, double c)
{
    const RouteEditState& state = RouteEditStateValue();
    std::vector<host::Point3d> points = ConnectPointsOfPart(q1);
    const std::vector<host::Point3d> second = ConnectPointsOfPart(q2);
    points.insert(points.end(), second.begin(), second.end());
    // An index into the joined list, the first piece's points before the second's; -1 stands for
    // the symbol's own position. The strict comparisons keep the earlier point on a tie, and a
    // connection point before the symbol.
    int number = -1;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (number < 0 || points[i].DistanceTo(state.basePoint) <
                              points[static_cast<std::size_t>(number)].DistanceTo(state.basePoint))
            number = static_cast<int>(i);
    if (number >= 0 && s.DistanceTo(state.basePoint) <
                           points[static_cast<std::size_t>(number)].DistanceTo(state.basePoint))
        number = -1;
    host::Point3d target = number >= 0 ? points[static_cast<std::size_t>(number)] : s;
    const double e = duct::WholeDegreeAngle(Direction(s, target));
    const double f = duct::WholeDegreeAngle(e + 180.0);
    // Read again because points has meanwhile taken in the second piece's points as well.
    const std::vector<host::Point3d> axis1 = ConnectPointsOfPart(q1);
    if (((e != d && f != d) || (e != c && f != c)) && axis1.size() >= 2 && second.size() >= 2) {
        // The pieces' axes are offset: the target follows the offset.
        const host::Point3d across = Along(s, KXComn_AngleAptitude(d + 90.0));
        // The line across the first piece's direction through the symbol meets the first axis at u
        // and the second at v. With d 0, s (0, 5), the first axis at y 10 and the second at y 0, u
        // is (0, 10), v is (0, 0) and u - v is (0, 10), the step from the second axis to the
        // first. Equal crossings mean there is no offset to follow.
        host::Point3d u, v;
        const bool crossed =
            RootComn_IntersectionLineAndLine(s, across, axis1[0], axis1[1], u) == 0 &&
            RootComn_IntersectionLineAndLine(s, across, second[0], second[1], v) == 0;
        if (crossed && !u.IsEqualTo(v) && number >= 1 && number <= 4)
            target = target + (u - v);
    }
    return target;
}

}  // namespace

int SetUpSymbolEdit(host::ObjectId group, host::ObjectId picked, host::ObjectId symbol,
                    host::Point3d& point)
{
    RouteEditState& state = RouteEditStateValue();
    int found = 0;
    host::ObjectIdList pieces, fittings;
    const int n = CollectPiecesAndFittingsAround(found, group, symbol, pieces, fittings);
    if (n == 1) {
        host::Point3d position;
        if (GetPickedSubLinePoint(picked, symbol, position, point) != 0)
            return -1;
        // The order matters: the axis foot is taken from the point already on the picked line, and
        // symbolTargetOffset is measured from the final point, so position plus that offset gives
        // symbolPoint back.
        ProjectOntoPieceAxis(pieces.front(), point);
        state.symbolPoint = point;
        state.symbolTargetOffset = point - position;
        return 1;
    }
    if (n != 2)
        return n;
    if (RootComn_GetOriginPoint(symbol, point) != 0)
        return -1;
    double d = 0.0, c = 0.0;
    if (GetPartAngleFromConnectPoints(pieces[0], d) != 0 ||
        GetPartAngleFromConnectPoints(pieces[1], c) != 0)
        return -1;
    double a = KXComn_AngleAptitude(d), b = KXComn_AngleAptitude(c);
    double opposite = KXComn_AngleAptitude(c + 180.0);
    // Brings two directions on either side of 0 degrees onto one scale. 359.8 and 0.2 differ by
    // 359.6, so the smaller becomes 360.2 and the difference of 0.4 passes the half-degree test
    // below.
    const auto unwrap = [](double& x, double& y) {
        if (x > y && x - y > 355.0)
            y += 360.0;
        else if (y > x && y - x > 355.0)
            x += 360.0;
    };
    unwrap(a, b);
    // b and its opposite lie half a turn apart, so a can be across the 0 crossing from just one of
    // them; an a raised by the first call does not disturb this second comparison.
    unwrap(a, opposite);
    if (std::abs(a - b) > 0.5 && std::abs(a - opposite) > 0.5)
        return -1;
    state.symbolPoint = TwoPieceTarget(pieces[0], pieces[1], point, d, c);
    return 2;
}

int GetPickedSubLinePoint(host::ObjectId picked, host::ObjectId symbol, host::Point3d& position,
                          host::Point3d& point)
{
    auto entity = host::OpenForRead<host::Entity>(symbol);
    if (!entity)
        return -1;
    const auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference == nullptr)
        return 0;
    const host::Point3d s = reference->Position();
    const double rotation = reference->RotationRad() * 180.0 / kPi;
    const host::ObjectId definition = reference->BlockRecordId();
    // The values needed are copied out first; reference points into the entity and must not be
    // used after the close.
    entity.Close();
    position = s;
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return -1;
    const host::Point3d toward(point.x - s.x, point.y - s.y, 0.0);
    host::Point3d hit;  // the block's origin unless the picked line is met
    for (const host::ObjectId member : block->EntityIds()) {
        if (member != picked)
            continue;
        auto opened = host::OpenForRead<host::Entity>(member);
        const auto* line = opened ? host::Cast<host::Line>(opened.get()) : nullptr;
        if (line == nullptr)
            break;
        const auto from = line->StartPoint();
        const auto to = line->EndPoint();
        host::Point3d crossing;
        if (from && to &&
            RootComn_IntersectionLineAndLine(*from, *to, host::Point3d(), toward, crossing) == 0)
            hit = crossing;
        break;
    }
    point = host::Point3d(s.x + hit.x, s.y + hit.y, s.z + hit.z);
    // The turn is about the insertion point, so the hit must already have been moved there: with s
    // (100, 50) and a hit of (10, 0) the point handed over is (110, 50).
    if (rotation != 0.0)
        (void)RootComn_2PointRotation(s, point, rotation);
    return 0;
}

void ProjectOntoPieceAxis(host::ObjectId piece, host::Point3d& point)
{
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(piece);
    double g = 0.0;
    if (axis.size() < 2 || GetPartAngleFromConnectPoints(piece, g) != 0)
        return;
    host::Point3d foot;
    if (RootComn_IntersectionLineAndLine(axis[0], axis[1], point, Along(point, g + 90.0), foot) ==
        0)
        point = foot;
}

void GetOffsetFromPieceAxis(host::ObjectId piece, host::ObjectId part, host::Vector3d& offset)
{
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(piece);
    host::Point3d position;
    if (axis.size() < 2 || RootComn_GetOriginPoint(part, position) != 0)
        return;
    // The across line is built from the whole-degree direction: an axis at 30.4 degrees is crossed
    // at 120, not at 120.4. A failed crossing leaves offset unwritten too, so the caller must have
    // a value in it.
    const double g = duct::WholeDirectionDegrees(axis[0], axis[1]);
    host::Point3d foot;
    if (RootComn_IntersectionLineAndLine(axis[0], axis[1], position,
                                         Along(position, KXComn_AngleAptitude(g + 90.0)),
                                         foot) == 0)
        offset = position - foot;
}

void GetFootOnFittingEndParallel(int meetingPoint, host::ObjectId piece, host::ObjectId fitting,
                                 const host::Point3d& point, host::Point3d& foot)
{
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(piece);
    const std::vector<host::Point3d> ends = ConnectPointsOfPart(fitting);
    if (axis.size() < 2 || ends.size() < 2)
        return;
    const double g = Direction(axis[0], axis[1]);
    const host::Point3d e = meetingPoint == 0 ? ends[1] : ends[0];
    (void)Cross(e, g, point, g + 90.0, foot);
}

double GetFittingAxisGap(host::ObjectId piece, host::ObjectId fitting, const host::Point3d& point,
                         host::Point3d& corner)
{
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(piece);
    host::Point3d s;
    if (axis.size() < 2 || RootComn_GetOriginPoint(fitting, s) != 0)
        return 0.0;
    const double g = Direction(axis[0], axis[1]);
    const host::Point3d nearEnd = s.DistanceTo(axis[1]) < s.DistanceTo(axis[0]) ? axis[1] : axis[0];
    host::Point3d o, w;
    // o and w lie on the same line across the piece, so their distance is the gap. For a piece
    // from (0, 0) to (80, 0), a fitting at (100, 20) and a point at (300, 50), o is (80, 20), w is
    // (80, 50) and the gap is 30. corner is written only once both crossings exist.
    if (!Cross(s, g, nearEnd, g + 90.0, o) || !Cross(point, g, o, g + 90.0, w))
        return 0.0;
    corner = o;
    return PlanDistance(o, w);
}

int PlaceFittingOnDragLine(const host::Point3d& dragPoint, host::ObjectId fitting,
                           host::Point3d& position, host::Point3d& point1, host::Point3d& point2,
                           double& angleDeg, const host::Vector3d& offset)
{
    double f = 0.0;
    (void)GetPartAngleFromConnectPoints(fitting, f);
    angleDeg = f;
    if (RootComn_GetOriginPoint(fitting, position) != 0)
        return -1;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(fitting);
    const host::Point3d q = points.size() >= 2 ? points[1] : host::Point3d();
    host::Point3d through = dragPoint + offset;
    if (host::Vector3d shift; EquipmentPickShift(shift))
        through = through - shift;
    return PlaceOnDragLine(position, q, f, through, point1, point2);
}

int PlaceOnDragLine(const host::Point3d& s, const host::Point3d& q, double f,
                    const host::Point3d& through, host::Point3d& point1, host::Point3d& point2)
{
    const double n = KXComn_AngleAptitude(f + 90.0);
    host::Point3d first, second;
    // With s (0, 0), q (50, 0), f 0 and through (10, 30) the results are (0, 30) and (50, 30);
    // where through lies along the line makes no difference. The locals keep both outputs
    // unwritten unless both crossings succeed.
    if (!Cross(s, n, through, f, first) || !Cross(q, n, through, f, second))
        return -1;
    point1 = first;
    point2 = second;
    return 0;
}

int SlideOntoDragLine(const host::Point3d& s, double a, double b, const host::Point3d& through,
                      host::Point3d& newPosition)
{
    const int wholeA = duct::WholeDegreeAngle(a);
    const int wholeB = duct::WholeDegreeAngle(b);
    // With a and b both 0, s (100, 0) and through (0, 40), b becomes 90 and the part moves to
    // (100, 40). Whole degrees serve the comparison alone; the crossing uses a as given.
    if (wholeA == wholeB || wholeA == duct::WholeDegreeAngle(b + 180.0))
        b = KXComn_AngleAptitude(b + 90.0);  // along the dragged line it could never meet it
    return Cross(s, b, through, a, newPosition) ? 0 : -1;
}

int PlacePartOnDragLine(host::Point3d& dragPoint, double a, double b, host::ObjectId part,
                        host::Point3d& position, host::Point3d& newPosition,
                        const host::Vector3d& offset, int type, bool flag)
{
    RouteEditState& state = RouteEditStateValue();
    host::Vector3d shift;
    const bool shifted = EquipmentPickShift(shift);
    if (RootComn_GetOriginPoint(part, position) != 0)
        return -1;
    if (type == 2) {
        newPosition = dragPoint + offset;
        if (shifted)
            newPosition = newPosition - shift;
        return 0;
    }
    if (type == 1 && flag) {
        newPosition = position;
        return 0;
    }
    if (!state.anchorPart.IsNull()) {
        // Butted against the anchor, the part keeps touching it.
        const host::Point3d h = tarvo::InsertionPointOf(state.anchorPart);
        const host::Point3d s = tarvo::InsertionPointOf(part);
        // Rounding to thousandths takes the noise out of a direction such as 89.99996, which
        // becomes 90, before the reaches are looked up along it.
        const double l = KXComn_AngleAptitude(std::round(Direction(h, s) * 1000.0) / 1000.0);
        // Reaches of 50 for the anchor and 30 for the part put the part's position 80 from the
        // anchor's along l.
        const double o = GetConnectReachAlong(state.anchorPart, l) + GetConnectReachAlong(part, l);
        if (o != 0.0) {
            host::Point3d butted;
            RootComn_PointRotation2(h, o, l, butted);
            // The offset is taken off because it is added again below, which makes the dragged
            // line run through the butted point. dragPoint is the caller's variable, so the change
            // is seen there, and the state keeps it for a later part whose reach sum is 0.
            dragPoint = butted - offset;
            state.anchorShiftPoint = dragPoint;
            ++state.anchorShiftCount;
        } else if (state.anchorShiftCount != 0) {
            dragPoint = state.anchorShiftPoint;
        }
    }
    host::Point3d through = dragPoint + offset;
    if (shifted)
        through = through - shift;
    return SlideOntoDragLine(position, a, b, through, newPosition);
}

}  // namespace tarvo::routeedit
