// Plane geometry of the calculation add-in with its fixed tolerances: x and y of host points are
// used, z of every result is 0. Results follow the add-in's convention: 1 (or a code) on success,
// 0 where a degenerate input gives no answer.
#pragma once

#include "host/geom/point_vector.h"

int CalGeom_Distance(const host::Point3d& p, const host::Point3d& q, double& distance);
// The direction of p->q in radians, [0, 2π); 0 with result 0 for a vector shorter than 1e-5.
int CalGeom_Angle(const host::Point3d& p, const host::Point3d& q, double& angleRad);
int CalGeom_Polar(const host::Point3d& p, double angleRad, double distance, host::Point3d& out);
int CalGeom_MidPoint(const host::Point3d& p, const host::Point3d& q, host::Point3d& out);
// Within 0.001 in x and in y.
bool CalGeom_SamePoint(const host::Point3d& p, const host::Point3d& q);
// A·x + B·y + C = 0 through both points.
int CalGeom_LineCoefficients(const host::Point3d& p, const host::Point3d& q, double& a, double& b,
                             double& c);
// 0 (both 0) for a vertical line.
int CalGeom_SlopeIntercept(const host::Point3d& p, const host::Point3d& q, double& slope,
                           double& intercept);
// 0 and the zero vector for points closer than 1e-5.
int CalGeom_UnitDirection(const host::Point3d& p, const host::Point3d& q, host::Vector3d& out);
// The crossing of the lines p1p2 and p3p4: 0 parallel; else 1 when it lies off segment p1p2, plus
// 2 when off p3p4, and 4 when on both.
int CalGeom_IntersectSegments(const host::Point3d& p1, const host::Point3d& p2,
                              const host::Point3d& p3, const host::Point3d& p4, host::Point3d& out);
// Where p lies against the segment p1p2: 0 on it (or at an end), 1 right, -1 left (of p1->p2), 2
// on the line beyond p1, 3 beyond p2.
int CalGeom_PointToSegment(const host::Point3d& p1, const host::Point3d& p2,
                           const host::Point3d& p);
// 0 not parallel (or a segment shorter than 1e-5), 2 the same direction, 1 opposite.
int CalGeom_ParallelRelation(const host::Point3d& p1, const host::Point3d& p2,
                             const host::Point3d& p3, const host::Point3d& p4);
