// The route stretch preview without its drag: the copies each part of the connection tree shows
// after a run of cursor samples, for checking what the preview draws.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace tarvo {

struct StretchPreviewPart {
    host::ObjectId part;
    int side = -1;  // the end that touches the parent, for a stretched piece; else -1
    std::vector<std::unique_ptr<host::Entity>> copies;
};

// Builds the tree of the route piece, places it for each cursor sample in turn as the drag's
// world draw does (nothing drawn) and shows the route's objects again. Tree order, root first;
// empty when the piece has no end points.
std::vector<StretchPreviewPart> PreviewStretch(host::ObjectId piece,
                                               const std::vector<host::Point3d>& cursors);

}  // namespace tarvo
