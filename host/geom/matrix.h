// A 4 x 4 matrix for affine transformations of points and vectors. Points are columns: p' = M * p,
// so (A * B) applies B first, then A. The translation is column 3.
#pragma once

#include <optional>

#include "host/export.h"
#include "host/geom/fwd.h"
#include "host/geom/plane.h"
#include "host/geom/point_vector.h"
#include "host/geom/tolerance.h"

namespace host {

class HOST_API Matrix3d {
public:
    // The identity.
    constexpr Matrix3d() : m_entry{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}

    static Matrix3d Identity() { return Matrix3d(); }
    static Matrix3d Translation(const Vector3d& offset);
    // Turns by angleRad about the axis through center (right-hand rule). A zero axis gives the
    // identity.
    static Matrix3d Rotation(double angleRad, const Vector3d& axis,
                             const Point3d& center = Point3d::kOrigin);
    // Scales uniformly about center.
    static Matrix3d Scaling(double factor, const Point3d& center = Point3d::kOrigin);
    // Reflects through a point: p goes to 2 * center - p.
    static Matrix3d Mirroring(const Point3d& center);
    // Reflects across the line through a and b in the XY plane (z kept), as the mirror command
    // does. Points that coincide in XY give the identity.
    static Matrix3d Mirroring(const Point3d& a, const Point3d& b);
    // Reflects across the plane. A zero normal gives the identity.
    static Matrix3d Mirroring(const Plane& plane);
    // Maps the coordinate system (fromOrigin; fromX, fromY, fromZ) onto (toOrigin; toX, toY, toZ):
    // fromOrigin + fromX goes to toOrigin + toX, and so on. The axes need not be unit or
    // perpendicular. When the from axes are dependent (a zero axis, or all in one plane) nothing
    // can be mapped and the result is the identity.
    static Matrix3d AlignCoordSys(const Point3d& fromOrigin, const Vector3d& fromX,
                                  const Vector3d& fromY, const Vector3d& fromZ,
                                  const Point3d& toOrigin, const Vector3d& toX, const Vector3d& toY,
                                  const Vector3d& toZ);
    // From the object coordinate system of an entity with extrusion direction normal to world
    // coordinates, and back. The axes follow the DXF arbitrary-axis rule: X = (Wy x N) when N is
    // within 1/64 of the world Z axis in both x and y, else (Wz x N), normalised; Y = N x X. A zero
    // normal is taken as the world Z axis.
    static Matrix3d PlaneToWorld(const Vector3d& normal);
    static Matrix3d WorldToPlane(const Vector3d& normal);

    // Entry at (row, col), both 0..3.
    constexpr double operator()(int row, int col) const { return m_entry[row][col]; }
    constexpr double& operator()(int row, int col) { return m_entry[row][col]; }

    Matrix3d operator*(const Matrix3d& rhs) const;
    Matrix3d& operator*=(const Matrix3d& rhs) { return *this = *this * rhs; }

    // The point or vector transformed. Vectors ignore the translation. A point whose homogeneous
    // weight comes out other than 0 or 1 is divided by it.
    Point3d Apply(const Point3d& p) const;
    Vector3d Apply(const Vector3d& v) const;

    // Empty when the matrix is singular (a pivot below tol.equalVector times its largest entry).
    std::optional<Matrix3d> Inverse(const Tolerance& tol = GetTolerance()) const;
    double Determinant() const;
    Matrix3d Transpose() const;

    // Entry by entry, within tol.equalVector.
    bool IsEqualTo(const Matrix3d& m, const Tolerance& tol = GetTolerance()) const;
    // True when the axes (columns 0..2) are mutually perpendicular and of one non-zero length: a
    // rotation, reflection and uniform scale, plus any translation.
    bool IsUniScaledOrtho(const Tolerance& tol = GetTolerance()) const;
    // The largest length of the three transformed unit axes.
    double ScaleFactor() const;
    // Reads the matrix back as a coordinate system: the translation and the three columns.
    void CoordSystem(Point3d& origin, Vector3d& xAxis, Vector3d& yAxis, Vector3d& zAxis) const;

private:
    double m_entry[4][4];
};

// Free forms for readability at call sites: m * p, m * v.
inline Point3d operator*(const Matrix3d& m, const Point3d& p) { return m.Apply(p); }
inline Vector3d operator*(const Matrix3d& m, const Vector3d& v) { return m.Apply(v); }

}  // namespace host
