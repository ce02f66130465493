// The block of a straight double-line duct piece before its picture is drawn: two connection
// points, two length points and three lines at the origin, which the piece drawing
// (hatch_duct_piece.h) finds by kind, layer and order and moves into place. Main thread only.
#pragma once

#include <memory>

namespace host {
class BlockRecord;
class BlockReference;
class Entity;
}  // namespace host

namespace tarvo::duct {

// The number of marker entities a new piece block holds.
inline constexpr int kPieceMarkerCount = 7;

// Appends the seven markers in their order: two points on KXCONECT_LAYER and two on
// KXLENGTH_LAYER (colour 2, all at the origin), then three lines from the origin to the origin
// with the drawing's defaults.
void AppendPieceMarkers(host::BlockRecord& block);

}  // namespace tarvo::duct

// A new block "RTM-" n (base point at the origin) holding the seven markers, and a reference to
// it at the origin (rotation 0, scale 1) that is in no space: the caller's, in out. 0, or -1 with
// out untouched when no free name is found, the working drawing's block table cannot be written
// or the reference cannot be made (no new definition is left then).
int DuctCore_CreatePieceBlock(std::unique_ptr<host::BlockReference>& out);

// Appends the seven markers to the block of entity when it is a block reference whose block can
// be opened for write; anything else is left alone. Always 0.
int DuctCore_AddPieceMarks(host::Entity* entity);

// Erases every entity of the block that the reference shows, so that the markers can be put back
// and the piece redrawn. 0; -1 for null, an entity that is no block reference or a block that
// cannot be opened for write (nothing erased).
int DuctCore_ClearPieceBlock(host::Entity* reference);
