/*
 * Finds the block under the cursor and gathers what the click choice needs from its extended data.
 * TargetAt does the picking and insists on a KX_LINK element; DescribeTarget then reads the kind,
 * attributes and connection point of that result.
 */
#include "AddIn/KXToolAddIn/click/click_target.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/editor/drawing_view.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"

#include <cwchar>
#include <cwctype>

namespace kxtool {

// The first character must be a digit, so a 0 is a real kind and not a failed conversion: "12A"
// gives 12, "A12" gives -1.
int RouteKind(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty() || link.front().empty() || !std::iswdigit(link.front().front()))
        return -1;
    return static_cast<int>(std::wcstol(link.front().c_str(), nullptr, 10));
}

std::optional<ClickTarget> TargetAt(const host::Message& message, host::Document& doc)
{
    const host::PointPx client = doc.ViewHandle().ToClient(message.pos);
    host::Point3d world = host::PixelToWorld(host::GetVarInt(L"CVPORT"), client);
    world.z = 0;
    // Group -3 with 1001 filters by application name, and the comma means either name will do.
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto set = host::SelectionSet::Select(L":E", &filter, &world);
    if (!set)
        return std::nullopt;
    const host::ObjectIdList ids = set->Ids();
    host::StringList link;
    // The filter also lets through an entity with KX_ATTR alone. Only the first hit is examined,
    // so such an entity in front ends the search.
    if (ids.empty() ||
        hostutil::ReadXDataStrings(ids.front(), L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return std::nullopt;
    return ClickTarget{ids.front(), world};
}

ClickedBlock DescribeTarget(const ClickTarget& target, const host::Document& doc)
{
    ClickedBlock block;
    block.kind = RouteKind(target.id);
    (void)hostutil::ReadXDataStrings(target.id, L"KX_ATTR", block.attributes);
    host::ObjectId part = target.id;
    host::Point3d at = target.point;
    host::Point3d nearest;
    int number = 0;
    // Zero means success; otherwise nearestPoint keeps its 0 for "not known".
    if (KxComn_GetNearConnectPoint(part, at, nearest, &number) == 0)
        block.nearestPoint = number;
    block.sectionDrawing = doc.GetDatabase().GetSummaryInfo().revisionNumber == L"断面図";
    return block;
}

}  // namespace kxtool
