// Drawing a generated fitting's group list into a block definition: the equipment-origin mark at
// the block origin, then every point, line, circle, arc and ellipse of the list on its group's
// layer and style, collecting the connection points it marks. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <vector>

struct KXGroup;
namespace host {
class BlockRecord;
class PointEntity;
}  // namespace host

// Draws the group list into the block definition (open for write and in a database). Points on
// the equipment-origin layer are not drawn; points on KXCONECT_LAYER are also appended to
// connectPoints (emptied first; may be null). Connection markers (kind 99) are drawn as nothing:
// when any were met the point list is replaced by them, and exactly two give marker 1, marker
// 2, marker 2. Nodes that carry an attached record are passed over; a node of an unknown kind
// is reported on the command line and skipped. 0; -1 for an empty list (nothing drawn, the list
// untouched). The group list stays the caller's.
int DuctCore_DrawShapeGroups(host::BlockRecord& record, const KXGroup* groups,
                             std::vector<host::Point3d>* connectPoints);
// The same routine under the name other modules call it by.
int DuctCore_AppendGroupToBlock(host::BlockRecord& record, const KXGroup* groups,
                                std::vector<host::Point3d>* connectPoints);

namespace tarvo::duct {

// What tells the engines' drawings of a group list apart; the defaults are the duct engine's.
struct GroupDrawingRules {
    // Arc ends and ellipse parameters at whole degrees (else rounded to three decimals).
    bool wholeDegreeAngles = false;
    // Kind-99 nodes mark connections (else they are reported as unknown).
    bool connectMarkers = true;
    // Nodes carrying an attached record are passed over (else drawn).
    bool skipRecordNodes = true;
};
// DuctCore_DrawShapeGroups by the rules given.
int DrawShapeGroupsByRules(host::BlockRecord& record, const KXGroup* groups,
                           std::vector<host::Point3d>* connectPoints,
                           const GroupDrawingRules& rules);

// Makes the point the block's equipment-origin mark: at (0, 0, 0) on KXARRANGE_LAYER (made in the
// working drawing when missing), linetype "CONTINUOUS", line weight 0.00 mm.
void MakeEquipmentOrigin(host::PointEntity& point);
// Appends a new equipment-origin mark (MakeEquipmentOrigin) to the record.
void AppendEquipmentOrigin(host::BlockRecord& record);

}  // namespace tarvo::duct
