// Parking the lines of a fitting definition that run through its connection points on the
// temporary layer, so that a route joining there shows no seam across its pipe.
#pragma once

namespace host {
class BlockRecord;
}

namespace tarvo::duct {

// Moves every line of the definition (open for write) that is not on KXHIDE_LAYER,
// KXPRIMARY_LAYER or KXSHELTER_LAYER and that passes through one of the definition's connection
// points (points on KXCONECT_LAYER: the side test RuleComn_isSide1 leaves them undecided, for a
// horizontal or vertical line within 0.1 of it) to KXSHELTER_LAYER. 0; -1 when the definition is
// not writable or one of its entities cannot be opened.
int ParkLinesThroughConnectPoints(host::BlockRecord& record);

}  // namespace tarvo::duct

// ParkLinesThroughConnectPoints, for the fitting definitions the parts programs generate.
int DuctFit_ShelterConnectLines(host::BlockRecord& record);
