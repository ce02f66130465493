// Field 3 of KX_LINK, the duct sizes of KX_DUCTPARA and the route-block test.
#include "tarvo/annotation/part_records.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <string_view>

namespace {

constexpr wchar_t kLinkRecordApp[] = L"KX_LINK";
constexpr wchar_t kDuctParaRecordApp[] = L"KX_DUCTPARA";
constexpr std::size_t kLinkSignField = 3;

// The record's first string, or nothing when the part has no KX_LINK data.
std::optional<host::StringList> LinkRecordStrings(host::ObjectId part)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, kLinkRecordApp, link) != hostutil::XDataRead::Found)
        return std::nullopt;
    return link;
}

}  // namespace

int GetLinkField3(host::ObjectId part, std::wstring& text)
{
    text.clear();
    const std::optional<host::StringList> link = LinkRecordStrings(part);
    if (!link)
        return -1;
    if (link->empty())
        return 0;
    const host::StringList fields = host::Split(link->front(), L"|");
    if (fields.size() <= kLinkSignField)
        return -1;
    text = fields[kLinkSignField];
    return 0;
}

int SetLinkField3(host::ObjectId part, const std::wstring& text)
{
    const std::optional<host::StringList> link = LinkRecordStrings(part);
    if (!link || link->empty() || link->front().empty())
        return -1;
    host::StringList fields = host::Split(link->front(), L"|");
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();  // what follows the closing "|"
    if (fields.size() > kLinkSignField)
        fields[kLinkSignField] = text;
    std::wstring rebuilt;
    for (const std::wstring& field : fields)
        rebuilt += field + L"|";
    return hostutil::WriteXDataStrings(part, kLinkRecordApp, {rebuilt}, true) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

int SetDuctParaSizes(host::ObjectId part, bool rectangular, double firstSize, double secondSize)
{
    host::StringList strings;
    if (hostutil::ReadXDataStrings(part, kDuctParaRecordApp, strings) !=
            hostutil::XDataRead::Found ||
        strings.empty())
        return 0;
    struct Key {
        const wchar_t* name;
        double value;
    };
    const std::array<Key, 4> keys = {{{L"W1:", firstSize},
                                      {L"H1:", rectangular ? secondSize : firstSize},
                                      {L"W2:", firstSize},
                                      {L"H2:", rectangular ? secondSize : 0.0}}};
    for (std::wstring& entry : strings)
        for (const Key& key : keys)
            if (host::StartsWithCaseless(entry, key.name)) {
                entry = std::wstring(key.name) + host::Format(L"%lf", key.value);
                break;
            }
    (void)hostutil::WriteXDataStrings(part, kDuctParaRecordApp, strings, true);
    return 0;
}

int IsRouteBlock(host::ObjectId part, bool& rtm)
{
    if (!host::OpenForRead<host::BlockReference>(part))
        return 1;
    const std::wstring name = tarvo::PartNameOf(part);
    if (!host::StartsWithCaseless(name, L"RT"))
        return 1;
    rtm = name.starts_with(L"RTM");
    return 0;
}

int ProbeLinkData(host::ObjectId part)
{
    return part.IsNull() ? -1 : 0;
}
