// The measured items of a selection: picked points first, then the lines and route parts among
// the selected entities, with equipment and fittings dropped when a selected straight piece
// touches them, the box around all of them, and the points each is measured at.
#pragma once

#include "AddIn/KxDim/chain/measured_item.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"

#include <string>
#include <vector>

namespace kxdim {

// The fields of the part's KX_LINK record (its first string cut at "|", the closing "|" left
// out); empty without a record.
host::StringList LinkFieldsOf(host::ObjectId part);

// The value of an attribute in the part's KX_ATTR record; empty when it has none.
std::wstring AttributeOf(host::ObjectId part, const wchar_t* attributeId);

// The part class of a block reference by its part name; -1 when it has none.
int PartClassOf(host::ObjectId part);

// A rectangular straight piece: route kind 2, class "RT", last link field not 0, and S016 (S041
// when empty) "KAKU" ignoring case.
bool IsRectangularStraightPiece(host::ObjectId part);

// The items of the points and entities, in that order, each with its points; entities that are
// neither lines nor route parts, and objects that cannot be opened, are left out.
std::vector<MeasuredItem> MeasuredItemsOf(const std::vector<host::Point3d>& points,
                                          const host::ObjectIdList& entities);

// The box around the picked points and every item's object.
host::Extents3d ExtentsOf(const std::vector<host::Point3d>& points,
                          const std::vector<MeasuredItem>& items);

}  // namespace kxdim
