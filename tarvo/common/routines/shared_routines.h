// The main plug-in's small shared routines: groups and route kinds of parts, points and numbers,
// the outline entities of an object, the program objects in a box and the progress meter step. Forward calls to the hidden-line and leader engines are in
// hidden_line_calls.h. Main thread only.
#pragma once

#include "tarvo/common/routines/number_texts.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

// Fills groups with the groups among the object's persistent reactors, in their order; an erased
// object is read only with includeErased. True when at least one was found; false, groups
// emptied, when there is none or the object cannot be opened.
bool KxceComn_GetObjectGroups(host::ObjectId id, host::ObjectIdList& groups, bool includeErased);

// Route kind from the first field of the object's KX_LINK record and, in second, the integer of
// its second field (0 when it has none). A block reference without a record but with exactly one
// connection point counts as kind 0, second 0. 0 found; -1, both untouched, otherwise.
int KxceComn_GetRouteKind(host::ObjectId id, int& kind, int& second);

// out = the midpoint of a and b.
void KxceComn_MidPoint(host::Point3d& out, const host::Point3d& a, const host::Point3d& b);

// Appends outline entities of an object, owned by the caller and outside any drawing: copies of
// the members on the hidden-line layer of its exploded block; without such members the axis line
// (the member on the centre-line layer) of a route piece; else a closed polyline through the four
// XY corners of its extents. The count appended; 0 when the object cannot be opened.
int KxceComn_GetOutlinePoints(host::ObjectId id, std::vector<std::unique_ptr<host::Entity>>& out);
// Whether any entity of outline a crosses or touches any entity of outline b (outlines as
// KxceComn_GetOutlinePoints gives them).
bool KxceComn_OutlinesMeet(const std::vector<std::unique_ptr<host::Entity>>& a,
                           const std::vector<std::unique_ptr<host::Entity>>& b);

// The objects of the working drawing that carry both KX_LINK and KX_ATTR data and lie wholly
// inside the box of the two corners (in any order), in selection order. True when there are any;
// ids is emptied first.
bool KxceComn_SelectKxEntitiesInBox(const host::Point3d& corner1, const host::Point3d& corner2,
                                    host::ObjectIdList& ids);

// The integer in the last field of the first string of the object's KX_LINK record (the display
// mode: 0 single-line); -1 when it has no record or cannot be opened.
int GetLinkKindById(host::ObjectId id);

// Advances the host's status-bar progress meter by one step; nothing when none is shown.
void StepProgressMeter();
