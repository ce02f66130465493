// The outline drag of the variable-part command: the rectangle from a first corner to the
// cursor along the outline angle, and the reference point of the side the outline lies on.
#pragma once

#include "host/geom/point_vector.h"

struct dragdata;

namespace tarvo::equipment {

// What the outline drag leaves for the variable-part command. Process-wide; main thread.
struct KikiRectDragState {
    host::Point3d base;       // the first corner
    host::Point3d cursor;     // the opposite corner at the last update
    double angle = 0;         // the outline angle, degrees
    host::Point3d cornerP, cornerQ;  // the two other corners
    host::Point3d reference;  // the middle of the side the outline's reference runs on
    bool qSide = false;       // the reference side is the one through Q
    int result = 0;           // 0 accepted, 1 cancelled, 2 confirmed without a point
    // Set by the variable-part command after an accepted outline: the placement drag that
    // follows builds its preview before the first cursor move.
    bool outlineDrawn = false;
};
KikiRectDragState& KikiRectDrag();
void ResetKikiRectDrag();

// The callbacks of the outline drag.
int RectDragAccept(dragdata* data);
int RectDragCancel(dragdata* data);
void RectDragUpdate(dragdata* data);
void RectDragSample(dragdata* data);

}  // namespace tarvo::equipment
