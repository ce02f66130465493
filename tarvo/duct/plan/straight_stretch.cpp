// The straight piece stretch: one segment from the origin for every drawing line.
#include "tarvo/duct/plan/straight_stretch.h"

#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/plan/inline_symbol_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cstddef>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::plan;


// Every drawing line takes the same segment, so the slot has a role for each entity the block
// holds and creates none.
RoleTable StretchRoles(const host::Point3d& far, std::size_t entityCount)
{
    const host::Point3d origin;
    RoleTable table;
    RoleSlot lines{RoleKind::Line, {}, Missing::Leave};
    // The entity count is an upper bound on the lines, so no line goes without a role. A block of
    // two lines and three points gets five roles; the three left over create nothing because of
    // Missing::Leave.
    lines.roles.assign(entityCount, Role{RoleGeometry::Line(origin, far), Appearance::Keep, {}});
    // The rules below name these slots by index, so the order here has to agree with kLineSlot and
    // kPointSlot.
    table.slots = {std::move(lines), ConnectionSlot({origin, far}, Missing::Leave)};
    table.rules = {
        RuleFor(RoleKind::Line, kOffHideLayers, kLineSlot, kLeaveSurplus),
        RuleFor(RoleKind::Point, layer_class::kConnection, kPointSlot, kLeaveSurplus),
        RuleFor(RoleKind::Point, layer_class::kHide, kNoSlot, kParkCollapsed),
    };
    return table;
}

}  // namespace

int DuctCore_StretchStraightBlock(host::Entity& reference, const host::Point3d& start,
                                  const host::Point3d& end)
{
    // The far point is relative to the start, since the block origin will sit there: from (100, 0)
    // to (400, 0) it is (300, 0). The rounded direction can shift the drawn end slightly, by up to
    // about 0.09 at a length of 10000.
    return DuctCore_StretchStraightBlockTo(reference, start, StretchedPieceEnd(start, end));
}

int DuctCore_StretchStraightBlockTo(host::Entity& reference, const host::Point3d& start,
                                    const host::Point3d& far)
{
    auto* blockReference = dynamic_cast<host::BlockReference*>(&reference);
    if (blockReference == nullptr)
        return -1;
    // The definition is what gets reshaped, so other references to the same block change with it;
    // only the reference passed in is moved.
    auto block = host::OpenForWrite<host::BlockRecord>(blockReference->BlockRecordId());
    if (!block)
        return -1;
    const RoleTable table = StretchRoles(far, block->EntityIds().size());
    // A failed refit returns before the reference is moved.
    if (RefitBlockRoles(*block, table).status != 0)
        return -1;
    // Ends the write access to the definition before the reference is placed; block is not to be
    // used after this.
    block.Close();
    (void)blockReference->SetPosition(start);
    return 0;
}

void DuctCore_SetLinePoints(host::Entity& entity, const host::Point3d& start,
                            const host::Point3d& end)
{
    // Nothing is returned, so a caller cannot tell whether the entity was a line.
    if (auto* line = dynamic_cast<host::Line*>(&entity))
        DuctCore_SetLine(*line, start, end);
}
