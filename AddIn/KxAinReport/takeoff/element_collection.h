// Which elements a take-off run takes: the drawing pass over the pick-first set or the whole
// drawing (or, for a repeated run, the handles recorded by the first), the pass over the model
// spaces of the attached external references, and the rules that pass elements over (areas,
// sections, risers leaving the floor, valves and joints by the floor dialog's switches).
#pragma once

#include "host/db/ids.h"

namespace kxreport {

// 0 when at least one element of the current drawing was taken; -1 otherwise.
int CollectFromDrawing();
// 0 when at least one element of an attached external drawing was taken; -1 otherwise (also
// when a referenced drawing cannot be read, the elements taken so far staying in the tree).
int CollectFromXrefs();

// A riser symbol whose end symbols all lie outside the floor: below 0 going down ("-"), above
// the floor height going up ("+").
bool IsRiserOutsideFloor(host::ObjectId element);
// An equipment part (route kind 0) with ETAT 1 connected to a wiring piece of its first route
// group.
bool IsConnectedStateOnePart(host::ObjectId element);

}  // namespace kxreport
