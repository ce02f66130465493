// One attribute item of a route part at a time, on the part's KX_ATTR record or on an attribute
// list in memory: read a value, replace it, or append the item when the part lacks it, and the
// joint change of a duct piece's size and height. Every part is opened and closed inside the
// call. Main thread only.
#pragma once

#include "tarvo/common/records/attribute_table_record.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CDrag;

// The value field of the first element of the entity's record that begins with attributeId;
// empty when the entity is erased or has no record, or no element begins with the ID.
void DuctCore_GetAttrValue(host::ObjectId id, std::wstring attributeId, std::wstring& value);

// The value of attributeId in the attribute table of the next route piece of the drag's preview
// after index: the first later preview entity that is a line or whose part name begins "RT"
// names, by its preview text after the first blank (the file name when that splits into a table
// name and a size), the table file read. Empty when no later entity is one, or the table or the
// item is missing.
std::wstring DuctCore_GetDragPieceAttrValue(CDrag& drag, int index, std::wstring attributeId);

// Replaces the item's value in the entity's record, or appends "<ID>|<value>|2|1|99|1|" after
// the last element when no element begins with the ID (the header stays as it was), and writes
// the record back with the display refreshed. 0; -1 and nothing written when the entity has no
// record (or cannot be read).
int DuctCore_SetEntityAttr(host::ObjectId id, std::wstring attributeId, std::wstring value);

// The same replace-or-append on a list in memory; nothing is written to the drawing.
void DuctCore_SetArrayAttr(host::StringList& list, std::wstring attributeId, std::wstring value);

// Carries the values of source into target: every source row with two fields or more whose ID
// (field 0) is not one of excludedIds gives the value of the first source row of that ID to the
// first target row of that ID; an ID target lacks stays missing. Nothing without a target.
void DuctCore_CopyAttrValues(host::StringList* target, const host::StringList& source,
                             const host::StringList& excludedIds);

// Replaces the item's value when the record has the item (a missing item stays missing) and
// writes the record back with the display refreshed whatever happened.
void DuctCore_SetAttrValue(host::ObjectId id, std::wstring attributeId, std::wstring value);
// The same under the name the route construction and the add-in interface call.
void DuctCore_SetAttrValue2(host::ObjectId id, std::wstring attributeId, std::wstring value);

// Sets a duct piece's size (S120 of a round piece, S121 of a rectangular one) and its height
// S401, null keeping the current one; with the RVM variant or EL_ROUTE on, SELV keeps its offset
// above S401. With four or more points the piece's block is rebuilt along the line from point 0
// to point 1 with points 2 and 3, and piece then names the rebuilt block. Always 0.
int DuctCore_SetPieceSizeHeight(host::ObjectId& piece, std::vector<host::Point3d> points,
                                const wchar_t* size, const wchar_t* height);

namespace tarvo::duct {

// The first record of a part attribute table file (tarvo/common/records).
using tarvo::FirstAttrTableRecord;

// For each ID of ids that source has an item of, the value of that item into the item of the same
// ID of target; an item target lacks stays missing. The part attribute list takes the route's
// values this way, by the IDs carried over to parts.
void CopyListedAttrValues(host::StringList& target, const host::StringList& source,
                          const host::StringList& ids);

// Whether the parts keep elevation items in step with their heights: the RVM variant, or
// [ｵﾌﾟｼｮﾝ] EL_ROUTE "ON" (both as the duct options last loaded them).
bool ElevationItemsKept();

}  // namespace tarvo::duct
