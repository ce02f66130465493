// The rows of the attribute palette: the attributes of a block's KX_ATTR record that are shown,
// each with its title from the title table and its value (a coded value, type "9", as the text
// the attribute parameter table gives it).
#pragma once

#include "AddIn/KXToolAddIn/app/hover_tables.h"

#include <string>
#include <vector>

namespace kxtool {

struct AttributeRow {
    std::wstring title;
    std::wstring value;
    friend bool operator==(const AttributeRow&, const AttributeRow&) = default;
};

// Elements split at "|": 0 ID, 1 value, 2 type, 5 display flag. An element is shown when it has
// at least six fields, its flag is not "0" and its ID has a title (IDs compared caselessly); the
// header element (fewer fields) never is. A type-"9" value without a parameter row is empty.
std::vector<AttributeRow> ShownAttributes(const std::vector<std::wstring>& elements,
                                          const TableRows& titles, const TableRows& parameters);

}  // namespace kxtool
