// The circuit figures in the drawing: a figure file of the Custom folder brought into model
// space at the drawing scale, and entities moved into a new anonymous block, the block the
// capacity table and the circuit-number symbol are placed as.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace kxec {

// A figure is drawn at scale × 0.9: at 1:100 a figure 10 wide becomes 900 wide.
double FigureFactor(double scale);

// Inserts the figure file into model space about its origin, its layers and other records
// coming along; the ids of the entities it added. False, nothing added, for an unreadable file.
bool InsertFigure(std::wstring_view path, double scale, host::ObjectIdList& ids);

// A new anonymous block based at base, added to the block table; null when the table cannot
// be opened.
host::ObjectId NewAnonymousBlock(const host::Point3d& base);

// Moves the entities into the block: each one that opens for write is cloned (moved by the
// displacement when given) onto the layer, colour and lineweight ByLayer, and erased from
// where it was. Ids that cannot be opened are skipped. Returns how many were moved.
std::size_t MoveToBlock(host::ObjectId block, const host::ObjectIdList& ids,
                        std::wstring_view layer, std::optional<host::Vector3d> displacement);

// Erases the entities (figures of a run that drew nothing) and, separately, an unreferenced
// block definition (a placement that was cancelled).
void EraseEntities(const host::ObjectIdList& ids);
void EraseBlockDefinition(host::ObjectId block);

}  // namespace kxec
