// Removal of the closing lines at the joined ends of a rack piece or fitting block, so that joined
// pieces read as one continuous rack. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::rack {

// End mask: 0 nothing, 1 the end at the first connection point, 2 the end at the second, 3 both.
// Erases those end lines from the reference's definition; objects that cannot be read are left
// alone.
void RemoveRackEndLines(int endMask, host::ObjectId reference);

inline void RackCore_RemoveEndLines(int endMask, host::ObjectId reference)
{
    RemoveRackEndLines(endMask, reference);
}

}  // namespace tarvo::rack
