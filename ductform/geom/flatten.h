// Curve flattening: a group's circles, arcs and ellipses (KXA2L), or its ellipses only (KXE2L),
// turned into chains of line items for the code that handles straight geometry.
#pragma once

#include "ductform/export.h"
#include "ductform/model/entity_model.h"

extern "C" {

// Sets *result to null, then builds a new list (owned by the caller; free it with
// KXFreeGroupAll) from group's list, walked from its head: lines are copied; circles (0 to 360),
// arcs (over their span, clockwise ones between the same ends) and ellipses (their own span) are
// sampled into n segments each; other items are dropped. Every node of the result has line type
// "R", width "N" and meaning 1. *count gets the number of nodes. A null node ends the walk; a node
// without an item is skipped. -1 (count untouched) for n outside 2..100, a null group or a
// shortage of memory (the nodes made so far stay in *result); else 0. A group whose head link is
// null gives 0, a null result and a count of 0.
DUCTFORM_API int KXA2L(int n, const KXGroup* group, KXGroup** result, int* count) noexcept;
// As KXA2L, sampling only ellipses; lines, circles and arcs are copied.
DUCTFORM_API int KXE2L(int n, const KXGroup* group, KXGroup** result, int* count) noexcept;

}  // extern "C"
