// One attribute of a part's KX_ATTR record read as a string array: each element after the first
// is "ID|value|...". The ID is matched as a prefix of the element (leading blanks skipped), so
// "S40" finds the element of "S401".
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxisopipe {

// The value field of the first matching element; empty when none matches or it has no "|".
std::wstring AttributeValue(const std::vector<std::wstring>& record, std::wstring_view id);

// The value of the entity's attribute as the common library reads it; empty when it has none.
std::wstring PartAttribute(host::ObjectId id, const std::wstring& attributeId);
// Its number (the leading number of the text, 0 when there is none).
double PartAttributeNumber(host::ObjectId id, const std::wstring& attributeId);

}  // namespace kxisopipe
