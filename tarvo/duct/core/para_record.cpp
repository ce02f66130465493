// KX_DUCTPARA item look-ups and edits.
#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"

#include <cwchar>

namespace tarvo::duct {

std::optional<std::size_t> FindParaItem(const host::StringList& list, std::wstring_view key,
                                        KeyCase keyCase)
{
    const std::size_t length = key.size();
    if (keyCase == KeyCase::Ignored) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].size() >= length &&
                host::EqualCaseless(std::wstring_view(list[i].data(), length), key))
                return i;
        return std::nullopt;
    }
    if (length == 0)
        return list.empty() ? std::nullopt : std::optional<std::size_t>(0);
    // The first character tells most items apart before a whole comparison: the fitting code
    // looks keys up in records of thirty items again and again.
    const wchar_t first = key.front();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::wstring& item = list[i];
        if (item.size() >= length && item.front() == first &&
            std::wmemcmp(item.data(), key.data(), length) == 0)
            return i;
    }
    return std::nullopt;
}

bool ReadDuctParaRecord(host::ObjectId id, host::StringList& list)
{
    list.clear();
    return hostutil::ReadXDataStrings(id, kDuctParaRecordApp, list) == hostutil::XDataRead::Found;
}

bool StoreDuctParaRecord(host::ObjectId id, const host::StringList& list)
{
    return hostutil::WriteXDataStrings(id, kDuctParaRecordApp, list, true) ==
           hostutil::XDataWrite::Written;
}

}  // namespace tarvo::duct

using tarvo::duct::FindParaItem;
using tarvo::duct::KeyCase;

int DuctCore_FindParaValue(const host::StringList& list, const std::wstring& key,
                           std::wstring& value)
{
    const auto index = FindParaItem(list, key, KeyCase::Exact);
    if (!index)
        return -1;
    value.assign(list[*index], key.size());
    return 0;
}

int DuctCore_GetParaValue(const host::StringList& list, std::wstring key, std::wstring& value)
{
    return DuctCore_FindParaValue(list, key, value);
}

int DuctCore_SetParaValue(host::StringList& list, std::wstring key, const std::wstring& value)
{
    const auto index = FindParaItem(list, key, KeyCase::Exact);
    if (!index)
        return -1;
    list[*index] = key + value;
    return 0;
}

int DuctCore_SetOrAddParaValue(host::StringList& list, std::wstring key, const std::wstring& value,
                               const int* addWhenMissing)
{
    if (const auto index = FindParaItem(list, key, KeyCase::Ignored)) {
        std::wstring& item = list[*index];
        item = item.substr(0, key.size()) + value;
        return 0;
    }
    if (addWhenMissing == nullptr || *addWhenMissing == 0)
        return -1;
    list.push_back(key + value);
    return 0;
}

int DuctCore_GetPartParaValue(host::ObjectId id, std::wstring key, std::wstring& value)
{
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(id, list))
        return -1;
    return DuctCore_FindParaValue(list, key, value);
}
