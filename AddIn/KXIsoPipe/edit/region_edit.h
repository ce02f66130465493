// Stretching a region of an isometric drawing with the host's STRETCH: the region's pipes are
// exploded into plain entities STRETCH can move and hidden, the linked dimensions and 45-degree
// signs hidden; afterwards the pieces are packed back into each pipe's block (the connection
// point at the insertion point, parked on layer "0", tells the new base point) and dimensions and
// signs drawn anew, or on a cancel the pieces erased and everything shown again.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>

class CIsoSSGetFilter;

namespace kxisopipe {

// Fills the record from the chosen entities: pipes ($ISO "1", part kinds 1 and 7) are exploded
// and hidden with their dimensions; other parts only have their signs hidden. False when no
// entity was hidden or exploded.
bool PrepareRegionEdit(const host::ObjectIdList& chosen, CIsoSSGetFilter& record);

// The pipes rebuilt from their moved pieces and shown; the hidden dimensions and signs erased.
void RebuildBlocks(CIsoSSGetFilter& record);
// The pieces erased; pipes, dimensions and signs shown again.
void Abandon(CIsoSSGetFilter& record);
// The automatic dimensions and signs for the parts whose ones were hidden.
void Reannotate(const CIsoSSGetFilter& record);

// Ends the pending edit after its STRETCH: rebuilt and re-annotated on a normal end, abandoned
// after a cancel or a failure; the length layer frozen and the modes restored either way.
void FinishPendingEdit(bool rebuild);

void StretchCommand();
void EditCommand();
void EditDoneCommand();

}  // namespace kxisopipe
