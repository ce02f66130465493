// The roles and reuse rules the simple plan drawers of duct fittings share: ByBlock symbol
// lines, connection points, and the parking of surplus lines and points at the block origin.
// Each drawer builds its role table from these and its own points. Main thread only.
#pragma once

#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include <cstddef>
#include <string_view>

namespace tarvo::duct::plan {

// The slots of a drawer whose table is one slot of lines and one of connection points.
inline constexpr std::size_t kLineSlot = 0;
inline constexpr std::size_t kPointSlot = 1;

// A line role from start to end, ByBlock, on layer when one is named.
Role ByBlockLineRole(const host::Point3d& start, const host::Point3d& end,
                     std::wstring_view layer = {});
// A point role on KXCONECT_LAYER.
Role ConnectionPointRole(const host::Point3d& at);


// A rule for entities of kind on the layer classes, filling the one slot (none when slot is
// kNoSlot, so that every such entity is surplus).
inline constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
ReuseRule RuleFor(RoleKind kind, unsigned layers, std::size_t slot, Surplus surplus);

// The drawer result for a refit: 0, or -1 when the record could not be walked.
int DrawerStatus(const RefitResult& result);

}  // namespace tarvo::duct::plan
