// Where a new drawing frame goes: at the origin, as it always did, unless the drawing's content
// lies wholly away from there (an outside plan at 100000,50000); then round the content.
#pragma once

#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

namespace tarvo {

// The grid a moved frame's corner keeps to: 10 mm of paper at the drawing scale (1 m at 1:100),
// so the frame sits on round numbers whatever the plan's own corner.
double FrameGrid(double scale);

// The insertion point of a new frame whose box, inserted at the origin, is frameAtOrigin, in a
// drawing whose content (the frame not counted) is content. The origin when the content is empty
// or overlaps that box (lies in the frame's place, in part or whole); otherwise the point that
// brings the box's lower-left corner to the content's lower-left corner, rounded down to the
// scale's grid with half a grid step between them at least.
host::Point3d FramePlace(const host::Extents3d& content, const host::Extents3d& frameAtOrigin,
                         double scale);

}  // namespace tarvo
