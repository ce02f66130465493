// The marked variant of the pipe piece rebuild that the drawing-scale change asks of the pipe
// engine for route marks on a run whose root carries SM01: the marks are rebuilt as every other
// route piece is (PipeComn_rootReplaceBlock). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Rebuilds a pipe route mark along start-end with its two length points; the result of
// PipeComn_rootReplaceBlock.
int PipeComn_rootReplaceBlockSM(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const host::Point3d& length1,
                                const host::Point3d& length2);
