// Whether a running edit re-places the notes of the parts it replaces (the route edit's state):
// the annotation carrier and the commands that replace parts set it around their work.
#pragma once

// Stores mode in the route edit's state (any non-zero value switches it on).
// Nothing in the suite sets it yet: KX_REJOB1 and KX_ROOT_MOVEKIKISETTLE are to set it around
// their work.
void SetNoteReplaceMode(int mode);
// 1 while it is on, else 0.
int GetNoteReplaceMode();
