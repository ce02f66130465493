// Rules the curve kinds share beyond the basic entity ones: copying common properties onto
// derived pieces, projecting along a direction, where split pieces begin and end, arcs under
// transformations, arc extents, and arc length.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/base/result.h"
#include "host/db/entity.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace host::geometry {

// Layer, colour, linetype, linetype scale, line weight and visibility of from, set on to (an
// entity outside any database).
void CopyEntityProperties(const Entity& from, Entity& to);

// A copy of an entity as its own kind, outside any database.
template <class T>
std::unique_ptr<T> CloneAs(const T& entity)
{
    return std::unique_ptr<T>(static_cast<T*>(entity.Clone().release()));
}

// The point moved along the direction onto the plane; InvalidInput when the direction is zero
// or parallel to the plane.
Result<Point3d> ProjectAlong(const Point3d& point, const Point3d& planePoint,
                             const Vector3d& planeNormal, const Vector3d& along);
// The same onto the plane of the normal at an elevation (a polyline's plane).
Result<Point3d> ProjectAlongToElevation(const Point3d& point, const Vector3d& planeNormal,
                                        double elevation, const Vector3d& along);

// The parameters more than tol inside start to end, sorted, without repeats closer than tol.
std::vector<double> ParamsInside(const std::vector<double>& params, double start, double end,
                                 double tol);
// Where the pieces of a path with parameters start to end begin and end when it is split at
// params: start, the parameters inside the path (ParamsInside), end. A closed path opens at its
// first cut instead, so its list runs from that cut round to it again (first + end - start).
std::vector<double> SplitBounds(const std::vector<double>& params, double start, double end,
                                double tol, bool closed);

// The parameter between lo and hi at which the distance along the curve (distAt, growing with
// the parameter) reaches dist, by bisection.
template <class DistanceAt>
double ParamAtDistByBisection(const DistanceAt& distAt, double lo, double hi, double dist)
{
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (distAt(mid) < dist)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2.0;
}

// How a transformation maps a plane: circles in it stay circles when the plane's axes keep one
// length and stay perpendicular.
struct PlaneMapping {
    Vector3d normal;      // the new unit normal (the transformed normal's side)
    double scale = 1.0;   // in-plane length factor
    bool mirrored = false;  // the in-plane turning sense flips as seen from the new normal
};
// Empty when the matrix distorts circles of the plane, or flattens it.
std::optional<PlaneMapping> MapPlane(const Matrix3d& m, const Vector3d& normal);

// The same angle moved into [start, start + 2 pi).
double AngleFrom(double angleRad, double startRad);

// The box around the arc of the circle (centre, unit normal, radius) from startRad
// counter-clockwise to endRad (startRad <= endRad <= startRad + 2 pi), angles measured in the
// plane's arbitrary-axis coordinates.
Extents3d ArcExtents(const Point3d& center, const Vector3d& normal, double radius,
                     double startRad, double endRad);

// The angle, in the plane's arbitrary-axis coordinates, of a point seen from the centre.
double AngleInPlane(const Point3d& center, const Vector3d& normal, const Point3d& point);

// Numerical arc length of a smooth parametric curve between two parameters.
template <class Derivative>
double IntegrateSpeed(const Derivative& deriv, double from, double to, int pieces = 64)
{
    // Composite Gauss-Legendre with five nodes per piece: exact enough for drawing units.
    static constexpr double kNode[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                        0.5384693101056831, 0.9061798459386640};
    static constexpr double kWeight[5] = {0.2369268850561891, 0.4786286704993665,
                                          0.5688888888888889, 0.4786286704993665,
                                          0.2369268850561891};
    const double step = (to - from) / pieces;
    double sum = 0.0;
    for (int i = 0; i < pieces; ++i) {
        const double mid = from + step * (i + 0.5);
        for (int k = 0; k < 5; ++k)
            sum += kWeight[k] * deriv(mid + kNode[k] * step / 2.0).Length();
    }
    return sum * step / 2.0;
}

}  // namespace host::geometry
