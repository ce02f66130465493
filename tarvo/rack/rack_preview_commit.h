// The commit of the rack drag's preview at an accepted point: the enabled preview entities become
// rack parts in model space, joined to the route drawn so far (a piece going on in the direction
// of the last piece lengthens it, a bend or tee after a bend or tee replaces it, a fitting cuts
// the piece it follows), each with its KX_ATTR, KX_LINK and, on 45-degree bends, KX_REPORT
// record, all in the route group of the route being drawn. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// Commits the preview of drag. pieces (the palette's route-piece list) is extended or rewritten
// in drawing order, the palette's undo list (m_madeIds) and route-group list are kept in step;
// endPoint (may be null) gets the end of the last straight piece committed. With commit set in a
// section drawing the palette's level follows the drag point first. The preview is empty
// afterwards. 0.
int RackCore_CommitPreview(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                           host::Point3d* endPoint, bool commit);

}  // namespace tarvo::rack
