// One string of an object's extended data found by its beginning, without reading the others
// out: the attribute readers ask a record for one item again and again.
#pragma once

#include "hostutil/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <optional>
#include <string>
#include <string_view>

namespace hostutil {

// The first of the texts ReadXDataStrings would give for the application's data that begins
// with prefix (compared exactly); nothing when none does, when the object has no such data or
// cannot be opened for read (erased ones are read with openErased).
HOSTUTIL_API std::optional<std::wstring> FindXDataString(host::ObjectId id, std::wstring_view app,
                                                         std::wstring_view prefix,
                                                         bool openErased = false);

// The first of the texts ReadXDataStrings would give for the application's data of the open
// object, into out (its storage reused); false, out unchanged, when there is none.
HOSTUTIL_API bool FirstXDataString(const host::DbObject& object, std::wstring_view app,
                                   std::wstring& out);

}  // namespace hostutil
