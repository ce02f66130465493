// Join counts of the pipe elements (how many fittings meet each, at most 2) and the heights of
// sloped or vertical straight pipes that meet no fitting but cross another run in plan: their
// ends go to the height of the fitting they cross, so the NF file shows them connected.
#pragma once

#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_grid.h"

#include "host/geom/point_vector.h"

#include <vector>

class CNfPipe;

namespace kxrvmnf {

// Gives every element its join count, the sloped and vertical pipes first: 0. The searches look
// at the candidates given (the plain scan and the grid give the same answers).
int SetPipeJoinCounts(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates);
// The number of other elements sharing a point with pipes[index] in 3D, pairs of two "PIPE"
// elements left out, counted up to limit (a join count needs no more than 2).
int CountTouching(const std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates,
                  int index, int limit = 2);
// Moves the nearer end of pipes[index] (mode 1 sloped: both ends by the same height) to the
// height of a fitting it meets in plan; the number of ends moved.
int SnapToCrossing(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates, int mode,
                   int index);
// True when a point of the list meets (3D, 0.5) a point of an element of another system.
bool SharesPointWithOtherSystem(const std::vector<CNfPipe>& pipes,
                                const NfPipeCandidates& candidates,
                                const std::vector<host::Point3d>& points, int systemNumber);

}  // namespace kxrvmnf
