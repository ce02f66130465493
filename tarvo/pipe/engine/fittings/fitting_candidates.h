// The fitting candidates of the pipe drag's preview set: every fitting that may join the next
// segment at the joint point, inserted from the pipe fitting tables and appended to the drag's
// preview set with a tag; the placement steps later show the one that fits. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;
class CPipeView;

// Fitting kinds: 0 level bend, 1 branch from a route piece, 2 cross, 3 and 4 the hands of a
// 45-degree rise or drop, 5 and 6 a 90-degree rise or drop, 7 slope pieces beginning with a tee,
// 8 and 9 slope pieces of the palette's slope table. variant 1 asks for the sloped form of kinds
// 0 and 1 and chooses the hand of kinds 3 and 4; viewFlag chooses the views of kinds 7 to 9.
// The preview set is emptied (blocks of the removed candidates erased) and refilled; a candidate
// whose drawing cannot be found or inserted is left out without a message.
void PipeComn_DragPrepareFittings(int kind, int variant, CDrag& drag, const host::Point3d& point,
                                  CPipeView* palette, host::ObjectId picked,
                                  unsigned char viewFlag);
