// One placed handrail: its posts and rails built from the legs into a new block "AAAA" and a
// number, referenced at the placement point and height with the angle, with the KX_STEEL line of
// every member and, in the customer variant, its KX_ATTR record as a stand (架台) on its floor;
// the parameters are then written to 手摺作図.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <string>

namespace host {
class BlockRecord;
}

namespace rail {

// What the placement window gives a handrail as it is placed.
struct RailPlacement {
    double heightMm = 0;      // z of the insertion point
    std::wstring heightText;  // the texts of the height and EL lists, for the records
    std::wstring elText;
    bool hasProject = false;  // the drawing frame names a project
    std::wstring floorName;   // for the customer variant's record
};

// Makes the members of the add-in's handrail parameters into block, in the order the records
// list them, and appends each member's KX_STEEL line to lines.
void BuildHandrail(host::BlockRecord& block, const RailPlacement& placement,
                   host::StringList& lines);

// Places one handrail at at's x and y turned by angleRad. The reference's id; the null id when
// the block or its reference cannot be made (then no block is left behind and nothing is
// written).
host::ObjectId GenerateHandrail(const host::Point3d& at, double angleRad,
                                const RailPlacement& placement);

}  // namespace rail
