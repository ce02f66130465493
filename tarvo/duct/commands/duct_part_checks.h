// The checks the one-shot duct tools make of a picked part before they change anything: the
// hopper incline's elbow and the merge's elbow or reducer. Each answers the id of the message that
// refuses the part, or 0 when the part passes. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

// The double-line field of the part's KX_LINK record (its second-to-last field); -1 without a
// record.
int LinkDoubleLineField(host::ObjectId part);

// The hopper incline's elbow, in this order: a duct that is no bus-duct part (893), a
// double-line elbow code (895), direction VsNo 5 or 6 (896), drawn double-line (897), an angle A2
// outside 89.9 to 90.1 (986).
unsigned CheckHopperElbow(host::ObjectId elbow);

// The merge's part, in this order: a duct (2239), rectangular (2240), double-line (2241), an
// elbow LJD120 or a reducer LJD110 (2242).
unsigned CheckMergePart(host::ObjectId part);

}  // namespace tarvo::duct
