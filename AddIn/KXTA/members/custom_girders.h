// Girders of the outside custom-object module, reached through the main plug-in's forwarders
// (KXAddinCustomObj_*), each looked up by name at every call. Every query answers false when the
// custom-object module is not there or the forwarder cannot be found. What the outputs point to
// is the module's: doubles for the attributes and the floor height, the outline's point and
// bulge lists, a point list and two integers for the crossings.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxta {

struct GirderAttributes {
    double values[6] = {};  // the callers take [0] as width, [1] as depth and [4] as level
    double floorHeight = 0.0;
};
// KXAddinCustomObj_GetGirderAttribute, then KXAddinCustomObj_GetGirderFloorHeight; true when
// both answer 0.
bool GetGirderAttributes(host::ObjectId girder, GirderAttributes& attributes);
// A girder's body polyline: its vertices and the bulge of the segment after each (0 straight).
struct GirderOutline {
    std::vector<host::Point3d> points;
    std::vector<double> bulges;
};
// KXAddinCustomObj_GetGirderBodyPolyline1 into the outline's points and bulges.
bool GetGirderOutline(host::ObjectId girder, GirderOutline& outline);

struct GirderCrossing {
    double depth = 0.0;   // from the outline's second point to its third
    double width = 0.0;   // from its first point to its second
    double bottom = 0.0;  // elevation of its third point, above the girder's floor height
};
// The girder's crossing outlines with the segment start-end (elevations set to 0), five points
// each, through KXAddinCustomObj_GetIntersectPoint; floorHeight from the girder.
bool GetGirderCrossings(host::ObjectId girder, const host::Matrix3d& transform,
                        host::Point3d start, host::Point3d end, std::vector<host::Point3d>& points,
                        double& floorHeight, std::vector<GirderCrossing>& crossings);
// The crossings of a point list as five-point outlines.
std::vector<GirderCrossing> CrossingsOfOutlines(const std::vector<host::Point3d>& points);

}  // namespace kxta
