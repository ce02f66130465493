// Test support for the cable-rack fittings: an arc of a generated list by node name, and the
// check that every arc meets the straight pieces next to it in its group tangentially.
#pragma once

#include "ductform/model/entity_model.h"

#include <cstdint>
#include <string>

namespace ductform::test {

// An arc node: centre, radius, signed sweep in degrees and its two ends (start, then end).
struct RackArc {
    double cx = 0, cy = 0, radius = 0, sweepDeg = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The arc node of that exact name and meaning; a failed expectation and zeros when there is none.
RackArc ArcOf(const KXGroup* list, const std::wstring& nodeName, std::int32_t meaning);

// Expects, for every arc of the list, that the neighbouring pieces of its group (the nodes just
// before and after it with the same group name and meaning) are lines that leave it from one of
// its ends along its tangent there, within 1e-6 rad. Returns the number of joins checked.
int RackTangentJoins(const KXGroup* list);

}  // namespace ductform::test
