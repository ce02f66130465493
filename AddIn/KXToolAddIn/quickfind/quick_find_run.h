// Quick select's dialog mode on its own: one sample is picked, the quick-find dialog lists its
// conditions (with pickUp its wiring conditions too), and on search the objects passing the ticked
// ones become the pick-first set.
#pragma once

namespace kxtool {

// The status: -5002 when the pick is cancelled, the dialog's result otherwise (1 search, 2
// cancelled); the pick-first set changes only after a search with at least one condition.
int QuickFindAlone(bool pickUp);

}  // namespace kxtool
