// Points and vectors in 2D and 3D. Point - point gives a vector, point + vector a point; vectors
// add, subtract and scale. Comparisons take a Tolerance (the global default when omitted). Angles
// are radians.
#pragma once

#include <cmath>

#include "host/export.h"
#include "host/geom/fwd.h"
#include "host/geom/tolerance.h"

namespace host {

struct HOST_API Vector2d {
    double x = 0.0;
    double y = 0.0;

    constexpr Vector2d() = default;
    constexpr Vector2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    static const Vector2d kXAxis;
    static const Vector2d kYAxis;

    constexpr Vector2d operator-() const { return {-x, -y}; }
    constexpr Vector2d& operator+=(const Vector2d& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    constexpr Vector2d& operator-=(const Vector2d& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    constexpr Vector2d& operator*=(double s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2d& operator/=(double s)
    {
        x /= s;
        y /= s;
        return *this;
    }

    constexpr double DotProduct(const Vector2d& v) const { return x * v.x + y * v.y; }
    // The z component of the 3D cross product: positive when v lies counter-clockwise of this.
    constexpr double CrossProduct(const Vector2d& v) const { return x * v.y - y * v.x; }
    constexpr double LengthSqrd() const { return x * x + y * y; }
    double Length() const { return std::hypot(x, y); }

    bool IsZeroLength(const Tolerance& tol = GetTolerance()) const;
    bool IsEqualTo(const Vector2d& v, const Tolerance& tol = GetTolerance()) const;
    // Zero vectors are neither parallel nor perpendicular to anything.
    bool IsParallelTo(const Vector2d& v, const Tolerance& tol = GetTolerance()) const;
    bool IsPerpendicularTo(const Vector2d& v, const Tolerance& tol = GetTolerance()) const;

    // This vector scaled to length 1; a zero-length one (no longer than tol.equalVector) gives the
    // zero vector, which IsZeroLength tells apart.
    Vector2d Normal(const Tolerance& tol = GetTolerance()) const;
    // Scales to length 1 in place. False, leaving the vector unchanged, when it has zero length (no
    // longer than tol.equalVector).
    bool Normalize(const Tolerance& tol = GetTolerance());

    // Signed angle from this to v in (-pi, pi], counter-clockwise positive; 0 when either is zero.
    double AngleTo(const Vector2d& v) const;
    // This vector turned 90 degrees counter-clockwise (same length).
    constexpr Vector2d PerpVector() const { return {-y, x}; }
    // Turns counter-clockwise by angleRad.
    Vector2d& RotateBy(double angleRad);
    // Applied as (x, y, 0) without translation; the resulting z is dropped.
    Vector2d& TransformBy(const Matrix3d& m);
    constexpr Vector3d ConvertTo3d(double z = 0.0) const;
};

struct HOST_API Point2d {
    double x = 0.0;
    double y = 0.0;

    constexpr Point2d() = default;
    constexpr Point2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    static const Point2d kOrigin;

    constexpr Point2d& operator+=(const Vector2d& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    constexpr Point2d& operator-=(const Vector2d& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }

    constexpr Vector2d AsVector() const { return {x, y}; }
    double DistanceTo(const Point2d& p) const { return std::hypot(p.x - x, p.y - y); }
    // Equal when no further apart than tol.equalPoint.
    bool IsEqualTo(const Point2d& p, const Tolerance& tol = GetTolerance()) const;
    // Turns counter-clockwise by angleRad about center.
    Point2d& RotateBy(double angleRad, const Point2d& center);
    // Applied as (x, y, 0); the resulting z is dropped.
    Point2d& TransformBy(const Matrix3d& m);
    constexpr Point3d ConvertTo3d(double z = 0.0) const;
};

struct HOST_API Vector3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double xValue, double yValue, double zValue)
        : x(xValue), y(yValue), z(zValue)
    {
    }

    static const Vector3d kXAxis;
    static const Vector3d kYAxis;
    static const Vector3d kZAxis;

    constexpr Vector3d operator-() const { return {-x, -y, -z}; }
    constexpr Vector3d& operator+=(const Vector3d& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    constexpr Vector3d& operator-=(const Vector3d& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    constexpr Vector3d& operator*=(double s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3d& operator/=(double s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    constexpr double DotProduct(const Vector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3d CrossProduct(const Vector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double LengthSqrd() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(LengthSqrd()); }

    bool IsZeroLength(const Tolerance& tol = GetTolerance()) const;
    bool IsEqualTo(const Vector3d& v, const Tolerance& tol = GetTolerance()) const;
    // Zero vectors are neither parallel nor perpendicular to anything.
    bool IsParallelTo(const Vector3d& v, const Tolerance& tol = GetTolerance()) const;
    bool IsPerpendicularTo(const Vector3d& v, const Tolerance& tol = GetTolerance()) const;

    // This vector scaled to length 1; a zero-length one (no longer than tol.equalVector) gives the
    // zero vector, which IsZeroLength tells apart.
    Vector3d Normal(const Tolerance& tol = GetTolerance()) const;
    // Scales to length 1 in place. False, leaving the vector unchanged, when it has zero length (no
    // longer than tol.equalVector).
    bool Normalize(const Tolerance& tol = GetTolerance());

    // Unsigned angle between this and v in [0, pi]; 0 when either is zero.
    double AngleTo(const Vector3d& v) const;
    // Angle from this to v in [0, 2pi), counter-clockwise seen from the tip of reference
    // (right-hand rule about reference); 0 when either is zero.
    double AngleTo(const Vector3d& v, const Vector3d& reference) const;
    // A unit vector perpendicular to this one: the X axis the arbitrary-axis rule gives this vector
    // taken as a normal. Zero for a zero vector.
    Vector3d PerpVector() const;
    // Turns by angleRad about axis (right-hand rule); a zero axis leaves the vector unchanged.
    Vector3d& RotateBy(double angleRad, const Vector3d& axis);
    // Translation does not apply to vectors.
    Vector3d& TransformBy(const Matrix3d& m);
    constexpr Vector2d ConvertTo2d() const { return {x, y}; }
};

struct HOST_API Point3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Point3d() = default;
    constexpr Point3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue)
    {
    }

    static const Point3d kOrigin;

    constexpr Point3d& operator+=(const Vector3d& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    constexpr Point3d& operator-=(const Vector3d& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }

    constexpr Vector3d AsVector() const { return {x, y, z}; }
    double DistanceTo(const Point3d& p) const
    {
        return Vector3d(p.x - x, p.y - y, p.z - z).Length();
    }
    // Equal when no further apart than tol.equalPoint.
    bool IsEqualTo(const Point3d& p, const Tolerance& tol = GetTolerance()) const;
    // Turns by angleRad about the axis through center (right-hand rule); a zero axis leaves the
    // point unchanged.
    Point3d& RotateBy(double angleRad, const Vector3d& axis, const Point3d& center);
    Point3d& TransformBy(const Matrix3d& m);
    constexpr Point2d ConvertTo2d() const { return {x, y}; }
};

inline constexpr Vector2d Vector2d::kXAxis{1.0, 0.0};
inline constexpr Vector2d Vector2d::kYAxis{0.0, 1.0};
inline constexpr Point2d Point2d::kOrigin{0.0, 0.0};
inline constexpr Vector3d Vector3d::kXAxis{1.0, 0.0, 0.0};
inline constexpr Vector3d Vector3d::kYAxis{0.0, 1.0, 0.0};
inline constexpr Vector3d Vector3d::kZAxis{0.0, 0.0, 1.0};
inline constexpr Point3d Point3d::kOrigin{0.0, 0.0, 0.0};

constexpr Vector3d Vector2d::ConvertTo3d(double z) const { return {x, y, z}; }
constexpr Point3d Point2d::ConvertTo3d(double z) const { return {x, y, z}; }

// Vectors.
constexpr Vector2d operator+(Vector2d a, const Vector2d& b) { return a += b; }
constexpr Vector2d operator-(Vector2d a, const Vector2d& b) { return a -= b; }
constexpr Vector2d operator*(Vector2d v, double s) { return v *= s; }
constexpr Vector2d operator*(double s, Vector2d v) { return v *= s; }
constexpr Vector2d operator/(Vector2d v, double s) { return v /= s; }
constexpr Vector3d operator+(Vector3d a, const Vector3d& b) { return a += b; }
constexpr Vector3d operator-(Vector3d a, const Vector3d& b) { return a -= b; }
constexpr Vector3d operator*(Vector3d v, double s) { return v *= s; }
constexpr Vector3d operator*(double s, Vector3d v) { return v *= s; }
constexpr Vector3d operator/(Vector3d v, double s) { return v /= s; }

// Points.
constexpr Vector2d operator-(const Point2d& a, const Point2d& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point2d operator+(Point2d p, const Vector2d& v) { return p += v; }
constexpr Point2d operator-(Point2d p, const Vector2d& v) { return p -= v; }
constexpr Vector3d operator-(const Point3d& a, const Point3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Point3d operator+(Point3d p, const Vector3d& v) { return p += v; }
constexpr Point3d operator-(Point3d p, const Vector3d& v) { return p -= v; }

}  // namespace host
