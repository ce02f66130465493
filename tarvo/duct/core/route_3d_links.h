// The 3D records of route pieces kept through a rebuild (KX_ZDIR3D, KX_ROTATE3D, KX_CONNECT3D,
// the last following the change of length), and the reports of changed parts to the 3D view,
// which a linked section drawing leaves to its plan. Main thread only.
#pragma once

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

// Moves the end point of a KX_CONNECT3D list (elements 3 to 5) by delta along the direction from
// its start (elements 0 to 2) to its end, written with 15 significant digits; further elements
// stay. Nothing when delta is 0, the list holds fewer than six elements or the two points meet.
void DuctCore_StretchConnect3D(host::StringList& connect3d, double delta);

// Reports the object to the 3D view with the change kind and refresh flag, unless the current
// document is a linked section drawing (its plan reports).
void DuctCore_Draw3DInPlan(host::ObjectId id, int kind, int refresh);
// The same for a list of objects; ids comes back empty, its storage released, in every case.
void DuctCore_Draw3DListInPlan(host::ObjectIdList& ids, int kind, int refresh);
// Suspends (non-zero) or resumes (0) the 3D refreshes. In a linked section drawing this is done
// in its plan, locked and made current for the call; nothing without a plan.
void DuctCore_Suspend3DLinked(int suspend);

namespace tarvo::duct {

// DuctCore_RootMergeKeep3D with the piece rebuild given.
host::ObjectId RootMergeKeep3D(RouteLineMaker maker, int stretch, host::ObjectId piece,
                               host::Point3d& first, const host::Point3d& second, int mergeMode,
                               int groupOption);

}  // namespace tarvo::duct
