// A generated fitting's group list into the entities of its block definition: an empty definition
// is filled, a filled one is refitted in place. Entities are reused kind by kind in the record's
// order, surplus ones are parked degenerate on KXSHELTER_LAYER and brought back when a later list
// needs them, and only what is missing is created, so the definition, its references and the ids
// of its entities survive every redraw. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <vector>

struct KXGroup;
namespace host {
class BlockRecord;
}

// Refits the record (open for write) from the group list (the caller's; not changed). In record
// order: arcs, circles, lines and ellipses from the list's nodes of their kind; the first point
// entity becomes the equipment-origin point at (0, 0, 0) on KXARRANGE_LAYER; the next ones the
// list's points, whose positions on KXCONECT_LAYER go to connectPoints (emptied first; points
// created new are not added); old hatches are erased; other entities stay. Then what is missing is
// appended: arcs, circles, lines, the equipment origin when no point was met, points, ellipses,
// and an equipment origin when still none. Hatch-outline nodes are not drawn: with the hatch-hole
// nodes they make one "ANSI31" hatch (spacing 100 drawing units). A node of an unknown kind is
// reported with string 1447 and left out. colour is not used. 0; -1 with nothing drawn for an
// empty list or a record not open for write.
int DuctCore_AppendGroupsToBlock(host::BlockRecord& record, const KXGroup* groups,
                                 std::vector<host::Point3d>& connectPoints,
                                 const int* colour = nullptr);

namespace tarvo::duct {

// Where the refits of the fitting families differ; the defaults are the duct fittings' refit above.
struct GroupRefitRules {
    // Surplus arcs, circles, lines and ellipses go to KXSHELTER_LAYER; off: they keep their layer
    // and style.
    bool parkOnShelter = true;
    // Arc angles in whole degrees on their way to the drawing; off: rounded to three decimals.
    bool wholeDegreeArcs = false;
    // An outer boundary whose hatch record has two line families hatches with "NET" at 45
    // degrees; off (and for every other code): "ANSI31" at 0.
    bool hatchByCode = false;
};

// The refit above by the rules.
int AppendGroupsToBlockWith(host::BlockRecord& record, const KXGroup* groups,
                            std::vector<host::Point3d>& connectPoints,
                            const GroupRefitRules& rules);

}  // namespace tarvo::duct
