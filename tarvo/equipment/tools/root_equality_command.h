// KX_ROOT_EQUALITY: parallel route pieces moved sideways to equal spacing, at a given spacing
// from a base piece or evenly between the outermost pieces of each run.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::equipment::tools {

void RunRootEqualityCommand();

// The keyword All of the base selection: sets the "ALL" marker and ends the selection (true);
// any other keyword leaves both alone (false).
bool AllKeywordCallback(const std::wstring& keyword);

// A piece's axis: the segment through its first two connection points.
struct PieceAxis {
    host::ObjectId piece;
    host::Point3d start, end;
};
// The runs of parallel axes: from the last remaining axis backwards, each axis parallel to the
// run's reference joins it (a longer one becomes the reference); the first that is not ends the
// run and starts the next.
std::vector<std::vector<PieceAxis>> FormParallelRuns(std::vector<PieceAxis> axes);
// The run sorted across its axes, from the lower left of the run's extents.
void SortRunAcross(std::vector<PieceAxis>& run);
// The job of one sorted run: the pieces that move and their targets. d is the spacing (0: evenly
// between the outermost pieces, which then stay); bases the pieces that stay.
struct RunMoves {
    host::ObjectIdList pieces;
    std::vector<host::Point3d> targets;
};
RunMoves SpaceRun(const std::vector<PieceAxis>& sorted, double d, const host::ObjectIdList& bases);

}  // namespace tarvo::equipment::tools
