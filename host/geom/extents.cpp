// Growing, testing and transforming axis-aligned boxes.
#include "host/geom/extents.h"

#include <algorithm>

#include "host/geom/matrix.h"

namespace host {

namespace {

// Grows [low, high] by margin on both sides; a shrink past the middle stops there.
void ExpandRange(double& low, double& high, double margin)
{
    if (high - low + 2.0 * margin < 0.0) {
        low = high = (low + high) / 2.0;
        return;
    }
    low -= margin;
    high += margin;
}

}  // namespace

Extents2d::Extents2d(const Point2d& corner1, const Point2d& corner2)
    : m_min(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y)),
      m_max(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y))
{
}

void Extents2d::AddPoint(const Point2d& p)
{
    if (!IsValid()) {
        m_min = m_max = p;
        return;
    }
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y)};
}

void Extents2d::AddExtents(const Extents2d& other)
{
    if (!other.IsValid())
        return;
    AddPoint(other.m_min);
    AddPoint(other.m_max);
}

void Extents2d::Expand(double margin)
{
    if (!IsValid())
        return;
    ExpandRange(m_min.x, m_max.x, margin);
    ExpandRange(m_min.y, m_max.y, margin);
}

bool Extents2d::Contains(const Point2d& p, const Tolerance& tol) const
{
    const double slack = tol.equalPoint;
    return IsValid() && p.x >= m_min.x - slack && p.x <= m_max.x + slack &&
           p.y >= m_min.y - slack && p.y <= m_max.y + slack;
}

void Extents2d::TransformBy(const Matrix3d& m)
{
    if (!IsValid())
        return;
    const Point2d corners[4] = {m_min, {m_max.x, m_min.y}, m_max, {m_min.x, m_max.y}};
    Extents2d result;
    for (Point2d corner : corners)
        result.AddPoint(corner.TransformBy(m));
    *this = result;
}

Extents3d::Extents3d(const Point3d& corner1, const Point3d& corner2)
    : m_min(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y),
            std::min(corner1.z, corner2.z)),
      m_max(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y),
            std::max(corner1.z, corner2.z))
{
}

void Extents3d::AddPoint(const Point3d& p)
{
    if (!IsValid()) {
        m_min = m_max = p;
        return;
    }
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
}

void Extents3d::AddExtents(const Extents3d& other)
{
    if (!other.IsValid())
        return;
    AddPoint(other.m_min);
    AddPoint(other.m_max);
}

void Extents3d::Expand(double margin)
{
    if (!IsValid())
        return;
    ExpandRange(m_min.x, m_max.x, margin);
    ExpandRange(m_min.y, m_max.y, margin);
    ExpandRange(m_min.z, m_max.z, margin);
}

bool Extents3d::Contains(const Point3d& p, const Tolerance& tol) const
{
    const double slack = tol.equalPoint;
    return IsValid() && p.x >= m_min.x - slack && p.x <= m_max.x + slack &&
           p.y >= m_min.y - slack && p.y <= m_max.y + slack && p.z >= m_min.z - slack &&
           p.z <= m_max.z + slack;
}

void Extents3d::TransformBy(const Matrix3d& m)
{
    if (!IsValid())
        return;
    Extents3d result;
    for (int corner = 0; corner < 8; ++corner) {
        const Point3d p((corner & 1) ? m_max.x : m_min.x, (corner & 2) ? m_max.y : m_min.y,
                        (corner & 4) ? m_max.z : m_min.z);
        result.AddPoint(m.Apply(p));
    }
    *this = result;
}

}  // namespace host
