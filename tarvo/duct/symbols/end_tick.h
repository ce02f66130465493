// The single lines the symbol families make for their callers without appending them: the end
// tick (whisker) across a leg's end, the line in the drawing's current properties.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class Line;
}

// line = a new line of length 120 through point across directionDeg: from the point 60 away
// along directionDeg + 90 to the point 60 away along directionDeg + 270 (both folded below 360),
// z 0, with the working drawing's default properties. The caller owns it. Returns 0.
int DuctCore_MakeEndTick(std::unique_ptr<host::Line>& line, double directionDeg,
                         const host::Point3d& point);
// The same line under the name the plan symbol makers use.
int DuctCore_MakeWhiskerLine(std::unique_ptr<host::Line>& line, double directionDeg,
                             const host::Point3d& point);

// line = a new line from start to end on the working drawing's current layer with its current
// line weight and colour. The caller owns it. Returns 0.
int DuctCore_MakeCurrentPropsLine(std::unique_ptr<host::Line>& line, const host::Point3d& start,
                                  const host::Point3d& end);
