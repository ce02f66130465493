/*
 * Reads what a block reference carries and turns it into the codes the wiring commands branch on.
 * The part name gives the class, KX_LINK the route kind and the KX_ATTR list the ETAT role. Failed
 * reads come back as empty or -1 results, so callers need no separate error path.
 */
#include "AddIn/WireBundle/common/part_class.h"

#include "AddIn/WireBundle/common/wire_items.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/numbers.h"
#include "host/db/database.h"

#include <array>

namespace wirebundle {

int PartClassOfName(BuildKind build, const std::wstring& partName)
{
    if (partName.starts_with(L"KK"))
        return kEquipmentClass;
    if (partName.starts_with(L"RT"))
        return kRoutePieceClass;
    // The longer prefixes must be tested before plain "RB", which matches them too: "RBS10" gives
    // 7 here but would give 2 if the order were swapped. The comparison is case-sensitive.
    if (partName.starts_with(L"RBS"))
        return kSymbolClass;
    if (partName.starts_with(L"RBT"))
        return BuildTraitsOf(build).rbtClass;
    if (partName.starts_with(L"RB"))
        return kFittingClass;
    return kUnknownClass;
}

std::wstring PartNameOfPiece(host::ObjectId piece)
{
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(piece, name.data()) != 0)
        return {};
    return name.data();
}

int GetPartClass(BuildKind build, host::ObjectId piece)
{
    const std::wstring name = PartNameOfPiece(piece);
    return name.empty() ? kUnknownClass : PartClassOfName(build, name);
}

bool HasLinkRecord(host::ObjectId id)
{
    if (id.IsNull())
        return false;
    return ApiComn_extractAttributesArrayID(id, kxcomn::kLinkApp, nullptr, false) == 0;
}

int RouteKindOf(host::ObjectId piece)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(piece, kind);
    return kind;
}

int EtatOf(const host::StringList& items)
{
    return host::WtoI(ItemValue(items, kEtatId).value_or(L""));
}

host::StringList AttributeItemsOf(host::ObjectId piece)
{
    host::StringList items;
    // Callers take an empty list as "no records", so whatever a failed read left in it is dropped.
    if (ApiComn_extractAttributesArrayID(piece, kxcomn::kAttributeApp, &items, false) != 0)
        items.clear();
    return items;
}

bool IsWiringPiece(BuildKind build, int routeKind, const host::StringList& items)
{
    // Kind 3 is decided without the items; ETAT is consulted for kind 0 alone.
    if (routeKind == kWiringRouteKind)
        return true;
    return routeKind == kEquipmentRouteKind && BuildTraitsOf(build).IsWiringEtat(EtatOf(items));
}

}  // namespace wirebundle
