// Program blocks as the reactors, the repairs after a host command and the route engines read
// them: the mirror watch switch, the program-block test, the route kind of a part and the $PHN
// rule of ERASE. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo {

// On at start; the route engines switch it off while they turn or mirror blocks themselves.
bool& MirrorWatch();
// Off while a route move runs: the program blocks it appends are its own to finish, not copies
// or pastes the end of the command repairs.
void SuspendAppendedPartHandling(bool suspend);
bool AppendedPartHandlingSuspended();
// A block reference with KX_ATTR data, or without it but with exactly one connection point.
// Reads the object it is given (a notification's, still open), never by its id.
bool IsProgramBlock(const host::DbObject& object);
// The points on the connection layer of a part the caller has open (a notification's object);
// empty when it has none or is no block reference.
std::vector<host::Point3d> OpenPartConnectPoints(const host::Entity& part);
// The first field of the first KX_LINK string (erased objects read too); -1 without the data.
int LinkKindOf(host::ObjectId id);

// The $PHN rule of ERASE, run when ERASE has ended: for each erased part ($PHN "1"), the route
// roots that met it at one of its connection points (read from the erased part and its route
// group as they were) get S475 "-". The list is emptied.
void ClearS475AfterErase(host::ObjectIdList& erasedParts);
// Sets the object's S475 attribute to "-" and writes its KX_ATTR record back; nothing when the
// object has no record.
void ClearS475(host::ObjectId root);

}  // namespace tarvo
