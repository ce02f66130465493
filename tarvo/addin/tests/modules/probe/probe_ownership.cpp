// The probe's calls that hand arrays across the module boundary: arrays the probe owns and the
// plug-in grows, freed here; arrays handed over by value, released by the plug-in on each of its
// paths. The test program runs them under the address and leak sanitizers, so a leak or a double
// free on either side fails it. Each returns 1 when done, 0 when not (outputs untouched then).
#include "probe_support.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace {

using probe::Bind;

// The types of the exports these calls bind.
using NozzleNumbersFn = int (*)(const wchar_t*, int, int, host::StringList*) noexcept;
using GetAttLinkDataFn = int (*)(host::ObjectId, host::StringList&) noexcept;
using ConnectBlocksFn = int (*)(host::ObjectIdList, const host::ObjectId*, host::Point3d,
                                host::ObjectIdList*, int*, int, int) noexcept;
using CeilingLevelFn = int (*)(host::ObjectIdList, host::Point3d, void*, void*) noexcept;

std::wstring Joined(const host::StringList& texts)
{
    std::wstring joined;
    for (const std::wstring& text : texts)
        joined += (joined.empty() ? L"" : L",") + text;
    return joined;
}

}  // namespace

extern "C" {

// The plug-in grows the probe's list with count new nozzle names; result "<result>:<names>".
[[gnu::visibility("default")]] int probe_nozzle_names(const wchar_t* prefix, int count,
                                                      std::wstring* out)
{
    const auto names = Bind<NozzleNumbersFn>("KXAddinDataIndexNozzleNumber");
    if (names == nullptr || out == nullptr)
        return 0;
    host::StringList grown{L"kept"};
    const int result = names(prefix, count, 1, &grown);
    *out = std::to_wstring(result) + L":" + Joined(grown);
    return 1;
}

// The plug-in refills the probe's list with the part's link fields; "<result>:<fields>".
[[gnu::visibility("default")]] int probe_link_fields(host::ObjectId part, std::wstring* out)
{
    const auto fields = Bind<GetAttLinkDataFn>("KXAddinGetAttLinkData");
    if (fields == nullptr || out == nullptr)
        return 0;
    host::StringList grown{L"kept"};
    const int result = fields(part, grown);
    *out = std::to_wstring(result) + L":" + Joined(grown);
    return 1;
}

// Copies of a long id list handed over by value on the plug-in's refusing, working and
// forwarding paths: the connected-part search without a part and with one, and the ceiling level
// with no custom-object module loaded. "<refused> <searched>:<found> <forwarded>".
[[gnu::visibility("default")]] int probe_by_value_arrays(host::ObjectId part, host::Point3d at,
                                                         std::wstring* out)
{
    const auto connect = Bind<ConnectBlocksFn>("KXAddinRE2GetConnectBlock7");
    const auto ceiling = Bind<CeilingLevelFn>("KXAddinCustomObj_GetCeilingLevelFromPoint");
    if (connect == nullptr || ceiling == nullptr || out == nullptr)
        return 0;
    // Long enough that a copy kept or lost on the other side shows as a leak of its own.
    const host::ObjectIdList candidates(256, part);
    host::ObjectIdList found;
    int count = -1;
    const int refused = connect(candidates, nullptr, at, &found, &count, 0, 1);
    const int searched = connect(candidates, &part, at, &found, &count, 0, 1);
    const int forwarded = ceiling(candidates, at, nullptr, nullptr);
    *out = std::to_wstring(refused) + L" " + std::to_wstring(searched) + L":" +
           std::to_wstring(count) + L" " + std::to_wstring(forwarded);
    return 1;
}
}
