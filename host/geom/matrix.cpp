// Building, combining, inverting and reading back affine 4 x 4 matrices.
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

// The matrix whose columns are the three axes and the origin.
Matrix3d FromColumns(const Vector3d& xAxis, const Vector3d& yAxis, const Vector3d& zAxis,
                     const Point3d& origin)
{
    Matrix3d m;
    const Vector3d columns[3] = {xAxis, yAxis, zAxis};
    for (int col = 0; col < 3; ++col) {
        m(0, col) = columns[col].x;
        m(1, col) = columns[col].y;
        m(2, col) = columns[col].z;
    }
    m(0, 3) = origin.x;
    m(1, 3) = origin.y;
    m(2, 3) = origin.z;
    return m;
}

Vector3d Column(const Matrix3d& m, int col) { return {m(0, col), m(1, col), m(2, col)}; }

double LargestEntry(const Matrix3d& m)
{
    double largest = 0.0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            largest = std::max(largest, std::abs(m(row, col)));
    return largest;
}

// Sets the translation so that the linear part of m keeps center fixed.
Matrix3d KeepFixed(Matrix3d m, const Point3d& center)
{
    const Vector3d moved = m.Apply(center - Point3d::kOrigin);
    m(0, 3) = center.x - moved.x;
    m(1, 3) = center.y - moved.y;
    m(2, 3) = center.z - moved.z;
    return m;
}

}  // namespace

Matrix3d Matrix3d::Translation(const Vector3d& offset)
{
    Matrix3d m;
    m(0, 3) = offset.x;
    m(1, 3) = offset.y;
    m(2, 3) = offset.z;
    return m;
}

Matrix3d Matrix3d::Rotation(double angleRad, const Vector3d& axis, const Point3d& center)
{
    const Vector3d k = axis.Normal();
    if (k.IsZeroLength())
        return Matrix3d();
    // Rodrigues: R = cos I + sin [k]x + (1 - cos) k k^T.
    const double c = std::cos(angleRad);
    const double s = std::sin(angleRad);
    const double t = 1.0 - c;
    Matrix3d m;
    m(0, 0) = c + t * k.x * k.x;
    m(0, 1) = t * k.x * k.y - s * k.z;
    m(0, 2) = t * k.x * k.z + s * k.y;
    m(1, 0) = t * k.y * k.x + s * k.z;
    m(1, 1) = c + t * k.y * k.y;
    m(1, 2) = t * k.y * k.z - s * k.x;
    m(2, 0) = t * k.z * k.x - s * k.y;
    m(2, 1) = t * k.z * k.y + s * k.x;
    m(2, 2) = c + t * k.z * k.z;
    return KeepFixed(m, center);
}

Matrix3d Matrix3d::Scaling(double factor, const Point3d& center)
{
    Matrix3d m;
    m(0, 0) = m(1, 1) = m(2, 2) = factor;
    return KeepFixed(m, center);
}

Matrix3d Matrix3d::Mirroring(const Point3d& center) { return Scaling(-1.0, center); }

Matrix3d Matrix3d::Mirroring(const Point3d& a, const Point3d& b)
{
    // The mirror is the vertical plane through the line, so z is kept.
    const Vector2d direction = b.ConvertTo2d() - a.ConvertTo2d();
    if (direction.Length() <= GetTolerance().equalPoint)
        return Matrix3d();
    return Mirroring(Plane{a, direction.PerpVector().ConvertTo3d()});
}

Matrix3d Matrix3d::Mirroring(const Plane& plane)
{
    const Vector3d n = plane.normal.Normal();
    if (n.IsZeroLength())
        return Matrix3d();
    // Householder reflection I - 2 n n^T about the plane through plane.origin.
    const double component[3] = {n.x, n.y, n.z};
    Matrix3d m;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m(row, col) = (row == col ? 1.0 : 0.0) - 2.0 * component[row] * component[col];
    return KeepFixed(m, plane.origin);
}

Matrix3d Matrix3d::AlignCoordSys(const Point3d& fromOrigin, const Vector3d& fromX,
                                 const Vector3d& fromY, const Vector3d& fromZ,
                                 const Point3d& toOrigin, const Vector3d& toX, const Vector3d& toY,
                                 const Vector3d& toZ)
{
    const auto fromInverse = FromColumns(fromX, fromY, fromZ, fromOrigin).Inverse();
    if (!fromInverse)
        return Matrix3d();
    return FromColumns(toX, toY, toZ, toOrigin) * *fromInverse;
}

Matrix3d Matrix3d::PlaneToWorld(const Vector3d& normal)
{
    // Most objects lie in the world plane: no axes to work out (the rule below gives the same).
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0)
        return Matrix3d();
    Vector3d n = normal.Normal();
    if (n.IsZeroLength())
        n = Vector3d::kZAxis;
    const Vector3d xAxis = n.PerpVector();
    const Vector3d yAxis = n.CrossProduct(xAxis).Normal();
    return FromColumns(xAxis, yAxis, n, Point3d::kOrigin);
}

Matrix3d Matrix3d::WorldToPlane(const Vector3d& normal)
{
    // The axes are orthonormal, so the inverse is the transpose.
    return PlaneToWorld(normal).Transpose();
}

Matrix3d Matrix3d::operator*(const Matrix3d& rhs) const
{
    Matrix3d product;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m_entry[row][k] * rhs.m_entry[k][col];
            product.m_entry[row][col] = sum;
        }
    }
    return product;
}

Point3d Matrix3d::Apply(const Point3d& p) const
{
    const double in[4] = {p.x, p.y, p.z, 1.0};
    double out[4] = {};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k)
            out[row] += m_entry[row][k] * in[k];
    if (out[3] != 0.0 && out[3] != 1.0)
        return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
    return {out[0], out[1], out[2]};
}

Vector3d Matrix3d::Apply(const Vector3d& v) const
{
    const double in[3] = {v.x, v.y, v.z};
    double out[3] = {};
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3; ++k)
            out[row] += m_entry[row][k] * in[k];
    return {out[0], out[1], out[2]};
}

std::optional<Matrix3d> Matrix3d::Inverse(const Tolerance& tol) const
{
    // Gauss-Jordan elimination with partial pivoting on [this | I].
    Matrix3d work = *this;
    Matrix3d inverse;
    const double smallest = tol.equalVector * LargestEntry(*this);
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::abs(work(row, col)) > std::abs(work(pivot, col)))
                pivot = row;
        if (std::abs(work(pivot, col)) <= smallest)
            return std::nullopt;
        if (pivot != col) {
            std::swap(work.m_entry[pivot], work.m_entry[col]);
            std::swap(inverse.m_entry[pivot], inverse.m_entry[col]);
        }
        const double scale = 1.0 / work(col, col);
        for (int k = 0; k < 4; ++k) {
            work(col, k) *= scale;
            inverse(col, k) *= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == col)
                continue;
            const double factor = work(row, col);
            if (factor == 0.0)
                continue;
            for (int k = 0; k < 4; ++k) {
                work(row, k) -= factor * work(col, k);
                inverse(row, k) -= factor * inverse(col, k);
            }
        }
    }
    return inverse;
}

double Matrix3d::Determinant() const
{
    // Elimination to upper triangular form; each row swap flips the sign.
    Matrix3d work = *this;
    double determinant = 1.0;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::abs(work(row, col)) > std::abs(work(pivot, col)))
                pivot = row;
        if (work(pivot, col) == 0.0)
            return 0.0;
        if (pivot != col) {
            std::swap(work.m_entry[pivot], work.m_entry[col]);
            determinant = -determinant;
        }
        determinant *= work(col, col);
        for (int row = col + 1; row < 4; ++row) {
            const double factor = work(row, col) / work(col, col);
            for (int k = col; k < 4; ++k)
                work(row, k) -= factor * work(col, k);
        }
    }
    return determinant;
}

Matrix3d Matrix3d::Transpose() const
{
    Matrix3d transposed;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            transposed.m_entry[row][col] = m_entry[col][row];
    return transposed;
}

bool Matrix3d::IsEqualTo(const Matrix3d& m, const Tolerance& tol) const
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (std::abs(m_entry[row][col] - m.m_entry[row][col]) > tol.equalVector)
                return false;
    return true;
}

bool Matrix3d::IsUniScaledOrtho(const Tolerance& tol) const
{
    if (std::abs(m_entry[3][0]) > tol.equalVector || std::abs(m_entry[3][1]) > tol.equalVector ||
        std::abs(m_entry[3][2]) > tol.equalVector ||
        std::abs(m_entry[3][3] - 1.0) > tol.equalVector)
        return false;
    const Vector3d axes[3] = {Column(*this, 0), Column(*this, 1), Column(*this, 2)};
    const double length = axes[0].Length();
    if (length <= tol.equalVector)
        return false;
    // Compared relative to the scale, so a drawing scaled by 1000 is judged like one at 1.
    for (int i = 1; i < 3; ++i)
        if (std::abs(axes[i].Length() - length) > tol.equalVector * length)
            return false;
    const double squared = length * length;
    return std::abs(axes[0].DotProduct(axes[1])) <= tol.equalVector * squared &&
           std::abs(axes[0].DotProduct(axes[2])) <= tol.equalVector * squared &&
           std::abs(axes[1].DotProduct(axes[2])) <= tol.equalVector * squared;
}

double Matrix3d::ScaleFactor() const
{
    return std::max(
        {Column(*this, 0).Length(), Column(*this, 1).Length(), Column(*this, 2).Length()});
}

void Matrix3d::CoordSystem(Point3d& origin, Vector3d& xAxis, Vector3d& yAxis, Vector3d& zAxis) const
{
    origin = Point3d::kOrigin + Column(*this, 3);
    xAxis = Column(*this, 0);
    yAxis = Column(*this, 1);
    zAxis = Column(*this, 2);
}

}  // namespace host
