// The commands KX_ANNO_SIZE and KX_ANNO_ELEV: the user picks parallel route pieces, edits their
// values in the dialog of their kind and places the notes with a drag. Main thread only.
#pragma once

// Picks, opens the dialog and runs its drag. 1 when the picking was cancelled or nothing was
// picked; 0 otherwise (also after a cancelled drag).
int AnnoPlace_SizeCommand();
int AnnoPlace_ElevCommand();

// The command table's entries: the target layer set, then the commands above.
void AnnoPlace_RunSizeCommand();
void AnnoPlace_RunElevCommand();
