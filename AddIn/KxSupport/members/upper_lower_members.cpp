// The upper and lower members of a ceiling, wall or floor support: across the route over the
// duct's top and under its underside, spanning the clearances of the members around it.
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/builders.h"
#include "AddIn/KxSupport/members/member_sizes.h"

namespace kxsupport {

namespace {

// Shared body of the upper and lower builders; the flag picks the spec, the opposite spec, the
// side of the duct and the text. The member's axis runs from the right clearance point to the left
// one.
bool BuildAcross(bool upper, host::ObjectId route, SupportDefinition definition,
                 const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                 MemberList& members)
{
    // The definition is moved into build, so everything below reads it through def and not through
    // the parameter.
    MemberBuild build{route, std::move(definition), placement, created, std::move(record), members};
    const SupportDefinition& def = build.definition;
    const MemberSpec spec = def.specs[upper ? kUpperSpec : kLowerSpec];
    const MemberSpec& other = def.specs[upper ? kLowerSpec : kUpperSpec];
    // No member asked for is a success with nothing drawn.
    if (IsBlank(spec.role))
        return true;
    double right = 0.0;
    double left = 0.0;
    (void)HangerClearances(route, def, spec, placement, right, left, 2);
    const double a = build.Facing();
    // Right lies a quarter turn clockwise from the facing direction: facing along +X with a
    // clearance of 350, pR is 350 towards -Y from the origin.
    host::Point3d pR = PolarPoint(build.Origin(), a - kHalfPi, right);
    host::Point3d pL = PolarPoint(build.Origin(), a + kHalfPi, left);
    // A secondary member is moved along the facing direction, so that it lies beside the main
    // members and not through them.
    if (IsRole(spec.role, kRoleSecondary)) {
        if (IsRole(other.role, kRoleSecondary) || IsBlank(other.role)) {
            (void)ShiftByMembers(pR, true, a, def, spec, 0);
            (void)ShiftByMembers(pL, true, a, def, spec, 0);
        } else if (IsRole(other.role, kRoleMain)) {
            // The same difference for both: the secondary member lines up with the main one.
            const double d = build.Size(def.specs[kLowerSpec], 1, true) -
                             build.Size(def.specs[kUpperSpec], 2, true);
            (void)ShiftHalfWidth(pR, !upper, a, d);
            (void)ShiftHalfWidth(pL, !upper, a, d);
        }
    }
    const double own = build.Size(spec, 1, false);
    // Half the member's own height keeps its face on the duct: with elevation 3000, height 400 and
    // a size of 100, the upper axis lies at 3450 and the lower at 2950.
    const double z =
        upper ? def.routeElevation + def.routeHeight + own / 2.0 : def.routeElevation - own / 2.0;
    // Set after the shifts, because a shifted point comes back at height 0.
    pR.z = z;
    pL.z = z;
    const std::wstring text = upper ? L"上部材" : L"下部材";
    const std::wstring style = build.Style(spec.role);
    host::ObjectId id;
    if (!build.Place(pR, pL, style, spec, spec.rotation, spec.mirror, text, id))
        return false;
    // Only the value 1 asks for a back copy, which is built from the id of the member just placed.
    if (spec.addBackMember == 1)
        return build.PlaceBack(id, pR, pL, style, spec, spec.rotation, spec.mirror, text, false);
    return true;
}

}  // namespace

bool BuildLower(host::ObjectId route, SupportDefinition definition,
                const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                MemberList& members)
{
    return BuildAcross(false, route, std::move(definition), placement, created, std::move(record),
                       members);
}

bool BuildUpper(host::ObjectId route, SupportDefinition definition,
                const PlacementRecord& placement, MemberIds& created, MemberRecord record,
                MemberList& members)
{
    return BuildAcross(true, route, std::move(definition), placement, created, std::move(record),
                       members);
}

}  // namespace kxsupport
