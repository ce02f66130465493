// Out-of-line members of Vector2d and Point2d: comparisons, normalising, angles, transforms.
#include "host/geom/point_vector.h"

#include <cmath>

#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

bool Vector2d::IsZeroLength(const Tolerance& tol) const { return Length() <= tol.equalVector; }

bool Vector2d::IsEqualTo(const Vector2d& v, const Tolerance& tol) const
{
    return (*this - v).Length() <= tol.equalVector;
}

bool Vector2d::IsParallelTo(const Vector2d& v, const Tolerance& tol) const
{
    // This comes first because Normal gives the zero vector for a short input, and its cross
    // product of 0 would pass as parallel.
    if (IsZeroLength(tol) || v.IsZeroLength(tol))
        return false;
    // Between unit vectors this is the sine of the angle, so opposite directions count as parallel
    // too.
    return std::abs(Normal(tol).CrossProduct(v.Normal(tol))) <= tol.equalVector;
}

bool Vector2d::IsPerpendicularTo(const Vector2d& v, const Tolerance& tol) const
{
    if (IsZeroLength(tol) || v.IsZeroLength(tol))
        return false;
    // For unit vectors the dot product is the cosine of the angle, which makes the limit
    // independent of both lengths.
    return std::abs(Normal(tol).DotProduct(v.Normal(tol))) <= tol.equalVector;
}

Vector2d Vector2d::Normal(const Tolerance& tol) const
{
    const double length = Length();
    if (length <= tol.equalVector)
        return {};
    return *this / length;
}

bool Vector2d::Normalize(const Tolerance& tol)
{
    const double length = Length();
    if (length <= tol.equalVector)
        return false;
    *this /= length;
    return true;
}

double Vector2d::AngleTo(const Vector2d& v) const
{
    // atan2(0, 0) is 0, which is the answer wanted for a zero vector.
    const double angle = std::atan2(CrossProduct(v), DotProduct(v));
    return angle <= -kPi ? kPi : angle;  // a cross of -0 gives -pi for opposite vectors
}

Vector2d& Vector2d::RotateBy(double angleRad)
{
    const double c = std::cos(angleRad);
    // Both new coordinates are worked out from the old x and y before the assignment; (1, 0)
    // turned by pi/2 gives (0, 1).
    const double s = std::sin(angleRad);
    *this = {x * c - y * s, x * s + y * c};
    return *this;
}

// ConvertTo3d gives a Vector3d here, which selects the Apply overload that leaves out the
// translation.
Vector2d& Vector2d::TransformBy(const Matrix3d& m)
{
    *this = m.Apply(ConvertTo3d()).ConvertTo2d();
    return *this;
}

bool Point2d::IsEqualTo(const Point2d& p, const Tolerance& tol) const
{
    return DistanceTo(p) <= tol.equalPoint;
}

// Only the offset from center is turned: (3, 1) about (2, 1) by pi/2 has offset (1, 0), which
// becomes (0, 1) and gives (2, 2).
Point2d& Point2d::RotateBy(double angleRad, const Point2d& center)
{
    *this = center + (*this - center).RotateBy(angleRad);
    return *this;
}

Point2d& Point2d::TransformBy(const Matrix3d& m)
{
    *this = m.Apply(ConvertTo3d()).ConvertTo2d();
    return *this;
}

}  // namespace host
