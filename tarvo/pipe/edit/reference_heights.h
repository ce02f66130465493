// Reference heights of pipe route parts: a piece may be placed by the top, centre or bottom of
// the pipe ($TCB "TOP", "COP", "BOP"); its S401 is always the centre. After a height or size
// change the parts touched are brought back to centre heights, and the reducers, fittings and
// special vertical parts among them are put in line with the pieces they join. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// reference: the height reference of the height change (the size change reads each piece's own);
// touched: the parts the change queued; sizeChange set for a size change, else height is the
// typed height of a height change. A piece whose size has no row in its material's route table
// keeps its heights.
void PipeComn_AdjustReferenceHeights(std::wstring reference, const host::ObjectIdList& touched,
                                     int sizeChange, double height);
