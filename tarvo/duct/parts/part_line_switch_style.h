// What both directions of the part switch do to the part's block and style around the drawing.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

struct SwitchPartRecords;

// Erases every entity of the block definition; the definition keeps its name.
void EraseBlockMembers(host::ObjectId block);
// The part and its block's members on the part's layer, linetype "ByBlock", line weight ByBlock
// and colour 0; keepCurrentLayer restyles as the size change rework does.
void RestyleSwitchedPart(host::ObjectId part, const SwitchPartRecords& records,
                         bool keepCurrentLayer = false);
// Marks the part for drawing again and refreshes the screen.
void RefreshSwitchedPart(host::ObjectId part);

}  // namespace tarvo::duct
