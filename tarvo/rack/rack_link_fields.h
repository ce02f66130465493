// The fields of a rack part's KX_LINK record.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo::rack {

// The record's first string split at "|" (a text after the last bar is a field too); false
// when the part has no record.
bool ReadRackLinkFields(host::ObjectId id, std::vector<std::wstring>& fields);

}  // namespace tarvo::rack
