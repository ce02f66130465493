// The shared roles and reuse rules of the simple plan drawers.
#include "tarvo/duct/plan/inline_symbol_roles.h"

#include <string>

namespace tarvo::duct::plan {

// Builds the roles and reuse rules that go into a drawer's tables and turns a refit's result into
// the drawer's own status. The functions keep no state, so the order of calls does not matter.
Role ByBlockLineRole(const host::Point3d& start, const host::Point3d& end,
                     std::wstring_view layer)
{
    return {RoleGeometry::Line(start, end), Appearance::ByBlock, std::wstring(layer)};
}

Role ConnectionPointRole(const host::Point3d& at)
{
    return {RoleGeometry::Point(at), Appearance::Connection, {}};
}

ReuseRule RuleFor(RoleKind kind, unsigned layers, std::size_t slot, Surplus surplus)
{
    ReuseRule rule{kind, layers, {}, surplus};
    if (slot != kNoSlot)
        rule.slots.push_back(slot);
    return rule;
}

int DrawerStatus(const RefitResult& result)
{
    // Any nonzero status, whatever its sign, becomes -1.
    return result.status == 0 ? 0 : -1;
}

}  // namespace tarvo::duct::plan
