// The host's pick-first selection emptied, as a command that must ask for its own pick starts.
// Main thread only.
#pragma once

namespace tarvo {

// Empties the pick-first selection: the members of the implied set and the document's own list.
void ClearPickFirstSelection();

// Gives the drawing window the focus, then empties the pick-first selection.
void ClearImpliedSelection();

}  // namespace tarvo
