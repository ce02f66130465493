// The farthest-apart pair of ends of two pieces.
#include "tarvo/pipe/common/far_ends.h"

// Compares the four distances from an end of one piece to an end of the other, with strict tests
// so that ties fall through to the later branches; the points are a copy, so a and b may refer
// into the caller's own list.
void PipeComn_PickFarEnds(std::vector<host::Point3d> points, host::Point3d& a, host::Point3d& b)
{
    if (points.size() < 4)
        return;
    const host::Point3d& p0 = points[0];
    const host::Point3d& p1 = points[1];
    const host::Point3d& p2 = points[2];
    const host::Point3d& p3 = points[3];
    const double d02 = p0.DistanceTo(p2);
    const double d03 = p0.DistanceTo(p3);
    const double d12 = p1.DistanceTo(p2);
    const double d13 = p1.DistanceTo(p3);
    if (d13 > d02 && d13 > d03 && d13 > d12) {
        a = p1;
        b = p3;
    } else if (d12 > d02 && d12 > d03) {
        a = p1;
        b = p2;
    } else if (d02 < d03) {
        a = p0;
        b = p3;
    } else {
        a = p0;
        b = p2;
    }
}
