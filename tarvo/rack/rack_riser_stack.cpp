// The riser stack of a cable-rack route.
#include "tarvo/rack/rack_riser_stack.h"

#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/piece/riser_stack.h"
#include "tarvo/duct/piece/route_heights_notes.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <optional>

namespace tarvo::rack {

namespace {

// Collects the rack symbols standing at the position of a riser stand, orders them by height and
// has their notes and 3D view brought up to date. Members are sorted by level-change class into
// risers and other symbols, and both lists must be in height order before the notes are rewritten
// from them. The caller's output lists are replaced last.
constexpr int kRiserStand = 1;
constexpr int kLastStackedClass = 5;
constexpr double kSamePosition = 0.1;
constexpr int kChangedKind = 2;

std::optional<host::Point3d> InsertionPoint(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

}  // namespace

int UpdateRackRiserStack(host::ObjectId routeGroup, host::ObjectIdList& start,
                         host::ObjectIdList& risers, host::ObjectIdList& symbols)
{
    // The id is taken before the list is cleared, since every exit hands start back empty.
    const host::ObjectId symbol = start.empty() ? host::ObjectId() : start.front();
    start.clear();
    const std::optional<host::Point3d> position =
        symbol.IsNull() ? std::nullopt : InsertionPoint(symbol);
    if (!position)
        return 0;
    const int startClass = GetRackLevelChangeClass(symbol);
    if (startClass != kRiserStand)
        return startClass;

    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(routeGroup, members);
    // The start may not belong to the group yet; adding it without duplicates makes it part of its
    // own stack, and a count of 1 then means that it stands alone.
    IdArray_AddUnique(members, symbol);
    if (members.size() <= 1)
        return kRiserStand;

    host::ObjectIdList stackRisers;
    host::ObjectIdList stackSymbols;
    for (const host::ObjectId member : members) {
        const std::optional<host::Point3d> at = InsertionPoint(member);
        // Members that do not open as block references are passed over, and a distance of exactly
        // 0.1 is already outside.
        if (!at || position->DistanceTo(*at) >= kSamePosition)
            continue;
        const int memberClass = GetRackLevelChangeClass(member);
        if (memberClass == kRiserStand)
            stackRisers.push_back(member);
        else if (memberClass >= 2 && memberClass <= kLastStackedClass)
            stackSymbols.push_back(member);
    }
    host::ObjectIdList sortedRisers;
    host::ObjectIdList sortedSymbols;
    DuctCore_SortByHeight(stackRisers, sortedRisers);
    DuctCore_SortByHeight(stackSymbols, sortedSymbols);
    DuctCore_UpdateHeightNotes(routeGroup, *position, sortedRisers, sortedSymbols);
    // The queue call works on a copy, so the sorted lists reach the outputs unchanged whatever it
    // does to its argument.
    host::ObjectIdList queued = sortedRisers;
    DuctCore_Draw3DListInPlan(queued, kChangedKind, 0);
    queued = sortedSymbols;
    DuctCore_Draw3DListInPlan(queued, kChangedKind, 1);
    risers = std::move(sortedRisers);
    symbols = std::move(sortedSymbols);
    return kRiserStand;
}

}  // namespace tarvo::rack
