// A duct part's hidden-line break redone under the standalone riser fitting at its position.
// Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::routeedit {

// The callers' modes: 2 for "RBSL" risers, 3 for "RBST", 4 for "RBST" with sixth letter "H" or
// "N"; mode 4 takes any standalone riser found.
inline constexpr int kRehideAnyRiser = 4;

// Finds, in the part's first duct group, the first standalone riser fitting ("RBS", neither
// "RBSL" nor "RBST", "単独配置:1") with a connection point at the part's position that lies
// above it by its height and direction; then undoes the part's breaks and cuts it again under
// that fitting. Nothing without such a fitting.
void RehideUnderStandaloneRiser(host::ObjectId part, int mode);

}  // namespace tarvo::routeedit
