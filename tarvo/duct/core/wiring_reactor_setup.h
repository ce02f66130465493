// The attachment of the wiring watch callbacks: the drawing set-up's full pass over every program
// object and its quick pass that joins equipment and wiring ends by their points, and the watch of
// one route's pieces that end at equipment. Main thread only.
#pragma once

#include "host/db/ids.h"

// The full pass: equipment with KX_KKWIRING, parts with a non-zero S225, and every wiring piece
// with S390 together with the parts joined to it. Escape stops it after the piece in hand.
void KxceComn_AttachWiringReactors();
// The quick pass: equipment and route ends within 0.1 of one of its connection points are
// watched together, put into one group when they had none in common; prints its counts.
void KxceComn_AttachWiringReactorsQuick();

// For the ordered parts of one route: every route piece with S390 whose list neighbour before or
// after it is equipment gets the S390 watch, and so does each such equipment neighbour.
void KxceComn_WatchS390Routes(const host::ObjectIdList& route);
