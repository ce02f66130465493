// The add-in interface's route searches: the route network search from a picked part, the same
// search made to reach a given end part (from the far end when the near end does not), and the
// connected-part search of the route edit at a point.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

extern "C" {
// The route network search (RouteEdit_SearchRoute) from start towards point with the modes, the
// route kind and end (may be null) as given and no stand or target handling; members and further
// (either may be null: the search's own lists) are emptied and filled. The search's result; -1
// for a null start or when the search fails.
[[gnu::visibility("default")]] int KXAddinRootSearch(int mode, int secondMode, int routeKind,
                                                     host::ObjectId start, host::ObjectId end,
                                                     host::Point3d point, int flag,
                                                     host::ObjectIdList* members,
                                                     host::ObjectIdList* further) noexcept;
// The same search with the connection-search switch on for the call (off again on every return)
// and end as the target: when end is given and the search from the point does not reach it, the
// search is made again from the start part's connection point farther from the point, and its
// lists and result replace the first when it reaches end; -1 when neither does. -1 for a null
// start, point or output, or when the search fails; the outputs hold what the search left.
[[gnu::visibility("default")]] int KXAddinRootConnection(int mode, int secondMode, int routeKind,
                                                         host::ObjectId start, host::ObjectId end,
                                                         const host::Point3d* point, int flag,
                                                         host::ObjectIdList* members,
                                                         host::ObjectIdList* further) noexcept;
// RouteEdit_GetConnectBlocks: the candidates connected to *part at point, with the class and
// kind filters, into out with their number in count. The search's result (0); -1 for a null
// part, output or count, or when the search fails (out and count untouched then).
[[gnu::visibility("default")]] int KXAddinRE2GetConnectBlock7(
    host::ObjectIdList candidates, const host::ObjectId* part, host::Point3d point,
    host::ObjectIdList* out, int* count, int partClass, int routeKind) noexcept;
}
