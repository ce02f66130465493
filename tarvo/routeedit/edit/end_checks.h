// The route edit's small decisions: the check at the ends of the moved piece (equipment held by
// several route groups, equipment with routes at more than one connection point), the 3D
// connection filter, whether the drag may offer the elbow connection "LC", membership in the edit
// model, the nozzle's version number and three part-name tests. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {
struct RouteEditModel;
}

// 0 lets the edit go on; -1 refuses it after printing why. Only point A is checked when either
// index is non-zero, A then B when both are 0.
int RouteEdit_CheckEnds(int endIndex, int stepIndex, host::ObjectId group, host::ObjectId piece,
                        const host::Point3d& a, const host::Point3d& b);

// With the option ROOTECONNECT3D200712 exactly "ON": a part of view 1 or 2 keeps no connections
// (ids emptied, count 0), any other part loses the ids of view 1 or 2 (count the rest). Off: the
// list and count stay.
void RouteEdit_Filter3DConnect(host::ObjectId part, host::ObjectIdList& ids, int& count);

// 0 when an end bend (part type 2 or 10) of the model's first piece has a connection point that
// no member of the edited group touches; -1 otherwise.
int RouteEdit_ElbowConnectRefused(const tarvo::routeedit::RouteEditModel& model);

// -1 when the id is among the model's members, else 0.
int RouteEdit_IsModelMember(host::ObjectId id, const tarvo::routeedit::RouteEditModel& model);
// 1 when the id is in the list, else 0.
int IdListContains(host::ObjectId id, const host::ObjectIdList& ids);

// The version number of a part with SNZ1 (a nozzle); 0 for any other part.
int GetNozzlePartVsNo(host::ObjectId part);

// 1 for a part name beginning "RT" (any case), else 0.
int IsRoutePieceName(host::ObjectId part);
// 0 for a part name beginning "RBS" (any case), else -1.
int IsSlopeSymbolName(host::ObjectId part);
// 0 for a part name beginning "RB-" (any case) on an entity without KX_LINK and KX_ATTR data,
// else -1.
int IsPlainRBDash(host::ObjectId part);

// The debug pick: a route part is picked and its block hatched with ANSI31 and refreshed; a pick
// without a holder prints "Null OId", an erased holder "Erased OId".
void RouteEdit_DebugPickHatch();
