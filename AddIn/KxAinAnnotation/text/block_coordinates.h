// A text put where a world point lies inside a route block: the reference's transform undone,
// so that for a reference neither turned nor scaled the point is point - insertion point +
// the definition's origin, and the text of a turned reference still reads as drawn.
#pragma once

#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
class BlockRecord;
class Text;
}  // namespace host

namespace kxannotation {

host::Point3d ToBlockCoordinates(const host::BlockReference& reference,
                                 const host::BlockRecord& block, const host::Point3d& point);

// Position and alignment point at the point in the definition's coordinates; the rotation
// turned back by the reference's.
void PlaceTextInBlock(host::Text& text, const host::BlockReference& reference,
                      const host::BlockRecord& block, const host::Point3d& point);

}  // namespace kxannotation
