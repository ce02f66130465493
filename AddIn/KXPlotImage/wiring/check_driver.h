// The driver of the wiring information check: the wiring walk records built from the candidates,
// the circuits walked from the circuit starts (at most 3000, each a list of record indices in
// walking order, with the records' successors, branch roles and at-part marks), and the wire
// specs handed along them. The check texts and marks are the information check's to draw
// (KX_CONFWIREINFO).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxplot {

inline constexpr int kCircuitLimitExceeded = -99;

// Walks the circuits of the existing walk records from the start points, replacing the circuit
// lists. 0, or kCircuitLimitExceeded (with the limit message) when a 3001st circuit was needed.
int WalkCircuits(const std::vector<host::Point3d>& startPoints);

// Builds the walk records from the candidate ids, walks the circuits from the start points and
// hands the specs along: the records with a spec of their own count as resolved. 0; 1 at the
// circuit limit (nothing handed along).
int RunCheckDriver(host::ObjectIdList candidateIds, host::ObjectIdList startIds,
                   std::vector<host::Point3d> startPoints);

}  // namespace kxplot
