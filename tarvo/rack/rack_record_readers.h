// Small readers of a part's records that the rack palette, the rack engine and the section code
// share: attribute values as the second "|" field of their items, the shape attributes S016 and
// S041, the plane link record and the slope S402. Each call opens and closes what it reads.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::rack {

// The second "|" field of the item of attribute id in a KX_ATTR string list ("S016|KAKU|..."
// gives "KAKU"); empty when the item is missing or has fewer than two fields.
std::wstring GetAttributeSecondField(const host::StringList& attributes, const std::wstring& id);
// The object's S016 and S041 values; each output is set only when its attribute is there.
// False when the object has no KX_ATTR record.
bool GetShapeAttributes(host::ObjectId object, std::wstring* s016, std::wstring* s041);
// The first string of the KX_PLANE record; false when there is none.
bool GetPlaneRecord(const host::Entity& entity, std::wstring& text);
bool GetPlaneRecordById(host::ObjectId id, std::wstring& text);
// S402 of the object as a number; 0 when missing.
double GetSlopeValue(host::ObjectId id);

}  // namespace tarvo::rack
