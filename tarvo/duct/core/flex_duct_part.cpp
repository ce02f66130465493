// The flexible-duct mark of a part.
#include "tarvo/duct/core/flex_duct_part.h"

#include "hostutil/xdata_core.h"
#include "hostutil/xdata_find.h"

#include "host/base/text.h"

#include <optional>
#include <string>

namespace {

std::wstring MarkWithoutTrailingBlanks(std::wstring text)
{
    const std::size_t end = text.find_last_not_of(L' ');
    text.erase(end == std::wstring::npos ? 0 : end + 1);
    return text;
}

}  // namespace

std::wstring KDuctCore_GetMarkValue(const host::StringList& record)
{
    for (const std::wstring& element : record) {
        // Any element beginning with the mark's name counts, a longer name too: the mark was
        // always read this way and parts in drawings may depend on it.
        if (element.rfind(L"$P0K", 0) != 0)
            continue;
        const std::size_t bar = element.find(L'|');
        if (bar == std::wstring::npos)
            return MarkWithoutTrailingBlanks(element);
        const std::size_t next = element.find(L'|', bar + 1);
        return MarkWithoutTrailingBlanks(element.substr(
            bar + 1, next == std::wstring::npos ? std::wstring::npos : next - bar - 1));
    }
    return {};
}

int IsFlexibleDuctPart(host::ObjectId id)
{
    // Only the mark's element is read out of the record: every part a route meets is asked.
    const std::optional<std::wstring> mark = hostutil::FindXDataString(id, L"KX_ATTR", L"$P0K");
    if (!mark)
        return 0;
    return host::EqualCaseless(KDuctCore_GetMarkValue({*mark}), L"1") ? 1 : 0;
}
