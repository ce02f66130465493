// The notification functions the valve insertion installs on the shared drag (CDrag's class-wide
// notifications); the scale-step re-join's live with the scale change (scale_step_watch.h).
// Main thread only.
#pragma once

struct dragdata;

// First move of the valve placement drag: makes the drag's first automatic object (the picked
// pipe) and point the drag's located entity, offers it to the notify window's located-entity
// test, and leaves OK (ValvePlacementOK) and cancel (clear) installed.
void ValvePlacementStart(dragdata* data);

// OK of the valve placement: unless the placement palette says the placement goes on, empties
// its index list, sends Esc to the command line and clears every drag notification.
void ValvePlacementOK(dragdata* data);
