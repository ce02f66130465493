/*
 * Edits attribute records held as lists of "<ID>|<value>|..." strings. SetAttributeValue does the
 * rewriting for both the reset and the wire-type attributes; the reset reads and writes back each
 * piece's record itself, while SetWireTypeAttributes changes only the list it is given and leaves
 * storing it to the caller.
 */
#include "AddIn/WireMark/placement/run_attributes.h"

#include "AddIn/WireMark/placement/route_pieces.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"

#include <algorithm>

namespace wiremark {

namespace {

constexpr const wchar_t* kConduits[] = {L"PF", L"CD", L"FEP"};
constexpr int kLastWiringType = 6;

// The entry of an attribute begins "<ID>|"; a shorter ID never matches a longer one.
bool IsEntryOf(const std::wstring& entry, const std::wstring& id)
{
    // The strict size test guarantees that the character after the ID exists before it is read.
    return entry.size() > id.size() && entry.compare(0, id.size(), id) == 0 &&
           entry[id.size()] == L'|';
}

}  // namespace

void SetAttributeValue(host::StringList& attributes, const std::wstring& id,
                       const std::wstring& value)
{
    // The search starts at 1, so the record's first string is neither matched nor rewritten.
    for (std::size_t i = 1; i < attributes.size(); ++i) {
        std::wstring& entry = attributes[i];
        if (!IsEntryOf(entry, id))
            continue;
        host::StringList fields = host::Split(entry, L"|");
        if (fields.size() < 2)
            fields.resize(2);
        fields[1] = value;
        // A closing bar can leave an empty last field; dropping it before the bar is added again
        // keeps one bar at the end. "S004|5|0|0|0|0|" set to "-" becomes "S004|-|0|0|0|0|".
        if (!fields.empty() && fields.back().empty())
            fields.pop_back();
        entry = host::Join(fields, L"|") + L"|";
        return;
    }
    attributes.push_back(id + L"|" + value + L"|0|0|0|0|");
}

void ResetWiringAttributes(host::Handle piece)
{
    host::ObjectIdList run;
    CollectRoutePieces(piece, kWiringRoute, run);
    for (const host::ObjectId id : run) {
        std::optional<host::StringList> attributes =
            hostutil::XDataStrings(id, kxcomn::kAttributeApp);
        if (!attributes || attributes->empty())
            continue;
        std::erase_if(*attributes,
                      [](const std::wstring& entry) { return entry.starts_with(L"MW"); });
        // A record lacking one of these IDs gains it with "-", as SetAttributeValue appends what
        // it cannot find.
        for (const wchar_t* reset : {L"S004", L"S002", L"S3B9"})
            SetAttributeValue(*attributes, reset, L"-");
        (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, *attributes);
    }
}

std::wstring ConduitOfSizeText(const std::wstring& sizeText)
{
    const std::size_t open = sizeText.find(L'(');
    if (open == std::wstring::npos)
        return {};
    // Without a closing parenthesis the rest of the text is searched. For "3C(PF22)" open is 2 and
    // close is 7, so the four characters "PF22" are taken and give "PF".
    const std::size_t close = sizeText.find(L')', open);
    const std::wstring inside = sizeText.substr(
        open + 1, close == std::wstring::npos ? std::wstring::npos : close - open - 1);
    for (const wchar_t* conduit : kConduits)
        if (inside.find(conduit) != std::wstring::npos)
            return conduit;
    return {};
}

void SetWireTypeAttributes(host::StringList& attributes, const std::wstring& sizeText,
                           int wiringType)
{
    const std::wstring conduit = ConduitOfSizeText(sizeText);
    // Both attributes are written every time, so no value from an earlier wire type stays behind.
    SetAttributeValue(attributes, L"S020", conduit.empty() ? L"-" : conduit);
    SetAttributeValue(attributes, L"S021",
                      wiringType >= 0 && wiringType <= kLastWiringType
                          ? host::Format(L"%d", wiringType)
                          : std::wstring(L"-"));
}

}  // namespace wiremark
