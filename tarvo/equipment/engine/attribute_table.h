// The attribute table of a part, a flange or a set as one list of its "|"-separated fields.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::equipment {

// The fields of the table at path; nothing for an empty path or a table that cannot be read.
std::optional<host::StringList> ReadAttributeTable(const std::wstring& table);

}  // namespace tarvo::equipment
