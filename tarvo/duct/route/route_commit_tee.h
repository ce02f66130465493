// The run through a split tee ("RBTH") rebuilt when a route drawn from an elbow leaves the tee in
// line with the piece before it. Main thread only.
#pragma once

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Of the two parts before the tee (second, the one next to it, first), the first straight piece
// that lies on the line start-end is rebuilt through maker (RuleComn_rootMerge with pieceKind as
// its end rule and routeKind) from its end away from start to end: one piece runs through the
// tee. newId gets the rebuilt piece and replaced the piece it replaces (erased). 0 rebuilt; -1
// when neither part is such a piece or the rebuild made nothing (both ids null then).
int DuctCore_RebuildTeeJoin(host::ObjectId& newId, RouteLineMaker maker, host::ObjectId first,
                            host::ObjectId second, host::ObjectId& replaced,
                            const host::Point3d& start, const host::Point3d& end, int pieceKind,
                            int routeKind);
