// The rectangular-duct continuation of the route network search.
#include "tarvo/routeedit/rework/rectangular_duct_continuation.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/routeedit/edit/connected_parts.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include <algorithm>

namespace {

constexpr int kContinuationDuctKind = 2;
constexpr int kContinuationPieceKind = 1;  // DuctCore_GetPartKindDetail of a route piece
constexpr int kContinuationPieceClass = 1;
constexpr int kContinuationSymbolClass = 2;

bool ContinuationListHas(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

host::ObjectIdList DuctGroupMembers(host::ObjectId part)
{
    host::ObjectIdList members;
    const host::ObjectId group = RuleComn_getGroupID(part, kContinuationDuctKind);
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
        members.clear();
    return members;
}

// Appends to sub each of the parts that is in neither list.
void AddBesideRun(const host::ObjectIdList& parts, const host::ObjectIdList& main,
                  host::ObjectIdList& sub)
{
    for (host::ObjectId id : parts)
        if (!ContinuationListHas(main, id))
            IdArray_AddUnique(sub, id);
}

host::ObjectIdList TouchingDuctParts(const host::ObjectIdList& members, host::ObjectId part,
                                     int partClass)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock4(members, part, found, partClass, kContinuationDuctKind);
    return found;
}

void ContinueAtPiece(host::ObjectId piece, host::ObjectIdList& main, host::ObjectIdList& sub)
{
    const host::ObjectIdList members = DuctGroupMembers(piece);
    if (members.empty())
        return;
    host::ObjectIdList sitting, collected;
    int count = 0;
    (void)RootComn_GetConnectBlock4EX(0, members, piece, sitting, &count, nullptr);
    (void)CollectConnectedParts(0, members, piece, collected);
    IdArray_AppendUnique(sitting, collected);
    for (host::ObjectId tee : sitting) {
        if (!IsDuctBranchTeePart(tee))
            continue;
        IdArray_AddUnique(main, tee);
        for (int partClass : {kContinuationPieceClass, kContinuationSymbolClass})
            AddBesideRun(TouchingDuctParts(members, tee, partClass), main, sub);
    }
}

void ContinueAtTee(host::ObjectId tee, bool riser, host::ObjectIdList& main,
                   host::ObjectIdList& sub)
{
    const host::ObjectIdList members = DuctGroupMembers(tee);
    if (members.empty())
        return;
    host::ObjectIdList pieces = TouchingDuctParts(members, tee, kContinuationPieceClass);
    if (riser && pieces.empty())
        (void)CollectConnectedParts(0, members, tee, pieces);
    AddBesideRun(pieces, main, sub);
}

}  // namespace

void RouteEdit_ContinueRectangularDuctRun(host::ObjectIdList& main, host::ObjectIdList& sub)
{
    for (std::size_t i = main.size(); i-- > 0;) {
        const host::ObjectId part = main[i];
        if (DuctCore_GetPartKindDetail(part) == kContinuationPieceKind) {
            ContinueAtPiece(part, main, sub);
            continue;
        }
        const int code = GetPartSymbolCode(part);
        if (code == 21 || code == 22)
            ContinueAtTee(part, false, main, sub);
        else if (code == 10 || code == 11)
            ContinueAtTee(part, true, main, sub);
    }
}
