// KX_BREAK_MARKCOM: a break mark placed on whatever kind of route is picked; on a single-line
// piece the older marks the new one covers are removed.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"

// Erases the route's marks on "_KX_HIDEMARK" that overlap the new mark (the box markBox grown by
// 0.1; a piece overlaps when its corners, centre or the points halfway between them lie in that
// box, or the new mark's do in the piece's own grown box), except its own pieces newPieces, and
// the arcs touching an erased arc's ends (the rest of an old mark). 0; -1 when the route or its
// block cannot be opened.
int BreakMark_RemoveOverlapped(host::ObjectId route, const host::Extents3d& markBox,
                               const host::ObjectIdList& newPieces);

void BreakMarkCommonCommand();
