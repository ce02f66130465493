// Small geometric routines of the pieces the IFC import rebuilds.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

namespace kxifc {

// Whether a connection point of the first piece lies within 1.0 of one of the second.
bool ShareConnectPoint(host::ObjectId first, host::ObjectId second);

// Adds the geometric extents of a block reference to box; nothing for any other entity.
void AddBestFitExtents(host::ObjectId entity, host::Extents3d& box);

host::Point3d MidPointOf(const host::Point3d& a, const host::Point3d& b);

// Radians to degrees and back; a result of 360 or more is reduced by 360 once.
double RadToDeg(double radians);
double DegToRad(double degrees);

}  // namespace kxifc
