// Small operations on drawings that the database commands share: a custom drawing property read
// and written, the drawings open in the host, and an application's strings written on an entity
// of any drawing database, also one that no document shows.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxplant {

// True with the value when the key exists, true with "" when the drawing has no such key.
bool GetDrawingProperty(const host::Database& db, std::wstring_view key, std::wstring& value);
// Replaces the key's value (at most 127 characters are kept); false when the drawing refuses.
bool SetDrawingProperty(host::Database& db, std::wstring_view key, std::wstring_view value);
// The full file name of every open drawing, in the host's order.
void GetOpenDrawingNames(host::StringList& names);
// Replaces the entity's data of the application by its name and one string per text; the
// application is registered in the entity's drawing and in the current one. 0, or -1 with
// nothing written when the drawing cannot register the name or the entity cannot be written.
int SetXDataStrings(host::Database& db, host::ObjectId entity, std::wstring_view app,
                    const host::StringList& texts);

}  // namespace kxplant
