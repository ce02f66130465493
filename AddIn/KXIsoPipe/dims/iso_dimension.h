// The rotated dimension an isometric piece is measured by, before it is turned into the piece's
// plane, and the records and measured texts that tie it to its piece: the piece and its last
// dimension name each other by handle (KX_ISO_DIMLINK), and a piece keeps its measured length
// (KX_ISO_DIMDEC) so that each later dimension of it shows the same number.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace host {
class Dimension;
class Matrix3d;
}

namespace kxisopipe {

struct IsoDimSettings;

// The dimension of points (first point, second point, dimension-line point), not in the drawing:
// a rotated dimension square to the line from the second point to the dimension-line point, at
// that point's height. Normally it takes the settings' arrows, sizes, gaps and text direction
// with the fixed values every isometric dimension has (DIMEXE 50, no decimals, DIMATFIT 5, both
// extension lines, the line forced and the text kept inside); bare (",SCUR") it takes the
// drawing's defaults and only the text height. 0, or the common layer's -1 (no working drawing,
// an arrow type outside 0-19).
int CreateIsoDimension(std::unique_ptr<host::Dimension>& dimension,
                       const std::array<host::Point3d, 3>& points, const IsoDimSettings& settings,
                       bool bare);

// Carries the dimension by the matrix and sets its horizontal rotation so that its text, turned
// from the plane's X axis before, is turned as much from that axis carried into the new plane:
// the text keeps its reading direction however the plane's own axes fall.
void TransformDimension(host::Dimension& dimension, const host::Matrix3d& matrix);

// Writes KX_ISO_DIMLINK on both: the piece's handle on the dimension, the dimension's on the
// piece (replacing the handle of an earlier one).
void LinkDimension(host::ObjectId piece, host::ObjectId dimension);

// The dimension's measured value as the host shows it; empty when it cannot be read.
std::wstring DimMeasuredText(host::ObjectId dimension);

// With the palette's measured-value decimals (nullopt: the switch is off, nothing is done): the
// dimension shows its measurement to that many decimals, trailing zeros dropped.
void ApplyMeasuredDecimals(host::ObjectId dimension, std::optional<int> decimals);
// The same from the number the piece keeps in KX_ISO_DIMDEC, measured and kept first when the
// piece has none.
void ApplyMeasuredDecimalsCached(host::ObjectId piece, host::ObjectId dimension,
                                 std::optional<int> decimals);

}  // namespace kxisopipe
