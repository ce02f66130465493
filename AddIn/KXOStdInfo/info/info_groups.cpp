#include "AddIn/KXOStdInfo/info/info_groups.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cstddef>

namespace kxostd {

namespace {

// The record and field of the first field that holds a comma.
std::optional<std::wstring> CommaRefusal(const InfoGroup& group)
{
    for (std::size_t r = group.headerTexts.size(); r < group.records.size(); ++r)
        for (int f = 0; f < kInfoFieldCount; ++f)
            if (group.records[r][f].find(L',') != std::wstring::npos)
                return host::Format(L"%s: record %d, field %d holds a comma: %s",
                                    InfoAppName(group.number), static_cast<int>(r), f,
                                    group.records[r][f]);
    return std::nullopt;
}

}  // namespace

std::wstring InfoAppName(int number)
{
    return host::Format(L"KX_STDINF%02d", number);
}

InfoRecord SplitInfoRecord(const std::wstring& text)
{
    InfoRecord record;
    std::size_t start = 0;
    int field = 0;
    while (field < kInfoFieldCount) {
        const std::size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos) {
            if (start < text.size())
                record[field] = text.substr(start);
            break;
        }
        record[field++] = text.substr(start, comma - start);
        start = comma + 1;
    }
    return record;
}

std::wstring JoinInfoRecord(const InfoRecord& record)
{
    std::wstring text = record[0];
    for (int f = 1; f < kInfoFieldCount; ++f)
        text.append(1, L',').append(record[f]);
    return text;
}

std::vector<InfoGroup> ReadInfoGroups(host::ObjectId carrier, const InfoRecordHook& hook)
{
    std::vector<InfoGroup> groups;
    for (int number = 1;; ++number) {
        host::StringList texts;
        if (hostutil::ReadXDataStrings(carrier, InfoAppName(number), texts) !=
            hostutil::XDataRead::Found)
            break;
        InfoGroup group{number, {}, {}};
        group.records.reserve(texts.size());
        for (const std::wstring& text : texts) {
            if (group.headerTexts.size() < kHeaderRecordCount)
                group.headerTexts.push_back(text);
            group.records.push_back(SplitInfoRecord(text));
            if (hook)
                hook(group.records.back(), text, group.records.size() - 1);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::optional<std::wstring> WriteInfoGroup(host::ObjectId carrier, const InfoGroup& group)
{
    if (auto refusal = CommaRefusal(group))
        return refusal;
    // An empty list would remove the group and leave a gap before the groups after it.
    if (group.records.empty())
        return std::nullopt;
    host::StringList texts;
    texts.reserve(group.records.size());
    for (std::size_t r = 0; r < group.records.size(); ++r)
        texts.push_back(r < group.headerTexts.size() ? group.headerTexts[r]
                                                     : JoinInfoRecord(group.records[r]));
    std::optional<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock.emplace(*doc);
    const auto written =
        hostutil::WriteXDataStrings(carrier, InfoAppName(group.number), texts, true);
    if (written != hostutil::XDataWrite::Written)
        return host::Format(L"%s: the sheet-number text cannot be written (%d)",
                            InfoAppName(group.number), static_cast<int>(written));
    return std::nullopt;
}

}  // namespace kxostd
