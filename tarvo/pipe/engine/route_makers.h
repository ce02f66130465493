// The two piece makers of the pipe route engine that the route rules call back
// (RuleComn_rootMerge, RuleComn_rootReplace). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

// The maker of a merged piece: the old piece rebuilt as a new one along line with its length
// points a and b (PipeComn_rootMakeBlock); newId and length as the rules' makers give them.
// 0 made; -1 not.
int PipeComn_MergeMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a, host::Point3d b,
                        host::ObjectId* newId, double* length);
// The same for a replaced piece (PipeComn_rootReplaceBlockEx); newId, when given, gets the made
// piece.
int PipeComn_ReplaceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                          host::Point3d b, host::ObjectId* newId, double* length);
