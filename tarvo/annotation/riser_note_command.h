// The command KX_ANNO_STAND: the user selects up to ten risers, chooses the note's style, edits
// their sizes in the riser dialog and draws the leader; one riser note is placed at its end.
// Main thread only.
#pragma once

// The command table's entry.
void RiserNote_Command();

struct RiserNoteState;
// Text size and gap from the drawing scale's band (kind 1 for pipes, 2 for ducts) and the
// automatic annotation settings' pipe or duct gap.
void RiserNote_TakeScaledTextSize(RiserNoteState& state);
