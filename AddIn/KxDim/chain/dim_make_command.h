// KX_DIM_MAKE: selects what to measure (objects, or points after "OP"), previews the chain of
// dimensions following the cursor with its options, and on the final pick adds the dimensions
// shown and links them to what they measure. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxdim {

void DimMake_Command();

// Asks for a line segment (a line, also inside a block, or a polyline segment) with the prompt
// (text 102 when empty) and its keywords; Normal with its two ends in world coordinates, or the
// cancel or keyword status (the keyword in keyword).
host::Status PickSegment(const std::wstring& prompt, const std::wstring& keywords,
                         host::Point3d& first, host::Point3d& second, std::wstring& keyword);

}  // namespace kxdim
