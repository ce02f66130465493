// The size change of pipe routes: the entry that prepares the run (highlight colours given back,
// the two-size text of copper refrigerant pipes, a lone special vertical part with its drawing,
// the special parts of vertical elbows at the run's ends, header ports, reducers of the branch
// set that stay out) and finishes it (leader notes, the customer part settings, the reference
// size of the changed parts, headers joined again). In a section drawing of a linked plan the
// plan's counterparts change with it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// sizeText: the new size (two sizes joined by "," for copper refrigerant pipes); located: the
// picked parts; parents: the run to change, in route order; branches: the neighbours that keep
// their size (both changed in place); fromCommand: a run ending at a fitting keeps that fitting
// at its size. With the current layer or the layer of a located or parent part locked nothing
// changes.
void PipeComn_PipeSizeChange(const std::wstring& sizeText, host::ObjectIdList located,
                             std::vector<host::Point3d> points, host::ObjectIdList& parents,
                             host::ObjectIdList& branches, int fromCommand);

namespace tarvo::pipe {

// How far a changed piece's end may lie from a header's port to be joined to it again: the
// customer file's "<system>\Custom\mv.ini" [環境設定] 誤差, 1.5 without it.
double JoinTolerance();

}  // namespace tarvo::pipe
