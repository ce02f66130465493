// The counting of outlet and exposed boxes of the take-off: one line per box kind in a
// category entry's box list, filed under the group "ボックス類" before the report is written.
// Main thread only.
#pragma once

#include "tarvo/ui/takeoff/report_tree.h"

// Counts the box of a part of middle classification E030 into the list sorted by name: a part
// whose S453 is empty, "-" or "－" is not counted; a line of the same name counts one more;
// otherwise a new line goes before the first name that sorts after it. 0.
int Report_AddBoxItem(QuantityItems& boxes, host::ObjectId part);
// Moves the box lines into the first group named "ボックス類" of the list, or a new group of
// that name (empty code) at its end; nothing when either list is empty. 0.
int Report_MergeBoxGroup(MidGroups& groups, QuantityItems& boxes);
// Report_MergeBoxGroup for every category entry of slot 0 ("E") of every area. 0.
int Report_MergeBoxes(ReportAreas& areas);
