// The fitting at the head of a resized round run: a tee or riser tee gets new leg sizes and its
// pieces are refitted, a simple two-leg fitting takes the new size on both legs, and any other
// fitting keeps its size with a reducer between it and the rebuilt piece. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// runList[0] is the fitting, runList[1] the rebuilt piece; oldSizes[1] the diameter the run had
// at the fitting before the change; newSize the new diameter. Nothing happens unless the second
// entry is a straight piece and the first a fitting (symbol code 3 or more), nor for a three-leg
// fitting with no leg at the join point. Short pieces made next to kept fittings go into
// newParts. Always 0.
int DuctCore_AdjustRoundRunEnd(const host::ObjectIdList& runList, const std::wstring& newSize,
                               const host::StringList& oldSizes,
                               const host::ObjectIdList& candidates, host::ObjectIdList& newParts);
