// The refit of a straight pipe route piece drawn from a material drawing to a new length: its
// entities classified once into a stretch list (the scratch record T_ATT on the reference: the
// far connection point, then one element per entity and how it moves), the far half moved by the
// change of length, lines and polylines crossing the middle stretched, the centre line laid
// along the route, associative hatches rebuilt from their boundaries, new length points and
// notes written, and the direction baked into the block so that the reference ends at the
// piece start with rotation 0. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace host {
class BlockReference;
class Curve;
class Matrix3d;
}  // namespace host

// Refits the reference (open for write) to the four route points: new start, new end, first and
// second route point of the segment. mode 0 re-evaluates associative hatches and writes length
// points and notes; mode 1 erases the hatches and writes neither. size, height and material (any
// may be null; notes need all three and the size in the material's table), the height code (0
// top, 2 bottom, -1 or 1 centre) and the source part deciding the size notation (may be null).
// 0; -1 when no stretch list can be had (the reference and its block are left as they were).
int PipeComn_UpdateSizeHeightNotes(std::vector<host::Point3d> points,
                                   host::BlockReference& reference, int mode, const wchar_t* size,
                                   const wchar_t* height, const wchar_t* material, int code,
                                   const host::ObjectId* source);

// The reference's stretch list (emptied first): read back from its T_ATT record, or built (the
// connection points put so that the near one is at the origin) and written as that record. 0;
// -1 when no far connection point is found, the block is unreadable, or a walk would give none
// (nothing is moved then).
int PipeComn_BuildStretchList(host::BlockReference& reference, host::StringList& list);

// True when the point lies inside the closed lightweight polyline or on it; false for anything
// else.
bool PipeComn_PointInsideCurve(const host::Entity& curve, const host::Point3d& point);

// The side to which the curve's tangent at the parameter points against the ray direction, seen
// along the normal: 1 left (or along), 0 right; with the tangent parallel to the ray the second
// derivative decides; 2 when it cannot be told.
int PipeComn_TangentSide(const host::Curve& curve, double param, const host::Vector3d& ray,
                         const host::Vector3d& normal);

// Writes the list as the application's record (one string per element), registering the
// application. The object must be open for write. 0; -1 when it cannot be written.
int PipeComn_WriteXDataList(host::DbObject& object, const wchar_t* application,
                            const host::StringList& list);

// Appends the two corners of the entity's extents (minimum first) with z 0. 0; -1 without
// extents.
int PipeComn_AppendExtentsCorners(const host::Entity& entity, std::vector<host::Point3d>& corners);

// Replaces the reference's block contents: each new entity transformed (texts upside down turned
// back) and appended, the old entities erased, the reference's rotation set to 0. 0; -1 when the
// block cannot be opened.
int PipeComn_ReplaceBlockContents(const host::ObjectIdList& old,
                                  std::vector<std::unique_ptr<host::Entity>> fresh,
                                  host::BlockReference& reference, const host::Matrix3d& transform);
