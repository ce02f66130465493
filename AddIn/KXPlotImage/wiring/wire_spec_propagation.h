// Handing wire specs along the numbered wiring systems: backwards along each run between
// junctions (embedded runs from the legend table), then from the successors into the junction
// items and the pieces that feed them.
#pragma once

namespace kxplot {

// Fills the specs of the items of every system from its end towards its beginning. -1 when
// there is no system, else 0.
int PropagateWireSpecs();

// Gives junction items and single-successor items the specs of their successors, with the
// successors' system numbers, in up to four passes. Raceway junctions keep theirs.
void MergeJunctionSpecs();

}  // namespace kxplot
