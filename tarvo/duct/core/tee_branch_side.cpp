// The branch side of a tee.
#include "tarvo/duct/core/tee_branch_side.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/geom/point_vector.h"

#include <cmath>

namespace {

// Compares directions from the tee's centre in whole degrees, so a cursor slightly off an arm
// still counts as on it. The engine's kept tee side is read only once an arm matches.
constexpr double kPi = 3.14159265358979323846;

int WholeDirection(const host::Point3d& from, const host::Point3d& to)
{
    const double deg = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi;
    // Rounding can give 360, and the modulo turns that into 0: 359.6 and 0.2 compare equal.
    return static_cast<int>(KxComn_C4O5I(KXComn_AngleAptitude(deg))) % 360;
}

}  // namespace

bool DuctCore_RunsAlongArm(const host::Point3d& centre, const host::Point3d& armPoint,
                           const host::Point3d& cursor)
{
    const int toCursor = WholeDirection(centre, cursor);
    const int arm = WholeDirection(centre, armPoint);
    // The opposite direction wraps as well: an arm at 270 also matches a cursor at 90.
    return toCursor == arm || toCursor == (arm + 180) % 360;
}

int DuctCore_GetTeeBranchSide(const host::Point3d& centre, const host::Point3d& point1,
                              const host::Point3d& point2, const host::Point3d& cursor)
{
    if (!DuctCore_RunsAlongArm(centre, point1, cursor) &&
        !DuctCore_RunsAlongArm(centre, point2, cursor))
        return 0;
    return tarvo::duct::DuctEngine().keptFitting.teeSide == 2 ? 2 : 1;
}
