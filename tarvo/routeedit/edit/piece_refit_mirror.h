// The end repairs of a rebuilt route piece whose end fitting the drag mirrored: the part at its
// other end has its hidden-line breaks undone, the piece is rebuilt to meet each mirrored end's
// part with its notes, and the bend or tee at its far end follows the mirror (pipe and duct in
// far_fitting_mirror.h; wiring and cable rack here). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::routeedit {

struct RouteEditPart;

// After the piece was rebuilt between its end targets: nothing unless startPart or endPart (the
// moved-part records at its ends, null none) has a mirror flag set. ends are the piece's two
// stored end points, angleDeg its direction and previewMiddle the middle of its preview's ends.
// piece takes the id of the piece that replaces it.
void RepairMirroredPieceEnds(const std::vector<std::unique_ptr<RouteEditPart>>& parts,
                             host::ObjectId& piece, const RouteEditPart* startPart,
                             const RouteEditPart* endPart, const std::array<host::Point3d, 2>& ends,
                             double angleDeg, const host::Point3d& previewMiddle);

// The sizes a cable-rack tee's KX_ATTR item SSP1 ("SSP1|w1 h w2|...") holds: the blank-separated
// numbers of its second "|" field, up to four, in order (none when it has none).
std::vector<double> RackTeeSizeNumbers(const std::wstring& ssp1);

}  // namespace tarvo::routeedit
