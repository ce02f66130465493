// Puts back into a redrawn route piece's block what its capture took from the old one: the note
// copies, each kept or left out by where it now falls, and the piece's single line with the gaps
// at its route symbols. Main thread only.
#pragma once

#include "tarvo/common/rebuild/piece_capture.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// notes and points as CaptureNotesAndOutline gave them (block coordinates of the old block);
// move is the piece's move. With reanchor set (the piece now runs the other way) points keep
// their distance and direction from the old second end and are placed from the new first end,
// and the route signs turn with the piece: each sign arc half a circle about its centre, so that
// it bulges toward the new start; texts keep reading as they did.
// A note moves with the piece and goes back into the block when it is a hide mark or on the
// annotation layer (wire-size notes), or, unless KeepNotesInPlace, when every point of it still
// projects onto the piece; a text always counts as on it outside a route move, and with
// KeepOutlyingTexts. The single line is redrawn between the new ends with the kept symbol gaps
// (a gap now beyond an end is dropped). Both lists are emptied. 0; -1 when both were empty or the
// piece lacks two connection or two length points.
int RestoreNotesAndOutline(host::ObjectId part, tarvo::routeedit::EntityCopies& notes,
                           std::vector<host::Point3d>& points, const host::Vector3d& move,
                           const int* reanchor);

// 1 when the foot of p on the segment p1-p2 lies on it and p lies within 100 of it (plan), else 0.
int PointWithinSegment(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p);
