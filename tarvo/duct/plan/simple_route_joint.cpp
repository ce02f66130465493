// The route joint plan symbol: eight lines about the band's frame and two connection points.
#include "tarvo/duct/plan/simple_route_joint.h"

#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/plan/inline_symbol_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/symbols/symbol_lines.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

using namespace tarvo::duct;
using namespace tarvo::duct::plan;

constexpr std::size_t kJointDrawnLines = 4;
// The frame points each line joins: the seam bar, top, bottom and centre line, then the hidden
// top, bottom, left and right edges of the band.
constexpr std::array<std::pair<std::size_t, std::size_t>, 8> kJointLines{
    {{7, 9}, {1, 4}, {3, 6}, {2, 5}, {1, 4}, {3, 6}, {1, 3}, {4, 6}}};

RoleTable JointRoles(const RouteJointSymbol& symbol, std::wstring_view layer)
{
    RoleTable table;
    RoleSlot lines{RoleKind::Line, {}, Missing::Create};
    for (std::size_t i = 0; i < kJointLines.size(); ++i) {
        const auto [from, to] = kJointLines[i];
        if (i < kJointDrawnLines)
            lines.roles.push_back(ByBlockLineRole(symbol.frame[from], symbol.frame[to], layer));
        else
            lines.roles.push_back({RoleGeometry::Line(symbol.frame[from], symbol.frame[to]),
                                   Appearance::Keep, KXHIDE_LAYER});
    }
    table.slots = {std::move(lines),
                   ConnectionSlot({symbol.first, symbol.second}, Missing::Create)};
    table.rules = {
        // Hide and temporary lines are taken too; only the recover layer's are left.
        RuleFor(RoleKind::Line, layer_class::kAny & ~layer_class::kRecover, kLineSlot,
                kParkCollapsedWeightless),
        RuleFor(RoleKind::Point, layer_class::kConnection, kPointSlot, kParkCollapsed),
        RuleFor(RoleKind::Point, layer_class::kHide, kNoSlot, kParkCollapsed),
    };
    return table;
}

}  // namespace

int DuctCore_DrawSimpleRouteJoint(host::BlockRecord& block, int mode, double directionDeg,
                                  host::Point3d& first, host::Point3d& second,
                                  const wchar_t* layer)
{
    return DuctCore_DrawRouteJointBand(block, mode, directionDeg, DuctCore_GetCurrentD2(), first,
                                       second, layer);
}

int DuctCore_DrawRouteJointBand(host::BlockRecord& block, int mode, double directionDeg,
                                double diameter, host::Point3d& first, host::Point3d& second,
                                const wchar_t* layer)
{
    const RouteJointSymbol symbol = ComputeRouteJointSymbol(mode, directionDeg, diameter);
    first = symbol.first;
    second = symbol.second;
    if (block.SetOrigin(host::Point3d()) != host::Status::Ok)
        return -1;
    const std::wstring_view layerName =
        layer != nullptr ? std::wstring_view(layer) : std::wstring_view();
    const RefitResult result = RefitBlockRoles(block, JointRoles(symbol, layerName));
    if (result.status != 0)
        return -1;
    // The hidden edges take their weight through the symbol's own setter: 0.00 mm, colour kept.
    const host::ObjectIdList& lineIds = result.slotIds[kLineSlot];
    for (std::size_t i = kJointDrawnLines; i < lineIds.size(); ++i) {
        if (auto line = host::OpenForWrite<host::Line>(lineIds[i]))
            (void)DuctCore_SetSymbolHiddenLine(static_cast<int>(i - kJointDrawnLines), *line,
                                               symbol.frame);
    }
    return 0;
}
