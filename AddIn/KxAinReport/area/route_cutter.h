// Cutting a route piece at an area's outline into new pieces of its route, each rebuilt by the
// main plug-in along its span, the ones inside the area given its attribute.
#pragma once

#include "AddIn/KxAinReport/area/area_reader.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <string>
#include <vector>

struct KXGroup;

namespace kxreport {

// Places the reference to a new piece's block (P's position, rotation and scale) in model space;
// a null id when it cannot. The area setting uses the utility layer's insert; tests replace it.
using PieceInsert = std::function<host::ObjectId(host::ObjectId piece, const std::wstring& block)>;
host::ObjectId InsertPieceLikeOriginal(host::ObjectId piece, const std::wstring& block);

enum class RouteCut {
    Unchanged,  // no route piece, no crossing, or a kind the main plug-in cannot rebuild
    Cut,        // the pieces made and the original erased
    Kept,       // a piece could not be made: the pieces made went, the original stays
};

// Cuts piece P where its route line crosses the area's outline (its distinct vertices), giving
// the pieces whose line lies inside the outline group (the outline as line records) the area's
// attribute.
RouteCut CutRoutePiece(host::ObjectId piece, const std::vector<host::Point3d>& outline,
                       const AreaAttribute& attribute, const KXGroup* outlineGroup,
                       const PieceInsert& insert = InsertPieceLikeOriginal);

// The outline as a closed chain of line records, one per edge; freed with KXFreeGroup.
KXGroup* OutlineGroup(const std::vector<host::Point3d>& outline);

}  // namespace kxreport
