// The previews of the flexible-pipe drag: line previews and bend (arc) previews tagged "RT" with
// the palette's part table, made on the current layer. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>

class CDrag;
class CKPipeView;
namespace host {
class Line;
}

namespace tarvo::flexpipe {

// Adds a bend preview (switched off until the route turns).
void AddArcPreview(CDrag& drag, const CKPipeView& palette);
// Adds a line preview from start to end; the line.
host::Line* AddLinePreview(CDrag& drag, const host::Point3d& start, const host::Point3d& end,
                           const CKPipeView& palette);
// The index of the n-th bend preview (from 0); nullopt when there is none.
std::optional<int> FindArcPreview(const CDrag& drag, int n);
// The first enabled line preview; the last line preview of the drag.
host::Line* FirstLinePreview(const CDrag& drag);
host::Line* LastLinePreview(const CDrag& drag);
// Every preview removed; block definitions of tee previews no longer used erased.
void RemoveAllPreviews(CDrag& drag);

}  // namespace tarvo::flexpipe
