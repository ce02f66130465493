#include "AddIn/KXExtract/filter/att_value.h"

#include "host/base/numbers.h"

namespace kxextract {

std::wstring Extract_GetAttValue(const host::StringList& items, std::wstring_view id)
{
    for (const std::wstring& item : items) {
        std::wstring_view rest(item);
        while (!rest.empty() && (rest.front() == L' ' || rest.front() == L'\t'))
            rest.remove_prefix(1);
        const std::size_t bar = rest.find(L'|');
        if (rest.substr(0, bar) != id)
            continue;
        if (bar == std::wstring_view::npos)
            return {};
        const std::wstring_view value = rest.substr(bar + 1);
        return std::wstring(value.substr(0, value.find(L'|')));
    }
    return {};
}

int ReadWholeNumber(std::wstring_view text)
{
    return host::WtoI(text);
}

}  // namespace kxextract
