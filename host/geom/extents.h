// Axis-aligned boxes that grow to hold points. A new box is empty (invalid) until the first point
// or box is added.
#pragma once

#include "host/export.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"
#include "host/geom/tolerance.h"

namespace host {

class HOST_API Extents2d {
public:
    constexpr Extents2d() = default;
    // The box with these two opposite corners, in any order.
    Extents2d(const Point2d& corner1, const Point2d& corner2);

    // True once a point or a valid box has been added.
    bool IsValid() const { return m_min.x <= m_max.x && m_min.y <= m_max.y; }
    // Meaningless while the box is empty.
    constexpr const Point2d& Min() const { return m_min; }
    constexpr const Point2d& Max() const { return m_max; }

    void AddPoint(const Point2d& p);
    // An empty box adds nothing.
    void AddExtents(const Extents2d& other);
    // Moves every side outward by margin (inward when negative, but never past the centre). An
    // empty box stays empty.
    void Expand(double margin);
    // Inside or on the border, within tol.equalPoint. An empty box contains nothing.
    bool Contains(const Point2d& p, const Tolerance& tol = GetTolerance()) const;
    // Replaces the box by the box around its four transformed corners (z = 0).
    void TransformBy(const Matrix3d& m);

private:
    Point2d m_min{1.0, 1.0};  // min > max: empty
    Point2d m_max{-1.0, -1.0};
};

class HOST_API Extents3d {
public:
    constexpr Extents3d() = default;
    // The box with these two opposite corners, in any order.
    Extents3d(const Point3d& corner1, const Point3d& corner2);

    // True once a point or a valid box has been added.
    bool IsValid() const { return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z; }
    // Meaningless while the box is empty.
    constexpr const Point3d& Min() const { return m_min; }
    constexpr const Point3d& Max() const { return m_max; }

    void AddPoint(const Point3d& p);
    // An empty box adds nothing.
    void AddExtents(const Extents3d& other);
    // Moves every side outward by margin (inward when negative, but never past the centre). An
    // empty box stays empty.
    void Expand(double margin);
    // Inside or on the border, within tol.equalPoint. An empty box contains nothing.
    bool Contains(const Point3d& p, const Tolerance& tol = GetTolerance()) const;
    // Replaces the box by the box around its eight transformed corners. The result holds the
    // transformed contents but may be larger than their own box (after a rotation).
    void TransformBy(const Matrix3d& m);

private:
    Point3d m_min{1.0, 1.0, 1.0};  // min > max: empty
    Point3d m_max{-1.0, -1.0, -1.0};
};

}  // namespace host
