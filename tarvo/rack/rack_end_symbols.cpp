// The end lines of a rack part at its joined ends.
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_end_lines.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_route_kinds.h"

#include <string>
#include <vector>

namespace tarvo::rack {

namespace {

// Finds which ends of a main beam touch another member of its rack route group and has the closing
// lines there removed. Other parts, parts without connection points and parts outside a rack group
// are left as they are.
constexpr double kConnectTolerance = 0.5;

bool IsMainBeam(host::ObjectId part)
{
    std::vector<std::wstring> fields;
    // The size test comes first, so a short record answers false instead of being read past its
    // end.
    return ReadRackLinkFields(part, fields) && fields.size() > 1 && fields[1] == L"0";
}

}  // namespace

void UpdateRackEndSymbols(host::ObjectId part)
{
    if (!IsMainBeam(part))
        return;
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(part);
    const host::ObjectId group = duct::FirstRouteGroupOfKind(part, kRackRouteKind);
    host::ObjectIdList members;
    if (ends.empty() || group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
        return;
    int mask = 0;
    for (std::size_t i = 0; i < ends.size() && i < 2; ++i) {
        for (const host::ObjectId member : members) {
            // The part's own points would match themselves at distance 0 and mark both ends as
            // joined.
            if (member == part)
                continue;
            bool joined = false;
            for (const host::Point3d& point : duct::ConnectPointsOf(member))
                joined = joined || point.DistanceTo(ends[i]) <= kConnectTolerance;
            if (joined) {
                // Bit i stands for connection point i, which gives the end mask directly: first
                // end 1, second end 2, both 3.
                mask |= 1 << i;
                break;
            }
        }
    }
    if (mask != 0)
        RemoveRackEndLines(mask, part);
}

}  // namespace tarvo::rack
