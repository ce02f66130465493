// Whether a running edit re-places the notes of the parts it replaces (the route edit's state):
// the annotation carrier and the commands that replace parts set it around their work.
#pragma once

// Stores mode in the route edit's state (any non-zero value switches it on).
// Set by KX_REJOB1 of "Accepting a route edit" and KX_ROOT_MOVEKIKISETTLE of "Moving parts
// together with their routes, and dragging a wiring bend or tee with its lines"; nothing sets
// it before them.
void SetNoteReplaceMode(int mode);
// 1 while it is on, else 0.
int GetNoteReplaceMode();
