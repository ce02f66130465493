// The follow-ups of the re-joins KX_SCALE_STEP starts: the drag's first move brings back what was
// taken away for the re-join, the watched KX_REJOB1's normal end advances the scale-step queue,
// and its cancel or failure puts the drawing back together and closes the change. Main thread.
#pragma once

#include "host/db/ids.h"

struct dragdata;

namespace tarvo {

// First drag move of KX_REJOB1: un-erases the restore list of the first queue record, then
// clears the drag's notification functions.
void ScaleStepRejobStart(dragdata* data);

// KX_REJOB1 ended normally: ends the watch and takes the re-joined piece off the first record.
// While pieces remain the part stays invisible; otherwise the part goes to its target position,
// visible unless another record names it, the record leaves the queue and the next record's
// pieces are erased for their re-joins.
void ScaleStepRejobEnded();

// Brings back an object erased for a re-join, with undo recorded for it again.
void UneraseForScaleStep(host::ObjectId id);
// Erases an object for a re-join without undo recording (the chain brings it back itself).
void EraseForScaleStep(host::ObjectId id);

// KX_REJOB1 cancelled (Esc) or failed: ends the watch, brings back every piece the queue still
// holds erased (connected pieces and restore lists), puts each queued part at its target
// position and makes it visible, empties the queue, restores the status bar, clears the drag's
// notification functions and closes the change's undo group.
void ScaleStepRejobCancelled();

// Watches KX_REJOB1 with the functions above.
void BeginScaleStepWatch();

// True from KX_SCALE_CHGE queuing the first KX_SCALE_STEP until the chain's undo group is closed.
bool& ScaleStepChainOpen();

}  // namespace tarvo
