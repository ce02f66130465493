// The size texts of a single-line duct piece: the use, size and height texts written into the
// piece's own block along its route line, reading from left to right on the upper side.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>

// Writes the texts that are switched on into the block of the piece's reference. rectangular is 1
// for a rectangular piece, 0 for a round one; doubleLine (may be null: 0) is the piece's double-line
// flag. 0 when the texts were made or there was nothing to make (switched off, suppressed, too long
// for the piece); -1 when pieceId cannot be opened or is no block reference.
int DuctCore_MakeSizeText(host::ObjectId pieceId, const host::Point3d& start,
                          const host::Point3d& end, int rectangular, std::wstring_view diameter,
                          std::wstring_view width, std::wstring_view height,
                          std::wstring_view level, std::wstring_view use,
                          const int* doubleLine = nullptr);

namespace tarvo::duct {

// The same for the suite's own callers.
int MakeSizeText(host::ObjectId pieceId, const host::Point3d& start, const host::Point3d& end,
                 bool rectangular, std::wstring_view diameter, std::wstring_view width,
                 std::wstring_view height, std::wstring_view level, std::wstring_view use,
                 bool doubleLine);

}  // namespace tarvo::duct
