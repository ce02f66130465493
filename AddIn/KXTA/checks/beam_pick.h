// The beam the sleeve commands work on: KxTa_PickBeam takes a girder object, a girder inside an
// external reference, or one line or polyline segment (one edge of a beam drawn as lines); and
// PickBeamLines takes the two beam lines of the make-sleeve command, or only the second one
// when the record already holds the first.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

inline constexpr int kPickNormal = 5100;   // RTNORM
inline constexpr int kPickCancel = -5002;  // RTCAN

namespace beam_kind {
inline constexpr int kGirderObject = 1;  // edge kind of a girder object: both edges
inline constexpr int kTwoLines = 1;      // PickBeamLines' two lines
inline constexpr int kSingleEdge = 2;    // one segment picked (or an AEC beam object)
}  // namespace beam_kind

// Repeats the nested pick until a beam is taken (kPickNormal) or the user cancels (kPickCancel,
// record untouched). The record should be fresh.
int KxTa_PickBeam(BeamInfo& beam);

// 1 with both edges and the width, 0 when the lines are not parallel, kPickCancel when a pick
// was cancelled. A record of a single edge (edge kind 2, not an AEC beam) asks only for the
// second line.
int PickBeamLines(BeamInfo& beam);

// KxTa_PickBeam, then for a single segment the second beam line: kPickNormal with a beam of
// two edges, kPickCancel when cancelled, 0 when the lines are not parallel.
int PickBeamWithBothEdges(BeamInfo& beam);

}  // namespace kxta
