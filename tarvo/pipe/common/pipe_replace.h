// The pipe piece rebuild the route rules call back. Main thread only.
#pragma once

#include "tarvo/pipe/common/piece_replace.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

// The pipe piece rebuild the route replacement calls for each new line: the old piece rebuilt as a
// new one along the line with its length points (PipeComn_rootReplaceBlockEx), the maker
// PipeComn_ReplaceMaker of the pipe engine under another name. 0 made; -1 not.
int PipeComn_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length);
