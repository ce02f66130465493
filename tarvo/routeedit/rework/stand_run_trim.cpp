// The search's lists cut at the first stand symbol.
#include "tarvo/routeedit/rework/stand_run_trim.h"

#include "kxcomn/data/route/part_properties.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/routeedit/rework/connect_point_picks.h"

#include "host/base/text.h"

#include <cstddef>
#include <optional>

namespace {

// Cuts a main list at its first "RBS-" part and, if there is one, shortens the sub list to match,
// using the stand positions met before the cut.
bool TrimNameBegins(host::ObjectId part, const wchar_t* prefix)
{
    return host::StartsWithCaseless(tarvo::duct::PartNameOf(part), prefix);
}

}  // namespace

void RouteEdit_TrimRunAtStandSymbol(const host::ObjectIdList& main, const host::ObjectIdList& sub,
                                    host::ObjectIdList& mainOut, host::ObjectIdList& subOut)
{
    mainOut.clear();
    // A bound that is never found stays at the length of sub, which no index exceeds, so all of
    // sub is copied.
    std::size_t firstBound = sub.size();
    std::size_t secondBound = sub.size();
    std::optional<host::ObjectId> stand;
    bool first = true;
    for (host::ObjectId part : main) {
        if (part.IsNull())
            continue;
        // Tested before the shorter "RBS", which such a name would also match.
        if (TrimNameBegins(part, L"RBS-")) {
            stand = part;
            break;
        }
        if (!first && TrimNameBegins(part, L"RBS")) {
            host::Point3d at{};
            (void)RootComn_GetOriginPoint(part, at);
            int index = 0;
            if (FindStandSymbolAt(0, sub, at, index) == 0)
                firstBound = static_cast<std::size_t>(index);
            if (FindStandSymbolAt(1, sub, at, index) == 0)
                secondBound = static_cast<std::size_t>(index);
        }
        first = false;
        mainOut.push_back(part);
    }
    if (!stand) {
        subOut = sub;
        return;
    }
    subOut.clear();
    for (std::size_t i = 0; i < sub.size(); ++i) {
        subOut.push_back(sub[i]);
        // With bounds 1 and 3 and six parts in sub, indexes 0 to 4 are copied and then the stand
        // symbol is added.
        if (i > firstBound && i > secondBound)
            break;
    }
    subOut.push_back(*stand);
}
