// Services the rack drag uses around its preview: the preview of a plain straight run, the
// rebuild of the first preview piece at a rack part, the port record of an equipment connection
// point where a rack route starts, and the count of symbol pieces in the preview. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

class CCRackView;
class CDrag;

namespace host {
class Line;
}

namespace tarvo::rack {

// Appends a route-mark reference and the line from start to end to the drag, both enabled with
// the text "RT " and the palette's part table path; the line, or null when the mark
// could not be made (nothing is appended then).
host::Line* AppendRackStraightPreview(const host::Point3d& start, const host::Point3d& end,
                                      CDrag& drag, CCRackView& palette);

// Rebuilds preview entity 0 at the rack part through the rack engine's joint builder (from the
// part's first two connection points, its insertion point and the drag's current point), then
// names the piece after RackFittingTable and fills slot 0 of RackPieceTable. Always 0.
int RebuildRackStartPreview(CDrag& drag, CCRackView& palette, host::ObjectId part);

// A port record ("R", four texts, optional level offset, optional "E") of the part at one of its
// connection points (within 0.1). level starts as the part's S401 and endFlag as -1; true when a
// record was read (endFlag then 0, or 1 with the end mark).
bool GetRackPortRecord(host::ObjectId part, const host::Point3d& point,
                       std::array<std::wstring, 4>& texts, double& level, int& endFlag);

// Counters of the preview's symbol pieces by part name, in this order.
struct RackPreviewSymbolCounts {
    int elbows = 0;
    int tees = 0;
    int crosses = 0;
    int slopes = 0;
    int stands = 0;
    int sizeChanges = 0;
};

// Fills the counters; the number of preview entities.
int CountRackPreviewSymbols(const CDrag& drag, RackPreviewSymbolCounts& counts);

}  // namespace tarvo::rack
