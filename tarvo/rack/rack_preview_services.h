// Services the rack drag uses around its preview: the port record of an equipment connection
// point where a rack route starts, and the count of symbol pieces in the preview. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

class CDrag;

namespace tarvo::rack {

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
