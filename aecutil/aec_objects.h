// The exports of AecUtil.dll that the add-ins link against: plain C functions over the C++
// functions of aecutil/aec_objects_core.h, which code inside the suite calls instead. Each
// returns 0 or -1 with its answers in the out-parameters; none throws.
//
// Kept as the measurement has always reported it: a type-7 section (37 exploded entities) with
// no pair of width lines gives the width 2t + 9999999999, t being its longest width line.
#pragma once

#include "aecutil/export.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {
class Entity;
class DbObject;
}  // namespace host

extern "C" {

// The object's AEC kind (0, 1, 2, 3, 4, 5 or 99): 0 when it came from the object's class.
AECUTIL_API int ADTObjApi_Check(host::ObjectId id, int* kind);
// Deletes the entities in the list, then fills it with new entities the caller deletes: 0, or
// -1 when ADTObjApi_Check does not return 0.
AECUTIL_API int ADTObjApi_Explode(host::ObjectId id, std::vector<host::Entity*>* list);
// No caller uses these two; they do nothing and return 0.
AECUTIL_API int ADTObjApi_ExplodeEnt(void);
AECUTIL_API int ADTObjApi_GetEntity(void);
// 0 when the point lies on the line's infinite extension in plan, -1 otherwise.
AECUTIL_API int ADTObjApi_CheckOnLine(const host::Point3d* point, const host::Point3d* start,
                                      const host::Point3d* end);
// 0 when a² equals b² + c² or b² + d² within 1e-4, -1 otherwise.
AECUTIL_API int ADTObjApi_CheckVertLine(double a, double b, double c, double d);
// -1 when the object is erased, else 0; a structural member moves by dz at both ends.
AECUTIL_API int ADTObjApi_SetInstallHeight(host::ObjectId id, double dz);
// On an object open for write: 0, or -1 when it is null or not a structural member.
AECUTIL_API int ADTObjApi_SetInstallHeightEnt(host::DbObject* object, double dz);
// Width, depth, top elevation and section type of the member; -1 (outputs untouched) when its
// justification cannot be changed for the measurement.
AECUTIL_API int ADTObjApi_GetGirderInfo(host::ObjectId id, double* width, double* depth,
                                        double* topElevation, int* type);
// The route's crossings with the member's side faces and the side lines crossed; the transform
// is not used; the route points get z 0. Always 0.
AECUTIL_API int ADTObjApi_GetIntersectPoint(host::ObjectId id, const host::Matrix3d* transform,
                                            host::Point3d* routeStart, host::Point3d* routeEnd,
                                            std::vector<host::Point3d>* crossings,
                                            std::vector<host::Point3d>* firstSide,
                                            std::vector<host::Point3d>* secondSide);

}  // extern "C"
