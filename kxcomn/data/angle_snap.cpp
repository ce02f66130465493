#include "kxcomn/data/angle_snap.h"

double KxComn_SnapAngle(double step, double angleDeg) noexcept
{
    if (!(step > 0.0))
        return angleDeg;
    if (angleDeg < 0.0)
        angleDeg += 360.0;
    else if (angleDeg >= 360.0)
        angleDeg -= 360.0;
    const double k = static_cast<double>(static_cast<long long>(angleDeg / step + 0.01));
    return angleDeg - k * step > step / 2.0 ? (k + 1.0) * step : k * step;
}
