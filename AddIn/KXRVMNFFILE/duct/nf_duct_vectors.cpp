// The duct conversion's shared vector steps.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_vectors.h"

#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include <cmath>
#include <numbers>

namespace kxrvmnf {

host::Vector3d UnitBetween(const host::Point3d& from, const host::Point3d& to)
{
    // The call's result is not looked at, so zero stands whenever nothing is written to v.
    host::Vector3d v{0, 0, 0};
    NfGeo_UnitVector(from, to, v);
    return v;
}

host::Vector3d PlanUnit(double angleRad)
{
    return {std::cos(angleRad), std::sin(angleRad), 0};
}

host::Vector3d TurnedAbout(host::Vector3d v, const host::Vector3d& axis, double degrees)
{
    // A zero axis gives no direction to turn about; v is a by-value copy, so the caller's vector
    // stays unturned.
    if (!axis.IsZeroLength() && !v.IsZeroLength())
        v.RotateBy(degrees * (std::numbers::pi / 180.0), axis);
    return v;
}

}  // namespace kxrvmnf
