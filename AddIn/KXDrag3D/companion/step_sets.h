// The part and equipment steps of 3D drawing: the palette places its part once, the 3D view
// builds the part's 3D block, and the companion keeps that block's definition (with where its
// reference stood) as the 3D form shown at the cursor, then erases the placed part again. A
// part step merges the blocks of every part it placed into the first one's definition. Main
// thread only, inside a followed drag.
#pragma once

#include "host/db/ids.h"

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;
struct StepSets;

// Erases the captured definitions and empties the step sets.
void ClearStepSets(StepSets& sets);

// Captures the 3D block ("_KX_3D" + handle) of each piece when it has exactly one reference,
// then erases the piece. inWorld: a part step's capture, whose first definition is brought to
// where its reference stands and whose reference copies go back to the origin. The number
// captured.
int CapturePieces(CKxDrag3D& companion, const host::ObjectIdList& pieces, bool inWorld);

// Copies the geometry of every captured definition after the first into the first, each
// placed where its reference stood, and erases them.
void MergeStepSets(StepSets& sets);

// "KK$3D" and "UP$3D": the steps the keywords commit.
void CommitEquipmentStep(CKxDrag3D& companion, dragdata& data);
void CommitPartStep(CKxDrag3D& companion, dragdata& data);

}  // namespace kxdrag3d
