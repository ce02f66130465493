#include "AddIn/KXDuctCalc/loss/double_line.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entity.h"

#include <array>

namespace kxductcalc {

bool IsDoubleLine(const host::Entity& part)
{
    std::array<wchar_t, 1024> buffer{};
    const std::wstring name =
        KxComn_GetEntityByBlockName(&part, buffer.data()) == 0 ? buffer.data() : L"";
    if (name.starts_with(L"RTM"))
        return true;
    if (name.starts_with(L"RT"))
        return false;
    host::StringList link;
    if (ApiComn_extractAttributesArray(&part, kxcomn::kLinkApp, &link) != 0 || link.empty() ||
        link[0].empty())
        return true;
    // "a|b|c|" splits into a, b, c and the empty item after the closing "|": the item before
    // it is the record's last field.
    const host::StringList fields = host::Split(link[0], L"|");
    if (fields.size() < 2)
        return true;
    return host::WtoI(fields[fields.size() - 2]) != 0;
}

}  // namespace kxductcalc
