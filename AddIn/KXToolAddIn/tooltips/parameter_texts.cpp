/*
 * Turns a stored attribute value into its display text, with the table's rows gathered by ID on
 * first use.
 */
#include "AddIn/KXToolAddIn/tooltips/parameter_texts.h"

namespace kxtool {

std::wstring ParameterTexts::Text(const std::wstring& id, const std::wstring& value)
{
    auto found = m_byId.find(id);
    if (found == m_byId.end()) {
        std::vector<std::pair<std::wstring, std::wstring>> rows;
        for (const host::StringList& row : m_table)
            if (row.size() >= 3 && row[0] == id)
                rows.emplace_back(row[1], row[2]);
        // An ID without rows is kept too, so the table is not scanned for it again.
        found = m_byId.emplace(id, std::move(rows)).first;
    }
    for (const auto& [stored, text] : found->second)
        if (stored == value)
            return text;
    return {};
}

}  // namespace kxtool
