// The add-in interface's searches for the parts linked to a part.
#include "tarvo/addin/linked_parts_exports.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/parts/connected_parts.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The part types of PipeComn_PgetPartsType the height filter tells apart.
constexpr int kEquipmentType = 0;
constexpr int kRouteLineType = 1;
constexpr int kRiserType = 7;
// Heights closer than this, in whole millimetres, count as the same level.
constexpr long kSameLevel = 2;
// The summary title of a linked section drawing, where heights are no plan heights.
constexpr wchar_t kSectionDrawingTitle[] = L"断面図";

std::wstring LinkAttribute(host::ObjectId part, const wchar_t* item)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(part, item);
}

bool IsAtSameLevel(double a, double b)
{
    return static_cast<long>(std::fabs(a - b)) < kSameLevel;
}

bool IsInSectionDrawing(host::ObjectId part)
{
    const host::Database* db = part.GetDatabase();
    return db != nullptr && db->GetSummaryInfo().title == kSectionDrawingTitle;
}

// The height of a level route piece with one; none for a sloped piece or one without S401.
std::optional<double> LevelPieceHeight(host::ObjectId piece)
{
    const std::wstring height = LinkAttribute(piece, L"S401");
    if (height.empty() || host::WtoF(LinkAttribute(piece, L"S402").c_str()) != 0.0)
        return std::nullopt;
    return host::WtoF(height.c_str());
}

// Whether a part beside a level piece at height stays linked to it.
bool StaysAtHeight(host::ObjectId part, double height)
{
    const int type = PipeComn_PgetPartsType(part);
    if (type == kEquipmentType)
        return true;
    const double bottom = host::WtoF(LinkAttribute(part, L"S401").c_str());
    if (type == kRiserType)
        return IsAtSameLevel(height, bottom) ||
               IsAtSameLevel(height, bottom + host::WtoF(LinkAttribute(part, L"S304").c_str()));
    return IsAtSameLevel(bottom, height);
}

void DropFromRoutePiece(host::ObjectId piece, host::ObjectIdList& linked)
{
    std::erase_if(linked,
                  [](host::ObjectId id) { return PipeComn_PgetPartsType(id) == kRouteLineType; });
    if (IsInSectionDrawing(piece))
        return;
    if (const std::optional<double> height = LevelPieceHeight(piece))
        std::erase_if(linked, [&](host::ObjectId id) { return !StaysAtHeight(id, *height); });
}

// The part's route group of the kind its KX_LINK record names; null without either.
host::ObjectId OwnRouteGroup(host::ObjectId part, int& kind)
{
    kind = tarvo::RouteKindOf(part);
    return kind < 0 ? host::ObjectId{} : RuleComn_getGroupID(part, kind);
}

}  // namespace

void KXAddinGetLinkRoot(int partClass, host::ObjectId part, host::ObjectIdList* out) noexcept
{
    if (out == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        int kind = 0;
        const host::ObjectId group = OwnRouteGroup(part, kind);
        if (group.IsNull())
            return 0;
        host::ObjectIdList linked;
        int count = 0;
        (void)RootComn_GetConnectBlock3(group, part, linked, &count, partClass, kind);
        if (tarvo::PartNameOf(part).starts_with(L"RT"))
            DropFromRoutePiece(part, linked);
        *out = std::move(linked);
        return 0;
    });
}

void KXAddinGetLinkRootEX(host::ObjectId part, host::ObjectIdList* out) noexcept
{
    if (out == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        int kind = 0;
        const host::ObjectId group = OwnRouteGroup(part, kind);
        if (group.IsNull())
            return 0;
        host::ObjectIdList members;
        if (kind == kxcomn::route::kDuctRouteKind && RootComn_GetGroupMember(group, members) != 0)
            return 0;
        *out = std::move(members);
        return 0;
    });
}

int KXAddinGetKikiToKiki(host::ObjectId part, host::ObjectIdList* out, int kind) noexcept
{
    if (out == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const host::ObjectId group = RuleComn_getGroupID(part, kind);
        if (group.IsNull())
            return 1;
        host::ObjectIdList connected;
        if (RootComn_GetGroupMember(group, connected) != 0)
            return 2;
        DuctView_CollectConnectedParts(part, connected);
        *out = std::move(connected);
        return 0;
    });
}
