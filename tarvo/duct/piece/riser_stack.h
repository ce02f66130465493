// The parts stacked one above the other at a riser symbol: their collection and ordering by
// height, and the upkeep of the 3D placement records of riser symbols and of a part's 3D
// connection pair. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// Gathers what stands at the riser symbol ids[0] (the members of the route group of object, the
// symbol itself and, while riser flag 1 is on, the symbol being placed; the route piece just
// drawn when its line passes the symbol), orders the riser symbols and the other members by
// height, rewrites the stack's height notes and queues both lists for the 3D view. 1 when ids[0]
// is a riser symbol ("RBS-") and the stack was processed, the ordered lists then in risers and
// others; 0, outputs untouched, when ids is empty or its first id is null, unreadable or no
// riser symbol. object may be the route group itself or any part of it.
int DuctCore_CollectRiserStack(host::ObjectId object, const host::ObjectIdList& ids,
                               host::ObjectIdList& risers, host::ObjectIdList& others);

// Empties out and fills it with the ids of in, null and repeated ids dropped, in ascending order
// of their S401 (absent or unreadable: 0); among equal heights the earlier id keeps its place.
void DuctCore_SortByHeight(const host::ObjectIdList& in, host::ObjectIdList& out);
// The same order, under the name the riser-symbol list is sorted by.
void DuctCore_SortByHeightTwin(const host::ObjectIdList& in, host::ObjectIdList& out);

// Removes KX_ROTATE3D, KX_CONNECT3D and KX_ZDIR3D from every riser symbol ("RBST" block) of ids
// that carries any of them, with a display refresh; other parts and symbols without any of the
// three stay untouched.
void DuctCore_ClearRiser3DRecords(const host::ObjectIdList& ids);

// Moves the second point of a KX_CONNECT3D list (x1, y1, z1, x2, y2, z2) length further along
// the line from the first point, written with 15 significant digits. Nothing when length is 0,
// the list is shorter than six texts or the two points coincide.
void DuctCore_ExtendConnect3D(double length, host::StringList& connect3d);

namespace tarvo::duct {

int CollectRiserStack(host::ObjectId object, const host::ObjectIdList& ids,
                      host::ObjectIdList& risers, host::ObjectIdList& others);
void SortByHeight(const host::ObjectIdList& in, host::ObjectIdList& out);
void ClearRiser3DRecords(const host::ObjectIdList& ids);

}  // namespace tarvo::duct
