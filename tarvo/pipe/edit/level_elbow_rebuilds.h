// The elbow rebuilds of the level regeneration: an elbow between two pieces at different heights
// becomes a rise and drop pair (an upper and a lower level-change elbow with a riser symbol
// between), and the level-change elbows between pieces at one height again become a flat elbow
// or the pieces are joined into one. New parts are placed before the old ones go. Main thread
// only.
#pragma once

#include "host/db/ids.h"

class CPipeRoot;

namespace tarvo::pipe {

// The elbow replaced by "RBSLU" at the first piece's height, a riser symbol down or up to the
// second's and "RBSLD" at the second's; the pieces split at the new elbows where their
// connection state changed. 0; -1 with the drawing as it was when a new part cannot be made.
int RebuildLevelElbows(const CPipeRoot& root, host::ObjectId elbow, host::ObjectId first,
                       host::ObjectId second, host::ObjectIdList* parents,
                       host::ObjectIdList* branches);
// The level-change elbows between the pieces replaced by a plain 90-degree ("RBL9") or
// 45-degree ("RBL4") elbow, or the two pieces joined when they run on in one line. 0; -1 (the
// drawing as it was) for another angle, no route piece next to the elbow, a join refused or a
// drawing that cannot be had.
int RestoreFlatElbow(const CPipeRoot& root, host::ObjectId elbow, host::ObjectId first,
                     host::ObjectId second, host::ObjectIdList* parents,
                     host::ObjectIdList* branches);

}  // namespace tarvo::pipe
