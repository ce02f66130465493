// KX_DUCT_DIRCHG: turns drawn duct tees round so that the branch leaves on the other side, by
// rewriting each selected tee's parameter list and attributes and regenerating its block. Main
// thread only.
#pragma once

#include "host/db/ids.h"

// The command body: selects tees, refuses the run when any lies on a locked layer, turns and
// regenerates each and records them for the 3D view.
void DuctView_ChangeTeeDirection();

// Empties the implied (pick-first) selection, then selects objects; ids gets the tees that can
// be turned, in selection order. 5100 after a selection (also with no tee), -5002 when cancelled.
// The first tee that cannot be turned prints its message once.
int DuctView_SelectTurnableTees(host::ObjectIdList& ids);

// Turns one tee's lists: 0 written, 254 when its "VsNo:" is neither 1 nor 2 (nothing written),
// 255 when its block name cannot be read.
int DuctView_TurnTee(host::ObjectId part);

// Regenerates one fitting block from its lists: redrawn at its single-line scale when drawn
// double-line, else rebuilt by kind.
void DuctView_RegenerateFitting(host::ObjectId part);
