// The route network search: from a picked route part and the pick point, the run a rework treats
// as one route (its pieces and symbols in order from one end to the other) and the other parts
// met on the way. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// mode 0 and 1 walk the run (1 for the rework commands and lump changes, 0 for the single slope
// command), 2 and 3 collect the parts at both ends of the part (RouteEdit_CollectEndConnections),
// 4 walks as 1 and, with [ｵﾌﾟｼｮﾝ] QM_PICKUP on, passes equipment into the piece in line at the same
// height with agreeing link fields. option 2 tells the second walk's step rules when the target
// is passed; in mode 0 a non-zero option gives 1 when the run misses the target. spare is not
// read. main and sub are emptied first. Mode 0 with [ｵﾌﾟｼｮﾝ] DUCT_KAKU_HT_CONTINUE on adds the
// branch tees along the run's duct pieces and the parts beside them
// (RouteEdit_ContinueRectangularDuctRun). standFlag takes the stand handling (the first step at a
// stand symbol and the run cut at the first one); targetFlag only counts while
// ConnectionSearchFlag is set. 0; the pick's connection-point code (-2 with fewer than two);
// the end connections' codes; -1 for equipment picked with the stand flag; -8 without a route
// group; -5 with message 1381 in a linked section drawing unless the rework was started there
// through the route-edit hub (SectionEditMode).
int RouteEdit_SearchRoute(int mode, int option, int routeKind, host::ObjectId part,
                          host::ObjectId target, const host::Point3d& pickPoint, int spare,
                          host::ObjectIdList& main, host::ObjectIdList& sub, int standFlag,
                          int targetFlag);
