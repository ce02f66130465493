// Values of an entity's KX_ATTR items ("ID|value|..."), as the extraction filter reads them.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace kxextract {

// The value (second "|"-field) of the first item, element 0 included, whose ID field equals id
// exactly once its leading blanks are dropped; so "S4011|..." never answers for "S401". Empty
// when no item has the ID or the item has no second field.
std::wstring Extract_GetAttValue(const host::StringList& items, std::wstring_view id);

// A whole number as the dialog and the records give it: leading blanks, an optional sign and the
// digits after it ("2500.7" reads 2500); 0 when no digit comes.
int ReadWholeNumber(std::wstring_view text);

}  // namespace kxextract
