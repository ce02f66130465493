#include "tarvo/flexduct/palette/kduct_riser_end.h"

#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/database.h"

#include <memory>
#include <string>

namespace tarvo::flexduct {
namespace {

constexpr int kRiserEndRouteKind = 2;
constexpr int kRiserEndStraightKind = 1;
constexpr int kRiserEndDown = 1;
constexpr int kRiserEndUp = 2;

bool RiserEndIsRectangular(host::ObjectId piece)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(piece, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(piece, L"S041");
    return shape == L"KAKU";
}

host::ObjectId AppendRiserEndPart(host::ObjectId near, std::unique_ptr<host::BlockReference> part)
{
    host::Database* db = near.GetDatabase();
    if (db == nullptr)
        db = host::WorkingDatabase();
    if (db == nullptr || part == nullptr)
        return {};
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return {};
    auto added = space->AppendEntity(std::move(part));
    return added ? *added : host::ObjectId{};
}

}  // namespace

host::ObjectId BuildFlexRiserEnd(CKDuctPaletteWindow& palette)
{
    const int request = palette.m_riserEnd;
    palette.m_riserEnd = 0;
    if (request == 0 || palette.m_routePartIds.empty())
        return {};
    const host::ObjectId last = palette.m_routePartIds.back();
    if (KDuctCore_GetPartKind(last) != kRiserEndStraightKind)
        return {};
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(last, start, end, false) != 0)
        return {};
    // Branch risers need the riser tees and the vertical pieces, which are not built here.
    if (request != kRiserEndDown && request != kRiserEndUp)
        return {};

    const double direction = RootComn_Get2PointAngle(start, end);
    const int rect = RiserEndIsRectangular(last) ? 1 : 0;
    const int whisker = duct::flex::KDuctEngine().whiskerFlag;
    std::unique_ptr<host::BlockReference> elbow;
    host::Point3d c1;
    host::Point3d c2;
    // The downward riser is drawn with "RBSLU", the upward one with "RBSLD".
    const int down = request == kRiserEndUp ? 1 : 0;
    if (KDuctCore_MakeVerticalElbowSymbol(elbow, rect, 0, whisker, down, direction, end, c1, c2,
                                          1, 0) != 0 ||
        elbow == nullptr)
        return {};
    const host::ObjectId fitting = AppendRiserEndPart(last, std::move(elbow));
    if (fitting.IsNull())
        return {};
    const host::ObjectId group = RuleComn_getGroupID(last, kRiserEndRouteKind);
    if (!group.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, fitting, groupName);
    }
    palette.m_routePartIds.push_back(fitting);
    return fitting;
}

}  // namespace tarvo::flexduct
