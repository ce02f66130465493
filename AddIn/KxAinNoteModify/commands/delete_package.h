// The side-note operations without a drag: deleting one picked note with its twin and its entry
// in SN01, repeating for the next note; and the package change, which applies the palette's
// ticked properties to every text of the selected equipment, or only to those inside or outside
// its outline on KXHIDE_LAYER.
#pragma once
#include "host/geom/point_vector.h"

#include <vector>

namespace kxnotemodify {

// KX_AIN_NOTEMODIFY_DELETE.
void DeleteNoteCommand();
// KX_AIN_NOTEMODIFY_PACKAGECHANGE.
void PackageChangeCommand();

// The outline of a block definition in block coordinates: each closed polyline on KXHIDE_LAYER;
// without one, the rectangle around the entities on that layer; empty when it holds none.
std::vector<std::vector<host::Point2d>> CollectOutline(host::ObjectId definition);

// Inside any of the outlines (on one counts as inside); nothing is inside no outline.
bool IsInsideOutline(const host::Point2d& point,
                     const std::vector<std::vector<host::Point2d>>& outlines);

}  // namespace kxnotemodify
