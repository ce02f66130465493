// Notification and end-of-command functions that the scale-step chain and the valve insertion
// install on the shared drag (CDrag's class-wide notifications) or on the command-state watch.
// Main thread only.
#pragma once

struct dragdata;

// Move notification of the KX_REJOB1 drag of a scale step: brings back the objects the first
// queue record erased for its re-join, then clears every drag notification.
void ScaleStepRejobStart(dragdata* data);

// Normal end of the watched KX_REJOB1: ends the watch and takes the first queue record on by one
// connected piece. While pieces remain its part stays invisible; after the last one the part is
// moved to the record's target position, made visible unless a later record names it too, the
// record is dropped and the connected pieces of the next record are erased (without undo).
void ScaleStepRejobEnded();

// First move of the valve placement drag: stores the drag's first automatic object (the picked
// pipe) and point in the placement record (the drag's notify data), asks the notify window to
// place the part on that pipe, and leaves OK (ValvePlacementOK) and cancel (clear) installed.
void ValvePlacementStart(dragdata* data);

// OK of the valve placement: unless the placement palette says the placement goes on, empties
// its index list, sends Esc to the command line and clears every drag notification.
void ValvePlacementOK(dragdata* data);
