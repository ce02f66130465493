// Appending the entities of a single-line symbol to the block definition being built: visible
// entities ByBlock, hidden outlines on the hide layer ByLayer, connection points on the
// connection layer, and entities with the drawing's defaults (end ticks). Each takes the entity
// and skips a null one, so a routine can pass on what a maker may not have made.
#pragma once

#include "host/geom/fwd.h"

#include <memory>
#include <vector>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace tarvo::duct {

// Half the width of the duct band a symbol's hidden outline draws (a duct 100 wide).
inline constexpr double kSymbolHalfWidth = 50.0;

// Line weight ByBlock, colour ByBlock (0), linetype "ByBlock".
void AppendByBlock(host::BlockRecord& block, std::unique_ptr<host::Entity> entity);
// Puts the entity on KXHIDE_LAYER with line weight, colour and linetype ByLayer.
void SetHiddenProperties(host::Entity& entity);
// On KXHIDE_LAYER with line weight, colour and linetype ByLayer.
void AppendHidden(host::BlockRecord& block, std::unique_ptr<host::Entity> entity);
// On KXHIDE_LAYER with line weight 0.00 mm, the rest as the entity has it.
void AppendHiddenFine(host::BlockRecord& block, std::unique_ptr<host::Entity> entity);
// As the entity has it.
void AppendPlain(host::BlockRecord& block, std::unique_ptr<host::Entity> entity);
// A point entity on KXCONECT_LAYER.
void AppendConnectPoint(host::BlockRecord& block, const host::Point3d& at);
// The positions of the block's point entities on KXCONECT_LAYER, in record order.
std::vector<host::Point3d> BlockConnectPoints(const host::BlockRecord& block);
// A ByBlock line from start to end (z as given).
void AppendByBlockSegment(host::BlockRecord& block, const host::Point3d& start,
                          const host::Point3d& end);

// The point of the symbol frame (x, y) turned about the origin by angleDeg; z 0. An angle of
// exactly 0 leaves the point as it is.
host::Point3d TurnedPoint(double x, double y, double angleDeg);

}  // namespace tarvo::duct
