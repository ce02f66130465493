// Wiring pieces linked to the equipment they end at (KX_KKWIRING on both sides) and the derived
// wiring attributes S304 (wire length), S390 (vertical length) and S225 (summed value), kept
// current by entity-reactor callbacks. A callback never writes inside the notification that told
// it of a change: it keeps the pending writes in its registration's state string, and they are
// written once the object is closed, through the menu palette's pending-work message (or at the
// command end without a palette). Main thread only.
#pragma once

#include "tarvo/common/entity_reactor_data.h"
#include "tarvo/duct/core/route_watch.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The distance from the piece's end at the equipment (the nearer of its first two length points)
// to the connection point of the first KX_KKWIRING pair that names live equipment with a
// connection point of that 1-based number; 0 when there is none.
double KxceComn_GetWiredEquipmentDistance(host::ObjectId piece);
// Recomputes S304, S390 and S225 of one wiring piece and writes its KX_ATTR back; a link whose
// equipment is gone is removed. For the wiring engine, outside notifications.
void KxceComn_UpdateWiringPiece(host::ObjectId piece);

// On equipment with KX_KKWIRING: the linked pieces' S304 follow a move; an erasure unlinks them
// and leaves their own drawn length.
void WiredEquipmentCallback(int event, const host::DbObject* object, int flag, host::ObjectId id,
                            std::wstring& text);
// On wiring pieces with S390 and the parts they join: the S390 watch.
inline constexpr KxReactorCallback WiringRiseCallback = &KxceComn_S390Callback;
// On parts with a non-zero S225: the S225 of the pieces joined to them.
void WiringSumCallback(int event, const host::DbObject* object, int flag, host::ObjectId id,
                       std::wstring& text);

// The group of the object that has exactly one member; null when none.
host::ObjectId KxceComn_GetOwnGroup(host::ObjectId id);
// Replaces the object's data of the application by one string per element. 0, or -1 when the
// object cannot be opened for write.
int KxceComn_WriteXDataStrings(host::ObjectId id, const std::wstring& application,
                               const host::StringList& strings);
// A new unnamed, unselectable group in the working drawing's group dictionary; null when it
// cannot be made.
host::ObjectId KxceComn_NewAnonymousGroup();
// The model-space entities of the working drawing carrying KX_LINK.
host::ObjectIdList KxceComn_GetLinkedParts();
// The ids of the list (of model space when null) whose root type is the type (0 equipment,
// 1 route).
host::ObjectIdList KxceComn_FilterByRootType(int type, const host::ObjectIdList* list);

namespace tarvo {

// One write a callback keeps for later: an attribute value of KX_ATTR, or (empty attribute) the
// removal of the object's KX_KKWIRING record.
struct PendingWiringWrite {
    std::wstring handle;
    std::wstring attribute;
    std::wstring value;
};
// The state-string form of pending writes, and back; malformed lines are skipped.
std::wstring EncodePendingWrites(const std::vector<PendingWiringWrite>& writes);
std::vector<PendingWiringWrite> DecodePendingWrites(const std::wstring& text);
// Carries the writes out in the database of the object named by id; the text is emptied.
void ApplyPendingWrites(host::ObjectId inDatabaseOf, std::wstring& text);
// For a closed object with pending writes: an erased object (which the deferred run passes
// over) has them written now; otherwise they go to the menu palette's deferred run when there
// is a palette, and stay for the command end when there is none.
void HandOverPendingWrites(host::ObjectId id, std::wstring& text);

// The neighbours of a wiring piece for S390 and S225: the parts joined to it, and the equipment
// its KX_KKWIRING element 0 names when that is live.
host::ObjectIdList WiringNeighbours(host::ObjectId piece);
// S390 of the piece over the neighbours: the sum of |joint height - S401| over those that differ.
double WiringRise(host::ObjectId piece, const host::ObjectIdList& neighbours);

// The entities of the working drawing's model space; empty without one.
host::ObjectIdList ModelSpaceEntities();

// The id that the handle names in the object's database; null when it names nothing live.
host::ObjectId LiveObjectOfHandle(host::ObjectId inDatabaseOf, const std::wstring& handle);

}  // namespace tarvo
