// The string elements (group 1000) of one application's extended data on an entity, read in
// order and written whole, over the utility layer's extended-data routines.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string_view>

namespace kxaddin {

// Fills strings with the application's string elements, in order (other groups skipped). False,
// strings empty, only when the entity cannot be opened; an entity without the application's data
// gives true and an empty list.
bool ReadXDataStrings(host::ObjectId entity, std::wstring_view app, host::StringList& strings);

// Replaces the application's data by one string element per entry, registering the application
// when needed; an empty list removes the data. The current document is locked for the change and
// unlocked on every path. False, nothing written, when the entity cannot be opened for write.
bool WriteXDataStrings(host::ObjectId entity, const host::StringList& strings,
                       std::wstring_view app);

}  // namespace kxaddin
