// The offset piece plan symbol: three lines and two connection points, moved, never created.
#include "tarvo/duct/plan/simple_offset.h"

#include "tarvo/duct/plan/inline_symbol_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <utility>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::plan;


// Moves the lines and points a block already has onto a symbol computed from the direction alone.
// Both slots use Missing::Leave, so a block with only two usable lines gets the first two segments
// and no third. The two ends are handed back first, then the base point is set, and the refit runs
// only if that succeeded.
RoleTable OffsetRoles(const OffsetSymbol& symbol)
{
    RoleTable table;
    RoleSlot lines{RoleKind::Line, {}, Missing::Leave};
    for (const SymbolSegment& segment : symbol.segments)
        lines.roles.push_back(ByBlockLineRole(segment.start, segment.end));
    table.slots = {std::move(lines), ConnectionSlot({symbol.first, symbol.second}, Missing::Leave)};
    // Lines on the hide or recover layer and points off the connection layer match neither rule,
    // which is what keeps them in place.
    table.rules = {
        RuleFor(RoleKind::Line, kOffHideLayers, kLineSlot, kParkCollapsedWeightless),
        RuleFor(RoleKind::Point, layer_class::kConnection, kPointSlot, kParkCollapsed),
    };
    return table;
}

}  // namespace

int DuctCore_RefitSimpleOffset(host::BlockRecord& block, double directionDeg,
                               host::Point3d& first, host::Point3d& second)
{
    const OffsetSymbol symbol = ComputeOffsetSymbol(directionDeg);
    first = symbol.first;
    second = symbol.second;
    if (block.SetOrigin(host::Point3d()) != host::Status::Ok)
        return -1;
    return DrawerStatus(RefitBlockRoles(block, OffsetRoles(symbol)));
}
