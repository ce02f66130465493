// The import's module-wide lists, filled by the rewrite of the working copy and consumed by the
// rebuild and the box solids: one property list per object taken out of the IFC text, one box
// record per body item of an object shown as a box, and the vertices of arbitrary profiles.
// Main thread only; ResetImportState is the one reset (the import command's start, the module's
// reset and the tests call it).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

#include <vector>

namespace kxifc {

// The hour, minute and second the import started (a part the clock could not give: -1).
struct ImportStartTime {
    int hour = -1;
    int minute = -1;
    int second = -1;
};

struct ImportState {
    std::vector<host::StringList> rebuildList;
    std::vector<host::StringList> boxList;  // ten texts per record (box_records.h)
    std::vector<host::Point3d> profilePoints;
    // objects KX_IFC_CLOUD marks: the exploded AEC objects that give no category code
    std::vector<host::ObjectId> markList;
    std::optional<ImportStartTime> startTime;  // noted only with IFCTIME "ON"
};

ImportState& ImportLists();
void ResetImportState();

}  // namespace kxifc
