// Out-of-line members of Vector3d and Point3d: comparisons, normalising, angles, transforms.
#include "host/geom/point_vector.h"

#include <cmath>

#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

bool Vector3d::IsZeroLength(const Tolerance& tol) const { return Length() <= tol.equalVector; }

bool Vector3d::IsEqualTo(const Vector3d& v, const Tolerance& tol) const
{
    return (*this - v).Length() <= tol.equalVector;
}

bool Vector3d::IsParallelTo(const Vector3d& v, const Tolerance& tol) const
{
    if (IsZeroLength(tol) || v.IsZeroLength(tol))
        return false;
    // The cross product of two unit vectors has the sine of their angle as its length, so both
    // equal and opposite directions pass.
    return Normal(tol).CrossProduct(v.Normal(tol)).Length() <= tol.equalVector;
}

bool Vector3d::IsPerpendicularTo(const Vector3d& v, const Tolerance& tol) const
{
    if (IsZeroLength(tol) || v.IsZeroLength(tol))
        return false;
    return std::abs(Normal(tol).DotProduct(v.Normal(tol))) <= tol.equalVector;
}

Vector3d Vector3d::Normal(const Tolerance& tol) const
{
    const double length = Length();
    // The limit matches IsZeroLength, so a vector that passes that test is never divided by its
    // tiny length.
    if (length <= tol.equalVector)
        return {};
    return *this / length;
}

bool Vector3d::Normalize(const Tolerance& tol)
{
    const double length = Length();
    if (length <= tol.equalVector)
        return false;
    *this /= length;
    return true;
}

double Vector3d::AngleTo(const Vector3d& v) const
{
    // atan2 of |cross| and dot stays accurate near 0 and pi, where acos of the dot does not.
    return std::atan2(CrossProduct(v).Length(), DotProduct(v));
}

double Vector3d::AngleTo(const Vector3d& v, const Vector3d& reference) const
{
    const Vector3d cross = CrossProduct(v);
    const double angle = std::atan2(cross.Length(), DotProduct(v));
    // Only the sign of this dot product counts, so reference need not be unit length. From X to -Y
    // about Z the cross product is (0, 0, -1), so pi/2 becomes 3pi/2. For parallel vectors the
    // cross product is zero and the angle stays 0 or pi.
    return cross.DotProduct(reference) < 0.0 ? kTwoPi - angle : angle;
}

Vector3d Vector3d::PerpVector() const
{
    // The DXF arbitrary-axis rule: near the world Z axis cross with world Y, else with world Z.
    const Vector3d unit = Normal();
    if (unit.IsZeroLength())
        return {};
    constexpr double kNearZ = 1.0 / 64.0;
    // The normal (0, 0, 1) takes world Y and gives (1, 0, 0); the normal (1, 0, 0) takes world Z
    // and gives (0, 1, 0). The switch keeps the helper from being nearly parallel to the normal.
    const Vector3d helper =
        (std::abs(unit.x) < kNearZ && std::abs(unit.y) < kNearZ) ? kYAxis : kZAxis;
    // The helper is seldom at a right angle to unit, so the cross product can be shorter than 1
    // and has to be normalised.
    return helper.CrossProduct(unit).Normal();
}

Vector3d& Vector3d::RotateBy(double angleRad, const Vector3d& axis)
{
    *this = Matrix3d::Rotation(angleRad, axis).Apply(*this);
    return *this;
}

Vector3d& Vector3d::TransformBy(const Matrix3d& m)
{
    *this = m.Apply(*this);
    return *this;
}

bool Point3d::IsEqualTo(const Point3d& p, const Tolerance& tol) const
{
    return DistanceTo(p) <= tol.equalPoint;
}

// The point overload of Apply is used, so the position of center matters, unlike in the vector
// form.
Point3d& Point3d::RotateBy(double angleRad, const Vector3d& axis, const Point3d& center)
{
    *this = Matrix3d::Rotation(angleRad, axis, center).Apply(*this);
    return *this;
}

Point3d& Point3d::TransformBy(const Matrix3d& m)
{
    *this = m.Apply(*this);
    return *this;
}

}  // namespace host
