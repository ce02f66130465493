// The marked variant of the pipe piece rebuild that the drawing-scale change asks of the pipe
// engine for route marks on a run whose root carries SM01. The pipe engine is not part of this
// module yet: until it is, the rebuild records its call with the route builders' (pipe_replace.h).
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Rebuilds a pipe route mark along start-end with its two length points, keeping the marks of a
// route whose root carries SM01. Recorded; 0.
int PipeComn_rootReplaceBlockSM(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const host::Point3d& length1,
                                const host::Point3d& length2);
