// The record set of a route object.
#include "tarvo/duct/core/route_records.h"

#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The two arrays below run in parallel: the application at an index owns the bit at the same
// index, so an entry added, removed or moved in one must be in the other too. Index 2, for
// instance, ties the duct parameter record to bit 4.
constexpr std::array<const wchar_t*, 3> kRouteRecordApps{kxcomn::kLinkApp, kxcomn::kAttributeApp,
                                                         tarvo::duct::kDuctParaRecordApp};
constexpr std::array<int, 3> kRouteRecordBits{kRouteRecordLink, kRouteRecordAttr,
                                              kRouteRecordDuctPara};

}  // namespace

// Only a read that ends in Found sets a bit, so an absent record and an unreadable one look alike
// here. A link and a duct parameter record without attributes give 1 | 4 = 5.
int DuctCore_GetRouteRecordMask(host::ObjectId object)
{
    int mask = 0;
    for (std::size_t i = 0; i < kRouteRecordApps.size(); ++i) {
        host::StringList strings;
        if (hostutil::ReadXDataStrings(object, kRouteRecordApps[i], strings) ==
            hostutil::XDataRead::Found)
            mask |= kRouteRecordBits[i];
    }
    return mask;
}

// Probes instead of reading the strings, and stops at the first record found.
bool DuctCore_HasRouteRecords(host::ObjectId part)
{
    return std::any_of(kRouteRecordApps.begin(), kRouteRecordApps.end(), [&](const wchar_t* app) {
        return hostutil::ProbeXData(part, app) == hostutil::XDataRead::Found;
    });
}

int DuctCore_CopyRouteRecords(host::ObjectId source, host::ObjectId target)
{
    // Read all three first: a source that cannot be opened leaves the target as it is.
    std::array<host::StringList, 3> records;
    for (std::size_t i = 0; i < kRouteRecordApps.size(); ++i) {
        if (hostutil::ReadXDataStrings(source, kRouteRecordApps[i], records[i]) ==
            hostutil::XDataRead::Unreadable)
            return -1;
    }
    int result = 0;
    for (std::size_t i = 0; i < kRouteRecordApps.size(); ++i) {
        // An empty list, which is what a missing record leaves behind, turns into a removal, so no
        // stale record of the target outlives the copy.
        const hostutil::XDataWrite written =
            records[i].empty() ? hostutil::RemoveXData(target, kRouteRecordApps[i])
                               : hostutil::WriteXDataStrings(target, kRouteRecordApps[i], records[i]);
        // A failed write does not end the loop: the remaining records are still attempted, so
        // after -1 the target may hold a mixture of old and new records.
        if (written != hostutil::XDataWrite::Written)
            result = -1;
    }
    return result;
}

int DuctCore_ClearRouteRecords(host::ObjectId part)
{
    int result = 0;
    for (const wchar_t* app : kRouteRecordApps) {
        // Goes on after a failure too, so that one stubborn record does not keep the others in
        // place.
        if (hostutil::RemoveXData(part, app) != hostutil::XDataWrite::Written)
            result = -1;
    }
    return result;
}
