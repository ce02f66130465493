// The step back of the pipe drag (its undo keyword): the last drawn segment taken off the route
// and the drag going on from where it started. Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;
class CPipeView;

// Erases the last placed part when it is a route segment (and the parts after the segment before
// it otherwise) and starts a new preview at the point the route goes on from. The plan
// counterparts to erase in the linked plan: none outside linked drawings.
host::ObjectIdList PipeComn_EngineUndoStep(dragdata* drag, CPipeView* palette);
