// The command KX_CAL_DUCT: the user picks an air-conditioning unit or a duct part; the index
// route from the connection picked next to gets each part's pressure loss and its note.
#pragma once

#include "AddIn/KXDuctCalc/loss/part_texts.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxductcalc {

// The command body, reading length values and part names through the main plug-in.
void CalDuct_Command();

// The same with the given readers: asks for the pick (a miss asks again; Enter or Esc ends),
// ends silently on a part of another kind, and reports a refused or stopped calculation.
void CalDuct(const PartTexts& texts);

// The search and the calculation for a part picked at a point: 1, 0 or -1 as the calculation
// ends, 2 when the part is of a kind the pick does not accept (nothing done).
int CalculateFromPick(host::ObjectId part, const host::Point3d& pickPoint, const PartTexts& texts);

}  // namespace kxductcalc
