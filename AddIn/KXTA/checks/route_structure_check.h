// The route - structure checks: route pieces against the beams of the building, a sleeve (and in
// the drawing-wide check its tag) wherever a piece passes through a beam.
#pragma once

#include "AddIn/KXTA/members/girders.h"
#include "AddIn/KXTA/records/ta_records.h"

#include <vector>

namespace kxta {

// KX_TA_KUTAICOM: one beam the user shows against the pieces the user selects; sleeves only.
// 1 when the check ran, 0 when it stopped (lines not parallel, selection refused),
// kBeamCancelled when the beam pick or the beam dialog was cancelled.
int CheckRouteBeam();

// KX_TA_KUTAITCOM: every beam of the drawing (girder objects, else beam lines with girder
// symbols; without either, those of the frame's structural drawing after a question) against
// every route piece, with sleeves and tags. False when the beams could not be collected or the
// user declined.
bool CheckRouteStructure(const KXTagParam& tags);

// Lets go of the side databases the beams were read from; the beams forget them.
void FreeBeamDatabases(std::vector<BeamInfo>& beams, SideDatabases& databases);

}  // namespace kxta
