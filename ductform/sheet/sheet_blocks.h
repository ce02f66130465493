// The pieces the labelled contact sheets share: the drawing made ready (linetypes, the hiding
// layer), one generated list drawn as a block with its hidden edges in their linetypes, its
// hiding outline on its layer and its connection points as numbered circles, and the blocks laid
// out in a labelled grid in model space.
#pragma once

#include "ductform/model/entity_model.h"

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ductform::sheet {

// The layer of the hiding outlines (meaning 2), drawn in its own colour.
inline constexpr wchar_t kHidingLayer[] = L"_KX_HIDE";

// Loads the linetypes of linFile when it can be read (else hidden edges are drawn solid) and
// adds the hiding layer when it is missing; the status of a layer that could not be added.
host::Status PrepareSheetDrawing(host::Database& db, const std::filesystem::path& linFile);

// One drawn block of a sheet and where it goes: its row, its column (the view) and the scale it
// is shown at (the larger project unit's blocks at a tenth, so every row shows at one size).
struct SheetCell {
    std::wstring label;
    host::ObjectId id;
    host::Extents2d extents;
    int row = 0;
    std::uint32_t column = 1;
    double scale = 1.0;
};

// Draws the list as the block of the name (markers left out); the cell, or none for an empty
// list; an error when the block could not be added. The list stays the caller's.
host::Result<std::optional<SheetCell>> AddSheetBlock(host::Database& db, const std::wstring& name,
                                                     const KXGroup* list);

// Inserts every cell's block in model space in a grid of square cells as large as the largest
// block shown (plus a margin), columns from 1 at the left and rows downwards, each labelled.
host::Status PlaceSheetCells(host::Database& db, const std::vector<SheetCell>& cells);

}  // namespace ductform::sheet
