// CAttributeData: look-ups and in-place edits on raw KX_ATTR lists.
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/detail/attribute_fields.h"

#include "hostutil/xdata_find.h"

#include "host/base/format.h"
#include "host/base/result.h"

#include <optional>

namespace {

constexpr wchar_t kBar = L'|';

// The fields of an element that a bar ends. An element with fewer than two of them keeps the
// text after its last bar as a field too, so that setting a value never drops the ID.
host::StringList BarTerminatedFields(std::wstring_view element)
{
    // "W|10|mm|" splits into W, 10, mm and an empty tail, which is dropped. "W|" leaves just W,
    // and "W|10" keeps both fields although no bar ends the second.
    host::StringList fields = host::Split(element, L"|");
    if (fields.size() > 2)
        fields.pop_back();  // the text after the last bar
    else if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

}  // namespace

// Compares by prefix and with case, and the first hit wins: "W" also finds "W1|5|", so a caller
// who means exactly one ID passes "W|". An empty name matches the first element. The -1 for a null
// list is what lets the methods below use the list without a test of their own.
int CAttributeData::FindAtt(const host::StringList* list, const std::wstring& name) const noexcept
{
    if (list == nullptr)
        return -1;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].starts_with(name))
            return static_cast<int>(i);
    }
    return -1;
}

int CAttributeData::GetAtAtt(const host::StringList* list, const std::wstring& name,
                             std::wstring& out) const noexcept
{
    return host::Guarded(-1, [&] {
        const int i = FindAtt(list, name);
        if (i < 0)
            return -1;
        // Copies the whole element, bars included; out is not touched when nothing was found.
        out = (*list)[i];
        return 0;
    });
}

int CAttributeData::GetAtt(const host::StringList* list, const std::wstring& name,
                           std::wstring& out) const noexcept
{
    return host::Guarded(-1, [&] {
        const int i = FindAtt(list, name);
        if (i < 0)
            return -1;
        const std::wstring& element = (*list)[i];
        // Without a bar find gives npos, and substr then returns the whole element.
        out = element.substr(0, element.find(kBar));
        return 0;
    });
}

int CAttributeData::SetAtAtt(host::StringList* list, const std::wstring& name,
                             const std::wstring& value) const noexcept
{
    return host::Guarded(-1, [&] {
        const int i = FindAtt(list, name);
        if (i < 0)
            return -1;
        host::StringList fields = BarTerminatedFields((*list)[i]);
        // An element such as "W" or "W|" has no value field yet, so one is made before index 1 is
        // written. Setting 20 turns "W" into "W|20|" and "W|10|mm|" into "W|20|mm|".
        if (fields.size() < 2)
            fields.resize(2);
        fields[1] = value;
        std::wstring element;
        for (const auto& field : fields) {
            // A bar follows each field, the last one too, because BarTerminatedFields drops what
            // stands after the last bar when the element is edited again.
            element += field;
            element += kBar;
        }
        (*list)[i] = std::move(element);
        return 0;
    });
}

std::wstring CAttributeData::GetValueAtt(const host::StringList* list,
                                         const std::wstring& name) const noexcept
{
    return host::Guarded(std::wstring(), [&] {
        const int i = FindAtt(list, name);
        // Here the value is the element after the name, not a field within it, so a name in last
        // place has no value.
        if (i < 0 || i + 1 >= static_cast<int>(list->size()))
            return std::wstring();
        const std::wstring& value = (*list)[i + 1];
        // A lone "-" marks an empty value and is not handed on as text.
        return host::EqualCaseless(value, L"-") ? std::wstring() : value;
    });
}

std::wstring kxcomn::AttributeValueInRecord(const host::StringList& record,
                                            const std::wstring& attributeId)
{
    // The closing bar turns the prefix test into a test for the whole ID: "W|" does not match
    // "W1|5|". The comparison respects case, unlike the one in SetArrayData.
    std::wstring key = attributeId;
    if (!key.ends_with(kBar))
        key += kBar;
    for (const std::wstring& element : record) {
        if (!element.starts_with(key))
            continue;
        const auto end = element.find(kBar, key.size());
        // For "W|10|mm|" the key length is 2 and the next bar is at 4, so two characters, "10",
        // are taken. Without a further bar the rest of the element is the value.
        return element.substr(key.size(), end == std::wstring::npos ? end : end - key.size());
    }
    return std::wstring();
}

std::wstring CAttributeData::GetValueAttID(host::ObjectId id,
                                           const std::wstring& attributeId) noexcept
{
    return host::Guarded(std::wstring(), [&] {
        // Only the element asked for is read out of the record (erased entities too, as
        // GetExtensionElementData reads them): parts are asked for one item after another.
        std::wstring key = attributeId;
        if (!key.ends_with(kBar))
            key += kBar;
        const std::optional<std::wstring> element =
            hostutil::FindXDataString(id, kxcomn::kAttributeApp, key, true);
        if (!element)
            return std::wstring();
        // Both the search and the cut start at key.size(), which relies on the element found
        // beginning with the key, bar included.
        const auto end = element->find(kBar, key.size());
        return element->substr(key.size(), end == std::wstring::npos ? end : end - key.size());
    });
}

int CAttributeData::SetArrayData(int index, const std::wstring& attributeId,
                                 const std::wstring& value, kxcomn::StringListArray& lists) noexcept
{
    if (index < 0 || index >= static_cast<int>(lists.size()) || lists[index] == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        host::StringList& list = *lists[index];
        // Element 0 is never compared or changed. Every later element with the ID is rewritten,
        // and the result is 0 even when none matched.
        for (std::size_t i = 1; i < list.size(); ++i) {
            const host::StringList fields = kxcomn::detail::SplitAtBars(list[i], 6);
            if (!host::EqualCaseless(fields[0], attributeId))
                continue;
            // The ID is written back from the element itself, so its spelling survives the
            // caseless match: "w|10|a|b|c|d|" set to 20 through "W" becomes "w|20|a|b|c|d|".
            list[i] = host::Format(L"%s|%s|%s|%s|%s|%s|", fields[0], value, fields[2], fields[3],
                                   fields[4], fields[5]);
        }
        return 0;
    });
}
