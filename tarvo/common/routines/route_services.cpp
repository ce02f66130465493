// A part's fitting version number and its symbol-scale test.
#include "tarvo/common/routines/route_services.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"

#include <string>

namespace tarvo {
namespace {

// Answers two questions about a part from its stored data: its version number and whether its
// symbol scale is one. The function-local static here holds the reader for route kind 2, so it is
// ready whenever registration happens; until then that kind answers 0.
DuctVersionReader& RegisteredVersionReader()
{
    static DuctVersionReader reader = nullptr;
    return reader;
}

}  // namespace

void SetDuctVersionReader(DuctVersionReader reader)
{
    RegisteredVersionReader() = reader;
}

}  // namespace tarvo

int GetPartVsNo(host::ObjectId part, int routeKind)
{
    if (routeKind == 2) {
        const auto reader = tarvo::RegisteredVersionReader();
        return reader != nullptr ? reader(part) : 0;
    }
    // Field positions counted from 1: kind 1 wants the sixth field, index 5 below. The size test
    // beforehand keeps that index inside the list.
    const std::size_t wanted = routeKind == 1 ? 6 : routeKind == 4 ? 3 : 0;
    if (wanted == 0)
        return 0;
    const auto fields = tarvo::routeedit::LinkFields(part);
    if (!fields || fields->size() < wanted)
        return 0;
    return host::WtoI((*fields)[wanted - 1]);
}

int IsSymbolScaleOne(host::ObjectId part)
{
    CAttributeData attributes;
    const std::wstring scale = attributes.GetValueAttID(part, L"SSCL");
    const std::size_t slash = scale.rfind(L'/');
    if (slash == std::wstring::npos)
        return -1;
    // The text before the slash is not looked at: "1/1" and "2/1" pass, "1/100" does not.
    if (host::WtoI(scale.substr(slash + 1)) != 1 ||
        !hostutil::HasXData(part, kxcomn::kLinkApp))
        return -1;
    return 0;
}
