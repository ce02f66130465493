// The entities of the drawing inside one frame's rectangle: a single-line text by its insertion
// point, any other entity by both corners of its extents, bounds included. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxostd {

enum class FrameSelectKind : int {
    AnyEntity = 0,
    SingleLineText = 1,
    Line = 2,
    PointOnLayer = 3,
};

// Appends the entities of the kind (kind PointOnLayer: points on layerName) inside the rectangle
// from topLeft to bottomRight to ids, in the drawing's selection order; entities that cannot be
// opened are skipped. True when ids holds any id afterwards.
bool StdDwg_SelectInFrame(FrameSelectKind kind, const host::Point3d& topLeft,
                          const host::Point3d& bottomRight, host::ObjectIdList& ids,
                          const std::wstring& layerName = {});

}  // namespace kxostd
