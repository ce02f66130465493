// Changing the diameter of a drawn flexible-duct route: the route list (the parts that take the
// new diameter, in route order) has its runs of straight pieces rebuilt as one piece each, its
// fittings and symbols rewritten and redrawn with their pieces refitted, and the fitting at its
// start (and with bothEnds at its end) brought into line through new leg sizes or a reducer,
// through the round size change the duct shares. Main thread only, inside the caller's command
// (one UNDO takes the whole change back); never while a drag runs.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::duct {
struct RoundResizeRows;
}

// skip not 0 (the route is not round): 3D refreshes are suspended and resumed, nothing else.
// Otherwise routeList ends up holding the parts that now carry the diameter; ids of otherList
// (the adjoining parts that keep their size) may be replaced by refitted pieces. picked and
// points are not read. 0 (also after a failing step, what was rebuilt stays); -1 with nothing
// changed inside a running drag. 3D refreshes are suspended for the whole change and resumed
// once.
int KDuctCore_ChangeSize(int skip, double newDiameter, host::ObjectIdList picked,
                         std::vector<host::Point3d> points, host::ObjectIdList& routeList,
                         host::ObjectIdList& otherList, int bothEnds);

// The piece rework: resized (emptied first) receives the route's parts after its runs were
// rebuilt at sizeText; short pieces made by reducers go into newPieces. 0; -1 when a reducer in
// front of a piece has fewer than two sizes (the route ends are then not reworked).
int KDuctCore_ResizeRoutePieces(host::ObjectIdList& resized, const std::wstring& sizeText,
                                host::ObjectIdList routeList, host::ObjectIdList& otherList,
                                host::ObjectIdList& newPieces, int bothEnds);

// The fitting walk: every fitting and symbol of resized (the start, and with bothEnds the end,
// left to the route-end rework but for a riser tee before RBSLU, RBSLD or RBS) takes sizeText
// by its symbol code and is redrawn, and the pieces at it are refitted.
void KDuctCore_ResizeRouteFittings(host::ObjectIdList& resized, host::ObjectIdList& otherList,
                                   std::wstring sizeText, int bothEnds);

// The route-end rework on endList [F, P] (F the end fitting, P the rebuilt first piece);
// oldSizes[1] the size P had before. Always 0.
int KDuctCore_ReworkRouteStart(const host::ObjectIdList& endList, const std::wstring& sizeText,
                               const host::StringList& oldSizes,
                               const host::ObjectIdList& otherList,
                               host::ObjectIdList& newPieces);

// Replaces the straight piece through the route rules so that it meets the fitting again; its
// annotation texts are kept, its entry in listA (else listB) takes the first new piece (further
// new pieces appended there), piece holds the first new piece and its hidden lines are redone.
// 0; -1 for a part that is no straight piece or cannot be opened for write, or when nothing new
// results.
int KDuctCore_ReconnectPieceToFitting(host::ObjectId& piece, host::ObjectId fitting,
                                      host::ObjectIdList& listA, host::ObjectIdList& listB);

namespace tarvo::flexduct {

// The flexible duct's rows of the shared round size change.
const tarvo::duct::RoundResizeRows& FlexRoundRows();

}  // namespace tarvo::flexduct
