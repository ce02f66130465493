// The pipe palette's buttons and checks that queue a pipe command or change the palette's own
// state (the larger ones, riser placement and the section row, have files of their own).
#pragma once

class CPipeView;

// The press of button or check id handled: true when id is one of them.
bool PipeView_OnButton(CPipeView& palette, int id);
