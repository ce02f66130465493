// Geometric questions about one entity: which side of a line, circle or polyline a point is on,
// the nearest defining point, the corners of the extents, and a flat description of the entity
// (entdata). C exports; none throws.
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/queries_core.h.
#pragma once

#include "hostutil/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstdint>
#include <string>
#include <vector>

// One entity described in a flat record. Fields a kind does not fill keep what they held.
struct entdata {
    std::vector<host::Point3d> points;  // line: start, end; light-weight polyline: every vertex
                                        // as (x, y, elevation)
    double value1 = 0.0;                // circle, arc: radius; text: rotation (radians)
    double value2 = 0.0;                // arc: start angle (radians); text: height
    double value3 = 0.0;                // arc: end angle (radians); text: width factor
    host::Point3d point;                // circle, arc: centre; text: position
    std::wstring text;                  // text: its string
    std::wstring blockName;             // block reference: its block's name
    std::wstring layer;                 // every entity
    std::wstring linetype;              // every entity
    std::int32_t colorIndex = 0;        // every entity
    std::int32_t justification = 0;     // text: always 3
    std::int32_t type = 0;              // see EntDataType
    std::int32_t openFlag = 0;          // light-weight polyline: 1 open, 0 closed
    host::ObjectId ownerBlock;          // the block record holding the entity
};

// entdata::type.
enum EntDataType : std::int32_t {
    kEntDataLine = 1,
    kEntDataText = 2,  // single-line texts and their kinds (attributes, attribute definitions)
    kEntDataPolyline3d = 3,
    kEntDataPolyline = 4,  // light-weight
    kEntDataCircle = 5,
    kEntDataArc = 6,
    kEntDataBlockReference = 7,
    kEntDataDimension = 8,
    kEntDataLeader = 9,
};

extern "C" {

// Line or light-weight polyline: 2 left of it, 1 right of it, 0 on it. The test runs against the
// line through the start with the direction's components taken as absolute values (a falling
// line is tested as the rising line of the same slope), and "on" is within 0.1 of the cross
// product, which grows with the length. A polyline answers for its segment nearest to the point
// (measured square to the segment; when the point is square to none, the segment with the
// nearest end). Circle: 0 inside or at the centre, 1 outside, 2 on it. Anything else, or null: 0.
HOSTUTIL_API int ApiComn_isPointLeftside(host::Entity* entity, const host::Point3d& point);

// The defining point nearest to point: a line's or arc's start when strictly nearer, else its
// end; a light-weight polyline's first nearest vertex (x, y of the vertex, z of point); a
// circle's point towards point (centre + radius along point - centre). 0 when *nearest was set
// or the entity is of another kind (untouched); 1 for a polyline without vertices or a point at
// a circle's centre (untouched); -1 for null arguments.
HOSTUTIL_API int ApiComn_GetNearPoint(host::Entity* entity, const host::Point3d& point,
                                      host::Point3d* nearest);

// Appends the minimum, then the maximum corner of the entity's extents in world coordinates (the
// array is not emptied). A text or multiline text with an empty string, and an entity without
// extents, append the origin twice. 0; -1 for a null entity.
HOSTUTIL_API int ApiComn_GetEntityRang(host::Entity* entity, std::vector<host::Point3d>& corners);

// Empties record.points, fills layer, linetype and colour index, then the type and fields of the
// first kind the entity is of: line, circle, arc, text, block reference, light-weight polyline,
// 3D polyline, dimension, leader; and the owner block. 0; -1 for another kind (layer, linetype
// and colour filled all the same) or a null entity.
HOSTUTIL_API int ApiComn_GetEntityInfo(host::Entity* entity, entdata& record);

}  // extern "C"
