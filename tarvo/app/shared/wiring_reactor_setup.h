// The drawing set-up's attachment of the wiring watch callbacks to the drawing's objects: a full
// pass over every program object and a quick pass that joins equipment and wiring ends by their
// points. Main thread only.
#pragma once

// The full pass: equipment with KX_KKWIRING, parts with a non-zero S225, and every wiring piece
// with S390 together with the parts joined to it. Escape stops it after the piece in hand.
void KxceComn_AttachWiringReactors();
// The quick pass: equipment and route ends within 0.1 of one of its connection points are
// watched together, put into one group when they had none in common; prints its counts.
void KxceComn_AttachWiringReactorsQuick();
