// Route groups of copied parts.
#include "tarvo/app/regroup_copies.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/resources.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <array>

namespace tarvo {

int RegroupCopies(const host::ObjectIdList& parts)
{
    if (parts.empty())
        return 0;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kSettingGroups), 0, static_cast<int>(parts.size()));
    // One flag per position in parts; a flagged part already belongs to a group, so it neither
    // starts nor joins another.
    std::vector<bool> grouped(parts.size(), false);
    int groups = 0;
    int done = 0;
    for (std::size_t first = 0; first < parts.size(); ++first) {
        if (grouped[first])
            continue;
        // The set of parts reachable from this one through touching parts of the list.
        host::ObjectIdList members{parts[first]};
        grouped[first] = true;
        // members is the group and the work queue at once: parts appended below are visited by
        // this same loop, which goes by index because push_back may move the elements. With A
        // touching B and B touching C, A brings in B, B brings in C, and one group of three
        // results.
        for (std::size_t next = 0; next < members.size(); ++next) {
            if (host::UserBreak()) {
                host::Print(LoadText(res::kInterrupted));
                (void)meter.Restore();
                return -1;
            }
            (void)meter.SetPosition(++done);
            host::ObjectIdList touching;
            (void)RootComn_GetConnectBlock4(parts, members[next], touching, 0, 0);
            for (const host::ObjectId other : touching) {
                const auto at = std::find(parts.begin(), parts.end(), other);
                const auto index = static_cast<std::size_t>(at - parts.begin());
                // The end test has to come first, since a part outside the list gives an index one
                // past the last flag.
                if (at != parts.end() && !grouped[index]) {
                    grouped[index] = true;
                    members.push_back(other);
                }
            }
        }
        std::wstring name;
        (void)RootComn_GetNewGroupName(name);
        host::ObjectId group;
        // A part that touches no other still gets a group, with itself as the one member.
        if (RootComn_CreateNewGroup(name, members, group, true) == 0)
            ++groups;
    }
    (void)meter.Restore();
    return groups;
}

}  // namespace tarvo
