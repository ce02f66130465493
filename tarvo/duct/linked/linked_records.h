// Small readers of part records shared by the linked-drawing code: one KX_ATTR value and one
// whole extended-data record by application.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

// The value of the KX_ATTR item; empty when the part has no such item or cannot be read.
std::wstring AttrText(host::ObjectId part, const wchar_t* attributeId);
// The part's strings of the application; empty when it has none or cannot be read.
host::StringList RecordStrings(host::ObjectId part, const wchar_t* app);

}  // namespace tarvo::duct
