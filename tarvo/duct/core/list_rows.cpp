// The value of one "|" row of a list.
#include "tarvo/duct/core/list_rows.h"

#include "kxcomn/data/string_utils.h"

int DuctCore_SetListValue(const std::wstring& key, host::StringList& rows,
                          const std::wstring& value)
{
    for (std::wstring& row : rows) {
        host::StringList fields;
        if (KxComn_GetSplitString(row.c_str(), fields, nullptr, L"|") != 0 || fields.size() < 2 ||
            fields[0] != key)
            continue;
        fields[1] = value;
        row = host::Join(fields, L"|");
        return 0;
    }
    return -1;
}
