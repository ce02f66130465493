// The add-in's object selections that the main plug-in calls by name: the host's selection in
// its own six-argument form, and the pick whose result becomes the pick-first set.
#pragma once

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

namespace kxtool {

// The main plug-in's object selection. Without a mode (null or empty) it is the add-in's own:
// the pick-first set is taken in first, and the keyword "QS" runs quick select, whose finds join
// the selection; with a mode it is the host's selection with that mode. The two points (x, y, z
// each, or null) and the filter are handed on either way; the extra argument is the host
// selection's and is not used here. The host status.
int SelectObjects(const wchar_t* mode, const double* p1, const double* p2,
                  const host::CodedList* filter, host::SelectionSetName& set, int extra);

// Asks for objects and leaves them as the current drawing's pick-first set (an empty answer
// leaves it empty and ends normally). The host status of the selection.
int SelectIntoPickFirst();

}  // namespace kxtool
