// The turn of a route joint.
#include "tarvo/duct/core/turn_angle.h"

#include "tarvo/common/routines/number_texts.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/geom/point_vector.h"

#include <cmath>

namespace {

constexpr double kSmallTurnFromBehindDeg = 345.0;

// The direction from one point to another, rounded to whole degrees, within 0 to below 360.
double RoundedDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    const double angleDeg = KxceComn_RadToDeg(std::atan2(to.y - from.y, to.x - from.x));
    return KXComn_AngleAptitude(KxComn_C4O5I(KXComn_AngleAptitude(angleDeg)));
}

}  // namespace

int DuctCore_GetTurnAngle(const host::Point3d& joint, const host::Point3d& first,
                          const host::Point3d& second)
{
    const double back = KXComn_AngleAptitude(RoundedDirectionDeg(joint, first) + 180.0);
    const double ahead = RoundedDirectionDeg(joint, second);
    const double difference = std::fabs(back - ahead);
    const double turn = difference >= kSmallTurnFromBehindDeg ? 360.0 - difference : difference;
    return static_cast<int>(turn);
}
