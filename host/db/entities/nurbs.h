// NURBS evaluation and knot insertion in homogeneous coordinates (x w, y w, z w, w), for
// splines.
#pragma once

#include <vector>

#include "host/geom/point_vector.h"

namespace host::geometry {

struct Homogeneous {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};

// Control points with weights (all 1 when weights is empty) as homogeneous points.
std::vector<Homogeneous> ToHomogeneous(const std::vector<Point3d>& points,
                                       const std::vector<double>& weights);
Point3d FromHomogeneous(const Homogeneous& h);

// The curve point at u by de Boor's algorithm; u is clamped into the knot domain. Needs
// knots.size() == points.size() + degree + 1 and points.size() > degree.
Homogeneous DeBoor(int degree, const std::vector<double>& knots,
                   const std::vector<Homogeneous>& points, double u);
// d point / d u of the rational curve.
Vector3d NurbsDerivative(int degree, const std::vector<double>& knots,
                         const std::vector<Homogeneous>& points, double u);
// How often u appears among the knots (within a tolerance of the knot range).
int KnotMultiplicity(const std::vector<double>& knots, double u);
// Inserts u once (Boehm); the curve is unchanged.
void InsertKnot(int degree, std::vector<double>& knots, std::vector<Homogeneous>& points,
                double u);

}  // namespace host::geometry
