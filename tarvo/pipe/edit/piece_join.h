// The join of two collinear route pieces of one size into one. Main thread only.
#pragma once

#include "host/db/ids.h"

class CPipeRoot;

// The first piece rebuilt over the two ends of the pair lying farthest apart, its length points
// likewise and running the route's way, S304 (when it has one) its new length; the second piece
// erased with its group membership and second set to null; the first queued as changed for the
// 3D view. 0; -1 (nothing changed) for the same piece twice, sizes S120 of different value,
// unreadable ends or a rebuild that fails.
int PipeComn_JoinPieces(const CPipeRoot& root, host::ObjectId first, host::ObjectId& second);
