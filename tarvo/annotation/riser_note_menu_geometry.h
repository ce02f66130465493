// The riser-note menu's geometry (the leader's angle steps are kxcomn::SnapToAngleStep): the level
// test of a segment, the straight segment of a polyline nearest to a pick, a corner slid along
// its segment, and a leader end put onto a route line, route piece or circle. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace host {
class Polyline;
}

// The whole-degree direction p->q folded into 0-179; a segment is level when this is below 1.
int FoldedSegmentAngle(const host::Point3d& p, const host::Point3d& q);
// The straight segment nearest to point by its perpendicular foot (within the segment); the
// first of equals. -1 when none has a foot or the polyline has one vertex.
int NearestStraightSegment(const host::Polyline& polyline, const host::Point3d& point);
int NearestStraightSegment(host::ObjectId polyline, const host::Point3d& point);
// Where the lines a1-a2 and b1-b2, both extended, meet in the plane; none for parallel ones.
std::optional<host::Point3d> CrossingOfLines(const host::Point3d& a1, const host::Point3d& a2,
                                             const host::Point3d& b1, const host::Point3d& b2);
// to, or where the line from-to meets the entity's line: the axis of a block with exactly two
// connection points, a line, xline or ray, the level line through a circle's centre, or the
// polyline segment nearest to to.
host::Point3d SnapLeaderEndToEntity(const host::Point3d& from, const host::Point3d& to,
                                    host::ObjectId entity);
// 0 accepts the entity as a leader's locate target (a route piece "RT…", a line, circle,
// polyline, xline or ray); 1 rejects it, also when it cannot be opened.
int IsLeaderLocateTarget(host::ObjectId entity);
// Vertex v of the polyline moved along the line through vertices v-1 and v to the cursor's x,
// or its y when that segment is level; the cursor when the lines do not meet.
host::Point3d SlideVertexAlongSegment(const host::Polyline& polyline, int v,
                                      const host::Point3d& cursor);

// A riser-note record read as the menu's readers read it: split at ",", each field trimmed,
// empty fields kept; it counts only with exactly two fields.
std::optional<std::pair<std::wstring, std::wstring>> RiserNoteRecordFields(
    const std::wstring& record);
