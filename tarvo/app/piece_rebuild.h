// Route pieces rebuilt from the plain entities the host edited: after STRETCH, TRIM or EXTEND has
// changed the entities that an exploded route piece left in model space, they become the members
// of a new anonymous definition of the piece, its ends and length follow them and, for TRIM and
// EXTEND, its route kind's builder redraws it. Main thread only.
#pragma once

class CSSGetFilter;

// Rebuilds every piece of filter.pieceRecords in order and empties the list; then reports the
// filter's touched objects to the 3D view (the list comes back empty). A record whose old
// definition cannot be opened is skipped and its entities stay in model space. The old
// definition is erased only when no reference uses it any more.
void RebuildRoutePieces(CSSGetFilter& filter);
