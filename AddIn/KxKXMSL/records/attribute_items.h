// Items of an application's record of "|"-separated strings (the pits' KX_ATTR record), found,
// read and written field by field, so that fields the record carries beyond the six stay.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace kxmsl {

// Whether one of the application's strings on the entity has at least two fields and a first
// field equal to the ID (both trimmed). False when the entity cannot be opened.
bool HasAttributeItem(host::ObjectId entity, std::wstring_view id, std::wstring_view app);

// Sets field 1 of every item of the ID to value, keeping its other fields (a final "|" stays);
// with no such item, appends "<ID>|<value>|6|0|99|0|" at the end. Element 0 (count, part name,
// scale) is left as it was. False, nothing written, when the entity cannot be opened or written.
bool SetAttributeItem(host::ObjectId entity, std::wstring_view id, std::wstring_view value,
                      std::wstring_view app);

}  // namespace kxmsl
