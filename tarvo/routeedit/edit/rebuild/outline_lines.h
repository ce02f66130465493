// The lines of a route part's block that draw its outline, as the gap-width measure of a
// replaced part reads them from the routes that cross it: its drawn lines, or the lines of its
// hidden-line outline that run along it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Empties ids and gives position the part's insertion point (the origin when it is no readable
// block reference), then collects the lines of its block that lie on none of the layers that
// never draw the part: the recover, centre-line, hide, temporary, base-line, second hide,
// reserve, fine-line, slope, dimension, hide-mark and route-symbol layers (ignoring case).
void CollectOutlineLineIds(host::ObjectId part, host::Point3d& position, host::ObjectIdList& ids);

// Empties ids and sets position to the origin; for a part with exactly two connection points,
// position becomes its insertion point and ids the lines of its block on the hide layer whose
// direction in the drawing (a turned block's lines turned with it), in whole degrees, is the axis
// direction's or the opposite one; without any such line
// CollectOutlineLineIds. Nothing more for a part without exactly two connection points.
void CollectParallelHideLineIds(host::ObjectId part, host::Point3d& position,
                                host::ObjectIdList& ids);
