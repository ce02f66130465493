// The blocks of straight single-line duct pieces ("RT") the route preview and the fitting stubs
// make in memory, and the moves and stretches the drag applies to them (the double-line piece
// block and its drawing are in tarvo/duct/piece/). Every new reference is in no database and
// belongs to the caller. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

// A block with a free name from "RT" holding one line from the origin in the direction start to
// end (rounded to three decimals) for their distance (ByBlock lineweight, colour 0, linetype
// "ByBlock") and a point on the connection layer at each end; its reference at start, scale 1,
// into out. 0, or -1 with out untouched and no definition left when no name is free or the
// block table cannot be written.
int DuctCore_MakeStraightPiece(std::unique_ptr<host::BlockReference>& out,
                               const host::Point3d& start, const host::Point3d& end);

// Makes the straight piece's block run from start to end by the piece stretch of the plan
// (the reference (open entity) overload in tarvo/duct/plan/straight_stretch.h): the reference
// moves to start, the definition's lines and end points are redrawn from its origin along the
// new direction. -1 with nothing changed for a null piece, a piece that is no block reference or
// a definition that holds no line off the hide layers.
int DuctCore_StretchStraightBlock(host::Entity* piece, const host::Point3d& start,
                                  const host::Point3d& end);

// Moves a block reference to point; nothing for other entities or null.
void DuctCore_SetReferencePosition(host::Entity* entity, const host::Point3d& point);

