// The display texts of stored attribute codes, from the attribute parameter table (rows of
// attribute ID, stored value, display text). Each ID is looked for in the whole table once: its
// rows are kept for the next questions about it.
#pragma once

#include "AddIn/KXToolAddIn/app/hover_tables.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kxtool {

class ParameterTexts {
public:
    explicit ParameterTexts(const TableRows& table) : m_table(table) {}

    // The display text of value for the attribute id; empty when the table has none.
    std::wstring Text(const std::wstring& id, const std::wstring& value);

private:
    const TableRows& m_table;
    std::map<std::wstring, std::vector<std::pair<std::wstring, std::wstring>>> m_byId;
};

}  // namespace kxtool
