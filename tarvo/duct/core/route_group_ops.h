// Route id lists and the refresh of a fitting block with its route: appending ids, placing an id
// before a route's last riser symbol, rebuilding a fitting along its run, and a new part taking
// over an old one's route group and records. Main thread only.
//
// Names: the route commit knows DuctCore_JoinRecordsAndRefresh as DuctCore_TakeOverRouteGroup
// (old part, new part); both names are declared here and do the same.
#pragma once

#include "host/db/ids.h"

// Appends every id of source to the end of target, in order. The first argument is not read.
void DuctCore_AppendIds(int unused, const host::ObjectIdList& source, host::ObjectIdList& target);

// Inserts id directly before the last riser symbol (detailed part kinds 51, 52 and 53) of the
// route's pieces; the list is unchanged when it has none or id is null.
void DuctCore_InsertBeforeLastRiserSymbol(host::ObjectIdList& pieces, host::ObjectId id);

// Rebuilds the part from its snapshot (CollectRouteRun, RebuildRoutePart: it keeps its id, notes
// and hidden-line gaps) with the engine's rebuild flag set, a second time when the snapshot holds
// no annotation entity, then refreshes the block and the display. The flag's previous value comes back on every path.
void DuctCore_RefreshFittingBlock(host::ObjectId part);

// The target takes over the source: the target, with the members of the groups that hold it,
// moves into the source's route group (MergeRouteGroups; nothing without one); a target with any of KX_LINK, KX_ATTR, KX_DUCTPARA is refreshed
// as it is, otherwise it gets the source's three records for its refresh and has them emptied
// again afterwards (DuctCore_CopyRouteRecords, DuctCore_ClearRouteRecords).
void DuctCore_JoinRecordsAndRefresh(host::ObjectId source, host::ObjectId target);
// The same under the route commit's name.
void DuctCore_TakeOverRouteGroup(host::ObjectId oldPart, host::ObjectId newPart);
