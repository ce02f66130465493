#include "AddIn/KXIsoPipe/shared/attribute_value.h"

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

}  // namespace kxisopipe
