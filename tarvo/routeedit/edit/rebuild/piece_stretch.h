// The preview copy of a route piece reshaped while the user drags it to new ends: its far end's
// members follow the new far end, the lines running end to end are stretched, its wire-size
// notes re-centred on the new axis. Also the end tag (T_ATT) that says which end of a piece a
// member of its block belongs to. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The end tag of a member of a piece's block against the piece's ends p1 and p2: the member's
// T_ATT data when it has some; otherwise a line running along p1-p2 (either way, within a
// degree) gets the end both its ends are nearer (0 when they differ: it spans the piece), a line
// across it the end its start is nearer, an arc or circle the end its centre is nearer; the tag
// is then written as the member's T_ATT data. -1, nothing written, for any other entity or a
// member that cannot be read.
int ClassifyMemberEnd(host::ObjectId member, const host::Point3d& p1, const host::Point3d& p2);

// Appends the positions of the point members on the connection layer of the reference's block,
// relative to the block's origin, in plan (z 0); transformed by the reference's block transform
// when transform is set. 0 when a point was appended; -1 when none was or the entity is no block
// reference.
int GetLocalConnectPoints(const host::Entity& reference, std::vector<host::Point3d>& points,
                          bool transform);

// Reshapes the preview copy (a reference not in the drawing, to a block of its own) to run from
// start to end: block coordinates keep the origin at the new start; members of the far end move
// with it, lines spanning the piece get their far end there, the first two connection points go
// to the origin and the new far end, the second length point follows the far end, wire-size
// notes are centred on the new axis at their old distance on its left-hand side (seen along the
// axis turned to read left to right), hatches are erased; then the preview is placed at start.
// 0; -1 (nothing changed) when the preview has no connection points, is no block reference or
// its block cannot be opened.
// Called by the route move's drag samples (MovePiece, MoveStraightThroughSample).
int StretchPiecePreview(host::Entity& preview, const host::Point3d& start, const host::Point3d& end);
