// What touches a part: its route group for a route kind, the parts touching its connection points
// or one point, and how many of its connection points are free. A part without a route group is
// searched against every linked entity of model space; connected parts at another height are
// dropped, unless the drawing is a section drawing.
// Class filter: 0 all, 1 "RT", 2 "RB", 3 "RBL", 4 "RBT", 5 "KK", 6 all but "KK". Kind filter: 0
// all, else that kind or 0.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <optional>

// Off (the default): connected symbols are never dropped for their height.
extern "C" KXCOMN_API bool gblComn_withConnectHeight;

// The part's route group for the kind: its only group when the part is of that kind, else the
// first candidate group RootComn_GetRootGroups gives; null when none.
extern "C" KXCOMN_API host::ObjectId RuleComn_getGroupID(host::ObjectId part, int kind) noexcept;
// Appends the groups among the part's persistent reactors; true when out holds any afterwards.
extern "C" KXCOMN_API bool RuleComn_getOwnerGroupIDs(host::ObjectId part,
                                                     host::ObjectIdList& out) noexcept;
// Parts touching any connection point of the part, filtered by height. 0 found; without a
// group -1 (out was appended to), with a group 1 (out emptied first).
KXCOMN_API int RuleComn_getGroupRootIDs(host::ObjectId part, host::ObjectIdList& out,
                                        int classFilter, int kind) noexcept;
// Parts touching the point. Results as above.
KXCOMN_API int RuleComn_getGroupRootIDs(host::Point3d point, host::ObjectId part,
                                        host::ObjectIdList& out, int classFilter,
                                        int kind) noexcept;
// The number of the part's connection points that nothing (other than parts whose part name
// begins with the first two characters of skipPrefix) touches. free and connected, when given,
// get the last free and the last connected point; with ref the free point nearest ref (and its
// index into freeIndex). Both ends free or both attached: point 0 is the connected one, point 1
// the free one; fewer than two points: the insertion position for both.
extern "C" KXCOMN_API int RuleComn_isRootParts(host::ObjectId part, int classFilter,
                                               host::Point3d* free, host::Point3d* connected,
                                               int kind, const wchar_t* skipPrefix,
                                               host::Point3d* ref, int* freeIndex) noexcept;
// Appends, point by point, the candidates touching each connection point of the part. 0; -1
// when the part's connection points cannot be read.
KXCOMN_API int RuleComn_getConnectedAtEachPoint(host::ObjectIdList candidates, host::ObjectId part,
                                                host::ObjectIdList& out, int classFilter,
                                                int kind) noexcept;
// Appends the model-space entities of the working drawing whose KX_LINK kind is 0 or kind. 0;
// -1 no block table, -2 no model space, -3 it cannot be walked.
extern "C" KXCOMN_API int RuleComn_getLinkedModelSpaceIDs(host::ObjectIdList& out,
                                                          int kind) noexcept;
// Drops from ids the parts at another height than the part (risers by their start and end).
extern "C" KXCOMN_API void RuleComn_filterByHeight(host::ObjectId part,
                                                   host::ObjectIdList& ids) noexcept;

namespace kxcomn::route {

// Whether the work drawing is a section drawing (its custom-variable text is the section word).
bool IsSectionDrawing();

// The part's route group for the kind: its only group when the part is of that kind, else the
// first candidate group; null when none.
host::ObjectId RouteGroupOf(host::ObjectId part, int kind);
// Parts touching any connection point of the part, filtered by height: from its route group for
// the kind, or, without one, from the linked entities of model space.
host::ObjectIdList PartsTouching(host::ObjectId part, int classFilter, int kind);
// The members of among that PartsTouching lists (as a set: the order may differ), found without
// reading the linked entities of the whole model space when the part has no route group.
KXCOMN_API host::ObjectIdList PartsTouchingAmong(host::ObjectId part,
                                                 const host::ObjectIdList& among, int classFilter,
                                                 int kind);
// The same for the parts touching one point.
host::ObjectIdList PartsTouchingAt(const host::Point3d& point, host::ObjectId part, int classFilter,
                                   int kind);
// The candidates touching each connection point of the part, point by point; nullopt when the
// part's connection points cannot be read.
std::optional<host::ObjectIdList> CandidatesAtEachPoint(const host::ObjectIdList& candidates,
                                                        host::ObjectId part, int classFilter,
                                                        int kind);
// The model-space entities of the drawing whose KX_LINK kind is 0 or kind; nullopt when model
// space cannot be read.
std::optional<host::ObjectIdList> LinkedModelSpaceParts(const host::Database& db, int kind);
// The same for the working drawing; empty when it has no model space to read.
host::ObjectIdList LinkedModelSpaceParts(int kind);
// Drops from ids the parts at another height than the part (risers by their start and end).
void DropOtherHeights(host::ObjectId part, host::ObjectIdList& ids);

// The parts touching a point of the part, as PartsTouchingAt gives them for one class and kind.
using TouchingQuery = std::function<host::ObjectIdList(const host::Point3d&)>;
// PartsTouchingAt for the part, class filter and kind as a query.
TouchingQuery TouchingAtPointsOf(host::ObjectId part, int classFilter, int kind);
// The number of the part's connection points that nothing touches, as RuleComn_isRootParts
// counts them, with the touching parts from the query (callers that ask the same points again
// keep the answers).
int CountFreePoints(host::ObjectId part, const TouchingQuery& touching, host::Point3d* free,
                    host::Point3d* connected, const wchar_t* skipPrefix, host::Point3d* ref,
                    int* freeIndex);

}  // namespace kxcomn::route
