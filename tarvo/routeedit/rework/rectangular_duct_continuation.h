// The rectangular-duct continuation of the route network search (its mode 0 with
// [ｵﾌﾟｼｮﾝ] DUCT_KAKU_HT_CONTINUE on): branch tees sitting along the run's duct pieces join the
// run, and the parts beside the run at those tees and at its tees and riser tees join the other
// parts. Main thread only.
#pragma once

#include "host/db/ids.h"

// Goes through main from its last part to its first (parts it appends are not visited again):
// - a route piece: the tees sitting along it (RootComn_GetConnectBlock4EX mode 0 and the route
//   edit's CollectConnectedParts over the members of its duct route group); each branch tee
//   (IsDuctBranchTeePart) is appended to main when missing, and the duct pieces and symbols
//   touching it that are not in main are appended to sub;
// - a tee symbol (codes 21, 22): the duct pieces touching it;
// - a riser tee (codes 10, 11): the duct pieces touching it, or those CollectConnectedParts
//   finds for it when none touch;
// pieces already in main or sub are not added again.
void RouteEdit_ContinueRectangularDuctRun(host::ObjectIdList& main, host::ObjectIdList& sub);
