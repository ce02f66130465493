/*
 * Works out, in the XY plane, where a gap goes and what is left of a line. SquareCentre turns the
 * cursor into a centre on the pipe, SquareAround steps round that centre with PointAt to get four
 * sides, and CutLineBySquare crosses a line with those sides and returns what stays as new lines.
 * Nothing here writes to a drawing: the pieces belong to the caller and the line passed in is left
 * as it was.
 */
#include "AddIn/KXIsoPipe/hide/hide_square.h"

#include "AddIn/KXIsoPipe/shared/entity_style.h"
#include "AddIn/KXIsoPipe/shared/perpendicular_foot.h"
#include "hostutil/entities.h"

#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"

#include <cmath>

namespace kxisopipe {

namespace {

double AngleDeg(const host::Point3d& from, const host::Point3d& to)
{
    return ApiComn_ConvToAngle(host::AngleOf(from, to));
}

std::unique_ptr<host::Line> PieceOf(const host::Line& line, const host::Point3d& from,
                                    const host::Point3d& to)
{
    auto piece = std::make_unique<host::Line>(from, to);
    CopyEntityProperties(line, *piece);
    return piece;
}

}  // namespace

host::Point3d PointAt(const host::Point3d& p, double distance, double angleDeg)
{
    const double rad = ApiComn_ConvToRadian(angleDeg);
    return {p.x + distance * std::cos(rad), p.y + distance * std::sin(rad), p.z};
}

// For centre (0,0), uDeg 0 and width 10 the corners are (5,5), (-5,5), (-5,-5) and (5,-5). The
// first and third sides run parallel to the pipe, so a line along its axis is crossed by the
// second and fourth.
HideSquare SquareAround(const host::Point3d& centre, double uDeg, double width)
{
    const host::Point3d q0 = PointAt(PointAt(centre, width / 2, uDeg), width / 2, uDeg + 90);
    const host::Point3d q1 = PointAt(q0, width, uDeg + 180);
    const host::Point3d q2 = PointAt(q1, width, uDeg + 270);
    const host::Point3d q3 = PointAt(q2, width, uDeg);
    return {SquareSide{q0, q1}, SquareSide{q1, q2}, SquareSide{q2, q3}, SquareSide{q3, q0}};
}

host::Point3d SquareCentre(const host::Point3d& p1, const host::Point3d& p2,
                           const host::Point3d& cursor, double width)
{
    host::Point3d foot;
    if (PerpendicularFoot(p1, p2, cursor, FootExtend::Normal, foot) != 0)
        foot = (cursor - p2).Length() > (cursor - p1).Length() ? p1 : p2;
    // Equal distances count as the second end, as the first is only taken when strictly nearer.
    const bool firstNearer = (foot - p2).Length() > (foot - p1).Length();
    const host::Point3d& nearEnd = firstNearer ? p1 : p2;
    const host::Point3d& farEnd = firstNearer ? p2 : p1;
    // With p1 at 0, p2 at 100 and width 10, a foot at 2 moves to 5, so the square starts flush
    // with p1. The angle is taken from end to end because the foot may coincide with nearEnd and
    // then gives no direction.
    if (width / 2 > (foot - nearEnd).Length())
        foot = PointAt(nearEnd, width / 2, AngleDeg(nearEnd, farEnd));
    return foot;
}

std::vector<std::unique_ptr<host::Line>> CutLineBySquare(const host::Line& line,
                                                         const HideSquare& square)
{
    std::vector<host::Point3d> crossings;
    for (const SquareSide& side : square)
        if (auto at = host::IntersectLines2d(line.Start(), line.End(), side.first, side.second,
                                             false))
            crossings.push_back(*at);
    const host::Point3d& s = line.Start();
    const host::Point3d& e = line.End();
    std::vector<std::unique_ptr<host::Line>> pieces;
    if (crossings.size() == 2) {
        const host::Point3d& x1 = crossings[0];
        const host::Point3d& x2 = crossings[1];
        // Crossings come in side order, which says nothing of the line's direction, so distance
        // from the start sorts them: a line from 100 to 0 crossed at 40 and 50 leaves 100 to 50
        // and 40 to 0.
        const bool firstNearStart = (s - x2).Length() > (s - x1).Length();
        pieces.push_back(PieceOf(line, s, firstNearStart ? x1 : x2));
        pieces.push_back(PieceOf(line, firstNearStart ? x2 : x1, e));
    } else if (crossings.size() == 1) {
        // The end nearer the crossing is taken as the one inside: a line from 0 to 100 crossed at
        // 8 keeps 8 to 100.
        const host::Point3d& x = crossings[0];
        pieces.push_back((x - e).Length() > (x - s).Length() ? PieceOf(line, x, e)
                                                             : PieceOf(line, s, x));
    }
    return pieces;
}

}  // namespace kxisopipe
