// The route re-joined at the last part after the part's join was reworked: the straight piece at
// an index of the route piece list is rebuilt to end at the last part. Main thread only.
#pragma once

#include "host/db/ids.h"

// Rebuilds the straight piece at index of route between its other end and the connection point
// of the route's last part nearer to it (DuctCore_RebuildPieceAlongLine, route kind 2); the old
// piece is erased and the new one stored at index. 0 rebuilt; -1 when the index is outside the
// list, names the last part itself or no piece, or nothing was rebuilt (the piece and the list
// stay as they were).
int DuctCore_RejoinAtPart(int index, host::ObjectIdList& route);
