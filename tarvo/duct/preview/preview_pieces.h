// What the piece builders of a duct route point hand back: up to five entities (the fitting,
// its stub piece, the end piece, the stub line, ...), each made outside any database and owned
// by the caller (the route preview appends them to the drag, a rebuild adds them to the drawing
// or drops them), and the parts-table file name of each fitting slot when the caller asks.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct {

inline constexpr int kPreviewSlotCount = 5;

// Slot i is the piece the builder made into parameter-list slot i; null when it made none.
using PreviewSlots = std::array<std::unique_ptr<host::Entity>, kPreviewSlotCount>;

// The table file name ("エルボ９０゜.csv", ...) of the fitting in each slot; empty for slots that
// hold no fitting. A builder handed null asks no table names.
using PieceTableNames = std::array<std::wstring, kPreviewSlotCount>;

// The builders' four scratch points: the arm ends of the main fitting in leg order, drawing
// coordinates.
using ArmEnds = std::array<host::Point3d, 4>;

// Deletes a piece a builder made and no one keeps: a block reference takes its definition with
// it when nothing else refers to that definition any more (each piece has a definition of its
// own). Null does nothing; piece is null afterwards.
void DropPreviewPiece(std::unique_ptr<host::Entity>& piece);

// Drops every piece of slots (the outputs arrive cleared, and most builders clear them again).
void ClearPreviewSlots(PreviewSlots& slots);

}  // namespace tarvo::duct
