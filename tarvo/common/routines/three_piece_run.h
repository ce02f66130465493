// The height follow-up of a three-piece run that a route edit hands over when the user accepts it
// with Shift held. How the run is adjusted is not settled: the follow-up takes exactly three piece
// ids and leaves the run as it is. Main thread only.
#pragma once

#include "host/db/ids.h"

// Takes the three pieces of the run and every object of the edit; nothing unless pieces holds
// exactly three ids, and the run is left as it is.
void KxceComn_AdjustThreePieceRun(const host::ObjectIdList& pieces,
                                  const host::ObjectIdList& editObjects);

namespace tarvo {

// The pieces of the last hand-over (empty until one), for the callers' tests and the reset.
const host::ObjectIdList& LastThreePieceRun();
void ResetThreePieceRun();

}  // namespace tarvo
