// The reducer plan symbol: its role table over the points of hopper_symbol_points.
#include "tarvo/duct/plan/simple_hopper.h"

#include "tarvo/duct/plan/hopper_symbol_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::plan;


// Turns the computed points of a symbol into a role table and lets RefitBlockRoles match that
// table with the entities the block already holds. The draw call gathers its arguments, the
// engine's display factor and the current sizes into one input, and the resulting symbol supplies
// both the roles and the two returned points. Those points are assigned before the block is
// touched, so the caller has them even when -1 comes back. The rules name slots by index, so the
// order in which the slots are listed has to agree with kLineSlot and kPointSlot.
RoleTable HopperRoles(const HopperSymbol& symbol, std::wstring_view layer)
{
    RoleTable table;
    RoleSlot lines{RoleKind::Line, {}, Missing::Create};
    // The first lineCount entries must each hold a segment, since they are dereferenced without a
    // test. With lineCount 0 the slot has no roles, so every line the rules take counts as
    // surplus.
    for (int i = 0; i < symbol.lineCount; ++i) {
        const auto& segment = symbol.lines[static_cast<std::size_t>(i)];
        lines.roles.push_back(ByBlockLineRole(segment->start, segment->end, layer));
    }
    const std::vector<host::Point3d> points(symbol.pointOrder.begin(),
                                            symbol.pointOrder.begin() + symbol.pointCount);
    table.slots = {std::move(lines), ConnectionSlot(points, Missing::Create)};
    table.rules = {
        RuleFor(RoleKind::Line, layer_class::kHide | layer_class::kRecover, kNoSlot,
                kParkCollapsed),
        RuleFor(RoleKind::Line, kOffHideLayers, kLineSlot, kParkCollapsedWeightless),
        RuleFor(RoleKind::Point, layer_class::kConnection, kPointSlot, kParkCollapsed),
        RuleFor(RoleKind::Point, layer_class::kHide, kNoSlot, kParkCollapsed),
    };
    return table;
}

}  // namespace

int DuctCore_DrawSimpleHopper(host::BlockRecord& block, int mode, double directionDeg,
                              host::Point3d& first, host::Point3d& second, int kind,
                              double stemLength, double fittingLength, double inclineDeg,
                              const wchar_t* layer)
{
    HopperInput input;
    input.kind = kind;
    input.mode = mode;
    input.directionDeg = directionDeg;
    input.stemLength = stemLength;
    input.fittingLength = fittingLength;
    input.inclineDeg = inclineDeg;
    input.displayFactor = DuctEngine().route.DisplayFactor;
    input.sizes = CurrentHopperSizes();
    const HopperSymbol symbol = ComputeHopperSymbol(input);
    first = symbol.first;
    second = symbol.second;
    // Setting the base point doubles as the write check. It comes before the refit, so a failure
    // returns with no entity moved.
    if (block.SetOrigin(host::Point3d()) != host::Status::Ok)
        return -1;
    const std::wstring_view layerName = layer != nullptr ? std::wstring_view(layer) : std::wstring_view();
    return DrawerStatus(RefitBlockRoles(block, HopperRoles(symbol, layerName)));
}
