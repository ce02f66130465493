// Completing a take-off item from its element's attributes and from the take-off name table of
// the item's class (<take-off folder>\<table>.csv, "|" rows: item name, index, unit, attribute
// IDs): index, unit, height, take-off code, attribute columns (IDs in the short texts, values in
// the attribute texts, types in the numbers) and the count or length. Each
// table is read once per run and kept by item name (the last row of a name counts).
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <functional>
#include <string>

namespace kxreport {

// The index of an item whose name is not in its table; it sorts after the others.
inline constexpr int kUnlistedItemIndex = 999;

// Fills an item made for a part or route piece whose name is set; the table is the name table
// of the item's class. 0; -1 when the item is to be dropped (no part name, no S401 on a part, no
// length of a route piece, no S304 count of equipment).
int FillPartItem(host::ObjectId element, const std::wstring& tableName, TakeOffItem& item);
// Fills the attribute columns from firstSlot (0-9) on from the table row of itemName; an ID in
// double quotes is a literal text. 0; -1 when the row is not found.
int FillExtraItem(host::ObjectId element, TakeOffItem& item, const std::wstring& itemName,
                  const std::wstring& tableName, int firstSlot);
// Adds the element's length (S304 along the S402 slope, or the riser length) to the item. 0;
// -1 when it adds nothing.
int AddRouteLength(host::ObjectId element, TakeOffItem& item);
// The type (third field) of the element's KX_ATTR entry of this ID; empty when there is none.
std::wstring GetAttributeType(host::ObjectId element, const std::wstring& attributeId);
// The name expression "<head>&<terms>" filled from the element's attributes, e.g.
// "継手&,S120,A" on a size 25x20 gives "継手&25A_20A". 0; -1 for an empty pattern.
int BuildTakeOffName(host::ObjectId element, const std::wstring& pattern, std::wstring& name);
// The same over a look-up of attribute values by ID.
int BuildTakeOffNameFrom(const std::function<std::wstring(const std::wstring&)>& value,
                         const std::wstring& pattern, std::wstring& name);
// With the floor dialog's extra lengths on and S225 (metres) given: length = S225 x 1000; true
// when the length is non-zero afterwards. False with the switch off, length unchanged.
bool GetExtraLength(host::ObjectId element, double& length);
// The B size of a value through the work record's B-size list (pairs of value and B size,
// values compared without regard to case); a value not listed stays as it is.
std::wstring ToBSize(const std::wstring& value);
// The row of itemName in the name table, read once per run. 0; 1 not listed; -1 the table
// cannot be read. path gets the table's file.
int NameTableRow(const std::wstring& tableName, const std::wstring& itemName,
                 host::StringList& row, std::wstring& path);
// True for an attribute value that counts as missing: empty after trimming, "-" or "－".
bool IsMissingAttribute(const std::wstring& value);

}  // namespace kxreport
