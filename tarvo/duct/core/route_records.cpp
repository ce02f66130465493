// The record set of a route part.
#include "tarvo/duct/core/route_records.h"

#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const wchar_t*, 3> kRouteRecordApps{kxcomn::kLinkApp, kxcomn::kAttributeApp,
                                                         tarvo::duct::kDuctParaRecordApp};

}  // namespace

bool DuctCore_HasRouteRecords(host::ObjectId part)
{
    return std::any_of(kRouteRecordApps.begin(), kRouteRecordApps.end(), [&](const wchar_t* app) {
        return hostutil::ProbeXData(part, app) == hostutil::XDataRead::Found;
    });
}

int DuctCore_CopyRouteRecords(host::ObjectId source, host::ObjectId target)
{
    int result = 0;
    for (const wchar_t* app : kRouteRecordApps) {
        host::StringList strings;
        if (hostutil::ReadXDataStrings(source, app, strings) != hostutil::XDataRead::Found)
            continue;
        if (hostutil::WriteXDataStrings(target, app, strings) != hostutil::XDataWrite::Written)
            result = -1;
    }
    return result;
}

int DuctCore_ClearRouteRecords(host::ObjectId part)
{
    int result = 0;
    for (const wchar_t* app : kRouteRecordApps) {
        if (hostutil::RemoveXData(part, app) != hostutil::XDataWrite::Written)
            result = -1;
    }
    return result;
}
