// Two points projected onto a line.
#include "tarvo/routeedit/edit/rebuild/line_snap.h"

namespace {

// The foot of p on the line through a and b (3D); false for a line of no length.
bool SnapFootOnLine(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                    host::Point3d& foot)
{
    const host::Vector3d axis = b - a;
    const double length2 = axis.DotProduct(axis);
    if (length2 == 0.0)
        return false;
    foot = a + axis * ((p - a).DotProduct(axis) / length2);
    return true;
}

}  // namespace

bool SnapPointsOntoLine(const host::Point3d& a, const host::Point3d& b, host::Point3d& c,
                        host::Point3d& d)
{
    host::Point3d footC, footD;
    if (!SnapFootOnLine(a, b, c, footC) || !SnapFootOnLine(a, b, d, footD))
        return false;
    const bool cOn = c.DistanceTo(footC) == 0.0;
    const bool dOn = d.DistanceTo(footD) == 0.0;
    if (cOn && dOn)
        return false;
    if (!cOn)
        c = footC;
    if (!dOn)
        d = footD;
    return true;
}
