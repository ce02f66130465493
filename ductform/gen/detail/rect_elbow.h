// The rectangular elbow's drawing, shared by its two codes: the plain elbow draws the bend's
// walls as arcs, the trapezoid elbow as straight chords where both radii are positive.
#pragma once

#include "ductform/model/entity_model.h"

#include <cstdint>

namespace ductform::gen {

// The elbow's list for the record (W1, H1, W2, H2, l1, l2, R2, A2, Z2, outer radius, F1, F2);
// the outer radius is written back. 0 with the list in *result, or -1 with null.
std::int32_t DrawRectElbow(std::uint32_t type, double* record, KXGroup** result, bool chords);

// The export's frame around DrawRectElbow: nothing escapes, a refusal leaves null, and the
// section variant mode is 0 afterwards.
std::int32_t ExportRectElbow(std::uint32_t type, const double* record, KXGroup** result,
                             bool chords) noexcept;

}  // namespace ductform::gen
