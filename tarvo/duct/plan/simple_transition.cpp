// The transition plan symbol: six lines and two connection points, moved, never created.
#include "tarvo/duct/plan/simple_transition.h"

#include "tarvo/duct/plan/inline_symbol_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::plan;

// Hide-layer lines are parked and recover-layer lines left; the others draw the symbol.
constexpr unsigned kSymbolLayers = kOffHideLayers;

// The segments of the block's symbol lines in entity order, for the diagonals a kind outside
// 0 to 3 leaves as they are.
std::vector<SymbolSegment> SymbolLinesOf(const host::BlockRecord& block)
{
    std::vector<SymbolSegment> segments;
    for (const host::ObjectId id : block.EntityIds()) {
        // Entities that do not open as a line are skipped, so a position in the result counts
        // symbol lines and not block entities.
        auto line = host::OpenForRead<host::Line>(id);
        // This has to be the same layer mask as in the line rule of TransitionRoles. Only then is
        // entry i here the line to which the refit gives role i.
        if (line && (LayerClassOf(line->Layer()) & kSymbolLayers) != 0)
            segments.push_back({line->Start(), line->End()});
    }
    return segments;
}

// Makes the line roles in segment order. A segment without a value is filled with the present ends
// of the line at that position, so the line becomes ByBlock like the others but does not move.
RoleTable TransitionRoles(const TransitionSymbol& symbol, const host::BlockRecord& block)
{
    RoleTable table;
    RoleSlot lines{RoleKind::Line, {}, Missing::Leave};
    std::vector<SymbolSegment> existing;
    for (std::size_t i = 0; i < symbol.segments.size(); ++i) {
        if (const auto& segment = symbol.segments[i]) {
            lines.roles.push_back(ByBlockLineRole(segment->start, segment->end));
            continue;
        }
        // The block is read only once a segment is found empty, so a symbol with all its segments
        // never opens the lines here.
        if (existing.empty())
            existing = SymbolLinesOf(block);
        // A block with five symbol lines gives the empty segment 4 the fifth line's own ends,
        // while segment 5 adds no role. No later role shifts, because there is no sixth line to
        // receive one.
        if (i < existing.size())
            lines.roles.push_back(ByBlockLineRole(existing[i].start, existing[i].end));
    }
    table.slots = {std::move(lines), ConnectionSlot({symbol.first, symbol.second}, Missing::Leave)};
    table.rules = {
        RuleFor(RoleKind::Line, kSymbolLayers, kLineSlot, kParkCollapsedWeightless),
        RuleFor(RoleKind::Line, layer_class::kHide, kNoSlot, kParkCollapsed),
        RuleFor(RoleKind::Point, layer_class::kConnection, kPointSlot, kLeaveSurplus),
        RuleFor(RoleKind::Point, layer_class::kHide, kNoSlot, kParkCollapsed),
    };
    return table;
}

}  // namespace

int DuctCore_RefitSimpleTransition(host::BlockRecord& block, int sideFlag, int kind,
                                   double directionDeg, host::Point3d& first,
                                   host::Point3d& second, const double* offset)
{
    return DuctCore_RefitTransitionOfSizes(block, sideFlag, kind, directionDeg,
                                           CurrentTransitionSizes(), first, second, offset);
}

int DuctCore_RefitTransitionOfSizes(host::BlockRecord& block, int sideFlag, int kind,
                                    double directionDeg, const TransitionSizes& sizes,
                                    host::Point3d& first, host::Point3d& second,
                                    const double* offset)
{
    // A null offset counts as 0.0, so the shape is computed the same way with or without one.
    const TransitionSymbol symbol = ComputeTransitionSymbol(
        kind, sideFlag, offset != nullptr ? *offset : 0.0, directionDeg, sizes);
    first = symbol.first;
    second = symbol.second;
    if (block.SetOrigin(host::Point3d()) != host::Status::Ok)
        return -1;
    // The table is complete before RefitBlockRoles starts, so the geometry copied from the block
    // is still that from before any line was moved.
    return DrawerStatus(RefitBlockRoles(block, TransitionRoles(symbol, block)));
}
