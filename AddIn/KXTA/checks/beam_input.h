// The beams of the structure checks: one beam the user shows by one or two beam lines or as an
// AEC beam object and sizes in the beam-information dialog, and the beams that the beam lines
// and girder symbols of the drawing give.
#pragma once

#include "AddIn/KXTA/members/beam_lines.h"
#include "AddIn/KXTA/members/girder_symbols.h"
#include "AddIn/KXTA/records/ta_records.h"

#include <vector>

namespace kxta {

inline constexpr int kBeamCancelled = -5002;

// 1 beam given, 0 the two lines are not parallel, kBeamCancelled for Esc or the dialog's Cancel.
int PickBeam(BeamInfo& beam);

// One beam per usable beam line (one with a girder symbol of its direction), its partner line
// found among the beam lines, else among the candidates; the three input lists are consumed.
void BuildBeamsFromLines(std::vector<BeamLine>& lines, std::vector<BeamLine>& candidates,
                         std::vector<GirderSymbol>& symbols, std::vector<BeamInfo>& beams);

}  // namespace kxta
