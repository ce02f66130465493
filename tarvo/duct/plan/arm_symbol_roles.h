// The roles and refit rules the tee and cross arm symbols share: the arc joining two arm ends,
// the end tick across an arm end, and the rules that keep the hide layers' entities out of the
// symbol and park what is left over at the centre.
#pragma once

#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct {

// Reused: the arc of DuctCore_FitArcToArms, ByBlock, on layer (empty: its own). Created: the arc
// of DuctCore_MakeArcEntity; none when the arms are parallel.
Role ArmArcRole(double firstDirDeg, double secondDirDeg, const host::Point3d& first,
                const host::Point3d& second, const std::wstring& layer);
// The tick across at along directionDeg: a reused line keeps its look, a new one is ByBlock.
Role ArmTickRole(double directionDeg, const host::Point3d& at);
// Arcs and lines on the hide layers are parked and never take a role; other arcs take arcSlot,
// other lines lineSlots in order, points on KXCONECT_LAYER portSlot; surplus arcs and lines
// are parked with weight 0.00 mm, surplus points and points on the hide layers at the table's
// park point.
std::vector<ReuseRule> ArmSymbolRules(std::size_t arcSlot, std::vector<std::size_t> lineSlots,
                                      std::size_t portSlot);

// The look of a whisker tick of the flexible-duct fittings: KXSLENDER_LAYER, colour 0, linetype
// "ByBlock", line weight 0.15 mm.
void SetFineTickLook(host::Entity& tick);

}  // namespace tarvo::duct
