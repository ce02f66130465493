/*
 * Builds a right-handed coordinate system from a point and two directions that need be neither of
 * unit length nor square to each other.
 */
#include "AddIn/KXIfc/import/placement_system.h"

namespace kxifc {

host::Matrix3d PlacementSystem(const host::Point3d& at, host::Vector3d axis, host::Vector3d refDir)
{
    if (axis.Length() == 0)
        axis = {0, 0, 1};
    axis = axis.Normal();
    // Takes away the part of refDir along the axis: with axis (0,0,1) and refDir (1,0,1), (1,0,0)
    // is left. A zero or parallel refDir leaves no direction to normalise.
    host::Vector3d x = refDir - axis * refDir.DotProduct(axis);
    if (x.Length() < 1e-12)
        x = host::Matrix3d::PlaneToWorld(axis) * host::Vector3d{1, 0, 0};
    x = x.Normal();
    const host::Vector3d y = axis.CrossProduct(x);
    return host::Matrix3d::AlignCoordSys(host::Point3d::kOrigin, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                         at, x, y, axis);
}

}  // namespace kxifc
