#include "AddIn/KXIsoPipe/shared/attribute_value.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"

namespace kxisopipe {

std::wstring AttributeValue(const std::vector<std::wstring>& record, std::wstring_view id)
{
    for (std::size_t i = 1; i < record.size(); ++i) {
        std::wstring_view element = record[i];
        const std::size_t first = element.find_first_not_of(L' ');
        if (first == std::wstring_view::npos)
            continue;
        element.remove_prefix(first);
        if (!element.starts_with(id))
            continue;
        const std::size_t bar = element.find(L'|');
        if (bar == std::wstring_view::npos)
            return {};
        const std::size_t end = element.find(L'|', bar + 1);
        return std::wstring(element.substr(bar + 1, end == std::wstring_view::npos
                                                        ? std::wstring_view::npos
                                                        : end - bar - 1));
    }
    return {};
}

std::wstring PartAttribute(host::ObjectId id, const std::wstring& attributeId)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, attributeId);
}

double PartAttributeNumber(host::ObjectId id, const std::wstring& attributeId)
{
    return host::WtoF(PartAttribute(id, attributeId));
}

}  // namespace kxisopipe
