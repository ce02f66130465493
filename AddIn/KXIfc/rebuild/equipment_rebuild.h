// Imported equipment made again as program equipment: a part placed for an object of data
// class "K" through its category code, the equipment records given to an entity that came out of
// an exploded imported object, and the 3D view told of rebuilt objects.
#pragma once

#include "AddIn/KXIfc/rebuild/equipment_codes.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxifc {

class CProgressWnd;

// What the placement reads of a property list.
struct EquipmentObject {
    std::wstring dataClass;
    std::wstring code;  // CGRYCODE
    host::Point3d basisPoint, mainVector, subVector;
};
EquipmentObject ReadEquipmentObject(const host::StringList& list);

// The part placed for the list; the table is loaded on first use (when empty). The null id when
// nothing was placed.
host::ObjectId PlaceEquipment(const host::StringList& list, EquipmentCodeTable& table);

// KX_LINK and KX_ATTR of the code's part list (or of "\IFC\Equipment.csv" with SNET set to the
// code when the code's part list is missing) written on the entity; false when nothing was
// written.
bool RegisterExplodedEquipment(host::ObjectId entity, const std::wstring& code,
                               EquipmentCodeTable& table);

// One new-object report per id to the 3D view ("Kx3dView.arx"); nothing without it.
void TellModelView(const host::ObjectIdList& ids, CProgressWnd* progress);

}  // namespace kxifc
