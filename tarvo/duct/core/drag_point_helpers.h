// Small point and line routines of the duct route drag: the shift of a point by half a width
// step, the snapping of a ratio to plus or minus one, an arm line laid out from a start point
// and a segment moved sideways. Main thread only (the width step and the arm length are engine
// values).
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

// DuctCore_OffsetForSizeChange (route_drag_geometry.h) under the name the drag handlers use:
// when width B is at least width A, moves point by (width B - width A) / 2 at angleDeg - 90
// (mode 2) or angleDeg + 90 (other modes) and returns 0 (width A when they are equal). When
// width A is larger, modes 1 and 2 leave the point and return the difference A - B; other modes
// move it by (A - B) / 2 at angleDeg + 90 and return 0.
double DuctCore_ShiftByHalfWidthDifference(host::Point3d& point, double angleDeg, int mode);

// 1 for a ratio within [0.99, 1.01], -1 within [-1.01, -0.99], else the ratio itself.
double DuctCore_SnapUnitValue(double ratio);

// Sets line to run from start (z 0) to the point length away in the direction angleDeg (360 is
// taken off angles of 360 and above) and writes that end point to both outputs. A null line only
// computes the point.
void DuctCore_MoveArmLine(host::Line* line, const host::Point3d& start, double angleDeg,
                          double length, host::Point3d& end, host::Point3d& endAgain);

// DuctCore_MoveArmLine with the engine's arm length (the symbol length), start and end in the
// XY plane.
void DuctCore_MoveArmLineFixed(host::Line* line, const host::Point3d& start, double angleDeg,
                               host::Point3d& end, host::Point3d& endAgain);

// The segment first-second moved by distance in the direction (a + angleDeg), where a is the
// segment's angle folded into [0, 180): newFirst is origin (first, or *translateTo when given)
// plus that offset, newSecond the same plus the segment's own vector.
void DuctCore_OffsetSegment(const host::Point3d& first, const host::Point3d& second,
                            double distance, double angleDeg, host::Point3d& newFirst,
                            host::Point3d& newSecond, const host::Point3d* translateTo = nullptr);
