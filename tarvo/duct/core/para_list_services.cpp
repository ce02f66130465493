// Small list services of the duct route core.
#include "tarvo/duct/core/para_list_services.h"

#include "tarvo/duct/core/para_record.h"

#include <cstddef>

int DuctCore_InsertParaItemAfter(host::StringList& list, const std::wstring& key,
                                 const std::wstring& first, const std::wstring& second)
{
    const auto found = tarvo::duct::FindParaItem(list, key, tarvo::duct::KeyCase::Exact);
    if (!found)
        return -1;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(*found) + 1, first + second);
    return 0;
}

int DuctCore_ReplaceParaItem(host::StringList& list, const std::wstring& key,
                             const std::wstring& value)
{
    return DuctCore_SetParaValue(list, key, value);
}

int DuctCore_SplitCommaList(const std::wstring& text, host::StringList& fields)
{
    fields.clear();
    if (text.empty())
        return 0;
    std::size_t comma = text.find(L',');
    if (comma == std::wstring::npos) {
        fields.push_back(text);
        return 1;
    }
    // The part before the first comma is a heading, not a field.
    while (comma != std::wstring::npos) {
        const std::size_t next = text.find(L',', comma + 1);
        fields.push_back(text.substr(
            comma + 1, next == std::wstring::npos ? std::wstring::npos : next - comma - 1));
        comma = next;
    }
    return static_cast<int>(fields.size());
}
