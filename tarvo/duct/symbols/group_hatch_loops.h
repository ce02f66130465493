// The hatch loops a generated fitting marks in its group list: hatch-outline nodes make the outer
// loop, hatch-hole nodes the inner one, curves traced in steps of 10 degrees.
#pragma once

struct KXGroup;

namespace tarvo::duct {

struct HatchLoopPoints;

// Walks the whole list once. Outer loop: a line adds its start and end; any other node is traced
// as an arc (a circle from 0 through 360 degrees; an arc from its start through its sweep, the
// sweep first brought within one turn) at its start and every further whole 10 degrees; each
// point at its angle rounded to a whole degree. Inner loop: a line adds its start, an arc is
// traced, other kinds add nothing. Each loop that has points is closed by its first point again;
// every bulge is 0. Both loops are emptied first.
void TraceGroupHatchLoops(const KXGroup* groups, HatchLoopPoints& outer, HatchLoopPoints& inner);

}  // namespace tarvo::duct
