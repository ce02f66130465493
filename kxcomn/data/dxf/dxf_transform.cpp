/*
 * Computes the 2D maps that place nested blocks. OfInsert builds the map of one insert, Then
 * chains it with the map of the enclosing insert, and the Apply methods carry points, directions
 * and lengths through the result.
 */
#include "kxcomn/data/dxf/dxf_transform.h"

#include "kxcomn/data/dxf/dxf_records.h"

#include <cmath>
#include <numbers>

namespace kxcomn {

namespace {

bool Near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

}  // namespace

bool DxfTransform::IsIdentity() const
{
    return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0;
}

void DxfTransform::Apply(double& x, double& y) const
{
    // Both results are worked out before either is stored, since each needs the old x and y.
    const double nx = a * x + b * y + e;
    const double ny = c * x + d * y + f;
    x = nx;
    y = ny;
}

void DxfTransform::ApplyVector(double& x, double& y) const
{
    const double nx = a * x + b * y;
    const double ny = c * x + d * y;
    x = nx;
    y = ny;
}

double DxfTransform::ApplyLength(double length) const
{
    const double sx = std::hypot(a, c);
    const double sy = std::hypot(b, d);
    return length * (sx + sy) / 2;
}

bool DxfTransform::IsConformal() const
{
    // Columns of equal length and at right angles.
    return Near(std::hypot(a, c), std::hypot(b, d)) && Near(a * b + c * d + 1.0, 1.0);
}

// Order matters: doubling and then moving by 5 takes x = 1 to 7, not 12.
DxfTransform DxfTransform::Then(const DxfTransform& o) const
{
    DxfTransform r;
    r.a = o.a * a + o.b * c;
    r.b = o.a * b + o.b * d;
    r.c = o.c * a + o.d * c;
    r.d = o.c * b + o.d * d;
    r.e = o.a * e + o.b * f + o.e;
    r.f = o.c * e + o.d * f + o.f;
    return r;
}

DxfTransform DxfTransform::OfInsert(const CInsert& insert, double baseX, double baseY)
{
    const double r = insert.rotation * std::numbers::pi / 180.0;
    const double cs = std::cos(r);
    const double sn = std::sin(r);
    DxfTransform t;
    t.a = cs * insert.scaleX;
    t.b = -sn * insert.scaleY;
    t.c = sn * insert.scaleX;
    t.d = cs * insert.scaleY;
    // Chosen so that the base point lands on the insertion point: base x 10, scale 2, insert x 100
    // and no rotation give e = 80, and 2 * 10 + 80 = 100.
    t.e = insert.x - (t.a * baseX + t.b * baseY);
    t.f = insert.y - (t.c * baseX + t.d * baseY);
    return t;
}

}  // namespace kxcomn
