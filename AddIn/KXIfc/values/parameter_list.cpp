/*
 * Finds values in lists of keyed items by comparing the start of each item, and reads the duct
 * parameter list of a piece.
 */
#include "AddIn/KXIfc/values/parameter_list.h"

#include "hostutil/xdata_core.h"

namespace kxifc {

int ValueOfKeyInParameterList(const host::StringList& list, const std::wstring& key,
                              std::wstring& value)
{
    for (const std::wstring& element : list) {
        // Matches at position 0 alone; the colon keeps "H1:" from matching "H10:250". Among
        // duplicates the first wins.
        if (element.rfind(key, 0) != 0)
            continue;
        value = element.substr(key.size());
        return 0;
    }
    return -1;
}

host::StringList DuctParaItems(host::ObjectId piece)
{
    return hostutil::XDataStrings(piece, L"KX_DUCTPARA").value_or(host::StringList{});
}

std::wstring GetDuctParaText(host::ObjectId piece, const std::wstring& keyWithoutColon)
{
    std::wstring value;
    (void)ValueOfKeyInParameterList(DuctParaItems(piece), keyWithoutColon + L":", value);
    return value;
}

}  // namespace kxifc
