// Parameter lists of "key:value" items (KX_DUCTPARA, program-part lists): the value of a key.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace kxifc {

// The rest of the first element that begins with key (case-sensitive; the key carries its colon);
// 0 with value set, or -1 with value unchanged when no element begins so.
int ValueOfKeyInParameterList(const host::StringList& list, const std::wstring& key,
                              std::wstring& value);

// The piece's KX_DUCTPARA items; empty without the record.
host::StringList DuctParaItems(host::ObjectId piece);

// The value of key + ":" in the piece's KX_DUCTPARA record; empty when absent.
std::wstring GetDuctParaText(host::ObjectId piece, const std::wstring& keyWithoutColon);

}  // namespace kxifc
