// The plane geometry of parts drawn in a linked section: a section direction turned into the plan
// direction, join points kept on a line, the connection point of a part toward a direction, and
// the plan counterpart erased with a section part. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// The plan direction of a direction drawn in a section of the letter: unchanged for "A", minus
// 270 degrees for "B", minus 180 for "C", minus 90 for "D", plus baseAngleDeg for "F" (any
// other letter: unchanged); reduced to [0, 360).
double PipeComn_SectionToPlanAngle(const std::wstring& letter, double sectionDeg,
                                   double baseAngleDeg);
// The same with the drawing's current base angle for "F".
double PipeComn_SectionToPlanAngle(const std::wstring& letter, double sectionDeg);

// With a the distance of the two points and the segment from lineStart - a*d to lineEnd + a*d
// (d the line's unit direction): each point not on that segment (0.5) drops perpendicularly onto
// the line.
void PipeComn_OffsetJoinPoints(const host::Point3d& lineStart, const host::Point3d& lineEnd,
                               host::Point3d& first, host::Point3d& second);

// The part's connection point nearest the list's first point among the candidates: its only one,
// or those whose direction from the first point runs, either way, along the first to the second
// point, or which coincide with the first (0.5). 0 and result; -1 when there is none.
int PipeComn_NearestDirectionalConnectPoint(const std::vector<host::Point3d>& points,
                                            host::ObjectId part, host::Point3d& result);
// The same for given connection points.
int NearestDirectionalPoint(const std::vector<host::Point3d>& points,
                            const std::vector<host::Point3d>& connectPoints,
                            host::Point3d& result);

// In a linked section drawing: the part's plan counterpart erased in the plan, with the parts
// connected to it (unless the route began at a 90-degree elbow symbol), and the plan's display
// regenerated. Nothing elsewhere or without a counterpart.
void PipeComn_EraseWithSection(host::ObjectId part);
