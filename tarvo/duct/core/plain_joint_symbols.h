// The plain line symbols of a tee and of a cross, drawn into a block definition where no fitting
// could be generated: one arm per leg from the block origin, with a connection point at each
// arm's far end. Angles in degrees, points in block coordinates. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The length of each arm of a plain joint symbol.
inline constexpr double kPlainJointArm = 200.0;

// The three arms of a tee along the leg directions; ends gets the arms' far ends in leg order.
// 0, or -1 when the block could not take an entity (ends are still set).
int DuctCore_DrawPlainTeeSymbol(host::BlockRecord& block, const double (&legDirections)[3],
                                host::Point3d (&ends)[3]);

// The same with the four arms of a cross.
int DuctCore_DrawPlainCrossSymbol(host::BlockRecord& block, const double (&legDirections)[4],
                                  host::Point3d (&ends)[4]);
