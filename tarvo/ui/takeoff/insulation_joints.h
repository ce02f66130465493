// Insulation lines (group "<first letter of S502>999", "断熱工事") and joint lines (fittings and
// slope symbols counted by piece when joint counting is on).
#pragma once

#include "tarvo/ui/takeoff/report_tree.h"

// mode: 1 route piece, 2 riser symbol, 0 other part. 0, or 1 when the duct shape is unreadable.
int Report_AddInsulation(MidGroups& groups, host::ObjectId part, int mode);
// 0, or 1 when the kind, a duct shape, the middle classification or the estimate name is missing.
int Report_AddJoint(MidGroups& groups, host::ObjectId part);
