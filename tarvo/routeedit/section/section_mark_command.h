// KX_SECTION_MARK: the user drags the first section mark to the first end of a section line,
// then draws the line to its second end and points to the viewing side; both marks are made,
// tied together, and KX_SECTION_WITH is queued to draw the section. The mark letter, scale text
// and the two mark drawings come from the mark settings of the section state, which the
// section-with dialog fills. Main thread only.
#pragma once

#include "hostutil/drag/drag_data.h"

#include "host/geom/point_vector.h"

#include <vector>

// The drag's user data: the free angle (degrees, 0 when none was given) and the points accepted.
struct SectionMarkDrag {
    double freeAngleDeg = 0.0;
    std::vector<host::Point3d> points;
};

// Point callback: after the first point the mark stays there and a line follows the cursor (snap
// angle 90 from the point); after the second the user points to the viewing side, the marks are
// made and linked, KX_SECTION_WITH is queued. Non-zero to go on dragging, 0 to end.
int SectionMark_OnPoint(dragdata* data);
// Cursor callback: the mark follows the cursor, after the first point the line's end does. 1.
void SectionMark_OnMove(dragdata* data);
// Option callback: "SC" asks the mark scale, "RI" a free angle, "RS" a line giving it. 1.
int SectionMark_OnOption(dragdata* data);

// The command body.
void SectionMarkCommand();
