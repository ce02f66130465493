// What the equipment wiring commit does to what it drew: a new wiring piece grouped with the
// other wires of its number and with the equipment it joins, and connection points added to an
// equipment part where its wires end inside it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::wiring {

// The preview entity's wire number (E_GROUP, element 0) names the route group of piece: the
// group listed under that number in names/groups, else a new one made for the piece and listed.
// The equipment the entity names (E_KIKI1, E_KIKI2: an object id as a decimal number) joins the
// group too. 0; -1, nothing changed, when the entity has no E_GROUP or a group cannot be made.
int AddPieceToItemGroup(const host::Entity& preview, host::StringList& names,
                        host::ObjectIdList& groups, host::ObjectId piece);

// Unless noRecords (the palette's preview flag) is set, registers app in the working drawing and
// makes text the entity's one text of app. False when nothing was written.
bool SetWiringItemXData(bool noRecords, host::Entity& entity, const std::wstring& app,
                        const std::wstring& text);

// The object id written into E_KIKI1 and E_KIKI2, and read back; null for a text that is no
// whole decimal number.
std::wstring WiringEquipmentIdText(host::ObjectId id);
host::ObjectId WiringEquipmentIdFromText(const std::wstring& text);

// A connection point at blockPoint (block coordinates) of the part's block, in the colour of its
// last connection point (1 when none), unless one lies there already. 0; -1 when the part cannot
// be opened or is no block reference.
int AddConnectPointToPart(host::ObjectId part, const host::Point3d& blockPoint);
// Each of the two points lying strictly inside the part's extents in X and Y becomes a
// connection point of the part; the part is redrawn. Nothing for a part that cannot be read.
void AddConnectPointsInside(host::ObjectId part, const host::Point3d& first,
                            const host::Point3d& second);

}  // namespace tarvo::wiring
