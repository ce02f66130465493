// Lines beside a segment.
#include "tarvo/duct/piece/offset_line.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>

void DuctCore_OffsetLine(const host::Point3d& p1, const host::Point3d& p2, double distance,
                         double angleDeg, host::Point3d& a, host::Point3d& b,
                         const host::Point3d* base)
{
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    double directionDeg = KXComn_AngleAptitude(std::atan2(dy, dx) * 180.0 / host::kPi);
    if (directionDeg >= 180.0)
        directionDeg -= 180.0;
    const double offsetRad = KXComn_AngleAptitude(angleDeg + directionDeg) * host::kPi / 180.0;
    a.x = distance * std::cos(offsetRad);
    a.y = distance * std::sin(offsetRad);
    b.x = dx + distance * std::cos(offsetRad);
    b.y = dy + distance * std::sin(offsetRad);
    if (base != nullptr) {
        const host::Vector3d shift = p1 - *base;
        a = a + shift;
        b = b + shift;
    }
}

void DuctCore_OffsetLineByDegrees(const host::Point3d& p1, const host::Point3d& p2, double distance,
                                  int angleDeg, host::Point3d& a, host::Point3d& b,
                                  const host::Point3d* base)
{
    DuctCore_OffsetLine(p1, p2, distance, static_cast<double>(angleDeg), a, b, base);
}
