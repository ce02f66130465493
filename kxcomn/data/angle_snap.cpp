/*
 * Shifts an angle by at most one turn, then rounds it; a NaN step returns it unchanged.
 */
#include "kxcomn/data/angle_snap.h"

#include "kxcomn/data/points_angles.h"

double KxComn_SnapAngle(double step, double angleDeg) noexcept
{
    if (!(step > 0.0))
        return angleDeg;
    if (angleDeg < 0.0)
        angleDeg += 360.0;
    else if (angleDeg >= 360.0)
        angleDeg -= 360.0;
    return kxcomn::RoundToMultiple(angleDeg, step);
}
