// Pipe fittings along their lines: elements turned to run in line order, tee and flange labels,
// tees touching another system numbered, the direction and up vector of every port, the rotation
// of valves after a pipe, and the heights of lines made of one vertical pipe.
#pragma once

#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_grid.h"

#include <vector>

class CNfPipe;

namespace kxrvmnf {

class NfLineTable;

// 0, or -1 at the first tee with fewer than three points (the elements turned so far stay so).
int OrientPipeFittings(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates,
                       const NfLineTable& table);
void SetPipePortVectors(std::vector<CNfPipe>& pipes, const NfLineTable& table);
void SetValveRotations(std::vector<CNfPipe>& pipes, const NfLineTable& table);
// A line of one vertical pipe spans its attributes' range (SELD, S401, S304).
void SetVerticalPipeRanges(std::vector<CNfPipe>& pipes, const NfLineTable& table);

}  // namespace kxrvmnf
