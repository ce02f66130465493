// Which take-off items make one line of the list and the report files, and the CI-NET rows'
// attribute texts of the ZOLM variant.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include "host/db/ids.h"

#include <string>

namespace kxreport {

// 0 when the two items have the same name and the same five attribute texts each followed by
// its suffix; 1 when they differ. Quantities, units, heights and marks take no part.
int ItemsDiffer(const TakeOffItem& a, const TakeOffItem& b);

// 0 when code is the trimmed first column of a row of the CI-NET code table; -1 when not.
int IsCiNetIndex(const std::wstring& code);

// The ZOLM attribute text of a CI-NET row for an entity: the values of the first four attribute
// IDs the ゾルム code table gives for the key's row (the key before a "&" that is not its first
// character), each followed by ","; a parameter code (type 9) is given by its parameter name.
// Empty when the table has no such row. Always 0.
int CustomCiNetAttributeText(host::ObjectId entity, const std::wstring& ciNetKey,
                             std::wstring& text);

}  // namespace kxreport
