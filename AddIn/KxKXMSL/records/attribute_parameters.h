// The attribute-ID parameter table 属性IDパラメータ.csv of the standard-parts folder: the
// (attribute ID, code, display text) rows that turn the pits' attribute codes into the texts the
// pit list shows and its choice lists offer, and back.
#pragma once

#include "host/base/paths.h"
#include "host/base/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxmsl {

struct AttributeParameter {
    std::wstring id;
    std::wstring code;
    std::wstring text;
};
using AttributeParameters = std::vector<AttributeParameter>;

// The table's path: key 標準部品 of section 環境設定 (through Tarvo.arx), "\" when it does not
// end with one, then the file name; empty when Tarvo.arx does not answer.
std::wstring AttributeParameterFile();

// triples := the rows of the file with at least three "|"-separated fields, in file order, kept
// when filter is empty or equals field 0; "#" lines and empty lines skipped. False, triples
// empty, when the file cannot be opened or gives no triple.
bool ReadAttributeParameters(const host::PathArg& file, std::wstring_view filter,
                             AttributeParameters& triples);
// The same for the standard-parts folder's table.
bool ReadAttributeParameters(std::wstring_view filter, AttributeParameters& triples);

// Exact look-ups, first match in file order; empty when none matches.
std::wstring TextForCode(const AttributeParameters& triples, std::wstring_view id,
                         std::wstring_view code);
std::wstring CodeForText(const AttributeParameters& triples, std::wstring_view id,
                         std::wstring_view text);
// The display texts of every row of the ID, in file order.
host::StringList ChoiceTexts(const AttributeParameters& triples, std::wstring_view id);

}  // namespace kxmsl
