// The AEC object adapter's C++ functions, which the ADTObjApi_ exports wrap: the classification
// of a drawing object as a building-model member, its explosion into plain entities, two plan
// tests, the height shift of a structural member, and the girder measurement against routes.
// Results are 0 for success and -1 for failure, answers in the out-parameters, as the exports
// give them. Main thread only, inside the caller's command; no state lives between calls, and
// every object a function opens is closed again before it returns.
#pragma once

#include "aecutil/export.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host {
class Entity;
class DbObject;
}  // namespace host

namespace aecutil {

// The kinds ADTObjApi_Check answers.
enum AecKind : int {
    kNotAec = 0,
    kMemberType0 = 1,      // a structural member of type code 0, or any "AECS_" type
    kFrameMember = 2,      // the second class
    kMemberType1 = 3,
    kPanelMember = 4,      // the third class
    kMemberType2 = 5,
    kOtherAecObject = 99,  // any other "AEC_" type
};

// Entities outside any drawing that belong to the caller; an entry may be null.
using EntityList = std::vector<std::unique_ptr<host::Entity>>;

// The kind of the object. 0 when the kind came from its class (1 to 5); -1 otherwise, with the
// kind 0, or 1 or 99 from the DXF type name. An object that cannot be opened prints the open
// status on the command line and is kind 0.
AECUTIL_API int CheckObject(host::ObjectId id, int& kind);
// Empties the list, then fills it with the plain entities of a structural or frame member: 0;
// -1 (and an empty list) when the object is not recognised by its class.
AECUTIL_API int ExplodeObject(host::ObjectId id, EntityList& list);

// 0 when point lies on the infinite line through start and end in plan (x and y), within 1e-4.
AECUTIL_API int PointOnPlanLine(const host::Point3d& point, const host::Point3d& start,
                                const host::Point3d& end);
// 0 when hypotenuse² equals leg² + other² or leg² + another² within 1e-4 (the squares compared).
AECUTIL_API int IsRightTriangle(double hypotenuse, double leg, double other, double another);

// Moves both axis ends of the structural member by dz. -1 when the object is erased; 0
// otherwise, also when it is not a member (then nothing changes).
AECUTIL_API int ShiftInstallHeight(host::ObjectId id, double dz);
// The same on an object open for write: 0, or -1 for null or an object not a structural member.
AECUTIL_API int ShiftInstallHeight(host::DbObject* object, double dz);

// What ADTObjApi_GetGirderInfo reports.
struct GirderInfo {
    double width = 0.0;
    double depth = 0.0;
    double topElevation = 0.0;
    int type = 0;  // 1-7 by the number of exploded entities, 8 no vertical line, 99 other counts
};

// The member's axis as the measurement reads it.
struct GirderAxis {
    double length = 0.0;  // d
    host::Point3d start;  // P1
    host::Point3d end;    // P2
};

// Measures the member: 0 with the answer, or -1 (answer untouched) when its justification cannot
// be set to top centre for the measurement. The justification the member had is set back on
// every path.
AECUTIL_API int MeasureGirder(host::ObjectId id, GirderInfo& info);
// The steps of the measurement over an exploded list, for the export and its tests.
// Body length: the longest level line other than those of the reference length, when exactly one
// level line has the reference length; else the reference length.
AECUTIL_API double BodyLength(const EntityList& list, double reference);
// Type, width and depth of the section the list shows (the top elevation is left 0).
AECUTIL_API GirderInfo MeasureSection(const EntityList& list, const GirderAxis& axis);
// The top elevation from the justification the member had, the axis elevation and the depth.
AECUTIL_API double TopElevation(int justification, double axisElevation, double depth);

// Where the route segment crosses the structural member's side faces in plan (one or two
// points) and the side lines crossed, each as its two end points with z 0. The route points
// get z 0 once a side line parallel to the axis is met. Outputs untouched for an object not of
// kind 1. The result is always 0.
AECUTIL_API int RouteCrossings(host::ObjectId id, host::Point3d& routeStart, host::Point3d& routeEnd,
                               std::vector<host::Point3d>& crossings,
                               std::vector<host::Point3d>& firstSide,
                               std::vector<host::Point3d>& secondSide);

}  // namespace aecutil
