// Planar paths of straight and bulged (circular) segments, the geometry of light-weight and 2D
// polylines and of polyline hatch loops. Vertices are in the coordinates of the normal's plane
// (the arbitrary-axis rule) at an elevation; a bulge is the tangent of a quarter of the arc's
// included angle, positive counter-clockwise.
#pragma once

#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

namespace host::geometry {

struct PathVertex {
    Point2d point;
    double bulge = 0.0;
};

// One segment; an arc when the bulge is not zero and the ends differ.
struct BulgeSegment {
    Point2d from;
    Point2d to;
    bool isArc = false;
    Point2d center;
    double radius = 0.0;
    double startAngleRad = 0.0;  // of from, seen from the centre
    double sweepRad = 0.0;       // signed: positive counter-clockwise

    double Length() const;
    // At a fraction 0..1 of the segment.
    Point2d At(double fraction) const;
    // d point / d fraction.
    Vector2d DerivAt(double fraction) const;
    // The fraction 0..1 of the segment's point nearest to p.
    double ClosestFraction(const Point2d& p) const;
};
BulgeSegment MakeSegment(const Point2d& from, const Point2d& to, double bulge);

// The path's parameter is the vertex index plus the fraction of the segment that starts there.
class BulgePath {
public:
    BulgePath(std::vector<PathVertex> vertices, bool closed, double elevation,
              const Vector3d& normal);

    int SegmentCount() const;
    BulgeSegment Segment(int index) const;
    double EndParam() const { return SegmentCount(); }
    Point3d ToWorld(const Point2d& p) const;
    Vector3d ToWorld(const Vector2d& v) const;

    double Length() const;
    Point3d PointAtParam(double param) const;
    Vector3d DerivAt(double param) const;
    double DistAtParam(double param) const;
    double ParamAtDist(double dist) const;
    // The parameter of the point nearest to p (taken into the plane along the normal).
    double ClosestParam(const Point3d& p) const;
    Extents3d Extents() const;
    // Positive when the path runs counter-clockwise about the normal; closes an open path.
    double SignedArea() const;
    // Lines and arcs, one per non-empty segment, with the source's properties and thickness.
    void Explode(const Entity& source, double thickness,
                 std::vector<std::unique_ptr<Entity>>& parts) const;

private:
    std::vector<PathVertex> m_vertices;
    bool m_closed = false;
    double m_elevation = 0.0;
    Vector3d m_normal;
};

}  // namespace host::geometry
