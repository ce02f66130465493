// Entries added to and changed in the extended records of rebuilt parts.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxifc {

// Appends the entry to the object's record of app (KX_ATTR, KX_LINK, ...); false when nothing
// was written.
bool AppendRecordEntry(host::ObjectId id, const wchar_t* app, const std::wstring& entry);

// The first entry of the object's KX_LINK record with its field `field` (counted from 0, "|"
// separated) replaced by value; false when the record or the field is not there.
bool ReplaceLinkField(host::ObjectId id, std::size_t field, const std::wstring& value);

}  // namespace kxifc
