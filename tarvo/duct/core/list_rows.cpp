// The value of one "|" row of a list.
#include "tarvo/duct/core/list_rows.h"

#include "kxcomn/data/string_utils.h"

namespace tarvo::duct {

std::optional<std::size_t> FindKeyedRow(const host::StringList& rows, const std::wstring& key,
                                        host::StringList& fields)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        fields.clear();
        if (KxComn_GetSplitString(rows[i].c_str(), fields, nullptr, L"|") == 0 &&
            fields.size() >= 2 && fields[0] == key)
            return i;
    }
    return std::nullopt;
}

}  // namespace tarvo::duct

int DuctCore_SetListValue(const std::wstring& key, host::StringList& rows,
                          const std::wstring& value)
{
    host::StringList fields;
    const auto found = tarvo::duct::FindKeyedRow(rows, key, fields);
    if (!found)
        return -1;
    fields[1] = value;
    rows[*found] = host::Join(fields, L"|");
    return 0;
}
