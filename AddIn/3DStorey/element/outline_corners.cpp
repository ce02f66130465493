/*
 * Projects the cursor onto two perpendicular lines through the start point to get the four corners
 * of a turned rectangle. AcceptedCorners takes DragCorners' result, then settles the corner order
 * and moves the corners to the wanted level.
 */
#include "AddIn/3DStorey/element/outline_corners.h"

#include <cmath>
#include <utility>

namespace storey {

namespace {

constexpr double kCornerPi = 3.141592653589793;

double Radians(double deg)
{
    return deg * kCornerPi / 180.0;
}

// The foot of c on the line through u along the direction angle (radians): c projected onto it.
host::Point3d Foot(const host::Point3d& u, double angle, const host::Point3d& c)
{
    // (dx, dy) has length 1, so t is the signed distance along the line: u (0,0), angle 0 and c
    // (4,3) give t = 4 and the foot (4,0).
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    const double t = (c.x - u.x) * dx + (c.y - u.y) * dy;
    return host::Point3d(u.x + t * dx, u.y + t * dy, u.z);
}

}  // namespace

std::array<host::Point3d, 4> DragCorners(const host::Point3d& start, const host::Point3d& cursor,
                                         double angleDeg)
{
    double across = angleDeg + 90.0;
    if (across >= 360.0)
        across -= 360.0;
    const host::Point3d c(cursor.x, cursor.y, start.z);
    return {start, Foot(start, Radians(angleDeg), c), c, Foot(start, Radians(across), c)};
}

std::array<host::Point3d, 4> AcceptedCorners(const host::Point3d& start,
                                             const host::Point3d& cursor, double angleDeg,
                                             double level)
{
    auto corners = DragCorners(start, cursor, angleDeg);
    const host::Point3d& s = corners[0];
    const host::Point3d& p1 = corners[1];
    const host::Point3d& c = corners[2];
    // At angle 0, S (0,0) and C (4,-3) run clockwise; the swaps give (4,0), (0,0), (0,-3), (4,-3),
    // the same rectangle counter-clockwise. One swap alone would make its sides cross.
    if ((p1.x > s.x && c.y < p1.y) || (p1.x < s.x && c.y > p1.y)) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    for (host::Point3d& corner : corners)
        corner.z = level;
    return corners;
}

}  // namespace storey
