// The merges of the straight pieces next to a reducer or an elbow into the fitting, the two steps
// of KX_MERGE_ROUTE_PARTS the palette runs: the variant (VsNo) picks the fitting's ends facing
// the pick, the neighbours there are measured and the fitting lengthened by them. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The result of the last neighbour look-up; 0 when a neighbour is missing or too short; -1 for
// variants outside 1 to 6 (3 and 4 of the reducer too). The elbow's length keys are lowered
// first.
int DuctView_MergeElbowIntoRoute(host::ObjectId elbow, const host::Point3d& pickPoint);
int DuctView_MergeReducerIntoRoute(host::ObjectId reducer, const host::Point3d& pickPoint);
// For an LJD120 elbow, its length items "L1:" and "L2:" renamed "l1:" and "l2:" and written back;
// other codes write nothing. 0, or -1 without a record.
int DuctView_LowerElbowLengthKeys(host::ObjectId part);
