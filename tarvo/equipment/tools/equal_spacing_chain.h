// The chain of commands that works off the equal-spacing queue: KX_STEP_EQUALITY sends the route
// edit's KX_REJOB1 for the last piece of the first job with its target point, and itself; the
// end of KX_REJOB1 does the bookkeeping. The whole chain is one undo group.
#pragma once

namespace tarvo::equipment::tools {

// KX_STEP_EQUALITY: one step, or the chain's end when the queue is empty.
void RunStepEqualityCommand();
// After KX_REJOB1 ended normally: the moved piece's connection point added to the equipment
// (extended for equipment whose S501 begins "E"), the piece dropped from its job, and a finished
// job's equipment shown again.
void EqualityStepEnded();
// After KX_REJOB1 was cancelled or failed: the chain ends (retrying the same piece would repeat a
// failing move for ever): the job's equipment shown again, the undo group closed, the watcher
// ended, the queue and the follow-up emptied, the flag cleared.
void EqualityStepAbandoned();
// Starts the chain for the queued jobs: the undo group opened, then the first step sent.
void StartEqualitySteps();

}  // namespace tarvo::equipment::tools
