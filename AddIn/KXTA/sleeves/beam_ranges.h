// The beam-through ranges command: for each chosen beam (a selection of girders, else after a
// question every girder of the frame's structural drawing or of the current drawing) the range
// through which routes may pass and its three level texts, replacing those drawn earlier inside
// the beam.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include <vector>

namespace kxta {

// The command body; true when it went through to the drawing (false when cancelled).
bool KxTa_MakeBeamThroughRanges(KXTagParam tags);

// Replaces the ranges and level texts inside each beam by new ones, in the order of the list.
void DrawBeamThroughRanges(const std::vector<BeamInfo>& beams, double textHeight);

}  // namespace kxta
