// The members of a duct route group in order of distance (route_commit_order.h).
#include "tarvo/duct/route/route_commit_order.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/block_anno_texts.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Rewrites the signed tail of the piece's height note to its own level; false when the piece
// has no level.
bool RewritePieceHeightNote(host::ObjectId piece)
{
    std::wstring level;
    DuctCore_GetAttrValue(piece, L"S401", level);
    // Leaves before the note is touched; the caller then keeps this piece out of its result.
    if (level.empty())
        return false;
    std::wstring size;
    std::wstring height;
    std::wstring use;
    // Size and use are fetched only to be handed back unchanged with the new height, since the
    // writing call takes all three texts.
    DuctCore_AccessBlockAnnoTexts(0, piece, size, height, use);
    height = DuctCore_ReplaceSignedValue(height, level);
    DuctCore_AccessBlockAnnoTexts(1, piece, size, height, use);
    return true;
}

}  // namespace

bool DuctCore_IsLevelSymbol(host::ObjectId id)
{
    return tarvo::duct::NameBegins(tarvo::duct::PartNameOf(id), L"RBS-");
}

int DuctCore_OrderGroupMembers(host::ObjectId group, const host::ObjectIdList& ids,
                               host::ObjectIdList& ordered, host::ObjectIdList& marks)
{
    // Emptied first, so that every early return leaves both lists empty. ids must therefore be a
    // different list from ordered and marks.
    ordered.clear();
    marks.clear();
    if (ids.empty() || ids.front().IsNull())
        return 0;
    const host::ObjectId first = ids.front();
    if (group.IsNull())
        group = RuleComn_getGroupID(first, tarvo::duct::kCommitRouteKind);
    host::ObjectIdList members;
    {
        const auto open = host::OpenForRead<host::Group>(group);
        if (!open)
            return 0;
        members = open->AllEntityIds();
    }
    host::Point3d origin;
    if (RootComn_GetOriginPoint(first, origin) != 0)
        return 0;
    std::vector<std::pair<double, host::ObjectId>> byDistance;
    for (const host::ObjectId member : members) {
        host::Point3d at;
        if (RootComn_GetOriginPoint(member, at) != 0)
            continue;  // a member that cannot be opened is passed over
        // -1 sorts below any real distance, so the part leads even when another member shares its
        // insertion point: distances 500, 0 and 200 come out as the part, 0, 200, 500.
        byDistance.emplace_back(member == first ? -1.0 : at.DistanceTo(origin), member);
    }
    // Compares distances only; being stable, it keeps members at equal distance in the order the
    // group gave them.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : byDistance)
        ordered.push_back(entry.second);
    // For any other part the work ends here, with members of all kinds in ordered and the drawing
    // unchanged.
    if (!DuctCore_IsLevelSymbol(first))
        return 0;
    host::ObjectIdList pieces;
    for (const host::ObjectId member : ordered) {
        if (DuctCore_GetPartKindDetail(member) != tarvo::duct::kStraightPiecePart)
            continue;
        // Comes before the level test, so a mark without a level is still listed; one with a level
        // ends up in both lists.
        if (tarvo::duct::NameBegins(tarvo::duct::PartNameOf(member), L"RTM"))
            marks.push_back(member);
        if (!RewritePieceHeightNote(member))
            continue;
        // Follows the rewriting, so the piece is recorded with its new note already in place.
        DuctCore_Draw3DInPlan(member, tarvo::duct::k3DChangedObject, 0);
        pieces.push_back(member);
    }
    // Replaces the full member list with the rewritten pieces alone; it may be empty although the
    // result is 1.
    ordered = std::move(pieces);
    return 1;
}
