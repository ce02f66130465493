// Giving a part the attribute of the area it lies in: the value of that attribute's item in the
// part's own KX_ATTR record.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxreport {

// Sets the value of the item with this ID in the part's KX_ATTR record and writes the record
// back; a record without such an item is left as it was. 0; -1 when the part has no record.
int WriteAreaAttribute(host::ObjectId part, const std::wstring& id, const std::wstring& value);

}  // namespace kxreport
